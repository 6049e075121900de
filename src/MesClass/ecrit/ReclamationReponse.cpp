#include "MesClass/ecrit/ReclamationReponse.h"

#include "MesClass/ecrit/PageTest.h"
#include "MesClass/ecrit/PanneauResultat.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/Clock.h"
#include "platform/CoreServices.h"
#include "tondra/question/ActionsResultat.h"
#include "tondra/question/BoutonResultat.h"
#include "tondra/question/ConfirmationAdmission.h"
#include "tondra/question/TexteTestTrel.h"

void ReclamationReponse::demander(int index)
{
    if (index < 0 || index >= m_page.question.size() || m_page.confirmationAdmission)
        return;
    const TexteTestTrel *ligne = m_page.question.at(index);
    QString tapee = ligne->getReponse();
    if (tapee.size() > ReponsesAdmises::longueurMax)
        tapee = tapee.left(ReponsesAdmises::longueurMax) + QStringLiteral("…");
    m_page.confirmationAdmission =
        new ConfirmationAdmission(tapee, ligne->getReponse2(), m_page.largeurEcran,
                                  m_page.hauteurEcran, m_page.singleton->taillePolice);
    m_page.addChild(m_page.confirmationAdmission);
    QObject::connect(m_page.confirmationAdmission, &ConfirmationAdmission::acceptee, &m_page,
                     [this, index] {
                         fermer();
                         admettre(index);
                     });
    QObject::connect(m_page.confirmationAdmission, &ConfirmationAdmission::refusee, &m_page,
                     [this] { fermer(); });
}

void ReclamationReponse::fermer()
{
    if (!m_page.confirmationAdmission)
        return;
    ConfirmationAdmission *confirmation = m_page.confirmationAdmission;
    m_page.confirmationAdmission = nullptr;
    QObject::disconnect(confirmation, nullptr, &m_page, nullptr);
    confirmation->setVisible(false);
    // Its button is still delivering the tap that brought us here.
    confirmation->deleteLater();
}

void ReclamationReponse::admettre(int index)
{
    if (index < 0 || index >= m_page.question.size())
        return;
    TexteTestTrel *ligne = m_page.question.at(index);
    if (ligne->getCouleurCarre())
        return;

    // Kept first: the same typed form is accepted for this question from now on. A claim
    // that could not be kept changes nothing, and says why.
    const QString raison = m_page.m_resultat.admettre(ligne->getQuestion(), ligne->getReponse());
    if (!raison.isEmpty()) {
        m_page.afficherMessage(ResultatEcrit::messageAdmissionImpossible(raison));
        return;
    }

    ligne->afficherCorrection(true);
    m_page.disposerLignes();
    ++m_page.compteurBonneReponse;
    m_page.m_panneau->afficherScore(m_page.compteurBonneReponse, m_page.nombreDeQuestions());
    // The new score shows where the candidate looks: on the result panel, open again.
    m_page.boutonResultat->setVisible(true);
    m_page.afficherReponse = false;
    if (!m_page.m_marquageEnregistre)
        return;

    if (m_page.suitLaMemoire()) {
        const QString message = ResultatEcrit::memoireAdmise(
            m_page.identifiantLigne(index), CoreServices::clock().localDateTime().date());
        m_page.singleton->dispatcherEvenement.dispatch(EventNames::revisionsModifiees, QString());
        if (!message.isEmpty())
            m_page.afficherMessage(message);
    }
    // The page that opened this one stores the score, and tells here if it cannot.
    if (m_page.rapporteScore()) {
        emit m_page.scoreCorrige(m_page.compteurBonneReponse);
        m_page.singleton->dispatcherEvenement.dispatch(
            EventNames::corrigerScoreEcrit, QString::number(m_page.compteurBonneReponse));
    }
    // The row was not a mistake after all: it leaves the list this test put it in.
    const auto [change, message] = m_page.m_resultat.retirerErreur(m_page.identifiantLigne(index));
    if (!message.isEmpty())
        m_page.afficherMessage(message);
    if (change)
        m_page.singleton->dispatcherEvenement.dispatch(EventNames::erreursModifiees, QString());
}
