#include "MesClass/guide/ActionsPhase.h"

#include <QUrl>

#include <optional>

#include "MesClass/apprendre/PageErreurs.h"
#include "MesClass/apprendre/PageProgres.h"
#include "MesClass/bilan/PageBilan.h"
#include "MesClass/bilan/PageSauvBilan.h"
#include "MesClass/ecrit/PageEcrit.h"
#include "MesClass/examen/PageExamenBlanc.h"
#include "MesClass/guide/LecturePage.h"
#include "MesClass/guide/PageOral.h"
#include "MesClass/guide/PagePhase.h"
#include "MesClass/reglages/ReglagesApp.h"
#include "MesClass/reglages/TransfertDonnees.h"
#include "MesClass/repetition/PageRepetition.h"
#include "MesClass/revision/PageRevisions.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/singleton/OuvrirAdresse.h"
#include "scroll/ScrollView.h"

ActionsPhase::ActionsPhase(PagePhase &page) : m_page(page), m_singleton(page.singleton) {}

void ActionsPhase::lancer(const QString &typePage, const QString &nomFichier)
{
    const std::optional<qreal> code = LecturePage::code(typePage);
    const int action = code && *code == int(*code) ? int(*code) : 0;
    switch (action) {
    case 5:
        ouvrirFicheBilan();
        return;
    case 6:
        ouvrirSauvegardesBilan();
        return;
    case 7:
        m_singleton->dispatchChangerPage.dispatch(new PageOral(nomFichier));
        return;
    case 10:
        ouvrirEcrit(QStringLiteral("Apprentissage"));
        return;
    case 11:
        ouvrirEcrit(QStringLiteral("Test"));
        return;
    case 12:
        ouvrirRevisionErreurs();
        return;
    case 13:
        OuvrirAdresse::ouvrir(QUrl(QStringLiteral("mailto:") + ReglagesApp::adresseAuteurs));
        return;
    case 14:
    case 15:
    case 16:
        m_page.reinitialisr(action - 13);
        return;
    case 30:
        TransfertDonnees::pour(&m_page)->exporter();
        return;
    case 31:
        TransfertDonnees::pour(&m_page)->importer();
        return;
    case 32:
        TransfertDonnees::pour(&m_page)->revenirAvantImport();
        return;
    case 33:
        TransfertDonnees::pour(&m_page)->effacerAvantImport();
        return;
    case 20:
        ouvrirRepetition(nomFichier);
        return;
    case 17:
        m_singleton->dispatchChangerPage.dispatch(new PageProgres);
        return;
    case 18:
        m_singleton->dispatchChangerPage.dispatch(new PageExamenBlanc);
        return;
    case 19:
        m_singleton->dispatchChangerPage.dispatch(new PageRevisions);
        return;
    case 21:
    case 22:
    case 23: {
        // Text size: larger, smaller, as designed. The page is laid out again at once.
        static const char *const sens[] = {"+", "-", "0"};
        m_singleton->dispatcherEvenement.dispatch(EventNames::tailleTexte,
                                                  QString::fromLatin1(sens[action - 21]));
        return;
    }
    default:
        m_singleton->dispatchChangerPage.dispatch(new PagePhase(nomFichier));
        return;
    }
}

void ActionsPhase::ouvrirFicheBilan()
{
    m_singleton->dispatchChangerPage.dispatch(new PageBilan);
}

void ActionsPhase::ouvrirSauvegardesBilan()
{
    m_singleton->dispatchChangerPage.dispatch(new PageSauvBilan);
}

void ActionsPhase::ouvrirEcrit(const QString &mode)
{
    m_singleton->dispatchChangerPage.dispatch(new PageEcrit(mode));
}

void ActionsPhase::ouvrirRevisionErreurs()
{
    m_singleton->dispatchChangerPage.dispatch(new PageErreurs);
}

void ActionsPhase::ouvrirRepetition(const QString &phase)
{
    // The rehearsal of the phase named by the button ("oral", "theme"); any other name opens
    // nothing.
    if (const std::optional<PhaseRepetition> repetee = PhaseRepetition::depuisNom(phase))
        m_singleton->dispatchChangerPage.dispatch(new PageRepetition(*repetee));
}
