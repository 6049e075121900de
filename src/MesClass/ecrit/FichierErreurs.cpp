#include "MesClass/ecrit/FichierErreurs.h"

#include <string_view>

#include <pugixml.hpp>

#include "kavel/fichier/IndexParId.h"
#include "kavel/fichier/StoredText.h"
#include "kavel/fichier/XmlTexte.h"

FichierErreurs::FichierErreurs()
    : m_document(std::make_unique<pugi::xml_document>()),
      m_questions(std::make_unique<IndexParId>("question")),
      m_reponses(std::make_unique<IndexParId>("reponse"))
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
    retirer(id);

    pugi::xml_node reponse = data.prepend_child("reponse");
    reponse.append_attribute("id").set_value(id.constData());
    reponse.text().set(entree.reponse.toUtf8().constData());
    m_reponses->ajoute(id, reponse);

    pugi::xml_node question = data.insert_child_before("question", reponse);
    question.append_attribute("id").set_value(id.constData());
    m_questions->ajoute(id, question);
    if (!entree.image.isEmpty())
        question.append_attribute("image").set_value(entree.image.toUtf8().constData());
    question.text().set(entree.question.toUtf8().constData());
}

bool FichierErreurs::contient(const QString &id) const
{
    return bool(m_questions->trouver(m_document->child("data"), id.toUtf8()));
}

void FichierErreurs::retirer(const QString &id)
{
    retirer(id.toUtf8());
}

void FichierErreurs::retirer(const QByteArray &id)
{
    pugi::xml_node data = m_document->child("data");
    if (data.remove_child(m_questions->trouver(data, id)))
        m_questions->retire(id);
    if (data.remove_child(m_reponses->trouver(data, id)))
        m_reponses->retire(id);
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
