#include "UiTestHarness.h"

#include <QSignalSpy>
#include <QTest>

#include "platform/Container.h"
#include "platform/FrameSource.h"
#include "platform/LargeGlyphs.h"
#include "platform/Picture.h"
#include "platform/TextBox.h"
#include "platform/UiServices.h"
#include "scroll/ScrollView.h"
#include "scroll/ScrollViewEvent.h"
#include "scroll/SizeInt.h"

namespace {

/// A view on the stage with one page container of the given content size inside it, and a
/// finger that tests move in steps of clock time.
class Fixture
{
public:
    Fixture(QSize viewport, QSize content, bool onStage = true)
        : view(new ScrollView), page(new Container)
    {
        page->graphics().fillRect(QRectF(0, 0, content.width(), content.height()), 0xFFFFFF);
        view->setViewportSize(SizeInt(viewport.width(), viewport.height()));
        view->addChild(page);
        view->setContentSize(SizeInt(content.width(), content.height()));
        view->setPos(0, 40);
        if (onStage)
            harness.root()->addChild(view);
    }

    /// A point of the viewport, in scene coordinates.
    QPointF at(qreal x, qreal y) const { return view->mapToScene(QPointF(x, y)); }

    void press(qreal x = 100, qreal y = 200)
    {
        finger = at(x, y);
        harness.stage().press(finger);
    }
    void moveBy(qreal dx, qreal dy, int ms)
    {
        harness.clock().advance(ms);
        finger += QPointF(dx, dy);
        harness.stage().move(finger);
    }
    void release() { harness.stage().release(finger); }

    /// Press, one move taking `ms`, release: the velocity is that move's.
    void flick(qreal dx, qreal dy, int ms)
    {
        press();
        moveBy(dx, dy, ms);
        release();
    }

    /// Steps frames one by one; false as soon as the view is not coherent.
    bool frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            harness.frames().step();
            if (!view->estCoherent())
                return false;
        }
        return true;
    }

    void jumpTo(int x, int y) { view->setContentOffsetWithAdjustment(SizeInt(x, y), false); }
    int posY() const { return view->getPosY(); }
    int posX() const { return view->contentOffset().width; }

    UiTestHarness harness;
    ScrollView *view;
    Container *page;
    QPointF finger;
};

/// A button of the page: a filled square that records its clicks.
Container *addButton(Container *page, const QRectF &rect)
{
    auto *button = new Container;
    button->graphics().fillRect(QRectF(QPointF(0, 0), rect.size()), 0xE02F35);
    button->setPos(rect.topLeft());
    page->addChild(button);
    return button;
}

} // namespace

class tst_ScrollView : public QObject
{
    Q_OBJECT

private slots:
    void sizeIntTruncatesTowardZero_data();
    void sizeIntTruncatesTowardZero();
    void sizeIntCompareCloneAndText();
    void stepTotalsFollowFrameRate_data();
    void stepTotalsFollowFrameRate();

    void tapReachesChildDragDoesNot_data();
    void tapReachesChildDragDoesNot();
    void glideStartsFromTwoPixelsPerFrame_data();
    void glideStartsFromTwoPixelsPerFrame();
    void sameMillisecondMovesKeepVelocityFinite();
    void pressDuringGlideKeepsATenth_data();
    void pressDuringGlideKeepsATenth();
    void glideDoesNotClickChildren();
    void glideFromCapLasts130Frames();
    void glideBeyondEndLosesSpeedThenSpringsBack();
    void dragBeyondEndMeetsResistanceAndSpringsBack_data();
    void dragBeyondEndMeetsResistanceAndSpringsBack();
    void bounceOffHoldsTheRange();

    void offsetWithAdjustmentIsHeldInRange_data();
    void offsetWithAdjustmentIsHeldInRange();
    void animatedOffsetTakesSpFrames();
    void adjustOffsetOnOneAxis_data();
    void adjustOffsetOnOneAxis();
    void contentSizeWriteKeepsOffset();
    void scrollDisabledIgnoresFingerAndHoldsRange();
    void pagingMovesOnePageAndReportsIt_data();
    void pagingMovesOnePageAndReportsIt();
    void currentPageIsClampedAndShownAtOnce_data();
    void currentPageIsClampedAndShownAtOnce();

    void scrollBarLengthAndPlace_data();
    void scrollBarLengthAndPlace();
    void scrollBarShowsOneSecondThenFades();
    void scrollBarHiddenWhenSwitchedOff();

    void wheelScrollsWithinRange_data();
    void wheelScrollsWithinRange();
    void scrollingMovesOnlyTheContentLayer();
    void textsKeepTheCacheModeTheyChose_data();
    void textsKeepTheCacheModeTheyChose();
    void offScreenAndReleaseStopEverything();
};

// ---------------------------------------------------------------------------------------------

void tst_ScrollView::sizeIntTruncatesTowardZero_data()
{
    QTest::addColumn<qreal>("value");
    QTest::addColumn<int>("stored");
    QTest::newRow("a positive real loses its fraction") << 2.9 << 2;
    QTest::newRow("a negative real goes up to the whole number") << -2.9 << -2;
    QTest::newRow("a whole number is kept") << -500.0 << -500;
    QTest::newRow("beyond 32 bits is held to the largest") << 1e12 << 2147483647;
    QTest::newRow("not a number stores 0") << qQNaN() << 0;
}

void tst_ScrollView::sizeIntTruncatesTowardZero()
{
    QFETCH(qreal, value);
    QFETCH(int, stored);
    const SizeInt size(value, value);
    QCOMPARE(size.width, stored);
    QCOMPARE(size.height, stored);
    SizeInt other;
    other.setHeight(value);
    QCOMPARE(other.height, stored);
}

void tst_ScrollView::sizeIntCompareCloneAndText()
{
    const SizeInt a(320, -40);
    const SizeInt b = a.clone();
    QVERIFY(a.isEqual(a));
    QVERIFY(a.isEqual(b));
    QVERIFY(!a.isEqual(SizeInt(320, -41)));
    QCOMPARE(a.toString(), QStringLiteral("[object SizeInt] (width=320, height=-40)"));
    QCOMPARE(SizeInt().toString(), QStringLiteral("[object SizeInt] (width=0, height=0)"));
}

void tst_ScrollView::stepTotalsFollowFrameRate_data()
{
    QTest::addColumn<int>("frameRate");
    QTest::addColumn<int>("springBack");
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("fade");
    QTest::newRow("30 frames per second: 7, 7 and 15") << 30 << 7 << 7 << 15;
    QTest::newRow("60 frames per second: 15, 15 and 30") << 60 << 15 << 15 << 30;
}

void tst_ScrollView::stepTotalsFollowFrameRate()
{
    QFETCH(int, frameRate);
    QFETCH(int, springBack);
    QFETCH(int, change);
    QFETCH(int, fade);
    Fixture f(QSize(320, 400), QSize(320, 1000), false);
    FrameSource frames(false, frameRate);
    UiServices::setFrames(&frames);
    QVERIFY(!f.view->isListening());
    f.harness.root()->addChild(f.view);
    QVERIFY(f.view->isListening());
    QCOMPARE(f.view->springBackSteps(), springBack);
    QCOMPARE(f.view->programmaticSteps(), change);
    QCOMPARE(f.view->fadeSteps(), fade);

    // Velocities are in pixels per frame of that rate: 60 pixels in 1000 ms.
    f.jumpTo(0, -300);
    f.press();
    f.moveBy(0, -60, 1000);
    QCOMPARE(f.view->velocityY(), -60.0 / frameRate);
    f.release();
    UiServices::setFrames(&f.harness.frames());
}

// ---------------------------------------------------------------------------------------------
// Finger

void tst_ScrollView::tapReachesChildDragDoesNot_data()
{
    QTest::addColumn<qreal>("dy");
    QTest::addColumn<int>("ms");
    QTest::addColumn<bool>("clicked");
    // Slow moves (a second) start no glide; within a touch of the press, fast ones neither.
    QTest::newRow("a press and release in place clicks the button") << 0.0 << 1000 << true;
    QTest::newRow("a drag of 20 pixels still clicks it") << 20.0 << 1000 << true;
    QTest::newRow("a drag of 21 pixels does not") << 21.0 << 1000 << false;
    QTest::newRow("a drag of 21 pixels upward does not either") << -21.0 << 1000 << false;
    QTest::newRow("a wobble of 2 pixels in 4 ms is a tap") << 2.0 << 4 << true;
    QTest::newRow("a jump of 20 pixels in 8 ms is a tap") << -20.0 << 8 << true;
}

void tst_ScrollView::tapReachesChildDragDoesNot()
{
    QFETCH(qreal, dy);
    QFETCH(int, ms);
    QFETCH(bool, clicked);
    Fixture f(QSize(320, 400), QSize(320, 1000));
    f.jumpTo(0, -200);
    // The button lies under the press point whatever the drag, since the content follows it.
    Container *button = addButton(f.page, QRectF(60, 360, 80, 80));
    QSignalSpy clicks(button, &Container::clicked);

    f.finger = f.harness.centreOf(button);
    f.harness.stage().press(f.finger);
    QCOMPARE(f.harness.stage().targetAt(f.finger), button);
    f.moveBy(0, dy, ms);
    QCOMPARE(f.view->childrenReceivePointer(), clicked);
    QVERIFY(f.view->estCoherent());
    f.release();
    QCOMPARE(clicks.count(), clicked ? 1 : 0);
    QVERIFY(!f.view->isGlidingY());

    // Once the content is still, the children take taps again.
    QVERIFY(f.frames(1));
    QVERIFY(f.view->childrenReceivePointer());
    f.harness.clickOn(button);
    QCOMPARE(clicks.count(), clicked ? 2 : 1);
}

void tst_ScrollView::glideStartsFromTwoPixelsPerFrame_data()
{
    QTest::addColumn<qreal>("dy");
    QTest::addColumn<int>("pauseMs");
    QTest::addColumn<qreal>("velocity");
    QTest::addColumn<bool>("glides");
    // One move of dy in 50 ms at 60 frames per second: dy / 50 * 1000 / 60 pixels per frame.
    QTest::newRow("1.9 pixels per frame starts no glide") << 5.7 << 0 << 1.9 << false;
    QTest::newRow("2.0 pixels per frame starts a glide") << 6.0 << 0 << 2.0 << true;
    QTest::newRow("-2.0 pixels per frame glides upward") << -6.0 << 0 << -2.0 << true;
    QTest::newRow("a finger that stops then lifts glides at its last speed")
        << -6.0 << 3000 << -2.0 << true;
}

void tst_ScrollView::glideStartsFromTwoPixelsPerFrame()
{
    QFETCH(qreal, dy);
    QFETCH(int, pauseMs);
    QFETCH(qreal, velocity);
    QFETCH(bool, glides);
    Fixture f(QSize(320, 400), QSize(320, 3000));
    f.jumpTo(0, -1000);
    f.press();
    // A drag first: a finger that stays within a touch of its press makes a tap.
    f.moveBy(0, dy > 0 ? 30 : -30, 1000);
    f.moveBy(0, dy, 50);
    QVERIFY(qAbs(f.view->velocityY() - velocity) < 1e-9);
    f.harness.clock().advance(pauseMs);
    f.release();
    QCOMPARE(f.view->isGlidingY(), glides);
    if (glides)
        QVERIFY(!f.view->childrenReceivePointer());
    const int before = f.posY();
    QVERIFY(f.frames(1));
    if (glides)
        QCOMPARE(f.posY(), before + int(velocity));
    else
        QCOMPARE(f.posY(), before);
}

void tst_ScrollView::sameMillisecondMovesKeepVelocityFinite()
{
    Fixture f(QSize(320, 400), QSize(320, 3000));
    f.jumpTo(0, -1000);
    f.press();
    f.moveBy(0, -30, 1000);
    f.moveBy(0, -3, 20);
    f.moveBy(0, -3, 0);
    // Counted as 1 ms apart: 3 pixels per ms is 50 pixels per frame at 60 Hz.
    QCOMPARE(f.view->velocityY(), -50.0);
    QVERIFY(f.view->estCoherent());
    f.release();
    QVERIFY(f.view->isGlidingY());
    QVERIFY(f.frames(200));
    QVERIFY(!f.view->isGlidingY());
}

void tst_ScrollView::pressDuringGlideKeepsATenth_data()
{
    QTest::addColumn<qreal>("dy");
    QTest::addColumn<bool>("stillGliding");
    QTest::addColumn<int>("framesToStop");
    // 30 pixels per frame: a tenth is 3, which glides on until 3 x 0.96^n is 1 or less.
    QTest::newRow("a tenth above one pixel per frame glides on") << -90.0 << true << 27;
    // 8 pixels per frame: a tenth is 0.8, which stops at the next frame.
    QTest::newRow("a tenth of one pixel per frame or less stops") << -24.0 << false << 1;
}

void tst_ScrollView::pressDuringGlideKeepsATenth()
{
    QFETCH(qreal, dy);
    QFETCH(bool, stillGliding);
    QFETCH(int, framesToStop);
    Fixture f(QSize(320, 400), QSize(320, 5000));
    f.jumpTo(0, -2000);
    f.flick(0, dy, 50);
    QVERIFY(f.view->isGlidingY());
    const qreal speed = f.view->velocityY();

    f.press();
    QVERIFY(qAbs(f.view->velocityY() - speed * 0.1) < 1e-9);
    QVERIFY(f.view->isGlidingY());
    // The finger stays down; the glide goes on under it while its tenth is above 1.
    int frames = 0;
    while (f.view->isGlidingY() && frames < 1000) {
        QVERIFY(f.frames(1));
        ++frames;
    }
    QCOMPARE(frames, framesToStop);
    QCOMPARE(framesToStop > 1, stillGliding);
    f.release();
    QVERIFY(f.frames(1));
    QVERIFY(f.view->childrenReceivePointer());
}

void tst_ScrollView::glideDoesNotClickChildren()
{
    Fixture f(QSize(320, 400), QSize(320, 5000));
    f.jumpTo(0, -2000);
    Container *button = addButton(f.page, QRectF(0, 2000, 320, 400));
    QSignalSpy clicks(button, &Container::clicked);
    // A flick of 24 pixels in 50 ms glides at 8 pixels per frame.
    f.press();
    f.moveBy(0, -24, 50);
    f.release();
    QVERIFY(f.view->isGlidingY());
    QVERIFY(!f.view->childrenReceivePointer());
    QCOMPARE(clicks.count(), 0);
    // A tap on the gliding content stops it and does not reach the button.
    QVERIFY(f.frames(3));
    f.harness.stage().clickAt(f.at(160, 200));
    QCOMPARE(clicks.count(), 0);
    QVERIFY(f.frames(1));
    QVERIFY(!f.view->isGlidingY());
    QVERIFY(f.view->childrenReceivePointer());
    f.harness.stage().clickAt(f.at(160, 200));
    QCOMPARE(clicks.count(), 1);
}

void tst_ScrollView::glideFromCapLasts130Frames()
{
    Fixture f(QSize(320, 400), QSize(320, 20000));
    f.jumpTo(0, -1000);
    // 1000 pixels in 50 ms: 333 pixels per frame, held to 200 by the first glide step.
    f.flick(0, -1000, 50);
    QVERIFY(f.view->velocityY() < -200);
    const int start = f.posY();
    QVERIFY(f.frames(1));
    QCOMPARE(f.posY(), start - 200);
    QVERIFY(f.frames(128));
    QVERIFY(f.view->isGlidingY());
    QVERIFY(f.frames(1));
    QVERIFY(!f.view->isGlidingY());
    QVERIFY(!f.view->isSpringingBackY());
    const int travelled = start - f.posY();
    QVERIFY2(travelled > 4800 && travelled < 5000, qPrintable(QString::number(travelled)));
    QVERIFY(f.view->childrenReceivePointer());
}

void tst_ScrollView::glideBeyondEndLosesSpeedThenSpringsBack()
{
    // Range -600..0.
    Fixture f(QSize(320, 400), QSize(320, 1000));
    f.jumpTo(0, -500);
    f.flick(0, -90, 50); // to -590, 30 pixels per frame
    QCOMPARE(f.posY(), -590);
    int framesOut = 0;
    while (f.view->isGlidingY()) {
        const qreal before = f.view->velocityY();
        const bool out = f.posY() < -600;
        QVERIFY(f.frames(1));
        if (f.view->isGlidingY()) {
            const qreal expected = before * (out ? 0.2 : 1.0) * 0.96;
            QVERIFY(qAbs(f.view->velocityY() - expected) < 1e-9);
        }
        framesOut += out ? 1 : 0;
    }
    QVERIFY(framesOut >= 2);
    QVERIFY(f.posY() < -600);
    // The spring-back took its first step in the frame that ended the glide: 14 more to go.
    QVERIFY(f.view->isSpringingBackY());
    QVERIFY(!f.view->childrenReceivePointer());
    QVERIFY(f.frames(13));
    QVERIFY(f.view->isSpringingBackY());
    QVERIFY(f.frames(1));
    QVERIFY(!f.view->isSpringingBackY());
    QCOMPARE(f.posY(), -600);
    QVERIFY(f.view->childrenReceivePointer());
}

void tst_ScrollView::dragBeyondEndMeetsResistanceAndSpringsBack_data()
{
    QTest::addColumn<QSize>("content");
    QTest::addColumn<int>("start");
    QTest::addColumn<qreal>("dy");
    QTest::addColumn<int>("afterFirst");
    QTest::addColumn<int>("afterSecond");
    QTest::addColumn<int>("rest");
    // A move from inside the range goes the whole way; the next ones a third of it (0.3).
    QTest::newRow("content shorter than the viewport, pulled down")
        << QSize(320, 200) << 0 << 30.0 << 30 << 39 << 0;
    QTest::newRow("content shorter than the viewport, pushed up")
        << QSize(320, 200) << 0 << -30.0 << -30 << -39 << 0;
    QTest::newRow("long content pulled beyond its end")
        << QSize(320, 1000) << -600 << -30.0 << -630 << -639 << -600;
}

void tst_ScrollView::dragBeyondEndMeetsResistanceAndSpringsBack()
{
    QFETCH(QSize, content);
    QFETCH(int, start);
    QFETCH(qreal, dy);
    QFETCH(int, afterFirst);
    QFETCH(int, afterSecond);
    QFETCH(int, rest);
    Fixture f(QSize(320, 400), content);
    f.jumpTo(0, start);
    f.press();
    // A second per move: too slow to glide.
    f.moveBy(0, dy, 1000);
    QCOMPARE(f.posY(), afterFirst);
    f.moveBy(0, dy, 1000);
    QCOMPARE(f.posY(), afterSecond);
    f.release();
    QVERIFY(!f.view->isGlidingY());
    QVERIFY(f.view->isSpringingBackY());
    // Back over exactly Sb = 15 frames. Each step is truncated toward zero, so the last steps
    // may pass the end by a few pixels before the final frame sets it.
    const int distance = qAbs(f.posY() - rest);
    for (int frame = 1; frame <= 15; ++frame) {
        QVERIFY(f.view->isSpringingBackY());
        QVERIFY(f.frames(1));
        QVERIFY(qAbs(f.posY() - rest) < distance);
    }
    QVERIFY(!f.view->isSpringingBackY());
    QCOMPARE(f.posY(), rest);
    QVERIFY(f.view->childrenReceivePointer());
}

void tst_ScrollView::bounceOffHoldsTheRange()
{
    Fixture f(QSize(320, 400), QSize(320, 1000));
    f.view->bounceVertical = false;
    f.press();
    f.moveBy(0, 50, 1000);
    QCOMPARE(f.posY(), 0);
    f.release();
    QVERIFY(f.frames(20));
    QCOMPARE(f.posY(), 0);

    // A glide that reaches the end stops there at once, without spring-back.
    f.jumpTo(0, -500);
    f.flick(0, -90, 50); // to -590, 30 pixels per frame
    QVERIFY(f.view->isGlidingY());
    QVERIFY(f.frames(1));
    QCOMPARE(f.posY(), -600);
    QVERIFY(!f.view->isGlidingY());
    QVERIFY(!f.view->isSpringingBackY());
    QVERIFY(f.view->childrenReceivePointer());
    QVERIFY(f.frames(20));
    QCOMPARE(f.posY(), -600);
}

// ---------------------------------------------------------------------------------------------
// Offsets set by the owner

void tst_ScrollView::offsetWithAdjustmentIsHeldInRange_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("set");
    // Content 500 pixels taller than the viewport: range -500..0.
    QTest::newRow("-900 is held to -500") << -900 << -500;
    QTest::newRow("+50 is held to 0") << 50 << 0;
    QTest::newRow("-200 inside the range is kept") << -200 << -200;
}

void tst_ScrollView::offsetWithAdjustmentIsHeldInRange()
{
    QFETCH(int, asked);
    QFETCH(int, set);
    Fixture f(QSize(320, 400), QSize(320, 900));
    f.view->setContentOffsetWithAdjustment(SizeInt(0, asked), false);
    QCOMPARE(f.posY(), set);
    QVERIFY(!f.view->isChangingOffset());
    QVERIFY(f.view->estCoherent());

    // Animated: the same target, reached over Sp frames.
    f.jumpTo(0, -250);
    f.view->setContentOffsetWithAdjustment(SizeInt(0, asked), true);
    QVERIFY(f.frames(15));
    QCOMPARE(f.posY(), set);
}

void tst_ScrollView::animatedOffsetTakesSpFrames()
{
    Fixture f(QSize(320, 400), QSize(320, 3000));
    // A glide under way ends when the owner sets an offset.
    f.jumpTo(0, -1000);
    f.flick(0, -90, 50);
    QVERIFY(f.view->isGlidingY());
    f.view->setContentOffsetWithAdjustment(SizeInt(0, -1600), true);
    QVERIFY(!f.view->isGlidingY());
    QVERIFY(f.view->childrenReceivePointer());
    const int start = f.posY();
    int previous = start;
    for (int frame = 1; frame < 15; ++frame) {
        QVERIFY(f.frames(1));
        QVERIFY(f.view->isChangingOffset());
        QVERIFY(f.posY() < previous);
        previous = f.posY();
    }
    QVERIFY(f.posY() > -1600);
    QVERIFY(f.frames(1));
    QVERIFY(!f.view->isChangingOffset());
    QCOMPARE(f.posY(), -1600);

    // A jump replaces a change under way.
    f.view->setContentOffsetWithAdjustment(SizeInt(0, 0), true);
    QVERIFY(f.frames(3));
    f.jumpTo(0, -2000);
    QVERIFY(f.frames(20));
    QCOMPARE(f.posY(), -2000);
}

void tst_ScrollView::adjustOffsetOnOneAxis_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("heldX");
    QTest::addColumn<int>("heldY");
    QTest::addColumn<bool>("changedX");
    QTest::addColumn<bool>("changedY");
    // Viewport 320 x 400, content 960 x 1000: ranges -640..0 and -600..0.
    QTest::newRow("inside both ranges nothing changes")
        << -10 << -10 << -10 << -10 << false << false;
    QTest::newRow("beyond both starts goes to 0") << 5 << 7 << 0 << 0 << true << true;
    QTest::newRow("beyond both ends goes to the ends")
        << -700 << -601 << -640 << -600 << true << true;
    QTest::newRow("the ends themselves are in range")
        << -640 << -600 << -640 << -600 << false << false;
}

void tst_ScrollView::adjustOffsetOnOneAxis()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, heldX);
    QFETCH(int, heldY);
    QFETCH(bool, changedX);
    QFETCH(bool, changedY);
    Fixture f(QSize(320, 400), QSize(960, 1000));
    SizeInt offset(x, y);
    QCOMPARE(f.view->adjustContentOffsetX(offset), changedX);
    QCOMPARE(offset.width, heldX);
    QCOMPARE(offset.height, y);
    QCOMPARE(f.view->adjustContentOffsetY(offset), changedY);
    QCOMPARE(offset.height, heldY);
}

void tst_ScrollView::contentSizeWriteKeepsOffset()
{
    Fixture f(QSize(320, 400), QSize(320, 3000));
    f.jumpTo(0, -2000);
    f.view->setContentSize(SizeInt(320, 1000));
    QCOMPARE(f.posY(), -2000);
    f.view->setContentSizeWithAdjustment(SizeInt(320, 1000), false);
    QCOMPARE(f.posY(), -600);

    // Without a content size the content reads as the viewport's size.
    ScrollView bare;
    bare.setViewportSize(SizeInt(100, 50));
    QVERIFY(bare.contentSize().isEqual(SizeInt(100, 50)));
}

void tst_ScrollView::scrollDisabledIgnoresFingerAndHoldsRange()
{
    Fixture f(QSize(320, 400), QSize(320, 1000));
    f.press();
    f.moveBy(0, 40, 1000);
    QCOMPARE(f.posY(), 40);
    // Switching off ends the motion and brings the offset back into range at once.
    f.view->setScrollEnabled(false);
    QCOMPARE(f.posY(), 0);
    f.moveBy(0, -100, 50);
    QCOMPARE(f.posY(), 0);
    f.release();
    QVERIFY(!f.view->isPressed());
    QVERIFY(!f.view->isGlidingY());
    QVERIFY(f.view->estCoherent());
    f.flick(0, -100, 50);
    QVERIFY(f.frames(5));
    QCOMPARE(f.posY(), 0);
    f.view->setScrollEnabled(true);
    f.flick(0, -100, 50);
    QVERIFY(f.posY() < 0);
}

void tst_ScrollView::pagingMovesOnePageAndReportsIt_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<qreal>("dx");
    QTest::addColumn<int>("newPage");
    // One move of dx in 50 ms: vx = dx / 3 pixels per frame.
    QTest::newRow("vx -1.5 on the last page stays and raises nothing") << 2 << -4.5 << 2;
    QTest::newRow("vx -1.5 on page 1 goes to page 2") << 1 << -4.5 << 2;
    QTest::newRow("vx 1.5 on page 1 goes back to page 0") << 1 << 4.5 << 0;
    QTest::newRow("vx 1.5 on page 0 stays") << 0 << 4.5 << 0;
    QTest::newRow("vx 0.9 stays on its page") << 1 << 2.7 << 1;
}

void tst_ScrollView::pagingMovesOnePageAndReportsIt()
{
    QFETCH(int, page);
    QFETCH(qreal, dx);
    QFETCH(int, newPage);
    Fixture f(QSize(320, 400), QSize(960, 400));
    f.view->setPagingEnabled(true);
    QCOMPARE(f.view->numberOfPages(), 3);
    f.view->setCurrentPage(page);
    QCOMPARE(f.posX(), -320 * page);
    QStringList changes;
    QObject::connect(f.view, &ScrollView::pageChanged,
                     [&changes](const ScrollViewEvent &event) { changes.append(event.type()); });

    // A slow drag beyond a touch first, then the move whose velocity decides.
    f.press();
    f.moveBy(dx > 0 ? 25 : -25, 0, 5000);
    f.moveBy(dx, 0, 50);
    f.release();
    QCOMPARE(f.view->currentPage(), newPage);
    QCOMPARE(changes.count(), newPage != page ? 1 : 0);
    if (!changes.isEmpty())
        QCOMPARE(changes.first(), ScrollViewEvent::PAGE_CHANGED);
    QVERIFY(f.view->childrenReceivePointer());
    QVERIFY(f.view->isChangingOffset());
    QVERIFY(f.frames(15));
    QCOMPARE(f.posX(), -320 * newPage);
    QCOMPARE(f.posY(), 0);
}

void tst_ScrollView::currentPageIsClampedAndShownAtOnce_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("page");
    // Content 700 wide in a 320 viewport: three pages (the last one partly filled).
    QTest::newRow("a page beyond the last is the last") << 9 << 2;
    QTest::newRow("a negative page is page 0") << -3 << 0;
    QTest::newRow("page 1 is shown") << 1 << 1;
}

void tst_ScrollView::currentPageIsClampedAndShownAtOnce()
{
    QFETCH(int, asked);
    QFETCH(int, page);
    Fixture f(QSize(320, 400), QSize(700, 400));
    f.view->setCurrentPage(asked);
    QCOMPARE(f.view->currentPage(), page);
    QCOMPARE(f.posX(), -320 * page);
    QVERIFY(f.view->estCoherent());
}

// ---------------------------------------------------------------------------------------------
// Scroll bar

void tst_ScrollView::scrollBarLengthAndPlace_data()
{
    QTest::addColumn<int>("contentHeight");
    QTest::addColumn<int>("offset");
    QTest::addColumn<qreal>("length");
    QTest::addColumn<qreal>("onScreenTop");
    // Viewport 320 x 300.
    QTest::newRow("content three viewports high: a third, at the top") << 900 << 0 << 100.0 << 0.0;
    QTest::newRow("content three viewports high at its end: at the bottom")
        << 900 << -600 << 100.0 << 200.0;
    QTest::newRow("content three viewports high halfway") << 900 << -300 << 100.0 << 100.0;
    QTest::newRow("a computed length under 10 is drawn 10 long") << 30000 << 0 << 10.0 << 0.0;
    QTest::newRow("content shorter than the viewport: the whole height")
        << 100 << 0 << 300.0 << 0.0;
}

void tst_ScrollView::scrollBarLengthAndPlace()
{
    QFETCH(int, contentHeight);
    QFETCH(int, offset);
    QFETCH(qreal, length);
    QFETCH(qreal, onScreenTop);
    Fixture f(QSize(320, 300), QSize(320, contentHeight));
    QVERIFY(f.view->scrollBarSleeping());
    QVERIFY(f.frames(1));
    QVERIFY(f.view->scrollBarRect().isNull());

    f.view->setContentOffset(SizeInt(0, offset));
    QVERIFY(!f.view->scrollBarSleeping());
    QVERIFY(f.frames(1));
    const QRectF bar = f.view->scrollBarRect();
    QCOMPARE(bar.height(), length);
    QCOMPARE(bar.width(), 5.0);
    QCOMPARE(bar.x(), 315.0);
    QCOMPARE(f.view->scrollBarAlpha(), 0.5);
    // Drawn in the content layer, which sits at the offset.
    const QPointF onScreen = f.view->content()->mapToItem(f.view, bar.topLeft());
    QCOMPARE(onScreen, QPointF(315, onScreenTop));
}

void tst_ScrollView::scrollBarShowsOneSecondThenFades()
{
    Fixture f(QSize(320, 400), QSize(320, 1200));
    f.jumpTo(0, -100);
    QVERIFY(f.frames(1));
    QCOMPARE(f.view->scrollBarAlpha(), 0.5);
    f.harness.clock().advance(999);
    QVERIFY(f.frames(5));
    QVERIFY(!f.view->scrollBarFading());
    QCOMPARE(f.view->scrollBarAlpha(), 0.5);
    f.harness.clock().advance(1);
    QVERIFY(f.view->scrollBarFading());

    // Sf = 30 frames of falling alpha, then the bar is cleared on the next one.
    for (int step = 0; step < 30; ++step) {
        QVERIFY(f.frames(1));
        QCOMPARE(f.view->scrollBarAlpha(), 0.5 - step / 30.0 * 0.5);
        QVERIFY(!f.view->scrollBarRect().isNull());
    }
    QVERIFY(f.frames(1));
    QVERIFY(f.view->scrollBarSleeping());
    QVERIFY(f.view->scrollBarRect().isNull());
    QVERIFY(f.view->content()->graphics().isEmpty());

    // A write during the fade shows it again at full alpha.
    f.jumpTo(0, -200);
    QVERIFY(f.frames(1));
    f.harness.clock().advance(1000);
    QVERIFY(f.frames(10));
    QVERIFY(f.view->scrollBarFading());
    f.jumpTo(0, -300);
    QVERIFY(f.frames(1));
    QVERIFY(!f.view->scrollBarFading());
    QCOMPARE(f.view->scrollBarAlpha(), 0.5);
}

void tst_ScrollView::scrollBarHiddenWhenSwitchedOff()
{
    Fixture f(QSize(320, 400), QSize(320, 1200));
    f.view->showVerticalScrollBar = false;
    f.jumpTo(0, -100);
    QVERIFY(f.frames(3));
    QVERIFY(f.view->scrollBarRect().isNull());
}

// ---------------------------------------------------------------------------------------------
// Wheel, drawing and life cycle

void tst_ScrollView::wheelScrollsWithinRange_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<qreal>("delta");
    QTest::addColumn<bool>("overView");
    QTest::addColumn<int>("end");
    // Range -600..0.
    QTest::newRow("a turn down scrolls down by its delta") << -100 << -45.0 << true << -145;
    QTest::newRow("a turn up scrolls up by its delta") << -100 << 30.0 << true << -70;
    QTest::newRow("a turn up at the top stays at the top") << -10 << 45.0 << true << 0;
    QTest::newRow("a turn down at the end stays at the end") << -590 << -45.0 << true << -600;
    QTest::newRow("a turn outside the view does nothing") << -100 << -45.0 << false << -100;
}

void tst_ScrollView::wheelScrollsWithinRange()
{
    QFETCH(int, start);
    QFETCH(qreal, delta);
    QFETCH(bool, overView);
    QFETCH(int, end);
    Fixture f(QSize(320, 400), QSize(320, 1000));
    f.jumpTo(0, start);
    f.harness.stage().wheel(overView ? f.at(100, 100) : QPointF(100, 20), delta);
    QCOMPARE(f.posY(), end);
    QVERIFY(f.frames(20));
    QCOMPARE(f.posY(), end);
}

void tst_ScrollView::scrollingMovesOnlyTheContentLayer()
{
    Fixture f(QSize(320, 400), QSize(320, 3000));
    Container *button = addButton(f.page, QRectF(0, 0, 320, 40));
    QImage pixels(20, 20, QImage::Format_RGB32);
    pixels.fill(Qt::darkBlue);
    auto *picture = new Picture(pixels);
    picture->setPos(0, 2000);
    f.page->addChild(picture);
    QVERIFY(f.view->flags() & QGraphicsItem::ItemClipsChildrenToShape);
    // Containers draw plain fills and stay uncached: the page's one spans the whole content.
    QCOMPARE(f.page->cacheMode(), QGraphicsItem::NoCache);
    const QPointF viewPos = f.view->pos();
    f.jumpTo(0, -1000);
    f.flick(0, -90, 50);
    QVERIFY(f.frames(10));
    QCOMPARE(f.view->pos(), viewPos);
    QCOMPARE(f.page->pos(), QPointF(0, 0));
    QCOMPARE(f.view->content()->pos(), QPointF(0, f.posY()));
    // Scrolled out of the window: the button takes no press there any more.
    QVERIFY(f.harness.stage().targetAt(button->mapToScene(QPointF(10, 10))) != button);
    QVERIFY(f.view->estCoherent());
    // What was laid out after the content went in is cached from the first press on.
    QCOMPARE(picture->cacheMode(), QGraphicsItem::DeviceCoordinateCache);
    QCOMPARE(button->cacheMode(), QGraphicsItem::NoCache);

    // The cached content still draws where the offset puts it.
    f.jumpTo(0, 0);
    const QPoint onButton = f.at(160, 20).toPoint();
    QCOMPARE(f.harness.stage().grab().pixel(onButton), qRgb(0xE0, 0x2F, 0x35));
    // Scrolled up by 30: the button's top part lies above the window and is clipped away.
    f.harness.stage().wheel(f.at(160, 200), -30);
    const QImage shot = f.harness.stage().grab();
    QCOMPARE(shot.pixel(f.at(160, 5).toPoint()), qRgb(0xE0, 0x2F, 0x35));
    QCOMPARE(shot.pixel(f.at(160, -5).toPoint()), qRgb(0xFF, 0xFF, 0xFF));
    QCOMPARE(shot.pixel(f.at(160, 20).toPoint()), qRgb(0xFF, 0xFF, 0xFF));
}

void tst_ScrollView::textsKeepTheCacheModeTheyChose_data()
{
    QTest::addColumn<qreal>("size");
    QTest::addColumn<bool>("laidOutFirst");
    QTest::addColumn<int>("mode");
    const int cached = QGraphicsItem::DeviceCoordinateCache;
    const int uncached = QGraphicsItem::NoCache;
    QTest::newRow("small glyphs keep their picture") << 20.0 << false << cached;
    QTest::newRow("small glyphs laid out before they went in") << 20.0 << true << cached;
    // Large glyphs draw from LargeGlyphs' pictures: a picture of the box on top would hold
    // megabytes on a 1080p screen.
    QTest::newRow("large glyphs stay uncached")
        << qreal(LargeGlyphs::tailleLimite) << false << uncached;
    QTest::newRow("large glyphs laid out before they went in")
        << qreal(LargeGlyphs::tailleLimite + 10) << true << uncached;
}

void tst_ScrollView::textsKeepTheCacheModeTheyChose()
{
    QFETCH(qreal, size);
    QFETCH(bool, laidOutFirst);
    QFETCH(int, mode);
    const int cached = QGraphicsItem::DeviceCoordinateCache;
    Fixture f(QSize(320, 400), QSize(320, 3000));
    auto *text = new TextBox;
    TextBox::Format format;
    format.size = size;
    text->setTextFormat(format);
    text->setBoxWidth(300);
    text->setPlain(QStringLiteral("Contrôle des pneumatiques"));
    if (laidOutFirst)
        text->boundingRect();
    text->setPos(0, 300);
    f.view->addChild(text);
    text->boundingRect();
    QCOMPARE(int(text->cacheMode()), mode);
    // A press caches what was laid out since the content went in; a text's choice stays.
    f.flick(0, -90, 50);
    QVERIFY(f.frames(200));
    QCOMPARE(int(text->cacheMode()), mode);
    // Drawn from a picture of its box or straight, the text looks the same.
    f.jumpTo(0, -250);
    const QImage vu = f.harness.stage().grab();
    text->setCacheMode(mode == cached ? QGraphicsItem::NoCache
                                      : QGraphicsItem::DeviceCoordinateCache);
    QCOMPARE(f.harness.stage().grab(), vu);
    text->setVisible(false);
    QVERIFY(f.harness.stage().grab() != vu);
}

void tst_ScrollView::offScreenAndReleaseStopEverything()
{
    Fixture f(QSize(320, 400), QSize(320, 5000));
    f.jumpTo(0, -1000);
    f.flick(0, -300, 50);
    QVERIFY(f.view->isGlidingY());
    QCOMPARE(f.harness.clock().activeTimers(), 1);

    f.harness.root()->removeChild(f.view);
    QVERIFY(!f.view->isListening());
    const int held = f.posY();
    QVERIFY(f.frames(10));
    QCOMPARE(f.posY(), held);

    // Put back, it stays still: the watch for the screen serves once.
    f.harness.root()->addChild(f.view);
    QVERIFY(!f.view->isListening());
    QVERIFY(f.frames(10));
    QCOMPARE(f.posY(), held);

    f.harness.root()->removeChild(f.view);
    f.view->release();
    QVERIFY(f.view->isReleased());
    QCOMPARE(f.harness.clock().activeTimers(), 0);
    f.jumpTo(0, -2000);
    f.harness.clock().advance(5000);
    QVERIFY(f.view->estCoherent());
    delete f.view;
}

QTEST_MAIN(tst_ScrollView)
#include "tst_ScrollView.moc"
