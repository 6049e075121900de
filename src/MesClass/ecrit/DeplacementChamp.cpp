#include "MesClass/ecrit/DeplacementChamp.h"

#include "MesClass/ecrit/PageTest.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "scroll/ScrollView.h"
#include "scroll/SizeInt.h"
#include "tondra/question/InputTexteTrel.h"
#include "tondra/question/TexteTestTrel.h"

void DeplacementChamp::montrerChamp(int index, bool enHaut)
{
    // The row from its top when it fits the window; a row taller than the window (large text
    // on a phone) shows its field at the bottom edge, with the end of its question above.
    TexteTestTrel *ligne = m_page.question.at(index);
    const int fenetre = m_page.scrollView->viewportSize().height;
    const int marge = int(6 * m_page.rapportX);
    const int hautLigne = int(ligne->y());
    const int basChamp = hautLigne + ligne->inputReponseY + ligne->champReponse()->hauteur();
    const int vu = -m_page.scrollView->getPosY();
    int cible = vu;
    if (ligne->hauteur() <= fenetre) {
        if (enHaut || hautLigne < vu || hautLigne + ligne->hauteur() > vu + fenetre)
            cible = hautLigne;
    } else if (basChamp + marge > vu + fenetre ||
               basChamp - ligne->champReponse()->hauteur() < vu) {
        cible = basChamp + marge - fenetre;
    }
    if (cible != vu)
        m_page.scrollView->setContentOffsetWithAdjustment(SizeInt(0, -cible), false);
}

void DeplacementChamp::ouvrirChamp(int index, bool enHaut)
{
    montrerChamp(index, enHaut);
    TexteTestTrel *ligne = m_page.question.at(index);
    const int haut = ligne->posiY + m_page.scrollView->getPosY();
    m_page.singleton->dispatcherEvenement.dispatch(EventNames::posiInputQuestion,
                                                   QString::number(haut));
    // The question is kept in sight above the keyboard with its field; Enter moves on, on the
    // last row it ends the test.
    const int hautQuestion =
        int(ligne->y()) + m_page.hautDesLignes() + m_page.scrollView->getPosY();
    m_page.singleton->dispatcherEvenement.dispatch(EventNames::hautBlocChamp,
                                                   QString::number(hautQuestion));
    const bool derniere = index == m_page.question.size() - 1;
    m_page.singleton->dispatcherEvenement.dispatch(
        EventNames::toucheAction, derniere ? QStringLiteral("ok") : QStringLiteral("suivant"));
    m_page.singleton->dispatcherEvenement.dispatch(EventNames::stageTextSuite, ligne->getReponse());
    ligne->setInputReponse(QString());
    m_champOuvert = true;
}

void DeplacementChamp::fermerChamp()
{
    if (!m_champOuvert)
        return;
    // The shell hands the field's text back (changerReponse) and hides the field.
    m_page.singleton->dispatcherEvenement.dispatch(EventNames::validerGestionStageText, QString());
    m_champOuvert = false;
}

bool DeplacementChamp::recevoir(const QString &nom, const QString &valeur)
{
    // Once marked, the answers stay as they were marked: a tap on a row turns its card.
    const bool champ = nom == EventNames::stageText || nom == EventNames::changerReponse ||
                       nom == EventNames::questionSuivante;
    if (champ && m_page.estCorrige())
        return false;
    if (nom == EventNames::changerReponse || nom == EventNames::questionSuivante)
        oublierChamp();
    if (nom == EventNames::stageText) {
        const int index = EventNames::toInt(valeur) - 1;
        if (index >= 0 && index < m_page.question.size()) {
            m_page.numeroQuestion = index;
            ouvrirChamp(index);
        }
    } else if (nom == EventNames::changerReponse) {
        if (m_page.numeroQuestion >= 0 && m_page.numeroQuestion < m_page.question.size())
            m_page.question.at(m_page.numeroQuestion)->setInputReponse(valeur);
    } else if (nom == EventNames::questionSuivante) {
        if (m_page.numeroQuestion < 0 || m_page.numeroQuestion >= m_page.question.size())
            return false;
        m_page.question.at(m_page.numeroQuestion)->setInputReponse(valeur);
        // A fiche may hold fewer than ten rows: the last one present ends the test.
        if (m_page.numeroQuestion < m_page.question.size() - 1) {
            ++m_page.numeroQuestion;
            ouvrirChamp(m_page.numeroQuestion, true);
        } else {
            m_page.singleton->dispatcherEvenement.dispatch(EventNames::stageTextVisible, QString());
            return true;
        }
    }
    return false;
}
