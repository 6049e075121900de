// A phone or tablet turned, and a screen with a notch, in the real window: the page, its
// scroll position, what was typed, the open field and the running clock stay; the pages lay
// out again for the new size; the title bar and the buttons keep clear of the notch.

#include <QtTest>

#include "ContenuEcrit.h"
#include "FakeTextField.h"
#include "FenetreTactile.h"
#include "GuideTestContent.h"

#include "MesClass/ecrit/PageTest2.h"
#include "MesClass/guide/PageIndex.h"
#include "MesClass/guide/PagePhase.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/singleton/MonSingleton.h"
#include "scroll/ScrollView.h"
#include "tondra/bouton/BoutonIndexCouleur.h"
#include "tondra/question/ChronoEpreuve.h"
#include "tondra/question/InputTexteTrel.h"
#include "tondra/question/TexteTestTrel.h"

using namespace Qt::StringLiterals;

namespace {
struct FicheEnCours
{
    FenetreTactile f;
    ContenuEcrit ecrit;
    PageTest2 *page = nullptr;
    FicheEnCours(int largeur, int hauteur) : f(largeur, hauteur, true, false)
    {
        f.demarrer();
        MonSingleton::getInstance()->dispatchChangerPage.dispatch(page = new PageTest2(u"3"_s));
        f.harness.waitForLoads();
    }
    FakeTextField *champ() { return f.harness.textFields().current(); }
    void tourner(int largeur, int hauteur)
    {
        f.vue->resize(largeur, hauteur);
        QCoreApplication::processEvents();
        f.harness.waitForLoads();
    }
};

/// Where the page's own rectangle is on the screen.
QRect surEcran(PageTest *page, const QRect &surLaPage)
{
    return page->mapRectToScene(QRectF(surLaPage)).toRect();
}
} // namespace

class tst_TourneEcran : public QObject
{
    Q_OBJECT

private slots:
    void ficheGardeTout_data();
    void ficheGardeTout();
    void lesPagesDuGuideSeRedisposent();
    void encocheEtCoinsRonds();
    void fenetreDeBureauGardeSaTaille();
};

void tst_TourneEcran::ficheGardeTout_data()
{
    QTest::addColumn<QSize>("debut");
    QTest::addColumn<QSize>("tourne");
    QTest::newRow("phone 360x640") << QSize(360, 640) << QSize(640, 360);
    QTest::newRow("tablet 800x1280") << QSize(800, 1280) << QSize(1280, 800);
}

void tst_TourneEcran::ficheGardeTout()
{
    QFETCH(QSize, debut);
    QFETCH(QSize, tourne);
    FicheEnCours o(debut.width(), debut.height());
    QCOMPARE(o.f.vue->size(), debut);
    // Two answers typed, the field open on the third row, the content scrolled, time running.
    o.f.toucher(o.page->question.at(0)->champReponse());
    o.champ()->type(u"18 ans"_s);
    o.champ()->releaseKey(13);
    o.champ()->type(u"Vrai"_s);
    o.champ()->releaseKey(13);
    o.champ()->type(u"4h30"_s);
    FakeTextField *champ = o.champ();
    const QRect surLaPage = champ->geometry();
    const int defilement = o.page->scrollView->contentOffset().height;
    QVERIFY(defilement < 0);
    o.f.harness.clock().advance(3000);
    const QString tempsAvant = o.page->chrono->texteAffiche();

    o.tourner(tourne.width(), tourne.height());
    QCOMPARE(o.f.harness.stage().width(), tourne.width());
    QCOMPARE(o.f.harness.stage().height(), tourne.height());
    QCOMPARE(o.f.dessus(), o.page);
    QCOMPARE(o.champ(), champ);
    QVERIFY(champ->isVisible());
    QCOMPARE(champ->text(), u"4h30"_s);
    // The page, laid out for the screen it was made on, is fitted whole into the turned one;
    // the field is on its row there.
    const QRectF page = o.page->sceneBoundingRect();
    QVERIFY(page.right() <= tourne.width() + 1 && page.bottom() <= tourne.height() + 1);
    QCOMPARE(champ->geometry(), surEcran(o.page, surLaPage));
    QCOMPARE(o.page->scrollView->contentOffset().height, defilement);
    o.f.harness.clock().advance(2000);
    QVERIFY(o.page->chrono->texteAffiche() != tempsAvant);
    const QString tempsTourne = o.page->chrono->texteAffiche();

    o.tourner(debut.width(), debut.height());
    QCOMPARE(o.f.dessus(), o.page);
    QCOMPARE(champ->geometry(), surLaPage);
    QCOMPARE(o.page->scrollView->contentOffset().height, defilement);
    QCOMPARE(o.page->question.at(0)->getReponse(), u"18 ans"_s);
    QCOMPARE(o.page->question.at(1)->getReponse(), u"Vrai"_s);
    QCOMPARE(o.page->chrono->texteAffiche(), tempsTourne);
    // And the answer goes on as before.
    champ->releaseKey(13);
    QCOMPARE(o.page->question.at(2)->getReponse(), u"4h30"_s);
    QVERIFY(o.f.shell->estCoherent());
}

void tst_TourneEcran::lesPagesDuGuideSeRedisposent()
{
    FenetreTactile f(360, 640);
    auto *phase = new PagePhase(u"phase4"_s);
    MonSingleton::getInstance()->dispatchChangerPage.dispatch(phase);
    f.harness.waitForLoads();
    // (The bar's drawing goes a little past the screen's edges.)
    const qreal debord = phase->titre->sceneBoundingRect().width() - 360;
    QVERIFY(debord >= 0 && debord < 40);
    // Read half-way down.
    ScrollView *vue = phase->scrollView;
    const int course = vue->contentSize().height - vue->viewportSize().height;
    QVERIFY(course > 0);
    vue->setContentOffsetWithAdjustment(SizeInt(0, -course / 2), false);
    const qreal part = phase->partDefilee();
    QVERIFY(part > 0.4 && part < 0.6);

    f.vue->resize(640, 360);
    QCoreApplication::processEvents();
    f.harness.waitForLoads();
    // A new page of the same content, as wide as the turned screen; the grid under it too.
    auto *nouvelle = qobject_cast<PagePhase *>(f.dessus());
    QVERIFY(nouvelle && nouvelle != phase);
    QCOMPARE(nouvelle->largeurEcran, 640);
    QCOMPARE(nouvelle->titre->sceneBoundingRect().width(), 640 + debord);
    QCOMPARE(f.shell->tabPages.size(), 2);
    QCOMPARE(f.shell->tabPages.first()->largeurEcran, 640);
    QVERIFY(f.shell->estCoherent());
    QCOMPARE(MonSingleton::getInstance()->largeurEcran, 640);
    // As far down its content as before.
    QVERIFY2(qAbs(nouvelle->partDefilee() - part) < 0.02,
             qPrintable(QString::number(nouvelle->partDefilee())));

    // Back to portrait, then back to the grid: laid out for 360 again.
    f.vue->resize(360, 640);
    QCoreApplication::processEvents();
    f.harness.waitForLoads();
    QCOMPARE(f.dessus()->largeurEcran, 360);
    QVERIFY(qAbs(f.dessus()->partDefilee() - part) < 0.02);
    QTest::keyClick(f.vue.get(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    QVERIFY(qobject_cast<PageIndex *>(f.dessus()));
    QCOMPARE(f.dessus()->largeurEcran, 360);
    QVERIFY(f.shell->estCoherent());
}

void tst_TourneEcran::encocheEtCoinsRonds()
{
    FenetreTactile f(360, 640);
    auto *phase = new PagePhase(u"phase4"_s);
    MonSingleton::getInstance()->dispatchChangerPage.dispatch(phase);
    f.harness.waitForLoads();
    // A notch of 32 pixels at the top, rounded corners of 20 at the bottom.
    f.harness.safeArea().setMargins(QMargins(0, 32, 0, 20));
    QCoreApplication::processEvents();
    f.harness.waitForLoads();
    QCOMPARE(f.vue->size(), QSize(360, 640));
    QCOMPARE(f.harness.stage().height(), 640 - 32 - 20);
    ExtendsClass *page = f.dessus();
    QCOMPARE(page->hauteurEcran, 640 - 32 - 20);
    // The title bar starts under the notch, and the page ends above the corners.
    QCOMPARE(f.versFenetre(page->titre->sceneBoundingRect().topLeft()).y(), 32);
    QVERIFY(f.versFenetre(QPointF(0, f.harness.stage().height())).y() <= 640 - 20);
    // The window under the notch shows the background, not the bar.
    const QImage fenetre = f.vue->grab().toImage();
    QCOMPARE(QColor(fenetre.pixel(5, 10)), QColor(Qt::white));
    QVERIFY(QColor(fenetre.pixel(5, 40)) != QColor(Qt::white));
    // A finger on the notch touches nothing; just under it, the back zone.
    f.toucher(QPointF(10, -20));
    QCOMPARE(f.dessus(), page);
    f.toucher(QPointF(10, 8));
    QCoreApplication::processEvents();
    QVERIFY(qobject_cast<PageIndex *>(f.dessus()));
}

void tst_TourneEcran::fenetreDeBureauGardeSaTaille()
{
    // Without --resizable the desktop window asks for its size and the stage keeps it, even
    // when a window manager gives it another.
    UiTestHarness harness(320, 480);
    harness.startApp();
    StageView vue(&harness.stage());
    QCOMPARE(vue.minimumSize(), QSize(320, 480));
    QCOMPARE(vue.maximumSize(), QSize(320, 480));
    vue.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vue));
    vue.setFixedSize(500, 700);
    QCoreApplication::processEvents();
    QCOMPARE(harness.stage().width(), 320);
    QCOMPARE(harness.stage().height(), 480);
}

QTEST_MAIN(tst_TourneEcran)
#include "tst_TourneEcran.moc"
