#include "MesClass/repetition/FichierRepetitions.h"

#include "MesClass/ecrit/AvisMiseDeCote.h"

#include <pugixml.hpp>

#include "MesClass/repetition/PhaseRepetition.h"
#include "kavel/fichier/StoredText.h"
#include "kavel/fichier/XmlTexte.h"
#include "platform/DebugTrace.h"
#include "platform/StorageFolder.h"

using namespace Qt::StringLiterals;

namespace {
std::optional<PhaseRepetition> phaseDeCle(const QString &cle)
{
    for (const PhaseRepetition &phase : {PhaseRepetition::oral(), PhaseRepetition::theme()})
        if (phase.numeroDeCle(cle))
            return phase;
    return std::nullopt;
}
} // namespace

bool FichierRepetitions::cleConnue(const QString &cle)
{
    return phaseDeCle(cle).has_value();
}

bool FichierRepetitions::noteValable(const QString &cle, const QString &valeur)
{
    const std::optional<PhaseRepetition> phase = phaseDeCle(cle);
    return phase && phase->estNote(valeur);
}

std::optional<FichierRepetitions> FichierRepetitions::lire(const QByteArray &utf8)
{
    pugi::xml_document document;
    if (!XmlTexte::lireData(document, utf8))
        return std::nullopt;
    FichierRepetitions fichier;
    for (const pugi::xml_node &element : document.child("data").children()) {
        const std::string_view nom = element.name();
        if (nom == "duree") {
            const QString phase = QString::fromUtf8(element.attribute("phase").value());
            if (PhaseRepetition::depuisNom(phase))
                fichier.setDuree(
                    phase, XmlTexte::entier(element, "secondes", PhaseRepetition::dureeParDefaut));
        } else if (nom == "fiche") {
            const QString cle = QString::fromUtf8(element.attribute("id").value());
            if (!cleConnue(cle))
                continue;
            for (const pugi::xml_node &note : element.children("note")) {
                const QDateTime date = QDateTime::fromString(
                    QString::fromUtf8(note.attribute("date").value()), Qt::ISODate);
                fichier.ajouterNote(cle, QString::fromUtf8(note.attribute("valeur").value()), date);
            }
        }
    }
    return fichier;
}

QByteArray FichierRepetitions::octets() const
{
    pugi::xml_document document;
    pugi::xml_node data = document.append_child("data");
    for (const QString &phase : {u"oral"_s, u"theme"_s}) {
        if (!m_durees.contains(phase))
            continue;
        pugi::xml_node duree = data.append_child("duree");
        duree.append_attribute("phase").set_value(phase.toUtf8().constData());
        duree.append_attribute("secondes").set_value(m_durees.value(phase));
    }
    for (const QString &cle : m_ordre) {
        pugi::xml_node fiche = data.append_child("fiche");
        fiche.append_attribute("id").set_value(cle.toUtf8().constData());
        for (const Note &note : m_notes.value(cle)) {
            pugi::xml_node element = fiche.append_child("note");
            element.append_attribute("valeur").set_value(note.valeur.toUtf8().constData());
            element.append_attribute("date").set_value(
                note.date.toString(Qt::ISODate).toUtf8().constData());
        }
    }
    return XmlTexte::ecrireOctets(document, true);
}

FichierRepetitions FichierRepetitions::charger(StorageFolder &stockage)
{
    if (!stockage.exists(nomFichier))
        return {};
    // A stored text is never longer than its two-byte prefix allows.
    const std::optional<QByteArray> brut = stockage.read(nomFichier, StoredText::maxBytes + 2);
    const std::optional<QByteArray> texte = brut ? StoredText::payload(*brut) : std::nullopt;
    std::optional<FichierRepetitions> lu = texte ? lire(*texte) : std::nullopt;
    if (lu)
        return *lu;

    FichierRepetitions neuf;
    if (!brut) {
        // A folder, a pipe or a link in its place: moved aside whole, never followed.
        if (stockage.keepAside(nomFichier)) {
            DebugTrace::write(u"répétitions: ce qui occupait la place est mis de côté: "_s +
                              nomFichier);
            AvisMiseDeCote::signaler(nomFichier);
        } else {
            neuf.m_inscriptible = false;
            DebugTrace::write(u"répétitions illisibles laissées en place, rien ne sera écrit: "_s +
                              nomFichier);
        }
        return neuf;
    }
    QString nomDeCote = u"sauvRepetitions-illisible.xml"_s;
    for (int n = 2; stockage.exists(nomDeCote) && n < 1000; ++n)
        nomDeCote = u"sauvRepetitions-illisible"_s + QString::number(n) + u".xml"_s;
    const bool copie = brut && !stockage.exists(nomDeCote) &&
                       !stockage.writeAtomically(nomDeCote, *brut).has_value();
    if (copie) {
        stockage.remove(nomFichier);
        DebugTrace::write(u"répétitions illisibles mises de côté: "_s + nomFichier + u" -> "_s +
                          nomDeCote);
        AvisMiseDeCote::signaler(nomFichier);
    } else {
        neuf.m_inscriptible = false;
        DebugTrace::write(u"répétitions illisibles laissées en place, rien ne sera écrit: "_s +
                          nomFichier);
    }
    return neuf;
}

std::optional<QString> FichierRepetitions::enregistrer(StorageFolder &stockage) const
{
    if (!m_inscriptible)
        return u"le fichier des répétitions est illisible et n'a pas pu être mis de côté"_s;
    const std::optional<QByteArray> octetsStockes = StoredText::encodeUtf8(octets());
    if (!octetsStockes)
        return u"le fichier des répétitions est plein"_s;
    return stockage.writeAtomically(nomFichier, *octetsStockes);
}

std::optional<FichierRepetitions::Note> FichierRepetitions::derniereNote(const QString &cle) const
{
    const QList<Note> liste = m_notes.value(cle);
    if (liste.isEmpty())
        return std::nullopt;
    return liste.last();
}

bool FichierRepetitions::ajouterNote(const QString &cle, const QString &valeur,
                                     const QDateTime &date)
{
    if (!noteValable(cle, valeur))
        return false;
    if (!m_notes.contains(cle))
        m_ordre.append(cle);
    QList<Note> &liste = m_notes[cle];
    liste.append({valeur, date});
    while (liste.size() > notesParFiche)
        liste.removeFirst();
    return true;
}

int FichierRepetitions::duree(const QString &phase) const
{
    return m_durees.value(phase, PhaseRepetition::dureeParDefaut);
}

void FichierRepetitions::setDuree(const QString &phase, int secondes)
{
    // Kept on the steps the page offers, within its range.
    const int pas = PhaseRepetition::pasDuree;
    const int arrondi =
        (qBound(PhaseRepetition::dureeMinimale, secondes, PhaseRepetition::dureeMaximale) +
         pas / 2) /
        pas * pas;
    m_durees.insert(phase, arrondi);
}
