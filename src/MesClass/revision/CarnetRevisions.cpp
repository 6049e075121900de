#include "MesClass/revision/CarnetRevisions.h"

#include "kavel/fichier/StoredText.h"
#include "kavel/fichier/XmlTexte.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <charconv>

namespace {
/// "2027-01-04", read and written by hand: the record holds hundreds of dates, and Qt's date
/// parser and printf cost more than all the rest.
QDate jourDe(const pugi::xml_node &noeud, const char *attribut)
{
    const char *t = noeud.attribute(attribut).value();
    auto chiffres = [t](int debut, int nombre, int &valeur) {
        valeur = 0;
        for (int i = debut; i < debut + nombre; ++i) {
            if (t[i] < '0' || t[i] > '9')
                return false;
            valeur = 10 * valeur + (t[i] - '0');
        }
        return true;
    };
    int annee = 0;
    int mois = 0;
    int jour = 0;
    if (qstrlen(t) != 10 || t[4] != '-' || t[7] != '-' || !chiffres(0, 4, annee) ||
        !chiffres(5, 2, mois) || !chiffres(8, 2, jour))
        return {};
    return QDate(annee, mois, jour);
}

bool lireReel(const pugi::xml_node &noeud, const char *attribut, double min, double max,
              double &valeur)
{
    const char *texte = noeud.attribute(attribut).value();
    const char *fin = texte + qstrlen(texte);
    double lu = 0;
    const auto [ou, erreur] = std::from_chars(texte, fin, lu);
    if (erreur != std::errc() || ou != fin || texte == fin || !std::isfinite(lu) || lu < min ||
        lu > max)
        return false;
    valeur = lu;
    return true;
}

bool noteValide(int note)
{
    return note >= ModeleFsrs::Encore && note <= ModeleFsrs::Facile;
}

void ecrireJour(pugi::xml_node &noeud, const char *attribut, const QDate &jour)
{
    char texte[11];
    int champs[3] = {0, 0, 0};
    jour.getDate(&champs[0], &champs[1], &champs[2]);
    const int debuts[3] = {0, 5, 8};
    const int longueurs[3] = {4, 2, 2};
    texte[4] = texte[7] = '-';
    texte[10] = '\0';
    for (int c = 0; c < 3; ++c) {
        int valeur = qBound(0, champs[c], 9999);
        for (int i = debuts[c] + longueurs[c] - 1; i >= debuts[c]; --i, valeur /= 10)
            texte[i] = char('0' + valeur % 10);
    }
    noeud.append_attribute(attribut).set_value(texte);
}

void ecrireReel(pugi::xml_node &noeud, const char *attribut, double valeur)
{
    char texte[32];
    const auto fin =
        std::to_chars(texte, texte + sizeof texte - 1, valeur, std::chars_format::general, 6).ptr;
    *fin = '\0';
    noeud.append_attribute(attribut).set_value(texte);
}

// Far beyond anything a few years of answers give, and under the model's own bounds.
constexpr double stabiliteMax = 36500;
} // namespace

bool CarnetRevisions::identifiantValide(const QString &id)
{
    // "ligne-fiche" written as the mistakes file writes it: no sign, no leading zero.
    if (id.size() < 3 || id.size() > 4 || id.at(1) != u'-')
        return false;
    const QChar ligne = id.at(0);
    if (ligne < u'0' || ligne > u'9')
        return false;
    const QStringView fiche = QStringView(id).mid(2);
    if (fiche.front() < u'1' || fiche.front() > u'9' ||
        (fiche.size() == 2 && (fiche.back() < u'0' || fiche.back() > u'9')))
        return false;
    const int numero = fiche.size() == 1
                           ? fiche.front().unicode() - '0'
                           : 10 * (fiche.front().unicode() - '0') + (fiche.back().unicode() - '0');
    return numero <= fiches;
}

bool CarnetRevisions::estValide(const QByteArray &utf8)
{
    pugi::xml_document document;
    return XmlTexte::lireData(document, utf8);
}

CarnetRevisions CarnetRevisions::lireOctets(const QByteArray &utf8)
{
    return lire(utf8, true);
}

CarnetRevisions CarnetRevisions::lireEtats(const QByteArray &utf8)
{
    return lire(utf8, false);
}

CarnetRevisions CarnetRevisions::lire(const QByteArray &utf8, bool avecJournal)
{
    CarnetRevisions carnet;
    if (utf8.isEmpty())
        return carnet;
    pugi::xml_document document;
    carnet.m_lisible = XmlTexte::lireData(document, utf8);
    if (!carnet.m_lisible)
        return carnet;
    const pugi::xml_node data = document.child("data");
    // An entry that does not hold together is left out rather than guessed at.
    for (const pugi::xml_node &q : data.children("q")) {
        const QString id = QString::fromUtf8(q.attribute("id").value());
        if (!identifiantValide(id) || carnet.m_etats.contains(id))
            continue;
        EtatQuestion etat;
        const int revues = XmlTexte::entier(q, "n", 0);
        const int premiereNote = XmlTexte::entier(q, "n1", ModeleFsrs::Bien);
        etat.premiere = jourDe(q, "prem");
        etat.derniere = jourDe(q, "der");
        if (!lireReel(q, "d", 1, 10, etat.memoire.difficulte) ||
            !lireReel(q, "s", ModeleFsrs::stabiliteMin, stabiliteMax, etat.memoire.stabilite) ||
            !etat.premiere.isValid() || !etat.derniere.isValid() || revues < 1 ||
            !noteValide(premiereNote))
            continue;
        etat.revues = revues;
        etat.premiereNote = ModeleFsrs::Note(premiereNote);
        etat.derniereAvant = jourDe(q, "pder");
        if (etat.derniereAvant.isValid() &&
            (!lireReel(q, "pd", 1, 10, etat.memoireAvant.difficulte) ||
             !lireReel(q, "ps", ModeleFsrs::stabiliteMin, stabiliteMax,
                       etat.memoireAvant.stabilite)))
            etat.derniereAvant = QDate();
        carnet.m_etats.insert(id, etat);
    }
    if (!avecJournal)
        return carnet;
    for (const pugi::xml_node &r : data.child("journal").children("r")) {
        Reponse reponse;
        reponse.id = QString::fromUtf8(r.attribute("q").value());
        reponse.jour = jourDe(r, "j");
        const int note = XmlTexte::entier(r, "note", 0);
        if (!identifiantValide(reponse.id) || !reponse.jour.isValid() || !noteValide(note))
            continue;
        reponse.note = ModeleFsrs::Note(note);
        carnet.m_journal.append(reponse);
    }
    if (carnet.m_journal.size() > journalMax)
        carnet.m_journal.remove(0, carnet.m_journal.size() - journalMax);
    return carnet;
}

void CarnetRevisions::noter(const QString &id, ModeleFsrs::Note note, const QDate &jour)
{
    if (!identifiantValide(id) || !jour.isValid())
        return;
    auto trouve = m_etats.find(id);
    if (trouve == m_etats.end()) {
        EtatQuestion etat;
        etat.memoire = ModeleFsrs::premier(note);
        etat.premiere = jour;
        etat.derniere = jour;
        etat.revues = 1;
        etat.premiereNote = note;
        m_etats.insert(id, etat);
    } else {
        EtatQuestion &etat = *trouve;
        etat.memoireAvant = etat.memoire;
        etat.derniereAvant = etat.derniere;
        // A clock set back never makes the days between answers negative.
        const int jours = qMax(0, int(etat.derniere.daysTo(jour)));
        etat.memoire = ModeleFsrs::suivant(etat.memoire, jours, note);
        etat.derniere = qMax(etat.derniere, jour);
        ++etat.revues;
    }
    m_journal.append({id, jour, note});
    if (m_journal.size() > journalMax)
        m_journal.removeFirst();
}

bool CarnetRevisions::corriger(const QString &id, ModeleFsrs::Note note, const QDate &jour)
{
    auto trouve = m_etats.find(id);
    if (trouve == m_etats.end() || trouve->derniere != jour)
        return false;
    EtatQuestion &etat = *trouve;
    if (!etat.derniereAvant.isValid()) {
        etat.memoire = ModeleFsrs::premier(note);
        etat.premiereNote = note;
    } else {
        const int jours = qMax(0, int(etat.derniereAvant.daysTo(jour)));
        etat.memoire = ModeleFsrs::suivant(etat.memoireAvant, jours, note);
    }
    for (qsizetype i = m_journal.size() - 1; i >= 0; --i) {
        if (m_journal.at(i).id == id) {
            m_journal[i].note = note;
            break;
        }
    }
    return true;
}

int CarnetRevisions::vuesLe(const QDate &jour) const
{
    int nombre = 0;
    for (const EtatQuestion &etat : m_etats)
        if (etat.premiere == jour)
            ++nombre;
    return nombre;
}

QByteArray CarnetRevisions::octets() const
{
    qsizetype debut = 0;
    QByteArray texte = octetsDepuis(debut);
    while (texte.size() > StoredText::maxBytes && debut < m_journal.size()) {
        debut += qMax<qsizetype>(1, (m_journal.size() - debut) / 4);
        texte = octetsDepuis(debut);
    }
    return texte;
}

QByteArray CarnetRevisions::octetsDepuis(qsizetype debut) const
{
    pugi::xml_document document;
    pugi::xml_node data = document.append_child("data");
    // In a fixed order, so that the same record always gives the same bytes.
    QStringList ids = m_etats.keys();
    std::sort(ids.begin(), ids.end());
    for (const QString &id : std::as_const(ids)) {
        const EtatQuestion &etat = m_etats.value(id);
        pugi::xml_node q = data.append_child("q");
        q.append_attribute("id").set_value(id.toLatin1().constData());
        ecrireReel(q, "d", etat.memoire.difficulte);
        ecrireReel(q, "s", etat.memoire.stabilite);
        ecrireJour(q, "prem", etat.premiere);
        ecrireJour(q, "der", etat.derniere);
        q.append_attribute("n").set_value(etat.revues);
        q.append_attribute("n1").set_value(int(etat.premiereNote));
        if (etat.derniereAvant.isValid()) {
            ecrireReel(q, "pd", etat.memoireAvant.difficulte);
            ecrireReel(q, "ps", etat.memoireAvant.stabilite);
            ecrireJour(q, "pder", etat.derniereAvant);
        }
    }
    pugi::xml_node journal = data.append_child("journal");
    for (qsizetype i = debut; i < m_journal.size(); ++i) {
        const Reponse &reponse = m_journal.at(i);
        pugi::xml_node r = journal.append_child("r");
        r.append_attribute("q").set_value(reponse.id.toLatin1().constData());
        ecrireJour(r, "j", reponse.jour);
        r.append_attribute("note").set_value(int(reponse.note));
    }
    // Unindented: one element a line would take the journal past one stored text.
    struct Tampon final : pugi::xml_writer
    {
        QByteArray octets;
        void write(const void *donnees, size_t taille) override
        {
            octets.append(static_cast<const char *>(donnees), qsizetype(taille));
        }
    } tampon;
    document.save(tampon, "", pugi::format_raw, pugi::encoding_utf8);
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + tampon.octets;
}
