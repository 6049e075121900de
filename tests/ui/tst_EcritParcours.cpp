#include <QtTest>

#include "EcouteEvenements.h"
#include "FakeTextField.h"
#include "OutilsEcrit.h"
#include "UiTestHarness.h"

#include "Main.h"
#include "MesClass/apprendre/JournalProgres.h"
#include "MesClass/apprendre/PageErreurs.h"
#include "MesClass/ecrit/HistoriqueScores.h"
#include "MesClass/ecrit/PageEcrit.h"
#include "MesClass/ecrit/PageTest2.h"
#include "MesClass/ecrit/PageTrel2.h"
#include "MesClass/ecrit/Utile.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "platform/TextBox.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "tondra/bouton/BoutonIndexCouleur.h"
#include "tondra/egalite/BanqueQuestions.h"
#include "tondra/question/ActionsResultat.h"
#include "tondra/question/BoutonResultat.h"
#include "tondra/question/CreerSprite2.h"
#include "tondra/question/TexteQuestionTrel.h"
#include "tondra/question/TexteTestTrel.h"

using namespace Qt::StringLiterals;
using namespace OutilsEcrit;

// One written test with the shipped content, from the home tile to the stored files, and the
// same fiche in learning mode.
class tst_EcritParcours : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void uneEpreuve();
    void apprentissage();
    void unScoreUneFiche_data();
    void unScoreUneFiche();

private:
    BanqueQuestions m_banque;
};

void tst_EcritParcours::initTestCase()
{
    QFile fichier(UiTestHarness::sourceDataDir() + u"/permis.xml"_s);
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    m_banque = BanqueQuestions::lire(fichier.readAll());
    QVERIFY(m_banque.questions().size() >= 200);
}

void tst_EcritParcours::uneEpreuve()
{
    UiTestHarness harness;
    Main *app = harness.startApp();
    harness.waitForLoads();
    // Home tile "Ecrit", then the guide's button "Test".
    auto *tuileEcrit = trouver<BoutonIndexCouleur>(app, [](BoutonIndexCouleur *tuile) {
        return tuile->texte2() && tuile->texte2()->plainText() == u"Écrit"_s;
    });
    QVERIFY(tuileEcrit);
    harness.clickOn(tuileEcrit);
    harness.waitForLoads();
    auto *boutonTest = trouver<BoutonCouleur>(
        app->pageCourante(), [](BoutonCouleur *bouton) { return bouton->getText() == u"Test"_s; });
    QVERIFY(boutonTest);
    harness.clickOn(boutonTest);
    harness.waitForLoads();
    auto *menu = qobject_cast<PageEcrit *>(app->pageCourante());
    QVERIFY(menu);
    QCOMPARE(menu->mode, u"Test"_s);
    QCOMPARE(menu->bouton2.size(), 20);
    QCOMPARE(lireStocke(u"sauvEcrit.xml"_s), Utile::creerXml(20));

    harness.clickOn(menu->bouton2.at(2));
    harness.waitForLoads();
    auto *page = qobject_cast<PageTest2 *>(app->pageCourante());
    QVERIFY(page);
    QCOMPARE(page->titre->getTitre(), u"Fiche N°3"_s);
    QCOMPARE(page->question.size(), 10);
    for (int i = 0; i < 10; ++i) {
        const QuestionEcrite &attendue = m_banque.questions().at(3 + 20 * i - 1);
        QCOMPARE(page->question.at(i)->getQuestion(), attendue.question);
        QCOMPARE(page->question.at(i)->numeroQuestion(), i + 1);
    }

    // The bank's own answers for seven rows, nonsense for rows 4, 7 and 9.
    const QList<int> fausses{3, 6, 8};
    QStringList tapees;
    for (int i = 0; i < 10; ++i)
        tapees += fausses.contains(i) ? u"zzz"_s : page->question.at(i)->getReponse2();
    harness.clock().advance(125000);
    EcouteEvenements ecoute;
    repondre(harness, page, tapees);

    QVERIFY(!harness.textFields().current()->isVisible());
    QCOMPARE(page->boutonResultat->texteScore(), u"7/10"_s);
    QCOMPARE(page->boutonResultat->texteTemps(), u"Temps\u202F: 2\u202Fmin 5\u202Fs"_s);
    QCOMPARE(ecoute.valeurs(EventNames::sauvegardeScoreEcrit), QStringList{u"7"_s});
    for (int i = 0; i < 10; ++i)
        QCOMPARE(page->question.at(i)->getCouleurCarre(), !fausses.contains(i));

    // The history: fiche 3's newest point is 1 and its score 7, written whole.
    QString historique = u"<?xml version=\"1.0\"?>\n<data>\n"_s;
    for (int f = 0; f < 20; ++f) {
        historique += u"  <fiche>\n"_s;
        for (int p = 0; p < 5; ++p)
            historique += u"    <point valeur=\"%1\" />\n"_s.arg(f == 2 && p == 4 ? 1 : 0);
        if (f == 2)
            historique += u"    <score>7</score>\n"_s;
        historique += u"  </fiche>\n"_s;
    }
    historique += u"</data>\n"_s;
    QCOMPARE(lireStocke(u"sauvEcrit.xml"_s), historique);

    // The mistakes: the highest wrong row first, each question with its bank answer.
    QString erreurs = u"<?xml version=\"1.0\"?>\n<data>\n"_s;
    for (int i : {8, 6, 3}) {
        const QuestionEcrite &q = m_banque.questions().at(3 + 20 * i - 1);
        const QString id = u"%1-3"_s.arg(i);
        erreurs += q.image.isEmpty()
                       ? u"  <question id=\"%1\">%2</question>\n"_s.arg(id, echapper(q.question))
                       : u"  <question id=\"%1\" image=\"%2\">%3</question>\n"_s.arg(
                             id, q.image, echapper(q.question));
        erreurs += u"  <reponse id=\"%1\">%2</reponse>\n"_s.arg(id, echapper(q.reponse));
    }
    erreurs += u"</data>\n"_s;
    QCOMPARE(lireStocke(u"sauvQuestMauv.xml"_s), erreurs);

    // The dot is on the menu's tile before the page is even left.
    QCOMPARE(menu->bouton2.at(2)->pointsDessines().size(), 1);
    harness.saveRender(u"parcours-resultat"_s);

    // The back zone pops the test page; the menu shows again with its new dot.
    harness.stage().clickAt(QPointF(20, page->hauteurTitre() / 2.0));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(app->pageCourante(), menu);
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->bouton2.at(2)->pointsDessines().size(), 1);
    QVERIFY(menu->bouton2.at(1)->pointsDessines().isEmpty());
    harness.saveRender(u"parcours-menu"_s);
}

void tst_EcritParcours::apprentissage()
{
    UiTestHarness harness;
    Main *app = harness.startApp();
    harness.waitForLoads();
    harness.clickOn(trouver<BoutonIndexCouleur>(app, [](BoutonIndexCouleur *tuile) {
        return tuile->texte2() && tuile->texte2()->plainText() == u"Écrit"_s;
    }));
    harness.waitForLoads();
    harness.clickOn(trouver<BoutonCouleur>(app->pageCourante(), [](BoutonCouleur *bouton) {
        return bouton->getText() == u"Apprentissage"_s;
    }));
    harness.waitForLoads();
    auto *menu = qobject_cast<PageEcrit *>(app->pageCourante());
    QVERIFY(menu);
    QCOMPARE(menu->mode, u"Apprentissage"_s);
    harness.clickOn(menu->bouton2.at(2));
    harness.waitForLoads();
    auto *page = qobject_cast<PageTrel2 *>(app->pageCourante());
    QVERIFY(page);
    QCOMPARE(page->titre->getTitre(), u"Fiche N°3"_s);
    QCOMPARE(page->lignes.size(), 10);
    TexteQuestionTrel *ligne = page->lignes.at(0);
    harness.clickOn(ligne->imageNumero());
    harness.clock().advance(30 * 10);
    QCOMPARE(ligne->etape(), 2);
    harness.clock().advance(30 * 10);
    QCOMPARE(ligne->etape(), 3);
    QVERIFY(ligne->carteReponse()->isVisible());
    QVERIFY(!ligne->imageQuestion()->isVisible());
    harness.saveRender(u"parcours-apprentissage"_s);
    QVERIFY(!harness.storage().exists(u"sauvEcrit.xml"_s));
}

void tst_EcritParcours::unScoreUneFiche_data()
{
    // How the second fiche is reached once fiche 3 was marked and its "Mes erreurs" opened.
    QTest::addColumn<bool>("secondMenu");
    QTest::newRow("\"Tests écrits\" goes back to the menu") << false;
    QTest::newRow("a second menu stacked over the first") << true;
}

void tst_EcritParcours::unScoreUneFiche()
{
    // Fiche 3 at 10/10, then fiche 7 at 9/10 with other pages stacked between: each score
    // goes once to its own fiche, in the history and in the journal.
    QFETCH(bool, secondMenu);
    UiTestHarness harness;
    Main *app = harness.startApp();
    auto *menu = ouvrir(harness, new PageEcrit(PageEcrit::modeTest));
    const qsizetype pagesSousLeMenu = app->tabPages.size();
    const auto passer = [&](PageEcrit *depuis, int tuile, int fausses) {
        harness.clickOn(depuis->bouton2.at(tuile));
        harness.waitForLoads();
        auto *test = qobject_cast<PageTest2 *>(app->pageCourante());
        QVERIFY(test);
        QStringList tapees;
        for (int i = 0; i < 10; ++i)
            tapees += i < fausses ? u"zzz"_s : test->question.at(i)->getReponse2();
        repondre(harness, test, tapees);
        QCOMPARE(test->boutonResultat->texteScore(), u"%1/10"_s.arg(10 - fausses));
    };
    passer(menu, 2, 0);
    harness.clickOn(
        qobject_cast<PageTest *>(app->pageCourante())->actionsResultat->boutonMesErreurs());
    auto *erreurs = qobject_cast<PageErreurs *>(app->pageCourante());
    QVERIFY(erreurs);
    QVERIFY(erreurs->boutonEcrit);

    PageEcrit *suivant = menu;
    if (secondMenu) {
        suivant = ouvrir(harness, new PageEcrit(PageEcrit::modeTest));
    } else {
        harness.clickOn(erreurs->boutonEcrit);
        QCOMPARE(app->pageCourante(), menu);
        QCOMPARE(app->tabPages.size(), pagesSousLeMenu);
        QVERIFY(menu->isVisible());
        QVERIFY(app->estCoherent());
    }
    passer(suivant, 6, 1);

    const HistoriqueScores historique = HistoriqueScores::lire(lireStocke(u"sauvEcrit.xml"_s), 20);
    QCOMPARE(historique.scores(2), QList<int>{10});
    QCOMPARE(historique.scores(6), QList<int>{9});
    QCOMPARE(historique.points(2), (QList<int>{0, 0, 0, 0, 3}));
    const QList<JournalProgres::Test> journal =
        JournalProgres::lireOctets(
            lireStocke(QString::fromLatin1(JournalProgres::nomFichier)).toUtf8())
            .tests();
    QCOMPARE(journal.size(), 2);
    QCOMPARE(journal.at(0).fiche, 2);
    QCOMPARE(journal.at(1).fiche, 6);
    // Back on the first menu, its tiles show what the other one stored.
    MonSingleton::getInstance()->dispatchRevenirA.dispatch(menu);
    QCOMPARE(app->pageCourante(), menu);
    QVERIFY(app->estCoherent());
    QCOMPARE(menu->bouton2.at(6)->pointsDessines().size(), 1);
    QCOMPARE(menu->bouton2.at(2)->pointsDessines().size(), 1);
}

QTEST_MAIN(tst_EcritParcours)
#include "tst_EcritParcours.moc"
