#include <QtTest>

#include "OutilsEcrit.h"
#include "OutilsParcours.h"
#include "UiTestHarness.h"

#include "Main.h"
#include "MesClass/ecrit/AvisMiseDeCote.h"
#include "MesClass/ecrit/PageEcrit.h"
#include "MesClass/apprendre/LigneAdmise.h"
#include "MesClass/apprendre/PageErreurs.h"
#include "MesClass/apprendre/PageReponsesAdmises.h"
#include "MesClass/ecrit/PageTest2.h"
#include "MesClass/ecrit/FichierErreurs.h"
#include "MesClass/ecrit/HistoriqueScores.h"
#include "MesClass/apprendre/PageTestErreurs.h"
#include "MesClass/apprendre/ReponsesAdmises.h"
#include "MesClass/apprendre/SuiviErreurs.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/texte/AireDeTexte.h"
#include "kavel/texte/BoiteMessage.h"
#include "kavel/texte/BoiteDeDialogue.h"
#include "kavel/texte/DemandeConfirmation.h"
#include "kavel/texte/TypographieFrancaise.h"
#include "platform/TextBox.h"
#include "tondra/bouton/BoutonIndexCouleur.h"
#include "tondra/egalite/BanqueQuestions.h"
#include "tondra/question/ActionsResultat.h"
#include "tondra/question/BoutonResultat.h"
#include "tondra/question/CarreCouleur.h"
#include "tondra/question/ChronoEpreuve.h"
#include "tondra/question/ConfirmationAdmission.h"
#include "tondra/question/InputTexteTrel.h"
#include "tondra/question/LigneErreur.h"
#include "tondra/question/TexteTestTrel.h"

using namespace Qt::StringLiterals;
using namespace OutilsEcrit;
using namespace OutilsParcours;

// From a marked test to learning from it, through the real shell: the corrections on the
// page, the result panel's next steps, the mistakes that leave the list once known, and the
// test of mistakes.
class tst_ApprendreDesErreurs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void corrigerPuisRefaire();
    void testerSesErreurs();
    void compterCommeJuste();
    void reprendreUneAdmission();
    void chronoPendantLEpreuve();
    void fichiersAbimesMisDeCote();
    void longueListe();
    void captures_data();
    void captures();

private:
    PageEcrit *ouvrirMenu(UiTestHarness &harness, Main *app);
    PageTest2 *ouvrirFiche(UiTestHarness &harness, Main *app, PageEcrit *menu, int indexTuile);

    BanqueQuestions m_banque;
};

void tst_ApprendreDesErreurs::initTestCase()
{
    QFile fichier(UiTestHarness::sourceDataDir() + u"/permis.xml"_s);
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    m_banque = BanqueQuestions::lire(fichier.readAll());
}

PageEcrit *tst_ApprendreDesErreurs::ouvrirMenu(UiTestHarness &harness, Main *app)
{
    ouvrirEcrit(harness, app);
    harness.clickOn(trouver<BoutonCouleur>(
        app->pageCourante(), [](BoutonCouleur *bouton) { return bouton->getText() == u"Test"_s; }));
    harness.waitForLoads();
    return qobject_cast<PageEcrit *>(app->pageCourante());
}

PageTest2 *tst_ApprendreDesErreurs::ouvrirFiche(UiTestHarness &harness, Main *app, PageEcrit *menu,
                                                int indexTuile)
{
    harness.clickOn(menu->bouton2.at(indexTuile));
    harness.waitForLoads();
    return qobject_cast<PageTest2 *>(app->pageCourante());
}

void tst_ApprendreDesErreurs::corrigerPuisRefaire()
{
    UiTestHarness harness;
    Main *app = harness.startApp();
    harness.waitForLoads();
    PageEcrit *menu = ouvrirMenu(harness, app);
    QVERIFY(menu);
    PageTest2 *page = ouvrirFiche(harness, app, menu, 2);
    QVERIFY(page);

    // Three wrong answers: red, each with the expected answer under it; the others green.
    const QList<int> fausses{3, 6, 8};
    repondre(harness, page, reponses(page, fausses));
    QCOMPARE(page->boutonResultat->texteScore(), u"7/10"_s);
    for (int i = 0; i < 10; ++i) {
        TexteTestTrel *ligne = page->question.at(i);
        const bool fausse = fausses.contains(i);
        QCOMPARE(ligne->champReponse()->couleurTexte(),
                 fausse ? TexteTestTrel::couleurFausse : TexteTestTrel::couleurJuste);
        QCOMPARE(ligne->correctionVisible(), fausse);
        if (fausse)
            QCOMPARE(ligne->ligneCorrection()->plainText(),
                     TypographieFrancaise::espacer(u"Réponse attendue : "_s +
                                                   m_banque.fiche(3).at(i).reponse));
        // The rows still stand one under the other, and the field opens where the row is.
        if (i > 0)
            QCOMPARE(ligne->y(),
                     page->question.at(i - 1)->y() + page->question.at(i - 1)->hauteur());
        QCOMPARE(ligne->posiY, int(ligne->y()) + page->hautDesLignes() + ligne->inputReponseY);
    }
    QVERIFY(page->actionsResultat->isVisible());
    harness.saveRender(u"corrections-resultat"_s);

    // "Mes erreurs" from the panel: the three mistakes with the answer typed and the fiche.
    harness.clickOn(page->actionsResultat->boutonMesErreurs());
    auto *erreurs = qobject_cast<PageErreurs *>(app->pageCourante());
    QVERIFY(erreurs);
    QCOMPARE(erreurs->titre->getTitre(), u"Mes erreurs (3)"_s);
    QCOMPARE(erreurs->lignes.size(), 3);
    const LigneErreur *premiere = erreurs->lignes.first();
    QCOMPARE(premiere->texteOrigine()->plainText(), u"Fiche N°3 · question 9"_s);
    QCOMPARE(premiere->texteQuestion()->plainText(),
             TypographieFrancaise::espacer(m_banque.fiche(3).at(8).question));
    QCOMPARE(premiere->texteTapee()->plainText(), u"Votre réponse\u202F: zzz"_s);
    QCOMPARE(
        premiere->texteAttendue()->plainText(),
        TypographieFrancaise::espacer(u"Réponse attendue : "_s + m_banque.fiche(3).at(8).reponse));
    harness.saveRender(u"corrections-mes-erreurs"_s);
    retour(harness, app);
    QCOMPARE(app->pageCourante(), page);

    // "Corrections" closes the panel on the corrected page; a tap turns a card over.
    harness.clickOn(page->actionsResultat->boutonCorrections());
    QVERIFY(!page->boutonResultat->isVisible());
    QVERIFY(page->afficherReponse);
    harness.saveRender(u"corrections-page"_s);

    // "Refaire": a fresh attempt, now all right but row 7. Rows 4 and 9 are right once.
    page->cliqueBtValider();
    harness.clickOn(page->actionsResultat->boutonRefaire());
    QVERIFY(!page->boutonResultat->isVisible());
    for (TexteTestTrel *ligne : std::as_const(page->question)) {
        QVERIFY(ligne->getReponse().isEmpty());
        QVERIFY(!ligne->correctionVisible());
        QCOMPARE(ligne->champReponse()->couleurTexte(), InputTexteTrel::couleurSaisie);
        QVERIFY(!ligne->carre()->estRouge() && !ligne->carre()->estVert());
    }
    repondre(harness, page, reponses(page, {6}));
    QCOMPARE(page->boutonResultat->texteScore(), u"9/10"_s);
    const SuiviErreurs suivi =
        SuiviErreurs::lireOctets(lireStocke(u"sauvSuiviErreurs.xml"_s).toUtf8());
    QCOMPARE(suivi.justes(u"3-3"_s), 1);
    QCOMPARE(suivi.justes(u"8-3"_s), 1);
    QCOMPARE(suivi.justes(u"6-3"_s), 0);
    // "Mes erreurs" shows how far each one is from leaving the list.
    harness.clickOn(page->actionsResultat->boutonMesErreurs());
    erreurs = qobject_cast<PageErreurs *>(app->pageCourante());
    QVERIFY(erreurs);
    QCOMPARE(erreurs->lignes.size(), 3);
    for (int i = 0; i < erreurs->lignes.size(); ++i) {
        const QString id = erreurs->entrees.at(i).id;
        QCOMPARE(erreurs->lignes.at(i)->texteProgres()->plainText(),
                 id == u"6-3"_s ? u"Progrès\u202F: 0 bonne réponse sur 2"_s
                                : u"Progrès\u202F: 1 bonne réponse sur 2"_s);
    }
    harness.saveRender(u"mes-erreurs-progres"_s);
    retour(harness, app);

    // Right a second time: those two leave the list; the one wrong again stays at the top.
    harness.clickOn(page->actionsResultat->boutonRefaire());
    repondre(harness, page, reponses(page, {}));
    QCOMPARE(page->boutonResultat->texteScore(), u"10/10"_s);
    harness.clickOn(page->actionsResultat->boutonMesErreurs());
    erreurs = qobject_cast<PageErreurs *>(app->pageCourante());
    QVERIFY(erreurs);
    QCOMPARE(erreurs->titre->getTitre(), u"Mes erreurs (1)"_s);
    QCOMPARE(erreurs->entrees.first().id, u"6-3"_s);
    retour(harness, app);

    // A second right answer to row 7 since it was wrong takes the last one off: the page says
    // so and offers the written tests.
    harness.clickOn(page->actionsResultat->boutonRefaire());
    repondre(harness, page, reponses(page, {}));
    harness.clickOn(page->actionsResultat->boutonMesErreurs());
    erreurs = qobject_cast<PageErreurs *>(app->pageCourante());
    QCOMPARE(erreurs->titre->getTitre(), u"Mes erreurs (0)"_s);
    QVERIFY(erreurs->lignes.isEmpty());
    QVERIFY(erreurs->phraseVide);
    QVERIFY(erreurs->boutonEcrit);
    harness.saveRender(u"corrections-mes-erreurs-vide"_s);
    harness.clickOn(erreurs->boutonEcrit);
    harness.waitForLoads();
    QVERIFY(qobject_cast<PageEcrit *>(app->pageCourante()));

    // Every attempt went to the fiche's history.
    QVERIFY(
        lireStocke(u"sauvEcrit.xml"_s)
            .contains(
                u"<score>7</score>\n    <score>9</score>\n    <score>10</score>\n    <score>10</score>\n  </fiche>"_s));
    QVERIFY(app->estCoherent());
}

void tst_ApprendreDesErreurs::testerSesErreurs()
{
    UiTestHarness harness;
    Main *app = harness.startApp();
    harness.waitForLoads();
    PageEcrit *menu = ouvrirMenu(harness, app);
    PageTest2 *page = ouvrirFiche(harness, app, menu, 4);
    QVERIFY(page);
    repondre(harness, page, reponses(page, {0, 2, 5}));
    page->cliqueBoutonResultat();
    retour(harness, app);
    page = ouvrirFiche(harness, app, menu, 9);
    repondre(harness, page, reponses(page, {1}));
    harness.clickOn(page->actionsResultat->boutonMesErreurs());
    auto *erreurs = qobject_cast<PageErreurs *>(app->pageCourante());
    QVERIFY(erreurs);
    QCOMPARE(erreurs->lignes.size(), 4);
    const QString historique = lireStocke(u"sauvEcrit.xml"_s);

    // The test takes the mistakes oldest first, each marked with its bank solution.
    harness.clickOn(erreurs->boutonTester);
    harness.waitForLoads();
    auto *test = qobject_cast<PageTestErreurs *>(app->pageCourante());
    QVERIFY(test);
    QCOMPARE(test->titre->getTitre(), u"Test d'erreurs"_s);
    QStringList ids;
    for (const EntreeErreur &entree : test->entrees())
        ids += entree.id;
    QCOMPARE(ids, (QStringList{u"0-5"_s, u"2-5"_s, u"5-5"_s, u"1-10"_s}));
    QCOMPARE(test->question.size(), 4);
    QCOMPARE(test->question.at(3)->getQuestion(), m_banque.fiche(10).at(1).question);

    // Two right twice over leave the list; the fiches' history is not touched.
    QStringList tapees = reponses(test, {0, 1});
    tapees[1] = u"autre"_s;
    repondre(harness, test, tapees);
    QCOMPARE(test->boutonResultat->texteScore(), u"2/4"_s);
    harness.saveRender(u"corrections-test-erreurs"_s);
    harness.clickOn(test->actionsResultat->boutonRefaire());
    repondre(harness, test, tapees);
    QCOMPARE(lireStocke(u"sauvEcrit.xml"_s), historique);
    retour(harness, app);
    QCOMPARE(app->pageCourante(), erreurs);
    QCOMPARE(erreurs->titre->getTitre(), u"Mes erreurs (2)"_s);
    QCOMPARE(erreurs->entrees.at(0).id, u"2-5"_s);
    QCOMPARE(erreurs->entrees.at(1).id, u"0-5"_s);
    QCOMPARE(erreurs->lignes.at(0)->texteTapee()->plainText(), u"Votre réponse\u202F: autre"_s);
    QVERIFY(app->estCoherent());
}

void tst_ApprendreDesErreurs::compterCommeJuste()
{
    UiTestHarness harness;
    Main *app = harness.startApp();
    harness.waitForLoads();
    PageEcrit *menu = ouvrirMenu(harness, app);
    PageTest2 *page = ouvrirFiche(harness, app, menu, 2);
    QStringList tapees = reponses(page, {3, 6, 8});
    tapees[3] = u"  Ma Réponse "_s;
    repondre(harness, page, tapees);
    QCOMPARE(page->boutonResultat->texteScore(), u"7/10"_s);
    harness.clickOn(page->actionsResultat->boutonMesErreurs());
    QCOMPARE(app->pageCourante()->titre->getTitre(), u"Mes erreurs (3)"_s);
    retour(harness, app);
    harness.clickOn(page->actionsResultat->boutonCorrections());

    // Only the wrong rows offer the claim.
    for (int i = 0; i < 10; ++i)
        QCOMPARE(page->question.at(i)->admissionVisible(), i == 3 || i == 6 || i == 8);
    TexteTestTrel *ligne = page->question.at(3);
    const QString attendue = m_banque.fiche(3).at(3).reponse;

    // The question shows both answers side by side; "Annuler" changes nothing.
    toucher(harness, page, ligne->boutonAdmission());
    QVERIFY(page->confirmationAdmission);
    QCOMPARE(page->confirmationAdmission->texteTapee()->plainText(), tapees[3]);
    QCOMPARE(page->confirmationAdmission->texteAttendue()->plainText(), attendue);
    QCOMPARE(page->confirmationAdmission->texteTapee()->mapToScene(QPointF()).y(),
             page->confirmationAdmission->texteAttendue()->mapToScene(QPointF()).y());
    QCOMPARE(ligne->etape(), 1);
    harness.saveRender(u"corrections-compter-juste"_s);
    harness.clickOn(page->confirmationAdmission->boutonNon());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!page->confirmationAdmission);
    QCOMPARE(page->boutonResultat->texteScore(), u"7/10"_s);
    QVERIFY(!ligne->getCouleurCarre());

    // "Compter juste": the row turns right, the score, the history's newest entry and the
    // mistakes follow, and the typed form is kept for that question.
    toucher(harness, page, ligne->boutonAdmission());
    harness.clickOn(page->confirmationAdmission->boutonOui());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(ligne->getCouleurCarre());
    QVERIFY(!ligne->correctionVisible());
    QVERIFY(!ligne->admissionVisible());
    QCOMPARE(ligne->champReponse()->couleurTexte(), TexteTestTrel::couleurJuste);
    QCOMPARE(page->boutonResultat->texteScore(), u"8/10"_s);
    // The new score shows where the candidate looks: the panel opens again with it.
    QVERIFY(page->boutonResultat->isVisible());
    const HistoriqueScores historique = HistoriqueScores::lire(lireStocke(u"sauvEcrit.xml"_s), 20);
    QCOMPARE(historique.scores(2), QList<int>{8});
    QCOMPARE(historique.points(2), (QList<int>{0, 0, 0, 0, 1}));
    const ReponsesAdmises admises =
        ReponsesAdmises::lireOctets(lireStocke(u"sauvReponsesAdmises.xml"_s).toUtf8());
    QVERIFY(admises.estAdmise(ligne->getQuestion(), u"mA RÉPONSE"_s));
    QVERIFY(!admises.estAdmise(page->question.at(6)->getQuestion(), u"ma réponse"_s));
    harness.clickOn(page->actionsResultat->boutonMesErreurs());
    auto *erreurs = qobject_cast<PageErreurs *>(app->pageCourante());
    QCOMPARE(erreurs->titre->getTitre(), u"Mes erreurs (2)"_s);
    QVERIFY(!erreurs->entrees.first().id.startsWith(u"3-"_s) &&
            !erreurs->entrees.last().id.startsWith(u"3-"_s));
    retour(harness, app);

    // Next time the same typed form is right for that question.
    harness.clickOn(page->actionsResultat->boutonRefaire());
    repondre(harness, page, tapees);
    QCOMPARE(page->boutonResultat->texteScore(), u"8/10"_s);
    QVERIFY(page->question.at(3)->getCouleurCarre());
    QVERIFY(app->estCoherent());
}

void tst_ApprendreDesErreurs::reprendreUneAdmission()
{
    // A mis-tap on "Compter comme juste" is taken back from "Mes erreurs", after a question.
    UiTestHarness harness;
    Main *app = harness.startApp();
    harness.waitForLoads();
    PageEcrit *menu = ouvrirMenu(harness, app);
    PageTest2 *page = ouvrirFiche(harness, app, menu, 2);
    QStringList tapees = reponses(page, {3, 6});
    tapees[3] = u"pas du tout"_s;
    repondre(harness, page, tapees);
    harness.clickOn(page->actionsResultat->boutonCorrections());
    TexteTestTrel *ligne = page->question.at(3);
    toucher(harness, page, ligne->boutonAdmission());
    harness.clickOn(page->confirmationAdmission->boutonOui());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(page->boutonResultat->texteScore(), u"9/10"_s);

    harness.clickOn(page->actionsResultat->boutonMesErreurs());
    auto *erreurs = qobject_cast<PageErreurs *>(app->pageCourante());
    QVERIFY(erreurs && erreurs->boutonAdmises);
    QCOMPARE(erreurs->boutonAdmises->getText(), u"Réponses comptées justes (1)"_s);
    harness.clickOn(erreurs->boutonAdmises);
    auto *admises = qobject_cast<PageReponsesAdmises *>(app->pageCourante());
    QVERIFY(admises);
    QCOMPARE(admises->titre->getTitre(), u"Comptées justes (1)"_s);
    QCOMPARE(admises->lignes.size(), 1);
    LigneAdmise *admise = admises->lignes.first();
    QCOMPARE(admise->texteForme()->plainText(), u"Comptée juste\u202F: pas du tout"_s);
    harness.saveRender(u"reponses-comptees-justes"_s);

    // "Retirer" asks first; "Non" keeps the claim, Escape too.
    harness.clickOn(admise->boutonRetirer());
    QVERIFY(admises->confirmation()->estOuverte());
    QCOMPARE(admises->confirmation()->dialogue()->question()->getText(),
             PageReponsesAdmises::texteRetrait(u"pas du tout"_s));
    harness.clickOn(admises->confirmation()->dialogue()->bt2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(ResultatEcrit::admisesStockees().nombre(), 1);
    QCOMPARE(admises->lignes.size(), 1);
    harness.clickOn(admises->lignes.first()->boutonRetirer());
    admises->demanderRetour();
    QVERIFY(!admises->confirmation()->estOuverte());
    QCOMPARE(app->pageCourante(), admises);

    // "Oui": gone from the file and from the list.
    harness.clickOn(admises->lignes.first()->boutonRetirer());
    harness.clickOn(admises->confirmation()->dialogue()->bt1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(ResultatEcrit::admisesStockees().nombre(), 0);
    QVERIFY(admises->lignes.isEmpty());
    QCOMPARE(admises->titre->getTitre(), u"Comptées justes (0)"_s);
    retour(harness, app);
    QCOMPARE(app->pageCourante(), erreurs);
    QVERIFY(!erreurs->boutonAdmises);
    retour(harness, app);

    // The same answer is refused again.
    QCOMPARE(app->pageCourante(), page);
    harness.clickOn(page->actionsResultat->boutonRefaire());
    repondre(harness, page, tapees);
    QCOMPARE(page->boutonResultat->texteScore(), u"8/10"_s);
    QVERIFY(!page->question.at(3)->getCouleurCarre());
    QVERIFY(app->estCoherent());
}

void tst_ApprendreDesErreurs::chronoPendantLEpreuve()
{
    UiTestHarness harness;
    Main *app = harness.startApp();
    harness.waitForLoads();
    PageEcrit *menu = ouvrirMenu(harness, app);
    PageTest2 *page = ouvrirFiche(harness, app, menu, 0);
    QVERIFY(page->chrono->isVisible());
    QCOMPARE(page->chrono->texteAffiche(), u"Temps\u202F: 0:00"_s);
    harness.clock().advance(125000);
    QCOMPARE(page->chrono->texteAffiche(), u"Temps\u202F: 2:05"_s);
    harness.clock().advance(360000 - 125000);
    QCOMPARE(page->chrono->texteAffiche(), u"Temps\u202F: 6:00"_s);
    QCOMPARE(page->chrono->couleurTexte(), 0x000000u);
    harness.clock().advance(1000);
    QCOMPARE(page->chrono->texteAffiche(), u"Temps\u202F: 6:01"_s);
    QCOMPARE(page->chrono->couleurTexte(), CouleursTexte::rouge);
    harness.saveRender(u"corrections-chrono"_s);
    // Marked, it stops at the test's time; a fresh attempt starts again from nothing.
    page->cliqueBtValider();
    harness.clock().advance(5000);
    QCOMPARE(page->chrono->texteAffiche(), u"Temps\u202F: 6:01"_s);
    harness.clickOn(page->actionsResultat->boutonRefaire());
    QCOMPARE(page->chrono->texteAffiche(), u"Temps\u202F: 0:00"_s);
    QCOMPARE(page->chrono->couleurTexte(), 0x000000u);
}

// A damaged follow-up, claims file or journal is kept aside under a name of its own and the
// app starts it afresh; the test still marks, records and shows as usual.
void tst_ApprendreDesErreurs::fichiersAbimesMisDeCote()
{
    UiTestHarness harness;
    // A length prefix of 16 and a document cut short after it.
    static constexpr char abimeBrut[] = "\x00\x10<data><suivi id=";
    const QByteArray abime(abimeBrut, sizeof abimeBrut - 1);
    const QStringList noms{u"sauvSuiviErreurs.xml"_s, u"sauvReponsesAdmises.xml"_s,
                           u"sauvProgres.xml"_s};
    for (const QString &nom : noms)
        QVERIFY(!harness.storage().writeAtomically(nom, abime).has_value());
    Main *app = harness.startApp();
    harness.waitForLoads();
    PageEcrit *menu = ouvrirMenu(harness, app);
    PageTest2 *page = ouvrirFiche(harness, app, menu, 0);
    QVERIFY(page);
    repondre(harness, page, reponses(page, {2}));
    QCOMPARE(page->boutonResultat->texteScore(), u"9/10"_s);
    for (const QString &nom : {u"sauvSuiviErreurs.xml"_s, u"sauvProgres.xml"_s}) {
        QString cote = nom;
        cote.replace(u".xml"_s, u"-illisible.xml"_s);
        QCOMPARE(harness.storage().read(cote), std::optional<QByteArray>(abime));
        QVERIFY(lireStocke(nom).startsWith(u"<?xml"_s));
    }
    // The claims file was read when the page opened: kept aside too, and nothing claimed.
    QCOMPARE(harness.storage().read(u"sauvReponsesAdmises-illisible.xml"_s),
             std::optional<QByteArray>(abime));
    QVERIFY(!harness.storage().exists(u"sauvReponsesAdmises.xml"_s));
    // The user is told of each file once, one message after the other.
    QStringList dits;
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        BoiteMessage *message = BoiteMessage::ouverteSur(app->pageCourante());
        if (!message)
            break;
        dits << message->message()->getText();
        harness.clickOn(message->boutonOk());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    dits.sort();
    QStringList attendus;
    for (const QString &nom : noms)
        attendus << AvisMiseDeCote::message(nom);
    attendus.sort();
    QCOMPARE(dits, attendus);
    QVERIFY(attendus.first().contains(u"mis"_s));

    harness.clickOn(page->actionsResultat->boutonMesErreurs());
    auto *erreurs = qobject_cast<PageErreurs *>(app->pageCourante());
    QCOMPARE(erreurs->titre->getTitre(), u"Mes erreurs (1)"_s);
    QCOMPARE(erreurs->lignes.first()->texteTapee()->plainText(), u"Votre réponse\u202F: zzz"_s);
    // Read again, the files kept aside are not told again.
    QCoreApplication::processEvents();
    QVERIFY(!BoiteMessage::ouverteSur(app->pageCourante()));
}

// A long list opens on its first thirty mistakes; "Voir les suivantes" adds the rest.
void tst_ApprendreDesErreurs::longueListe()
{
    UiTestHarness harness;
    FichierErreurs erreurs;
    for (int fiche = 1; fiche <= 4; ++fiche)
        for (int i = 0; i < 9; ++i)
            erreurs.ajouterErreur({FichierErreurs::identifiant(i, fiche),
                                   m_banque.fiche(fiche).at(i).question, QString(),
                                   m_banque.fiche(fiche).at(i).reponse});
    QVERIFY(LoadSaveFichierUTF().saveOctets(u"sauvQuestMauv.xml"_s, erreurs.octets()));
    Main *app = harness.startApp();
    harness.waitForLoads();
    auto *page = ouvrir(harness, new PageErreurs);
    QCOMPARE(app->pageCourante(), page);
    QCOMPARE(page->titre->getTitre(), u"Mes erreurs (36)"_s);
    QCOMPARE(page->lignes.size(), PageErreurs::parPage);
    QVERIFY(page->boutonSuivantes);
    QCOMPARE(page->boutonSuivantes->getText(), u"Voir les suivantes (6)"_s);
    page->scrollView->setContentOffsetWithAdjustment(SizeInt(0, -int(page->boutonSuivantes->y())),
                                                     false);
    harness.clickOn(page->boutonSuivantes);
    QCOMPARE(page->lignes.size(), 36);
    QVERIFY(!page->boutonSuivantes);
    QCOMPARE(page->lignes.last()->texteQuestion()->plainText(),
             TypographieFrancaise::espacer(m_banque.fiche(1).at(0).question));
    QVERIFY(page->scrollView->contentSize().height >=
            int(page->lignes.last()->y() + page->lignes.last()->hauteur()));
}

void tst_ApprendreDesErreurs::captures_data()
{
    ecransDeCaptures();
}

// The corrected test, its result panel and "Mes erreurs" at the smallest and a large screen,
// for the user guide; every text stays inside the screen.
void tst_ApprendreDesErreurs::captures()
{
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    const QString taille = u"-%1x%2"_s.arg(largeur).arg(hauteur);
    UiTestHarness harness(largeur, hauteur);
    Main *app = harness.startApp();
    harness.waitForLoads();
    PageEcrit *menu = ouvrirMenu(harness, app);
    PageTest2 *page = ouvrirFiche(harness, app, menu, 2);
    QVERIFY(page);
    harness.clock().advance(287000);
    QStringList tapees = reponses(page, {3, 6, 8});
    tapees[8] = u"90 km/h"_s;
    repondre(harness, page, tapees);
    QCOMPARE(page->chrono->texteAffiche(), u"Temps\u202F: 4:47"_s);
    harness.saveRender(u"guide-resultat"_s + taille);
    harness.clickOn(page->actionsResultat->boutonCorrections());
    TexteTestTrel *fausse = page->question.at(8);
    const QPointF haut = fausse->mapToItem(page->conteneur, QPointF(0, 0));
    page->scrollView->setContentOffsetWithAdjustment(SizeInt(0, -int(haut.y()) + 10), false);
    harness.frames().step(2);
    QVERIFY(fausse->correctionVisible());
    QVERIFY(fausse->ligneCorrection()->boxWidth() <= largeur);
    harness.saveRender(u"guide-corrections"_s + taille);
    page->boutonResultat->setVisible(true);
    harness.clickOn(page->actionsResultat->boutonMesErreurs());
    auto *erreurs = qobject_cast<PageErreurs *>(app->pageCourante());
    QVERIFY(erreurs);
    for (const LigneErreur *ligne : std::as_const(erreurs->lignes))
        QVERIFY(ligne->mapToScene(ligne->contentBounds()).boundingRect().right() <= largeur + 1);
    harness.saveRender(u"guide-mes-erreurs"_s + taille);
}

QTEST_MAIN(tst_ApprendreDesErreurs)
#include "tst_ApprendreDesErreurs.moc"
