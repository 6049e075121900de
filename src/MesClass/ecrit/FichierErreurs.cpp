#include "MesClass/ecrit/FichierErreurs.h"

#include <string_view>

#include <pugixml.hpp>

#include "kavel/fichier/StoredText.h"
#include "kavel/fichier/XmlTexte.h"

namespace {
pugi::xml_node premierAvecId(const pugi::xml_node &data, const char *nom, const QByteArray &id)
{
    for (const pugi::xml_node &enfant : data.children(nom))
        if (id == enfant.attribute("id").value())
            return enfant;
    return {};
}
} // namespace

FichierErreurs::FichierErreurs() : m_document(std::make_unique<pugi::xml_document>())
{
    m_document->append_child("data");
}
FichierErreurs::~FichierErreurs() = default;
FichierErreurs::FichierErreurs(FichierErreurs &&) noexcept = default;
FichierErreurs &FichierErreurs::operator=(FichierErreurs &&) noexcept = default;

FichierErreurs FichierErreurs::lire(const QString &texte)
{
    return lireOctets(texte.toUtf8());
}

FichierErreurs FichierErreurs::lireOctets(const QByteArray &utf8)
{
    FichierErreurs fichier;
    // Parsed in place: copying a parsed full file costs as much as parsing it.
    fichier.m_lisible = XmlTexte::lireData(*fichier.m_document, utf8);
    if (!fichier.m_lisible)
        fichier.m_document->append_child("data");
    return fichier;
}

QString FichierErreurs::identifiant(int indexLigne, int fiche)
{
    return QString::number(indexLigne) + u'-' + QString::number(fiche);
}

void FichierErreurs::ajouterErreur(const EntreeErreur &entree)
{
    pugi::xml_node data = m_document->child("data");
    const QByteArray id = entree.id.toUtf8();
    data.remove_child(premierAvecId(data, "question", id));
    data.remove_child(premierAvecId(data, "reponse", id));

    pugi::xml_node reponse = data.prepend_child("reponse");
    reponse.append_attribute("id").set_value(id.constData());
    reponse.text().set(entree.reponse.toUtf8().constData());

    pugi::xml_node question = data.insert_child_before("question", reponse);
    question.append_attribute("id").set_value(id.constData());
    if (!entree.image.isEmpty())
        question.append_attribute("image").set_value(entree.image.toUtf8().constData());
    question.text().set(entree.question.toUtf8().constData());
}

bool FichierErreurs::contient(const QString &id) const
{
    return bool(premierAvecId(m_document->child("data"), "question", id.toUtf8()));
}

void FichierErreurs::retirer(const QString &id)
{
    pugi::xml_node data = m_document->child("data");
    const QByteArray cle = id.toUtf8();
    data.remove_child(premierAvecId(data, "question", cle));
    data.remove_child(premierAvecId(data, "reponse", cle));
}

QSet<QString> FichierErreurs::identifiants() const
{
    QSet<QString> ids;
    for (const pugi::xml_node &question : m_document->child("data").children("question"))
        ids.insert(QString::fromUtf8(question.attribute("id").value()));
    return ids;
}

QList<EntreeErreur> FichierErreurs::entrees() const
{
    QList<EntreeErreur> liste;
    for (const pugi::xml_node &enfant : m_document->child("data").children()) {
        if (std::string_view(enfant.name()) == "question") {
            EntreeErreur entree;
            entree.id = QString::fromUtf8(enfant.attribute("id").value());
            entree.question = XmlTexte::texte(enfant);
            entree.image = QString::fromUtf8(enfant.attribute("image").value());
            liste.append(entree);
        } else if (std::string_view(enfant.name()) == "reponse" && !liste.isEmpty()) {
            liste.last().reponse = XmlTexte::texte(enfant);
        }
    }
    return liste;
}

QString FichierErreurs::texte() const
{
    return QString::fromUtf8(octets());
}

QByteArray FichierErreurs::octets() const
{
    QByteArray texte = XmlTexte::ecrireOctets(*m_document, true);
    if (texte.size() <= StoredText::maxBytes)
        return texte;

    pugi::xml_document copie;
    copie.reset(*m_document);
    pugi::xml_node data = copie.child("data");
    while (texte.size() > StoredText::maxBytes && data.last_child()) {
        // Drop the last entry: its trailing `reponse`, then children up to its `question`.
        for (pugi::xml_node dernier = data.last_child(); dernier; dernier = data.last_child()) {
            const bool question = std::string_view(dernier.name()) == "question";
            data.remove_child(dernier);
            if (question)
                break;
        }
        texte = XmlTexte::ecrireOctets(copie, true);
    }
    return texte;
}
