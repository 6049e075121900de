#include "OutilsEcrit.h"
#include "UiTestHarness.h"

#include "Main.h"
#include "MesClass/guide/PagePhase.h"
#include "scroll/DefilementClavier.h"
#include "scroll/ScrollView.h"

#include <QKeyEvent>
#include <QtTest>

using namespace Qt::StringLiterals;

/// Keyboard scrolling of the page on screen, and the bounds the wheel and the keys keep.
class tst_DefilementClavier : public QObject
{
    Q_OBJECT

private slots:
    void touches_data();
    void touches();
    void lesTouchesPassentParLaFenetre();
    void sansPageQuiDefileRienNeBouge();
    void laMoletteResteDansLesBornes();
};

namespace {
struct PageLongue
{
    UiTestHarness harness{320, 480};
    PagePhase *page = nullptr;
    ScrollView *vue = nullptr;
    int bas = 0; // the offset that shows the end of the content

    PageLongue()
    {
        harness.startApp();
        harness.waitForLoads();
        page = OutilsEcrit::ouvrir(harness, new PagePhase(u"phase4"_s));
        vue = page->scrollView;
        bas = -(vue->contentSize().height - vue->viewportSize().height);
    }
};
} // namespace

void tst_DefilementClavier::touches_data()
{
    QTest::addColumn<QList<int>>("cles");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("attendu"); // "haut", "bas", "ligne", "page", "entre"
    QTest::newRow("down arrow: one line") << QList<int>{Qt::Key_Down} << false << "ligne";
    QTest::newRow("page down: a window less a line")
        << QList<int>{Qt::Key_PageDown} << false << "page";
    QTest::newRow("page up after page down: back at the top")
        << QList<int>{Qt::Key_PageDown, Qt::Key_PageUp} << false << "haut";
    QTest::newRow("up at the top stays at the top") << QList<int>{Qt::Key_Up} << false << "haut";
    QTest::newRow("end: the end of the content") << QList<int>{Qt::Key_End} << false << "bas";
    QTest::newRow("end then down stays at the end")
        << QList<int>{Qt::Key_End, Qt::Key_Down, Qt::Key_PageDown} << false << "bas";
    QTest::newRow("end then home: the top")
        << QList<int>{Qt::Key_End, Qt::Key_Home} << false << "haut";
}

void tst_DefilementClavier::touches()
{
    QFETCH(QList<int>, cles);
    QFETCH(bool, shift);
    QFETCH(QString, attendu);
    PageLongue p;
    QVERIFY2(p.bas < -p.vue->viewportSize().height, "the page must be several windows long");
    DefilementClavier clavier(&p.harness.stage());
    QCOMPARE(clavier.vueCourante(), p.vue);
    for (int i = 0; i < cles.size(); ++i) {
        const bool avecShift = shift && i == cles.size() - 1;
        QVERIFY(clavier.touche(cles[i], avecShift ? Qt::ShiftModifier : Qt::NoModifier));
        p.harness.frames().step(30);
        QVERIFY(p.vue->estCoherent());
    }
    const int fenetre = p.vue->viewportSize().height;
    const int ligne = fenetre / 12;
    const int y = p.vue->contentOffset().height;
    if (attendu == u"haut"_s)
        QCOMPARE(y, 0);
    else if (attendu == u"bas"_s)
        QCOMPARE(y, p.bas);
    else if (attendu == u"ligne"_s)
        QCOMPARE(y, -ligne);
    else if (attendu == u"page"_s)
        QCOMPARE(y, -(fenetre - ligne));
}

void tst_DefilementClavier::lesTouchesPassentParLaFenetre()
{
    PageLongue p;
    QObject fenetre;
    DefilementClavier clavier(&p.harness.stage());
    fenetre.installEventFilter(&clavier);
    QKeyEvent fin(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QVERIFY(QCoreApplication::sendEvent(&fenetre, &fin));
    QCOMPARE(p.vue->contentOffset().height, p.bas);
    // With Ctrl the key is someone else's (the text size): the page does not move.
    QKeyEvent debut(QEvent::KeyPress, Qt::Key_Home, Qt::ControlModifier);
    QCoreApplication::sendEvent(&fenetre, &debut);
    QCOMPARE(p.vue->contentOffset().height, p.bas);
    // A space typed with no field open (a word meant for an answer) leaves the page where it
    // is, with Shift too.
    for (const Qt::KeyboardModifiers mod : {Qt::NoModifier, Qt::ShiftModifier}) {
        QKeyEvent espace(QEvent::KeyPress, Qt::Key_Space, mod, u" "_s);
        QVERIFY(!clavier.eventFilter(&fenetre, &espace));
        QCOMPARE(p.vue->contentOffset().height, p.bas);
    }
    QVERIFY(!clavier.touche(Qt::Key_Space, Qt::NoModifier));
    // A key that does not scroll goes on to the window.
    QKeyEvent lettre(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, u"a"_s);
    QVERIFY(!clavier.eventFilter(&fenetre, &lettre));
}

void tst_DefilementClavier::sansPageQuiDefileRienNeBouge()
{
    UiTestHarness harness(320, 480);
    harness.startApp();
    harness.waitForLoads();
    DefilementClavier clavier(&harness.stage());
    // The home grid does not scroll.
    QVERIFY(!clavier.vueCourante());
    QVERIFY(!clavier.touche(Qt::Key_PageDown, Qt::NoModifier));
}

void tst_DefilementClavier::laMoletteResteDansLesBornes()
{
    PageLongue p;
    const QPointF milieu(160, 300);
    for (int i = 0; i < 200; ++i)
        p.harness.stage().wheel(milieu, -120);
    QCOMPARE(p.vue->contentOffset().height, p.bas);
    p.harness.frames().step(60);
    QCOMPARE(p.vue->contentOffset().height, p.bas);
    // A drag past the end springs back to the same place the wheel stopped at.
    p.harness.stage().press(milieu);
    p.harness.stage().move(milieu - QPointF(0, 100));
    p.harness.stage().move(milieu - QPointF(0, 200));
    p.harness.stage().release(milieu - QPointF(0, 200));
    p.harness.frames().step(120);
    QCOMPARE(p.vue->contentOffset().height, p.bas);
    for (int i = 0; i < 200; ++i)
        p.harness.stage().wheel(milieu, 120);
    QCOMPARE(p.vue->contentOffset().height, 0);
    QVERIFY(p.vue->estCoherent());
}

QTEST_MAIN(tst_DefilementClavier)
#include "tst_DefilementClavier.moc"
