#pragma once

// The running app in its real window, driven by fingers: touches go through Qt's input path
// (QTest::touchEvent on the view's viewport), exactly as a phone's screen delivers them.

#include <QtTest>

#include "UiTestHarness.h"

#include "Main.h"
#include "platform/StageView.h"

#include <QPointingDevice>

#include <memory>

class FenetreTactile
{
public:
    explicit FenetreTactile(int largeur = 320, int hauteur = 480, bool tablette = true,
                            bool tout = true)
        : harness(largeur, hauteur, tablette)
    {
        if (tout)
            demarrer();
    }

    /// The app and its window, once the test's content is in place.
    void demarrer()
    {
        shell = harness.startApp();
        harness.waitForLoads();
        vue = std::make_unique<StageView>(&harness.stage());
        // As on a phone: the window is the screen.
        vue->setFollowsWindowSize(true);
        vue->show();
        QVERIFY(QTest::qWaitForWindowExposed(vue.get()));
    }

    /// Where a point of the stage is in the window.
    QPoint versFenetre(const QPointF &scene) const { return vue->mapFromScene(scene); }
    QPointF centre(QGraphicsItem *item) const { return harness.centreOf(item); }

    void poser(int doigt, const QPointF &scene)
    {
        QTest::touchEvent(vue->viewport(), doigt_()).press(doigt, versFenetre(scene));
    }
    void glisser(int doigt, const QPointF &scene)
    {
        QTest::touchEvent(vue->viewport(), doigt_()).move(doigt, versFenetre(scene));
    }
    void lever(int doigt, const QPointF &scene)
    {
        QTest::touchEvent(vue->viewport(), doigt_()).release(doigt, versFenetre(scene));
    }
    /// Two fingers moved in one report, as a touch screen sends them.
    void glisserDeux(const QPointF &a, const QPointF &b)
    {
        QTest::touchEvent(vue->viewport(), doigt_())
            .move(0, versFenetre(a))
            .move(1, versFenetre(b));
    }
    /// A second finger lands while the first stays at `premier`.
    void poserSecond(const QPointF &premier, const QPointF &second)
    {
        QTest::touchEvent(vue->viewport(), doigt_())
            .move(0, versFenetre(premier))
            .press(1, versFenetre(second));
    }
    void leverDeux(const QPointF &a, const QPointF &b)
    {
        QTest::touchEvent(vue->viewport(), doigt_())
            .release(0, versFenetre(a))
            .release(1, versFenetre(b));
    }
    void toucher(const QPointF &scene)
    {
        poser(0, scene);
        lever(0, scene);
    }
    void toucher(QGraphicsItem *item) { toucher(centre(item)); }

    ExtendsClass *dessus() const { return shell->pageCourante(); }

    UiTestHarness harness;
    Main *shell = nullptr;
    std::unique_ptr<StageView> vue;

private:
    QPointingDevice *doigt_()
    {
        // One device for the process: Qt keeps every device it was told about.
        static QPointingDevice *ecran = QTest::createTouchDevice();
        return ecran;
    }
};
