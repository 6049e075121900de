#include "UiTestHarness.h"

#include "kavel/ExtendsClass/ExtendsClass.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/TextBox.h"

#include <QTest>

class TestPageBase final : public QObject
{
    Q_OBJECT

private:
    static TextBox *titleBox(BarreHautCouleur2 *bar)
    {
        for (QGraphicsItem *child : bar->childItems())
            if (auto *box = dynamic_cast<TextBox *>(child); box && box->plainText() != "<")
                return box;
        return nullptr;
    }

    static TextBox *backMark(BarreHautCouleur2 *bar)
    {
        for (QGraphicsItem *child : bar->childItems())
            if (auto *box = dynamic_cast<TextBox *>(child); box && box->plainText() == "<")
                return box;
        return nullptr;
    }

private slots:
    void barGeometry_data()
    {
        QTest::addColumn<int>("largeur");
        QTest::addColumn<int>("hauteur");
        QTest::addColumn<qreal>("barHeight");
        QTest::newRow("design screen: 46.67 high, 340 wide from -10") << 320 << 480 << 70.0 * 2 / 3;
        QTest::newRow("scale 2: 93.33 high") << 640 << 960 << 140.0 * 2 / 3;
    }

    void barGeometry()
    {
        QFETCH(int, largeur);
        QFETCH(int, hauteur);
        QFETCH(qreal, barHeight);
        UiTestHarness h(largeur, hauteur);
        BarreHautCouleur2 bar(QStringLiteral("Ecrit"), 0x006BB3);
        QCOMPARE(bar.hauteurBarre(), barHeight);
        QCOMPARE(bar.boundingRect(), QRectF(-10, 0, largeur + 20, barHeight));
        QVERIFY(bar.hauteur() >= barHeight);
    }

    void titleFitsBetweenBackMarkAndButton_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<qreal>("smallestShare"); // of the title's size, at most
        QTest::addColumn<bool>("elided");
        QTest::addColumn<bool>("centred"); // on largeurEcran / 2 + 10
        QTest::newRow("short: full size, centred") << "Oral" << 1.0 << false << true;
        QTest::newRow("a little long: between the back mark and the button")
            << "FICHE N°12" << 1.0 << false << false;
        QTest::newRow("much too long: 60 % and an ellipsis")
            << "Un titre beaucoup trop long pour l'écran du téléphone" << 0.6 << true << false;
    }

    void titleFitsBetweenBackMarkAndButton()
    {
        QFETCH(QString, title);
        QFETCH(qreal, smallestShare);
        QFETCH(bool, elided);
        QFETCH(bool, centred);
        for (const QSize screen : {QSize(320, 480), QSize(1080, 1920)}) {
            UiTestHarness h(screen.width(), screen.height());
            const qreal r = MonSingleton::getInstance()->rapportX;
            BarreHautCouleur2 bar(QStringLiteral("Nom"));
            TextBox *box = titleBox(&bar);
            const qreal oneLine = box->boxHeight();
            bar.setTitre(title);
            QCOMPARE(bar.getTitre(), title);
            QCOMPARE(bar.titreAffiche().endsWith(QChar(0x2026)), elided);
            QVERIFY(box->boxHeight() <= oneLine);
            QCOMPARE(box->boxWidth(), screen.width() + 20.0);
            QVERIFY(box->textFormat().alignment & Qt::AlignHCenter);
            const qreal size = box->textFormat().size;
            QVERIFY(size >= 0.6 * 40 * r - 0.01);
            QVERIFY(size <= smallestShare * 40 * r + 0.01);
            // Clear of the back mark and of the title-bar button, which starts one bar height
            // from the right edge; a title that fits is centred on largeurEcran / 2 + 10.
            const qreal centre = box->x() + box->boxWidth() / 2;
            const qreal half = box->textWidth() / 2;
            QVERIFY(centre + half <= screen.width() - bar.hauteurBarre());
            QVERIFY(centre - half >= backMark(&bar)->textWidth());
            QCOMPARE(centre == screen.width() / 2.0 + 10, centred);
        }
    }

    void editorBarShowsNoBackMark()
    {
        UiTestHarness h;
        BarreHautCouleur2 editor(QStringLiteral("Texte"), 0xFFFFFF, 0x000000, false);
        QVERIFY(!editor.btRetourEstVisible());
        BarreHautCouleur2 page(QStringLiteral("Phase 1"));
        QVERIFY(page.btRetourEstVisible());
    }

    void pageStartsWithTitleBarNomInTheBarColour()
    {
        UiTestHarness h(480, 800);
        ExtendsClass page;
        QCOMPARE(page.titre->getTitre(), QStringLiteral("Nom"));
        QCOMPARE(page.largeurEcran, 480);
        QCOMPARE(page.rapportX, 1.5);
        QVERIFY(page.conteneur);
        QVERIFY(!page.conteneur->parentItem());
        QCOMPARE(page.titre->parentItem(), &page);
    }

    void leavingRemovesThePageListenersAndAsksForThePop()
    {
        UiTestHarness h;
        MonSingleton *s = MonSingleton::getInstance();
        auto *page = new ExtendsClass;
        h.root()->addChild(page);
        s->dispatcherEvenement.add(page, [](const QString &, const QString &) {});
        QObject shell;
        int pops = 0;
        s->dispatchBtRetourPage.add(&shell, [&] { ++pops; });
        page->cliqueBoutonRetour();
        page->cliqueBoutonRetour(); // a second tap while leaving does nothing more
        QCOMPARE(pops, 1);
        QVERIFY(!s->dispatcherEvenement.contains(page));
        QVERIFY(!page->isVisible());
    }
};

QTEST_MAIN(TestPageBase)
#include "tst_PageBase.moc"
