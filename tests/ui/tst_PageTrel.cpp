#include <QtTest>

#include "ContenuEcrit.h"
#include "EcouteEvenements.h"
#include "OutilsEcrit.h"
#include "UiTestHarness.h"

#include "Main.h"
#include "MesClass/ecrit/FichierErreurs.h"
#include "MesClass/ecrit/PageTest2.h"
#include "MesClass/ecrit/PageTrel1.h"
#include "MesClass/ecrit/PageTrel2.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/Picture.h"
#include "scroll/ScrollView.h"
#include "tondra/question/CreerSprite2.h"
#include "tondra/question/TexteQuestionTrel.h"

using namespace Qt::StringLiterals;
using namespace OutilsEcrit;

namespace {
void toucherLigne(UiTestHarness &harness, PageTrel *page, TexteQuestionTrel *ligne)
{
    page->scrollView->setContentOffsetWithAdjustment(SizeInt(0, -ligne->y()), false);
    harness.clickOn(ligne->imageNumero());
}
} // namespace

class tst_PageTrel : public QObject
{
    Q_OBJECT

private slots:
    void ficheVingt();
    void retournementAuToucher();
    void glisserNeRetournePas();
    void bouton2();
    void fichierParFiche();
    void mesErreurs();
    void aucuneErreur();
    void erreursAbimees();
    void fichierAbsent();
    void quitterNeChangeRien();
    void rendu();
};

void tst_PageTrel::ficheVingt()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    harness.startApp();
    auto *page = ouvrir(harness, new PageTrel2());
    QCOMPARE(page->numeroFiche, 20);
    QCOMPARE(page->titre->getTitre(), u"Fiche N°20"_s);
    QCOMPARE(page->lignes.size(), 10);
    int y = 0;
    for (int i = 0; i < 10; ++i) {
        TexteQuestionTrel *ligne = page->lignes.at(i);
        QCOMPARE(ligne->y(), qreal(y));
        QCOMPARE(ligne->etape(), 1);
        y += ligne->hauteur();
    }
    QCOMPARE(page->hauteurContenu(), y);
    QCOMPARE(page->scrollView->contentSize().height, y);
    QCOMPARE(page->scrollView->viewportSize().height, 480 - page->hauteurTitre());
}

void tst_PageTrel::retournementAuToucher()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    harness.startApp();
    auto *page = ouvrir(harness, new PageTrel2(u"4"_s));
    TexteQuestionTrel *ligne = page->lignes.at(3);
    toucherLigne(harness, page, ligne);
    toucherLigne(harness, page, ligne); // a second tap while turning
    harness.clock().advance(30 * 20);
    QCOMPARE(ligne->etape(), 3);
    QVERIFY(ligne->carteReponse()->isVisible());
    QCOMPARE(page->lignes.at(2)->etape(), 1);
    harness.clock().advance(30 * 20);
    QCOMPARE(ligne->etape(), 3);
    toucherLigne(harness, page, ligne);
    harness.clock().advance(30 * 20);
    QCOMPARE(ligne->etape(), 1);
}

void tst_PageTrel::glisserNeRetournePas()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    harness.startApp();
    auto *page = ouvrir(harness, new PageTrel2(u"4"_s));
    TexteQuestionTrel *ligne = page->lignes.at(1);
    // A drag that comes back to where it started ends on the row, yet it is no tap.
    const QPointF depart = harness.centreOf(ligne->imageNumero());
    harness.stage().press(depart);
    for (int pas = 1; pas <= 4; ++pas) {
        harness.clock().advance(16);
        harness.stage().move(depart - QPointF(0, 10 * pas));
    }
    for (int pas = 3; pas >= 0; --pas) {
        harness.clock().advance(16);
        harness.stage().move(depart - QPointF(0, 10 * pas));
    }
    harness.stage().release(depart);
    harness.clock().advance(30 * 20);
    QCOMPARE(ligne->etape(), 1);
}

void tst_PageTrel::bouton2()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    contenu.ecrire(u"permis.xml"_s, u"<data><titre nom=\"Révisions\"/><bouton2>Le site</bouton2>"
                                    "<question>Q1</question><reponse>r1</reponse></data>"_s);
    contenu.ecrire(u"fiche2.xml"_s, u"<data><bouton2>Le site</bouton2>"
                                    "<question>Q1</question><reponse>r1</reponse></data>"_s);
    harness.startApp();
    auto *trel2 = ouvrir(harness, new PageTrel2(u"1"_s));
    QCOMPARE(trel2->titre->getTitre(), u"Révisions"_s);
    QVERIFY(trel2->bouton2);
    const qreal h2 = trel2->bouton2->corps().height();
    QCOMPARE(trel2->bouton2->y(), 480 / 2.0 - trel2->hauteurTitre() - h2);
    QCOMPARE(trel2->bouton2->x() + trel2->bouton2->corps().width() / 2, 160.0);
    EcouteEvenements ecoute;
    harness.clickOn(trel2->bouton2);
    QCOMPARE(ecoute.valeurs(EventNames::exterieur), QStringList{QString()});
    QCOMPARE(harness.urls().opened.size(), 1);

    auto *trel1 = ouvrir(harness, new PageTrel1(u"fiche2"_s));
    QVERIFY(trel1->bouton2);
    QCOMPARE(trel1->bouton2->y(), 480 / 2.0 - trel1->bouton2->corps().height());
}

void tst_PageTrel::fichierParFiche()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    contenu.ecrire(u"ficheA.xml"_s,
                   u"<data><titre nom=\"Fiche A\"/>"
                   "<question image=\"q3.png\">Un ?</question><reponse>un</reponse>"
                   "<solution>1|un</solution>autre texte<ignore>x</ignore>"
                   "<question>Deux ?</question><reponse>deux</reponse></data>"_s);
    harness.startApp();
    auto *page = ouvrir(harness, new PageTrel1(u"ficheA"_s));
    harness.waitForLoads();
    QCOMPARE(page->titre->getTitre(), u"Fiche A"_s);
    QCOMPARE(page->lignes.size(), 2);
    QVERIFY(page->lignes.at(0)->illustration());
    QCOMPARE(page->lignes.at(0)->hauteur(), 90);
    QVERIFY(!page->lignes.at(1)->illustration());
}

void tst_PageTrel::mesErreurs()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    harness.startApp();
    // Two tests of fiche 3: the row of index 2 is wrong in both.
    for (const QList<int> &fausses : {QList<int>{2, 5}, QList<int>{0, 2}}) {
        auto *test = ouvrir(harness, new PageTest2(u"3"_s));
        QStringList reponses;
        for (int i = 0; i < 10; ++i)
            reponses += fausses.contains(i)
                            ? u"zzz"_s
                            : ContenuEcrit::bonneReponse(ContenuEcrit::position(3, i));
        repondre(harness, test, reponses);
        test->cliqueBoutonRetour();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    auto *page = ouvrir(harness, new PageTrel1(u"sauvQuestMauv.xml"_s, true));
    harness.waitForLoads();
    QCOMPARE(page->titre->getTitre(), u"Mes erreurs"_s);
    // Latest test first (its highest row first), each question once, with its picture.
    const QList<int> indices{2, 0, 5};
    QCOMPARE(page->lignes.size(), 3);
    for (int n = 0; n < 3; ++n) {
        TexteQuestionTrel *ligne = page->lignes.at(n);
        QCOMPARE(ligne->etape(), 1);
        QVERIFY(ligne->illustration());
        QCOMPARE(ligne->hauteur(), 90);
    }
    const QList<EntreeErreur> entrees =
        FichierErreurs::lire(lireStocke(u"sauvQuestMauv.xml"_s)).entrees();
    for (int n = 0; n < 3; ++n)
        QCOMPARE(entrees.at(n).question,
                 ContenuEcrit::question(ContenuEcrit::position(3, indices.at(n))));
    toucherLigne(harness, page, page->lignes.at(1));
    harness.clock().advance(30 * 20);
    QCOMPARE(page->lignes.at(1)->etape(), 3);
}

void tst_PageTrel::aucuneErreur()
{
    UiTestHarness harness;
    harness.startApp();
    auto *page = ouvrir(harness, new PageTrel1(u"sauvQuestMauv.xml"_s, true));
    QCOMPARE(page->titre->getTitre(), u"Aucune erreur"_s);
    QVERIFY(page->lignes.isEmpty());
}

void tst_PageTrel::erreursAbimees()
{
    UiTestHarness harness;
    LoadSaveFichierUTF().saveFichier(u"sauvQuestMauv.xml"_s, u"<data><question"_s);
    harness.startApp();
    auto *page = ouvrir(harness, new PageTrel1(u"sauvQuestMauv.xml"_s, true));
    QCOMPARE(page->titre->getTitre(), u"Aucune erreur"_s);
    QVERIFY(page->lignes.isEmpty());
    QVERIFY(harness.trace().contains(u"unreadable mistakes file"_s));
}

void tst_PageTrel::fichierAbsent()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    harness.startApp();
    auto *page = ouvrir(harness, new PageTrel1(u"absente"_s));
    QVERIFY(page->lignes.isEmpty());
    QCOMPARE(page->titre->getTitre(), u"Nom"_s);
    QFile::remove(contenu.chemin() + u"/permis.xml"_s);
    auto *trel2 = ouvrir(harness, new PageTrel2(u"3"_s));
    QVERIFY(trel2->lignes.isEmpty());
    QCOMPARE(trel2->titre->getTitre(), u"Fiche N°3"_s);
}

void tst_PageTrel::quitterNeChangeRien()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    Main *app = harness.startApp();
    const int pages = int(app->tabPages.size());
    QPointer<PageTrel2> page = ouvrir(harness, new PageTrel2(u"7"_s));
    toucherLigne(harness, page, page->lignes.at(0));
    harness.clock().advance(30 * 5);
    page->cliqueBoutonRetour();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!page);
    QCOMPARE(app->tabPages.size(), pages);
    // The flip's tick went with the page.
    QCOMPARE(harness.clock().activeTimers(), 0);
    QVERIFY(QDir(harness.storage().path()).entryList(QDir::Files).isEmpty());
}

void tst_PageTrel::rendu()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    harness.startApp();
    auto *page = ouvrir(harness, new PageTrel2(u"3"_s));
    harness.waitForLoads();
    toucherLigne(harness, page, page->lignes.at(0));
    harness.clock().advance(30 * 20);
    harness.clickOn(page->lignes.at(1)->imageNumero());
    harness.clock().advance(30 * 13);
    harness.saveRender(u"apprentissage-retournement"_s);
}

QTEST_MAIN(tst_PageTrel)
#include "tst_PageTrel.moc"
