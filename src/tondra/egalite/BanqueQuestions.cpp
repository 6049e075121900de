#include "tondra/egalite/BanqueQuestions.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstring>

#include <pugixml.hpp>

namespace {
QString texte(const pugi::xml_node &element)
{
    return QString::fromUtf8(element.text().get()).trimmed();
}
} // namespace

BanqueQuestions BanqueQuestions::lire(const QByteArray &xml)
{
    // Parsing the bank was about 3.5 % of a test page's opening; comparing its bytes with the
    // last ones read costs a hundredth of that. Only a bank that read well is kept.
    static QMutex verrou;
    static QByteArray dernierTexte;
    static BanqueQuestions derniere;
    {
        const QMutexLocker garde(&verrou);
        if (derniere.m_valide && dernierTexte == xml)
            return derniere;
    }
    BanqueQuestions banque = analyser(xml);
    if (banque.m_valide) {
        const QMutexLocker garde(&verrou);
        dernierTexte = xml;
        derniere = banque;
    }
    return banque;
}

BanqueQuestions BanqueQuestions::analyser(const QByteArray &xml)
{
    BanqueQuestions banque;
    pugi::xml_document document;
    // The default parse keeps an '&' that starts no reference as a literal: the bank's
    // solutions ("1&an") rely on it.
    if (!document.load_buffer(xml.constData(), size_t(xml.size())))
        return banque;
    const pugi::xml_node racine = document.document_element();
    if (std::strcmp(racine.name(), "data") != 0)
        return banque;
    banque.m_valide = true;

    for (const pugi::xml_node &element : racine.children()) {
        if (element.type() != pugi::node_element)
            continue;
        const char *nom = element.name();
        if (std::strcmp(nom, "question") == 0) {
            QuestionEcrite question;
            question.question = texte(element);
            question.image = QString::fromUtf8(element.attribute("image").value());
            banque.m_questions.append(question);
        } else if (std::strcmp(nom, "reponse") == 0) {
            if (!banque.m_questions.isEmpty())
                banque.m_questions.last().reponse = texte(element);
        } else if (std::strcmp(nom, "solution") == 0) {
            if (!banque.m_questions.isEmpty()) {
                QuestionEcrite &question = banque.m_questions.last();
                question.solution = texte(element);
                question.nan = std::strcmp(element.attribute("nan").value(), "true") == 0;
            }
        } else if (std::strcmp(nom, "titre") == 0) {
            banque.m_titre = QString::fromUtf8(element.attribute("nom").value());
        } else if (std::strcmp(nom, "bouton2") == 0) {
            banque.m_bouton2 = texte(element);
        }
    }
    return banque;
}

QList<QuestionEcrite> BanqueQuestions::fiche(int numero) const
{
    QList<QuestionEcrite> choisies;
    if (numero < 1)
        return choisies;
    for (qsizetype index = numero - 1; index < m_questions.size(); index += nombreFiches)
        choisies.append(m_questions.at(index));
    return choisies;
}
