#include "UiTestHarness.h"

#include "Main.h"
#include "MesClass/ecrit/PageEcrit.h"
#include "MesClass/guide/PagePhase.h"
#include "OutilsEcrit.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/texte/BoiteDeDialogue.h"
#include "kavel/ExtendsClass/ExtendsClass.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"

#include <QSignalSpy>
#include <QTest>

#include "platform/StageView.h"
#include "platform/TextBox.h"
#include "tondra/bouton/BoutonIndexCouleur.h"

namespace {
// A page as every page builds it: title and back zone.
class SimplePage final : public ExtendsClass
{
public:
    explicit SimplePage(const QString &title)
    {
        titre->setTitre(title);
        ajouterBoutonRetour();
    }
};

// One gesture of the gate table: press, optional move at some time, release at some time.
struct Gesture
{
    int moveAt = -1; // ms after the press, -1 for none
    int releaseAt = 0;
};
} // namespace

class TestShell final : public QObject
{
    Q_OBJECT

private:
    void perform(UiTestHarness &h, const Gesture &g)
    {
        const qint64 start = h.clock().nowMs();
        h.stage().press(QPointF(100, 300));
        if (g.moveAt >= 0) {
            h.clock().setNow(start + g.moveAt);
            h.stage().move(QPointF(100, 200));
        }
        h.clock().setNow(start + g.releaseAt);
        h.stage().release(QPointF(100, 200));
        h.clock().setNow(start + g.releaseAt + 1000);
    }

private slots:
    void startUpAppliesColoursAndPushesTheHomePage()
    {
        UiTestHarness h;
        Main *app = h.startApp();
        MonSingleton *s = MonSingleton::getInstance();
        QCOMPARE(s->couleurBouton, 0xE02F35u);
        QCOMPARE(s->couleurBarre, 0x006BB3u);
        QCOMPARE(app->tabPages.size(), 1);
        QVERIFY(!app->urlAppStore.isEmpty());
        QVERIFY(app->estCoherent());
    }

    void pushHidesThePageBelowAndPopShowsItAgain()
    {
        UiTestHarness h;
        Main *app = h.startApp();
        ExtendsClass *home = app->pageCourante();
        auto *page = new SimplePage(QStringLiteral("Deux"));
        MonSingleton::getInstance()->dispatchChangerPage.dispatch(page);
        QCOMPARE(app->tabPages.size(), 2);
        QVERIFY(!home->isVisible());
        QVERIFY(page->isVisible());
        QVERIFY(app->estCoherent());

        QPointer<ExtendsClass> gone(page);
        h.stage().clickAt(QPointF(10, 10)); // the back zone over the left of the title bar
        QCOMPARE(app->tabPages.size(), 1);
        QVERIFY(home->isVisible());
        QVERIFY(app->estCoherent());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(gone.isNull());
    }

    void escapeOrTheMouseBackButtonLeavesThePage()
    {
        UiTestHarness h;
        Main *app = h.startApp();
        MonSingleton::getInstance()->dispatchChangerPage.dispatch(
            new SimplePage(QStringLiteral("P")));
        emit h.stage().backRequested();
        QCOMPARE(app->tabPages.size(), 1);
        emit h.stage().backRequested(); // the home page stays
        QCOMPARE(app->tabPages.size(), 1);
    }

    // A double tap in the window: the first tap opens the learning menu; the second lands on
    // a fiche tile of that menu and must not open it.
    void doubleTapEndsWithThePageItOpened()
    {
        UiTestHarness h;
        Main *app = h.startApp();
        h.waitForLoads();
        StageView vue(&h.stage());
        auto doubleTap = [&](const QPointF &ou) {
            const QPoint p = ou.toPoint();
            QTest::mouseClick(vue.viewport(), Qt::LeftButton, {}, p);
            QTest::mouseDClick(vue.viewport(), Qt::LeftButton, {}, p);
            QTest::mouseRelease(vue.viewport(), Qt::LeftButton, {}, p);
            h.waitForLoads();
        };
        h.clickOn(OutilsEcrit::trouver<BoutonIndexCouleur>(app, [](BoutonIndexCouleur *t) {
            return t->texte2() && t->texte2()->plainText() == QStringLiteral("Écrit");
        }));
        h.waitForLoads();
        auto *phase = qobject_cast<PagePhase *>(app->pageCourante());
        QVERIFY(phase);
        BoutonCouleur *apprentissage =
            OutilsEcrit::trouver<BoutonCouleur>(phase, [](BoutonCouleur *b) {
                return b->getText() == QStringLiteral("Apprentissage");
            });
        QVERIFY(apprentissage);
        const QRectF zoneBouton = apprentissage->mapRectToScene(apprentissage->corps());
        // Where the menu has a tile under the button: there the second tap would open a fiche.
        h.clickOn(apprentissage);
        h.waitForLoads();
        auto *menu = qobject_cast<PageEcrit *>(app->pageCourante());
        QVERIFY(menu);
        QPointF ou;
        for (BoutonIndexCouleur *tuile : std::as_const(menu->bouton2)) {
            const QRectF commun = tuile->sceneBoundingRect().intersected(zoneBouton);
            if (!commun.isEmpty()) {
                ou = commun.center();
                break;
            }
        }
        QVERIFY(!ou.isNull());
        h.stage().clickAt(QPointF(5, 10)); // back to the phase page
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(app->pageCourante(), phase);

        doubleTap(ou);
        QVERIFY(qobject_cast<PageEcrit *>(app->pageCourante()));
        QCOMPARE(app->tabPages.size(), 3);

        // On a control that stays, both taps act.
        auto *bouton = new BoutonCouleur(QStringLiteral("Deux"), 100, 0xFF0000, 0xFFFFFF, 20);
        bouton->setPosition(50, 300);
        h.root()->addChild(bouton);
        QSignalSpy clics(bouton, &Container::clicked);
        doubleTap(h.centreOf(bouton));
        QCOMPARE(clics.size(), 2);
        QCOMPARE(app->tabPages.size(), 3);

        // A double tap on a dialog's "Non": the button under it gets nothing.
        auto *dialogue = new BoiteDeDialogue(QStringLiteral("Supprimer ?"));
        h.root()->addChild(dialogue);
        const QPointF sousNon = h.centreOf(dialogue->bt2) - QPointF(50, 10);
        bouton->setPosition(sousNon.x(), sousNon.y());
        clics.clear();
        QObject ecoute;
        QStringList reponses;
        MonSingleton::getInstance()->dispatcherEvenement.add(
            &ecoute, [&](const QString &nom, const QString &valeur) {
                if (nom != dialogue->nom)
                    return;
                reponses.append(valeur);
                dialogue->release();
                dialogue->setVisible(false);
            });
        doubleTap(h.centreOf(dialogue->bt2));
        MonSingleton::getInstance()->dispatcherEvenement.removeAll(&ecoute);
        QCOMPARE(reponses, QStringList{QStringLiteral("Non")});
        QCOMPARE(clics.size(), 0);
        // The next tap, a new gesture, acts.
        h.clickOn(bouton);
        QCOMPARE(clics.size(), 1);
    }

    void theHomePageNeverLeaves()
    {
        UiTestHarness h;
        Main *app = h.startApp();
        MonSingleton::getInstance()->dispatchBtRetourPage.dispatch();
        QCOMPARE(app->tabPages.size(), 1);
        QVERIFY(app->pageCourante()->isVisible());
    }

    void backZoneFollowsTheDeviceKind_data()
    {
        QTest::addColumn<bool>("tablette");
        QTest::addColumn<bool>("touch");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("desktop: a click leaves") << false << false << true;
        QTest::newRow("touch device: a touch tap leaves") << true << true << true;
        QTest::newRow("touch device: a mouse click does not") << true << false << false;
    }

    void backZoneFollowsTheDeviceKind()
    {
        QFETCH(bool, tablette);
        QFETCH(bool, touch);
        UiTestHarness h(320, 480, tablette);
        Main *app = h.startApp();
        MonSingleton::getInstance()->dispatchChangerPage.dispatch(
            new SimplePage(QStringLiteral("P")));
        MonSingleton::getInstance()->cliquePossible = false; // the zone ignores the gate
        h.stage().clickAt(QPointF(5, 5), touch);
        QTEST(app->tabPages.size() == 1, "leaves");
    }

    void backZoneCoversTheLeftThirdOfTheTitleBar()
    {
        UiTestHarness h;
        Main *app = h.startApp();
        auto *page = new SimplePage(QStringLiteral("P"));
        MonSingleton::getInstance()->dispatchChangerPage.dispatch(page);
        const qreal H = page->titre->hauteur();
        h.stage().clickAt(QPointF(320 / 3 + 2, 5));
        QCOMPARE(app->tabPages.size(), 2);
        h.stage().clickAt(QPointF(320 / 3 - 2, H * 1.1 - 1));
        QCOMPARE(app->tabPages.size(), 1);
    }

    void gate_data()
    {
        QTest::addColumn<bool>("previousWasDrag");
        QTest::addColumn<int>("moveAt");
        QTest::addColumn<int>("releaseAt");
        QTest::addColumn<bool>("open");
        QTest::newRow("quick gesture opens, however far it moved") << false << 100 << 200 << true;
        QTest::newRow("release exactly 250 ms after the press opens") << true << -1 << 250 << true;
        QTest::newRow("long gesture with a move after the mark closes")
            << false << 260 << 400 << false;
        QTest::newRow("move exactly at 250 ms does not count") << false << 250 << 400 << true;
        QTest::newRow("long press, no move, after an open gesture stays open")
            << false << -1 << 800 << true;
        QTest::newRow("long press, no move, after a drag is a tap: opens")
            << true << -1 << 800 << true;
        QTest::newRow("quick tap right after a drag opens") << true << -1 << 100 << true;
    }

    void gate()
    {
        QFETCH(bool, previousWasDrag);
        QFETCH(int, moveAt);
        QFETCH(int, releaseAt);
        UiTestHarness h;
        h.startApp();
        MonSingleton *s = MonSingleton::getInstance();
        if (previousWasDrag)
            perform(h, {300, 500});
        QCOMPARE(s->cliquePossible, !previousWasDrag);
        perform(h, {moveAt, releaseAt});
        QTEST(s->cliquePossible, "open");
    }

    void dragPublishesTheWholeDisplacementScaled()
    {
        UiTestHarness h(640, 960);
        h.startApp();
        MonSingleton *s = MonSingleton::getInstance();
        QObject listener;
        QList<QPair<qreal, bool>> heard;
        s->dispatcherTranslation.add(&listener, [&](qreal t, bool d) { heard.append({t, d}); });
        h.stage().press(QPointF(10, 300));
        h.clock().advance(100);
        h.stage().move(QPointF(10, 250)); // inside the first 250 ms: nothing
        h.clock().advance(200);
        h.stage().move(QPointF(10, 280));
        h.stage().move(QPointF(10, 290));
        h.clock().advance(10);
        h.stage().release(QPointF(10, 290));
        QCOMPARE(heard, (QList<QPair<qreal, bool>>{{-40.0, true}, {-20.0, true}, {0.0, false}}));
        h.stage().move(QPointF(10, 100)); // no finger down
        QCOMPARE(heard.size(), 3);
    }

    void exterieurOpensTheConfiguredAddress()
    {
        UiTestHarness h;
        Main *app = h.startApp();
        MonSingleton::getInstance()->dispatcherEvenement.dispatch(EventNames::exterieur, QString());
        QCOMPARE(h.urls().opened, QList<QUrl>({QUrl(app->urlAppStore)}));
    }
};

QTEST_MAIN(TestShell)
#include "tst_Shell.moc"
