#include "scroll/ScrollView.h"

#include <QGraphicsScene>
#include <QLineF>

#include "platform/Clock.h"
#include "platform/CoreServices.h"
#include "platform/FrameSource.h"
#include "platform/Stage.h"
#include "platform/UiServices.h"

namespace {
// Share of the finger movement that moves content already beyond an end.
constexpr qreal kDragResistance = 0.3;
// Velocity (pixels per frame) under which a release in paging mode stays on its page.
constexpr qreal kPagingVelocity = 1;
} // namespace

ScrollView::ScrollView() : m_content(new Container(this))
{
    setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    m_content->setPos(0, 0);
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
    m_bar.wake();
}

void ScrollView::setContentOffsetWithAdjustment(const SizeInt &offset, bool animated)
{
    m_motion.endGlideAndSpringBack();
    SizeInt target = offset.clone();
    adjustContentOffsetX(target);
    adjustContentOffsetY(target);
    if (animated) {
        m_motion.startOffsetChange(target);
    } else {
        // A jump replaces any change still under way, which would otherwise pull the content
        // back to its older target.
        m_motion.endOffsetChange();
        setContentOffset(target);
    }
}

bool ScrollView::adjustContentOffsetX(SizeInt &offset) const
{
    const int adjusted = range().intoRange(offset.width, Axis::X);
    const bool changed = adjusted != offset.width;
    offset.width = adjusted;
    return changed;
}

bool ScrollView::adjustContentOffsetY(SizeInt &offset) const
{
    const int adjusted = range().intoRange(offset.height, Axis::Y);
    const bool changed = adjusted != offset.height;
    offset.height = adjusted;
    return changed;
}

// ---------------------------------------------------------------------------------------------
// Switches and pages

void ScrollView::setScrollEnabled(bool enabled)
{
    m_scrollEnabled = enabled;
    if (enabled)
        return;
    m_motion.endGlideAndSpringBack();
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
    m_motion.endGlideAndSpringBack();
    m_motion.endOffsetChange();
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
    // redraw and blend a window-sized picture on every frame.
    if (item->cacheMode() == QGraphicsItem::NoCache && !dynamic_cast<Container *>(item))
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
    m_motion.setSteps(m_frameRate * ScrollViewAnimationDurationMilliSec / 1000,
                      m_frameRate * ScrollViewAnimationDurationMilliSec / 1000);
    m_bar.setFadeSteps(m_frameRate * ScrollViewShowScrollBarDurMilliSec / 1000);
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
    m_bar.release();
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
    m_motion.press();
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

    m_motion.setVelocity(dx / dt * 1000 / m_frameRate, dy / dt * 1000 / m_frameRate);

    if (bounceHorizontal && range().outOfRange(m_offset.width, Axis::X))
        dx *= kDragResistance;
    if (bounceVertical && range().outOfRange(m_offset.height, Axis::Y))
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
        if (!m_motion.anyAxisMoving())
            setChildrenReceivePointer(true);
        return;
    }

    // A finger never moved further than a touch from where it pressed made a tap, however
    // fast its last wobble: the tap reaches the child under it and sets nothing gliding.
    if (!m_auDelaDuToucher && !m_motion.isGliding(Axis::X) && !m_motion.isGliding(Axis::Y))
        m_motion.setVelocity(0, 0);

    if (m_pagingEnabled) {
        const int before = m_currentPage;
        int page = before;
        if (m_motion.velocityX() > kPagingVelocity)
            --page;
        else if (m_motion.velocityX() < -kPagingVelocity)
            ++page;
        page = clampPage(page);
        setCurrentPageWithAnimation(page);
        if (page != before)
            emit pageChanged(ScrollViewEvent(ScrollViewEvent::PAGE_CHANGED));
        setChildrenReceivePointer(true);
        return;
    }

    m_motion.startGlideOrSpringBack();
}

void ScrollView::onWheel(const QPointF &scenePos, qreal deltaY)
{
    if (!m_scrollEnabled || !isVisible())
        return;
    Stage *stage = Stage::instance();
    Container *target = stage ? stage->targetAt(scenePos) : nullptr;
    if (!target || (target != this && !isAncestorOf(target)))
        return;
    m_motion.stop(Axis::Y);
    SizeInt offset = m_offset.clone();
    offset.setHeight(qreal(offset.height) + deltaY);
    adjustContentOffsetY(offset);
    if (!offset.isEqual(m_offset))
        setContentOffset(offset);
    if (!m_pressed && !m_motion.anyAxisMoving())
        setChildrenReceivePointer(true);
}

// ---------------------------------------------------------------------------------------------
// Frame step

void ScrollView::onFrame()
{
    m_motion.stepOffsetChange();
    m_motion.stepGlide();
    m_motion.stepSpringBack();
    m_bar.step(m_content, showVerticalScrollBar, m_viewport, contentSize().height, m_offset.height);
}

// ---------------------------------------------------------------------------------------------
// Consistency

bool ScrollView::estCoherent() const
{
    if (!m_content || m_content->parentItem() != this)
        return false;
    if (m_content->pos() != QPointF(m_offset.width, m_offset.height))
        return false;
    if (!m_motion.estCoherent() || !m_bar.estCoherent())
        return false;
    // Children are kept out of pointer input only while a finger is down or the content moves.
    if (!childrenReceivePointer() && !m_pressed && !m_motion.anyAxisMoving())
        return false;
    if (m_released && (m_bar.hasTimer() || isListening()))
        return false;
    if (m_pagingEnabled && (m_currentPage < 0 || m_currentPage >= qMax(1, numberOfPages())))
        return false;
    return m_currentPage >= 0;
}
