#include "MesClass/apprendre/ReponsesAdmises.h"

#include <pugixml.hpp>

#include "kavel/fichier/StoredText.h"
#include "kavel/fichier/XmlTexte.h"
#include "tondra/egalite/StringEgalite.h"

ReponsesAdmises::ReponsesAdmises() : m_document(std::make_unique<pugi::xml_document>())
{
    m_document->append_child("data");
}
ReponsesAdmises::~ReponsesAdmises() = default;
ReponsesAdmises::ReponsesAdmises(ReponsesAdmises &&) noexcept = default;
ReponsesAdmises &ReponsesAdmises::operator=(ReponsesAdmises &&) noexcept = default;

ReponsesAdmises ReponsesAdmises::lireOctets(const QByteArray &utf8)
{
    ReponsesAdmises admises;
    admises.m_lisible = XmlTexte::lireData(*admises.m_document, utf8);
    if (!admises.m_lisible)
        admises.m_document->append_child("data");
    return admises;
}

bool ReponsesAdmises::estAdmise(const QString &question, const QString &tapee) const
{
    const QString forme = StringEgalite::normaliser(tapee);
    if (forme.isEmpty() || forme.size() > longueurMax)
        return false;
    const QByteArray q = question.toUtf8();
    for (const pugi::xml_node &admise : m_document->child("data").children("admise"))
        if (q == admise.attribute("question").value() && XmlTexte::texte(admise) == forme)
            return true;
    return false;
}

bool ReponsesAdmises::ajouter(const QString &question, const QString &tapee)
{
    const QString forme = StringEgalite::normaliser(tapee);
    if (forme.isEmpty() || forme.size() > longueurMax)
        return false;
    if (estAdmise(question, tapee))
        return true;
    pugi::xml_node admise = m_document->child("data").append_child("admise");
    admise.append_attribute("question").set_value(question.toUtf8().constData());
    admise.append_attribute("tapee").set_value(
        tapee.trimmed().left(longueurMax).toUtf8().constData());
    admise.text().set(forme.toUtf8().constData());
    return true;
}

int ReponsesAdmises::nombre() const
{
    int n = 0;
    for ([[maybe_unused]] const pugi::xml_node &admise :
         m_document->child("data").children("admise"))
        ++n;
    return n;
}

QList<ReponsesAdmises::Admise> ReponsesAdmises::liste() const
{
    QList<Admise> admises;
    for (const pugi::xml_node &admise : m_document->child("data").children("admise")) {
        const QString tapee = QString::fromUtf8(admise.attribute("tapee").value());
        admises.append({QString::fromUtf8(admise.attribute("question").value()),
                        tapee.isEmpty() ? XmlTexte::texte(admise) : tapee});
    }
    return admises;
}

bool ReponsesAdmises::retirer(int index)
{
    int i = 0;
    pugi::xml_node data = m_document->child("data");
    for (const pugi::xml_node &admise : data.children("admise"))
        if (i++ == index)
            return data.remove_child(admise);
    return false;
}

QByteArray ReponsesAdmises::octets() const
{
    QByteArray texte = XmlTexte::ecrireOctets(*m_document, true);
    if (texte.size() <= StoredText::maxBytes)
        return texte;
    pugi::xml_document copie;
    copie.reset(*m_document);
    pugi::xml_node data = copie.child("data");
    while (texte.size() > StoredText::maxBytes && data.first_child()) {
        data.remove_child(data.first_child());
        texte = XmlTexte::ecrireOctets(copie, true);
    }
    return texte;
}
