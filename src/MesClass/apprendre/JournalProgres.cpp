#include "MesClass/apprendre/JournalProgres.h"

#include <pugixml.hpp>

#include <string_view>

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

QByteArray JournalProgres::octets(bool *etrangers) const
{
    if (etrangers)
        *etrangers = false;
    // nombreMax entries of some 60 bytes each stay under one stored text, unless the file
    // was grown by hand with what the page never reads.
    QByteArray texte = XmlTexte::ecrireOctets(*m_document, true);
    if (texte.size() <= StoredText::maxBytes)
        return texte;

    pugi::xml_document copie;
    pugi::xml_node declaration = copie.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("utf-8");
    pugi::xml_node data = copie.append_child("data");
    bool retire = false;
    for (const pugi::xml_node &enfant : m_document->children())
        retire = retire ||
                 (enfant.type() != pugi::node_declaration && enfant != m_document->child("data"));
    int nombre = 0;
    for (const pugi::xml_node &test : m_document->child("data").children()) {
        const int score = XmlTexte::entier(test, "score", -1);
        if (std::string_view(test.name()) != "test" || score < 0 || score > 10) {
            retire = true;
            continue;
        }
        pugi::xml_node copieTest = data.append_child("test");
        const QByteArray quand = QByteArray(test.attribute("quand").value()).left(40);
        copieTest.append_attribute("quand").set_value(quand.constData());
        copieTest.append_attribute("fiche").set_value(XmlTexte::entier(test, "fiche", 0));
        copieTest.append_attribute("score").set_value(score);
        ++nombre;
        int attributs = 0;
        for ([[maybe_unused]] const pugi::xml_attribute &a : test.attributes())
            ++attributs;
        retire = retire || test.first_child() || attributs > 3 ||
                 quand.size() < qsizetype(qstrlen(test.attribute("quand").value()));
    }
    if (etrangers)
        *etrangers = retire;
    texte = XmlTexte::ecrireOctets(copie, true);
    // Then the oldest tests, a batch at a time (a test takes some 60 bytes).
    while (texte.size() > StoredText::maxBytes && nombre > 0) {
        for (qsizetype n = qMax<qsizetype>(1, (texte.size() - StoredText::maxBytes) / 60);
             n > 0 && nombre > 0; --n, --nombre)
            data.remove_child(data.first_child());
        texte = XmlTexte::ecrireOctets(copie, true);
    }
    return texte;
}
