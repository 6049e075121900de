#include "UiTestHarness.h"

#include "kavel/singleton/MonSingleton.h"
#include "platform/TextBox.h"
#include "tondra/bouton/BoutonIndexCouleur.h"

#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTest>

namespace {
constexpr quint32 kFond = 0xE02F35;

int lineCount(const TextBox *box)
{
    int lines = 0;
    box->document()->size(); // laid out
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
        lines += block.layout()->lineCount();
    return lines;
}

struct Slot
{
    int index;
    quint32 couleur;
};
} // namespace

Q_DECLARE_METATYPE(QList<Slot>)

class TestBoutonIndexCouleur : public QObject
{
    Q_OBJECT
private slots:
    void textPositions_data();
    void textPositions();
    void dotsSitInFiveSlotsNewestLeft_data();
    void dotsSitInFiveSlotsNewestLeft();
    void secondDrawReplacesTheFirst();
    void tapOnTextReachesTheTile();
    void namesFollowTheTextSize_data();
    void namesFollowTheTextSize();
    void newestScoreReadsOnItsDisc_data();
    void newestScoreReadsOnItsDisc();
};

void TestBoutonIndexCouleur::textPositions_data()
{
    QTest::addColumn<QString>("nom1");
    QTest::addColumn<int>("L");
    QTest::addColumn<qreal>("top2");

    QTest::newRow("phase tile: nom1 at d, nom2 at 4d") << "Phase 1" << 100 << 40.0;
    QTest::newRow("fiche tile: nom1 at d, nom2 at 4d") << "Fiche" << 60 << 24.0;
    QTest::newRow("empty nom1: only nom2, top at 0.3 L") << "" << 100 << 30.0;
    QTest::newRow("empty nom1 on a small tile: top at 0.3 L") << "" << 60 << 18.0;
}

void TestBoutonIndexCouleur::textPositions()
{
    QFETCH(QString, nom1);
    QFETCH(int, L);
    QFETCH(qreal, top2);
    UiTestHarness harness;
    const qreal d = L / 10.0;

    BoutonIndexCouleur tuile(nom1, QStringLiteral("Ecrit"), L, 0xFFFFFF, kFond);

    if (nom1.isEmpty()) {
        QVERIFY(!tuile.texte1());
    } else {
        QVERIFY(tuile.texte1());
        QCOMPARE(tuile.texte1()->pos(), QPointF(0, d));
        QCOMPARE(tuile.texte1()->textFormat().size, 2 * d);
        QCOMPARE(tuile.texte1()->boxWidth(), qreal(L));
        QVERIFY(tuile.texte1()->textFormat().bold);
    }
    QCOMPARE(tuile.texte2()->pos(), QPointF(0, top2));
    QCOMPARE(tuile.texte2()->textFormat().size, 3 * d / 1.3);
    QCOMPARE(tuile.texte2()->boxWidth(), qreal(L));
    QCOMPARE(tuile.texte2()->textFormat().alignment, Qt::AlignHCenter);
    QVERIFY(tuile.texte2()->textFormat().bold);
    QCOMPARE(tuile.texte2()->textFormat().families, TextBox::appFamilies());
    QCOMPARE(tuile.numeroBouton, 0);
    QVERIFY(tuile.nomFichier.isEmpty() && tuile.typePage.isEmpty());
}

void TestBoutonIndexCouleur::dotsSitInFiveSlotsNewestLeft_data()
{
    QTest::addColumn<QList<int>>("history");
    QTest::addColumn<QList<Slot>>("expected");

    QTest::newRow("0,0,0,1,3: green leftmost, red second, three empty")
        << QList<int>{0, 0, 0, 1, 3} << QList<Slot>{{0, 0x00FF00}, {1, 0xFF0000}};
    QTest::newRow("oldest result on the right")
        << QList<int>{2, 0, 0, 0, 0} << QList<Slot>{{4, 0xFFA500}};
    QTest::newRow("a gap keeps the other dots in place")
        << QList<int>{3, 2, 0, 1, 0} << QList<Slot>{{1, 0xFF0000}, {3, 0xFFA500}, {4, 0x00FF00}};
    QTest::newRow("no result: no dot") << QList<int>{0, 0, 0, 0, 0} << QList<Slot>{};
    QTest::newRow("five results: five dots")
        << QList<int>{1, 2, 3, 2, 1}
        << QList<Slot>{{0, 0xFF0000}, {1, 0xFFA500}, {2, 0x00FF00}, {3, 0xFFA500}, {4, 0xFF0000}};
}

void TestBoutonIndexCouleur::dotsSitInFiveSlotsNewestLeft()
{
    QFETCH(QList<int>, history);
    QFETCH(QList<Slot>, expected);
    UiTestHarness harness;
    auto *tuile =
        new BoutonIndexCouleur(QStringLiteral("Fiche"), QStringLiteral("N°4"), 60, 0xFFFFFF, kFond);
    tuile->setPosition(100, 100);
    harness.root()->addChild(tuile);

    tuile->dessinerPoint(history);

    // For L = 60 the slots are centred at x = (5 + 8i) L / 42, y = 37 L / 42, radius L / 14.
    const qreal slotX[5] = {7.142857, 18.571429, 30.0, 41.428571, 52.857143};
    const QList<BoutonIndexCouleur::Point> drawn = tuile->pointsDessines();
    QCOMPARE(drawn.size(), expected.size());
    for (int k = 0; k < expected.size(); ++k) {
        QVERIFY(qAbs(drawn[k].centre.x() - slotX[expected[k].index]) < 1e-4);
        QVERIFY(qAbs(drawn[k].centre.y() - 52.857143) < 1e-4);
        QVERIFY(qAbs(drawn[k].rayon - 4.285714) < 1e-4);
        QCOMPARE(drawn[k].couleur, expected[k].couleur);
    }

    // What is on screen: each slot shows its dot's colour, or the tile when empty.
    const QImage image = harness.stage().grab();
    for (int i = 0; i < 5; ++i) {
        quint32 couleur = kFond;
        for (const Slot &slot : expected)
            if (slot.index == i)
                couleur = slot.couleur;
        const QPoint centre = tuile->mapToScene(QPointF(slotX[i], 52.857143)).toPoint();
        QCOMPARE(image.pixelColor(centre).rgb() & 0xFFFFFF, couleur);
    }
}

void TestBoutonIndexCouleur::secondDrawReplacesTheFirst()
{
    UiTestHarness harness;
    auto *tuile =
        new BoutonIndexCouleur(QStringLiteral("Fiche"), QStringLiteral("N°1"), 60, 0xFFFFFF, kFond);
    harness.root()->addChild(tuile);

    tuile->dessinerPoint({3, 3, 3, 3, 3});
    tuile->dessinerPoint({0, 0, 0, 0, 1});

    QCOMPARE(tuile->pointsDessines().size(), 1);
    const QImage image = harness.stage().grab();
    QCOMPARE(image.pixelColor(tuile->mapToScene(QPointF(7.14, 52.86)).toPoint()).rgb() & 0xFFFFFF,
             0xFF0000u);
    for (qreal x : {18.57, 30.0, 41.43, 52.86})
        QCOMPARE(image.pixelColor(tuile->mapToScene(QPointF(x, 52.86)).toPoint()).rgb() & 0xFFFFFF,
                 kFond);
}

void TestBoutonIndexCouleur::tapOnTextReachesTheTile()
{
    UiTestHarness harness;
    auto *tuile = new BoutonIndexCouleur(QStringLiteral("Phase 2"), QStringLiteral("Ecrit"), 100);
    tuile->setPosition(50, 50);
    harness.root()->addChild(tuile);
    tuile->dessinerPoint({3, 0, 0, 0, 0});
    QSignalSpy clicks(tuile, &Container::clicked);

    harness.clickOn(tuile->texte2());
    harness.stage().clickAt(tuile->mapToScene(tuile->pointsDessines().at(0).centre));

    QCOMPARE(clicks.size(), 2);
    for (const QList<QVariant> &click : clicks)
        QCOMPARE(click.at(0).value<PointerEvent>().target, tuile);
}

void TestBoutonIndexCouleur::namesFollowTheTextSize_data()
{
    QTest::addColumn<QString>("nom1");
    QTest::addColumn<QString>("nom2");
    QTest::addColumn<int>("L");
    QTest::newRow("home phase tile") << "Phase 4"
                                     << "C. Véhi." << 89;
    QTest::newRow("home tile without nom1") << ""
                                            << "Écrit" << 89;
    QTest::newRow("written menu tile") << "Fiche"
                                       << "N°12" << 67;
    QTest::newRow("1080p tile") << "Phase 8"
                                << "Freins" << 300;
}

// At 200 % the names grow, each kept on one line inside the tile and above the dots.
void TestBoutonIndexCouleur::namesFollowTheTextSize()
{
    QFETCH(QString, nom1);
    QFETCH(QString, nom2);
    QFETCH(int, L);
    UiTestHarness harness;
    BoutonIndexCouleur normale(nom1, nom2, L, 0xFFFFFF, kFond);
    MonSingleton::getInstance()->echelleTexte = 2;
    BoutonIndexCouleur grande(nom1, nom2, L, 0xFFFFFF, kFond);
    MonSingleton::getInstance()->echelleTexte = 1;

    QVERIFY(grande.texte2()->font().pixelSize() > normale.texte2()->font().pixelSize());
    for (TextBox *texte : {grande.texte1(), grande.texte2()}) {
        if (!texte)
            continue;
        QVERIFY2(texte->textWidth() <= L, qPrintable(texte->plainText()));
        QCOMPARE(lineCount(texte), 1);
    }
    const qreal bas = grande.texte2()->y() + grande.texte2()->boxHeight();
    QVERIFY2(bas <= L - L / 5.0 + 0.5, qPrintable(QString::number(bas))); // above the dots
    if (grande.texte1())
        QVERIFY(grande.texte1()->y() + grande.texte1()->boxHeight() <= grande.texte2()->y() + 1);
}

void TestBoutonIndexCouleur::newestScoreReadsOnItsDisc_data()
{
    QTest::addColumn<bool>("pointsDAbord");
    QTest::addColumn<int>("L");
    // The menu draws the dots first, then the number: the dots' layer must not cover it.
    QTest::newRow("menu just opened: dots then number") << true << 67;
    QTest::newRow("number then dots") << false << 67;
    QTest::newRow("large tile, dots then number") << true << 225;
}

void TestBoutonIndexCouleur::newestScoreReadsOnItsDisc()
{
    QFETCH(bool, pointsDAbord);
    QFETCH(int, L);
    UiTestHarness harness;
    auto *tuile =
        new BoutonIndexCouleur(QStringLiteral("Fiche"), QStringLiteral("N°3"), L, 0xFFFFFF, kFond);
    tuile->setPosition(10, 10);
    harness.root()->addChild(tuile);
    const QList<int> points{0, 0, 0, 1, 3};
    if (pointsDAbord) {
        tuile->dessinerPoint(points);
        tuile->afficherDernierScore(10);
    } else {
        tuile->afficherDernierScore(10);
        tuile->dessinerPoint(points);
    }

    // The disc lies inside the tile.
    const QPointF centre = tuile->centreDuScore();
    const qreal rayon = tuile->rayonDuScore();
    QVERIFY(centre.x() + rayon < L);
    QVERIFY(centre.y() + rayon < L);
    // The number's glyphs are on screen: dark pixels inside the disc.
    const QImage image = harness.stage().grab();
    int sombres = 0;
    for (qreal dx = -rayon; dx <= rayon; dx += 0.5)
        for (qreal dy = -rayon; dy <= rayon; dy += 0.5) {
            if (dx * dx + dy * dy > rayon * rayon)
                continue;
            const QPoint p = tuile->mapToScene(centre + QPointF(dx, dy)).toPoint();
            if (qGray(image.pixel(p)) < 80)
                ++sombres;
        }
    QVERIFY2(sombres > rayon, qPrintable(QString::number(sombres)));
}

QTEST_MAIN(TestBoutonIndexCouleur)
#include "tst_BoutonIndexCouleur.moc"
