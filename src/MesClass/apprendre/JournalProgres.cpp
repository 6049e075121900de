#include "MesClass/apprendre/JournalProgres.h"

#include <pugixml.hpp>

#include "kavel/fichier/StoredText.h"
#include "kavel/fichier/XmlTexte.h"

JournalProgres::JournalProgres() : m_document(std::make_unique<pugi::xml_document>())
{
    m_document->append_child("data");
}
JournalProgres::~JournalProgres() = default;
JournalProgres::JournalProgres(JournalProgres &&) noexcept = default;
JournalProgres &JournalProgres::operator=(JournalProgres &&) noexcept = default;

JournalProgres JournalProgres::lireOctets(const QByteArray &utf8)
{
    JournalProgres journal;
    journal.m_lisible = XmlTexte::lireData(*journal.m_document, utf8);
    if (!journal.m_lisible)
        journal.m_document->append_child("data");
    return journal;
}

void JournalProgres::ajouter(const QDateTime &quand, int fiche, int score)
{
    pugi::xml_node data = m_document->child("data");
    pugi::xml_node test = data.append_child("test");
    test.append_attribute("quand").set_value(quand.toString(Qt::ISODate).toUtf8().constData());
    test.append_attribute("fiche").set_value(fiche);
    test.append_attribute("score").set_value(score);
    int nombre = 0;
    for ([[maybe_unused]] const pugi::xml_node &t : data.children("test"))
        ++nombre;
    for (; nombre > nombreMax; --nombre)
        data.remove_child(data.child("test"));
}

void JournalProgres::corrigerDernier(int fiche, int score)
{
    pugi::xml_node data = m_document->child("data");
    for (pugi::xml_node test = data.last_child(); test; test = test.previous_sibling()) {
        if (XmlTexte::entier(test, "fiche", -1) == fiche) {
            test.attribute("score").set_value(score);
            return;
        }
    }
}

QList<JournalProgres::Test> JournalProgres::tests() const
{
    QList<Test> liste;
    for (const pugi::xml_node &test : m_document->child("data").children("test")) {
        const int score = XmlTexte::entier(test, "score", -1);
        if (score < 0 || score > 10)
            continue;
        liste.append(
            {QDateTime::fromString(QString::fromUtf8(test.attribute("quand").value()), Qt::ISODate),
             XmlTexte::entier(test, "fiche", 0), score});
    }
    return liste;
}

QByteArray JournalProgres::octets() const
{
    // nombreMax entries of some 60 bytes each stay under one stored text.
    return XmlTexte::ecrireOctets(*m_document, true);
}
