#include "scroll/ScrollView.h"

#include <cmath>

#include <QGraphicsScene>
#include <QLineF>

#include "platform/Clock.h"
#include "platform/CoreServices.h"
#include "platform/FrameSource.h"
#include "platform/Stage.h"
#include "platform/TextBox.h"
#include "platform/Timer.h"
#include "platform/UiServices.h"

namespace {
// Share of the finger movement that moves content already beyond an end.
constexpr qreal kDragResistance = 0.3;
// Share of the glide velocity kept on each frame spent beyond an end.
constexpr qreal kGlideOutOfRangeFactor = 0.2;
// Share of the glide velocity a press keeps.
constexpr qreal kPressKeepsVelocity = 0.1;
// Velocity (pixels per frame) under which a release in paging mode stays on its page.
constexpr qreal kPagingVelocity = 1;
// A glide ends once it is no faster than this.
constexpr qreal kGlideStopVelocity = 1;
} // namespace

ScrollView::ScrollView() : m_content(new Container(this)), m_barTimer(std::make_unique<Timer>())
{
    setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    m_content->setPos(0, 0);
    connect(m_barTimer.get(), &Timer::timeout, this, &ScrollView::onScrollBarTimeout);
    setViewportSize(SizeInt(0, 0));
}

ScrollView::~ScrollView()
{
    stopListening();
}

// ---------------------------------------------------------------------------------------------
// Sizes and offsets

void ScrollView::setViewportSize(const SizeInt &size)
{
    m_viewport = size;
    DrawingLayer &layer = graphics();
    layer.clear();
    // Invisible, but it gives the clip window its shape and takes presses on empty parts.
    layer.fillRect(QRectF(0, 0, qMax(0, size.width), qMax(0, size.height)), 0xFFFFFF, 0);
}

SizeInt ScrollView::contentSize() const
{
    return m_contentSizeSet ? m_contentSize : m_viewport.clone();
}

void ScrollView::setContentSize(const SizeInt &size)
{
    m_contentSize = size;
    m_contentSizeSet = true;
    emit contentSizeChanged();
}

void ScrollView::setContentSizeWithAdjustment(const SizeInt &size, bool animated)
{
    setContentSize(size);
    setContentOffsetWithAdjustment(m_offset.clone(), animated);
}

SizeInt ScrollView::effectiveContentSize() const
{
    const SizeInt c = contentSize();
    return SizeInt(qMax(m_viewport.width, c.width), qMax(m_viewport.height, c.height));
}

void ScrollView::setContentOffset(const SizeInt &offset)
{
    m_offset = offset;
    if (m_content)
        m_content->setPos(offset.width, offset.height);
    wakeScrollBar();
}

void ScrollView::setContentOffsetWithAdjustment(const SizeInt &offset, bool animated)
{
    endGlideAndSpringBack();
    SizeInt target = offset.clone();
    adjustContentOffsetX(target);
    adjustContentOffsetY(target);
    if (animated) {
        m_change.active = true;
        m_change.step = 0;
        m_change.target = target;
    } else {
        // A jump replaces any change still under way, which would otherwise pull the content
        // back to its older target.
        m_change.active = false;
        setContentOffset(target);
    }
}

bool ScrollView::adjustContentOffsetX(SizeInt &offset) const
{
    const int adjusted = intoRange(offset.width, Axis::X);
    const bool changed = adjusted != offset.width;
    offset.width = adjusted;
    return changed;
}

bool ScrollView::adjustContentOffsetY(SizeInt &offset) const
{
    const int adjusted = intoRange(offset.height, Axis::Y);
    const bool changed = adjusted != offset.height;
    offset.height = adjusted;
    return changed;
}

int ScrollView::offsetOn(const SizeInt &offset, Axis axis) const
{
    return axis == Axis::X ? offset.width : offset.height;
}

void ScrollView::setOffsetOn(SizeInt &offset, Axis axis, int value) const
{
    (axis == Axis::X ? offset.width : offset.height) = value;
}

int ScrollView::viewportOn(Axis axis) const
{
    return axis == Axis::X ? m_viewport.width : m_viewport.height;
}

int ScrollView::effectiveOn(Axis axis) const
{
    return offsetOn(effectiveContentSize(), axis);
}

bool ScrollView::bounceOn(Axis axis) const
{
    return axis == Axis::X ? bounceHorizontal : bounceVertical;
}

bool ScrollView::outOfRange(int offset, Axis axis) const
{
    // 64-bit sums: sizes and offsets come from callers and may be extreme.
    return offset > 0 || -qint64(offset) + viewportOn(axis) > effectiveOn(axis);
}

int ScrollView::intoRange(int offset, Axis axis) const
{
    if (offset > 0)
        return 0;
    if (-qint64(offset) + viewportOn(axis) > effectiveOn(axis))
        return -(effectiveOn(axis) - viewportOn(axis));
    return offset;
}

// ---------------------------------------------------------------------------------------------
// Switches and pages

void ScrollView::setScrollEnabled(bool enabled)
{
    m_scrollEnabled = enabled;
    if (enabled)
        return;
    endGlideAndSpringBack();
    SizeInt offset = m_offset.clone();
    adjustContentOffsetX(offset);
    adjustContentOffsetY(offset);
    setContentOffset(offset);
}

int ScrollView::numberOfPages() const
{
    if (m_viewport.width <= 0)
        return 1;
    const qint64 c = contentSize().width;
    const qint64 v = m_viewport.width;
    return int(c > 0 ? (c + v - 1) / v : c / v);
}

int ScrollView::clampPage(int page) const
{
    return qMax(0, qMin(page, numberOfPages() - 1));
}

void ScrollView::setCurrentPage(int page)
{
    m_currentPage = clampPage(page);
    endGlideAndSpringBack();
    m_change.active = false;
    setContentOffset(SizeInt(-qreal(m_currentPage) * m_viewport.width, 0));
}

void ScrollView::setCurrentPageWithAnimation(int page)
{
    m_currentPage = clampPage(page);
    setContentOffsetWithAdjustment(SizeInt(-qreal(m_currentPage) * m_viewport.width, 0), true);
}

// ---------------------------------------------------------------------------------------------
// Content layer

void ScrollView::addChild(QGraphicsItem *child)
{
    if (!child || !m_content)
        return;
    m_content->addChild(child);
    cacheContent(child);
}

void ScrollView::cacheContent(QGraphicsItem *item)
{
    // Scrolling only translates the content, which keeps device-coordinate pixmaps valid: a
    // frame of a glide then blits the texts instead of laying them out and drawing them again.
    // Containers themselves stay uncached: their drawing is plain fills, and the page's content
    // container spans the whole content, so Qt would cache only its visible part and fill,
    // redraw and blend a window-sized picture on every frame. Texts choose for themselves: one
    // of large glyphs draws from the glyphs' own pictures, and a picture of the whole box would
    // hold megabytes on a 1080p screen for nothing (each press of a glide cached them again).
    if (item->cacheMode() == QGraphicsItem::NoCache && !dynamic_cast<Container *>(item) &&
        !dynamic_cast<TextBox *>(item))
        item->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    const QList<QGraphicsItem *> children = item->childItems();
    for (QGraphicsItem *child : children)
        cacheContent(child);
}

void ScrollView::removeChild(QGraphicsItem *child)
{
    if (m_content)
        m_content->removeChild(child);
}

void ScrollView::deleteChildren()
{
    if (m_content)
        m_content->deleteChildren();
}

bool ScrollView::childrenReceivePointer() const
{
    return !m_content || m_content->mouseChildren();
}

void ScrollView::setChildrenReceivePointer(bool receive)
{
    if (m_content)
        m_content->setMouseChildren(receive);
}

// ---------------------------------------------------------------------------------------------
// On and off the screen

QVariant ScrollView::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == QGraphicsItem::ItemSceneHasChanged && m_watching) {
        if (value.value<QGraphicsScene *>()) {
            if (!m_wasOnScreen)
                putOnScreen();
        } else {
            stopListening();
        }
    }
    return Container::itemChange(change, value);
}

void ScrollView::putOnScreen()
{
    m_wasOnScreen = true;
    m_frameRate = qMax(1, UiServices::frames().frameRate());
    m_springSteps = m_frameRate * ScrollViewAnimationDurationMilliSec / 1000;
    m_changeSteps = m_frameRate * ScrollViewAnimationDurationMilliSec / 1000;
    m_fadeSteps = m_frameRate * ScrollViewShowScrollBarDurMilliSec / 1000;
    startListening();
}

void ScrollView::startListening()
{
    stopListening();
    m_connections.push_back(
        connect(&UiServices::frames(), &FrameSource::frame, this, &ScrollView::onFrame));
    m_connections.push_back(connect(this, &Container::pressed, this, &ScrollView::onPress));
    if (Stage *stage = Stage::instance()) {
        m_connections.push_back(connect(stage, &Stage::stageMoved, this, &ScrollView::onMove));
        m_connections.push_back(
            connect(stage, &Stage::stageReleased, this, &ScrollView::onRelease));
        m_connections.push_back(connect(stage, &Stage::stageWheel, this, &ScrollView::onWheel));
    }
}

void ScrollView::stopListening()
{
    for (const QMetaObject::Connection &connection : m_connections)
        disconnect(connection);
    m_connections.clear();
}

void ScrollView::release()
{
    m_watching = false;
    m_released = true;
    // The owner takes the view off the screen first; should it not have, nothing may call a
    // view that is about to be dropped.
    stopListening();
    if (m_barTimer)
        m_barTimer->stop();
    m_barTimer.reset();
}

// ---------------------------------------------------------------------------------------------
// Pointer

void ScrollView::onPress(const PointerEvent &event)
{
    m_pressed = true;
    if (!m_scrollEnabled)
        return;
    // Items laid out since the content went in are cached before they move.
    if (m_content) {
        const QList<QGraphicsItem *> items = m_content->childItems();
        for (QGraphicsItem *item : items)
            cacheContent(item);
    }
    m_x.springing = false;
    m_y.springing = false;
    m_vx = m_x.gliding ? m_vx * kPressKeepsVelocity : 0;
    m_vy = m_y.gliding ? m_vy * kPressKeepsVelocity : 0;
    m_pressPoint = event.scenePos;
    m_lastPoint = event.scenePos;
    m_lastTime = CoreServices::clock().nowMs();
    m_auDelaDuToucher = false;
}

void ScrollView::onMove(const QPointF &scenePos)
{
    if (!m_pressed || !m_scrollEnabled)
        return;
    const qint64 now = CoreServices::clock().nowMs();
    // Same millisecond (or a clock that went back): the smallest gap the clock tells apart.
    const qreal dt = qreal(qMax<qint64>(1, now - m_lastTime));
    qreal dx = scenePos.x() - m_lastPoint.x();
    qreal dy = scenePos.y() - m_lastPoint.y();

    if (QLineF(scenePos, m_pressPoint).length() > ScrollViewIgnoreMoveAsTouchDist) {
        m_auDelaDuToucher = true;
        if (childrenReceivePointer())
            setChildrenReceivePointer(false);
    }

    m_vx = dx / dt * 1000 / m_frameRate;
    m_vy = dy / dt * 1000 / m_frameRate;

    if (bounceHorizontal && outOfRange(m_offset.width, Axis::X))
        dx *= kDragResistance;
    if (bounceVertical && outOfRange(m_offset.height, Axis::Y))
        dy *= kDragResistance;

    SizeInt offset(qreal(m_offset.width) + dx, qreal(m_offset.height) + dy);
    if (!bounceHorizontal)
        adjustContentOffsetX(offset);
    if (!bounceVertical)
        adjustContentOffsetY(offset);
    setContentOffset(offset);
    m_lastPoint = scenePos;
    m_lastTime = now;
}

void ScrollView::onRelease(const QPointF &)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    if (!m_scrollEnabled) {
        // Nothing will move the content any more: a tap must reach the children again.
        if (!anyAxisMoving())
            setChildrenReceivePointer(true);
        return;
    }

    // A finger never moved further than a touch from where it pressed made a tap, however
    // fast its last wobble: the tap reaches the child under it and sets nothing gliding.
    if (!m_auDelaDuToucher && !m_x.gliding && !m_y.gliding) {
        m_vx = 0;
        m_vy = 0;
    }

    if (m_pagingEnabled) {
        const int before = m_currentPage;
        int page = before;
        if (m_vx > kPagingVelocity)
            --page;
        else if (m_vx < -kPagingVelocity)
            ++page;
        page = clampPage(page);
        setCurrentPageWithAnimation(page);
        if (page != before)
            emit pageChanged(ScrollViewEvent(ScrollViewEvent::PAGE_CHANGED));
        setChildrenReceivePointer(true);
        return;
    }

    for (Axis axis : {Axis::X, Axis::Y}) {
        AxisMotion &m = motion(axis);
        if (!m.gliding && std::abs(velocity(axis)) >= MinGlideVelocity) {
            m.gliding = true;
            setChildrenReceivePointer(false);
        }
    }
    for (Axis axis : {Axis::X, Axis::Y})
        if (!motion(axis).gliding)
            startSpringBack(axis);
}

void ScrollView::onWheel(const QPointF &scenePos, qreal deltaY)
{
    if (!m_scrollEnabled || !isVisible())
        return;
    Stage *stage = Stage::instance();
    Container *target = stage ? stage->targetAt(scenePos) : nullptr;
    if (!target || (target != this && !isAncestorOf(target)))
        return;
    m_y.gliding = false;
    m_y.springing = false;
    SizeInt offset = m_offset.clone();
    offset.setHeight(qreal(offset.height) + deltaY);
    adjustContentOffsetY(offset);
    if (!offset.isEqual(m_offset))
        setContentOffset(offset);
    if (!m_pressed && !anyAxisMoving())
        setChildrenReceivePointer(true);
}

// ---------------------------------------------------------------------------------------------
// Frame step

void ScrollView::onFrame()
{
    stepOffsetChange();
    stepGlide();
    stepSpringBack();
    stepScrollBar();
}

void ScrollView::stepOffsetChange()
{
    if (!m_change.active)
        return;
    if (m_change.step == 0) {
        const qreal steps = qMax(1, m_changeSteps);
        m_change.vx = (m_change.target.width - qreal(m_offset.width)) / steps;
        m_change.vy = (m_change.target.height - qreal(m_offset.height)) / steps;
    }
    if (m_change.step >= m_changeSteps - 1) {
        m_change.active = false;
        setContentOffset(m_change.target);
        return;
    }
    setContentOffset(
        SizeInt(qreal(m_offset.width) + m_change.vx, qreal(m_offset.height) + m_change.vy));
    ++m_change.step;
}

void ScrollView::stepGlide()
{
    const bool wasGliding = m_x.gliding || m_y.gliding;
    glideAxis(Axis::X);
    glideAxis(Axis::Y);
    if (wasGliding && !anyAxisMoving())
        setChildrenReceivePointer(true);
}

void ScrollView::glideAxis(Axis axis)
{
    AxisMotion &m = motion(axis);
    if (!m.gliding)
        return;
    qreal &v = velocity(axis);
    if (std::abs(v) > MaxGlideVelocity)
        v = std::copysign(MaxGlideVelocity, v);
    if (outOfRange(offsetOn(m_offset, axis), axis))
        v *= kGlideOutOfRangeFactor;
    if (std::abs(v) > kGlideStopVelocity) {
        SizeInt offset = m_offset.clone();
        int moved = SizeInt::toWhole(qreal(offsetOn(offset, axis)) + v);
        if (!bounceOn(axis)) {
            const int held = intoRange(moved, axis);
            if (held != moved) {
                moved = held;
                v = 0;
            }
        }
        setOffsetOn(offset, axis, moved);
        setContentOffset(offset);
        v *= inertiaScrollDeceleration;
    }
    if (std::abs(v) <= kGlideStopVelocity)
        v = 0;
    if (v == 0) {
        m.gliding = false;
        if (bounceOn(axis) && outOfRange(offsetOn(m_offset, axis), axis))
            startSpringBack(axis);
    }
}

void ScrollView::stepSpringBack()
{
    const bool wasSpringing = m_x.springing || m_y.springing;
    springBackAxis(Axis::X);
    springBackAxis(Axis::Y);
    if (wasSpringing && !anyAxisMoving())
        setChildrenReceivePointer(true);
}

void ScrollView::springBackAxis(Axis axis)
{
    AxisMotion &m = motion(axis);
    if (!m.springing || m.gliding)
        return;
    const int o = offsetOn(m_offset, axis);
    const int v = viewportOn(axis);
    const int e = effectiveOn(axis);
    if (m.springStep == 0) {
        qreal d = 0;
        if (o > 0)
            d = -qreal(o);
        else if (-qint64(o) + v > e)
            d = -qreal(o) + v - e;
        if (d == 0) {
            m.springing = false;
            return;
        }
        m.springVelocity = d / qMax(1, m_springSteps);
    }
    SizeInt offset = m_offset.clone();
    if (m.springStep >= m_springSteps - 1) {
        setOffsetOn(offset, axis, m.springVelocity < 0 ? 0 : -(e - v));
        setContentOffset(offset);
        m.springing = false;
        return;
    }
    setOffsetOn(offset, axis, SizeInt::toWhole(qreal(o) + m.springVelocity));
    setContentOffset(offset);
    ++m.springStep;
}

void ScrollView::startSpringBack(Axis axis)
{
    AxisMotion &m = motion(axis);
    m.springing = true;
    m.springStep = 0;
}

void ScrollView::endGlideAndSpringBack()
{
    const bool wasMoving = anyAxisMoving();
    m_x.gliding = m_y.gliding = false;
    m_x.springing = m_y.springing = false;
    // The frame step that would have handed the children their input back will not come.
    if (wasMoving && !m_pressed)
        setChildrenReceivePointer(true);
}

bool ScrollView::anyAxisMoving() const
{
    return m_x.gliding || m_y.gliding || m_x.springing || m_y.springing;
}

// ---------------------------------------------------------------------------------------------
// Scroll bar

void ScrollView::wakeScrollBar()
{
    if (m_barTimer)
        m_barTimer->start(ScrollBarShowMilliSec, false);
    m_barFading = false;
    m_barSleeping = false;
}

void ScrollView::onScrollBarTimeout()
{
    m_fadeStep = 0;
    m_barFading = true;
}

void ScrollView::clearScrollBar()
{
    if (m_barRect.isNull() || !m_content)
        return;
    m_content->graphics().clear();
    m_barRect = QRectF();
    m_barAlpha = 0;
}

void ScrollView::stepScrollBar()
{
    if (!showVerticalScrollBar || m_barSleeping) {
        clearScrollBar();
        return;
    }
    qreal alpha = ScrollBarAlpha;
    if (m_barFading) {
        alpha = ScrollBarAlpha - qreal(m_fadeStep) / qMax(1, m_fadeSteps) * ScrollBarAlpha;
        ++m_fadeStep;
        if (m_fadeStep > m_fadeSteps) {
            m_barFading = false;
            m_barSleeping = true;
            clearScrollBar();
            return;
        }
    }
    const qreal vh = m_viewport.height;
    const qreal h = qMax(contentSize().height, m_viewport.height);
    const qreal length = qMax(ScrollBarMinLength, h > 0 ? vh / h * vh : 0);
    qreal top = 0;
    if (h != vh) {
        const qreal oy = -qreal(m_offset.height);
        const qreal p = oy / (h - vh);
        top = std::trunc(oy + (vh - length) * p);
    }
    if (!m_content)
        return;
    m_barRect = QRectF(m_viewport.width - ScrollBarWidth, top, ScrollBarWidth, length);
    m_barAlpha = alpha;
    DrawingLayer &layer = m_content->graphics();
    layer.clear();
    // Corners of size 5: the corner ellipse is 5 wide, a radius of 2.5.
    layer.fillRoundRect(m_barRect, ScrollBarWidth / 2, ScrollBarColour, alpha);
}

// ---------------------------------------------------------------------------------------------
// Consistency

bool ScrollView::estCoherent() const
{
    if (!m_content || m_content->parentItem() != this)
        return false;
    if (m_content->pos() != QPointF(m_offset.width, m_offset.height))
        return false;
    // An axis either glides or springs back, never both.
    if ((m_x.gliding && m_x.springing) || (m_y.gliding && m_y.springing))
        return false;
    if (!std::isfinite(m_vx) || !std::isfinite(m_vy) || !std::isfinite(m_x.springVelocity) ||
        !std::isfinite(m_y.springVelocity) || !std::isfinite(m_change.vx) ||
        !std::isfinite(m_change.vy))
        return false;
    // Children are kept out of pointer input only while a finger is down or the content moves.
    if (!childrenReceivePointer() && !m_pressed && !anyAxisMoving())
        return false;
    if (m_x.springing && (m_x.springStep < 0 || m_x.springStep >= qMax(1, m_springSteps)))
        return false;
    if (m_y.springing && (m_y.springStep < 0 || m_y.springStep >= qMax(1, m_springSteps)))
        return false;
    if (m_change.active && (m_change.step < 0 || m_change.step >= qMax(1, m_changeSteps)))
        return false;
    // The scroll bar: sleeping means nothing drawn and no fade under way.
    if (m_barSleeping && (m_barFading || !m_barRect.isNull()))
        return false;
    if (m_barFading && (m_fadeStep < 0 || m_fadeStep > m_fadeSteps))
        return false;
    if (!m_barRect.isNull() &&
        (m_barRect.height() < ScrollBarMinLength || m_barAlpha < 0 || m_barAlpha > ScrollBarAlpha))
        return false;
    if (m_released && (m_barTimer || isListening()))
        return false;
    if (m_pagingEnabled && (m_currentPage < 0 || m_currentPage >= qMax(1, numberOfPages())))
        return false;
    return m_currentPage >= 0;
}
