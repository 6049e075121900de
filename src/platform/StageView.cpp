#include "platform/StageView.h"

#include "platform/SafeArea.h"
#include "platform/Stage.h"
#include "platform/UiServices.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWheelEvent>

namespace {
bool fromTouch(const QMouseEvent *event)
{
    return event->source() != Qt::MouseEventNotSynthesized;
}
} // namespace

StageView::StageView(Stage *stage, QWidget *parent)
    : QGraphicsView(stage->scene(), parent), m_stage(stage)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                   QPainter::TextAntialiasing);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setOptimizationFlag(QGraphicsView::DontSavePainterState, true);
    fitStage();
    connect(&UiServices::safeArea(), &SafeArea::marginsChanged, this, &StageView::fitStage);
    setFocusPolicy(Qt::StrongFocus);
    // Fingers are read as touches (several at once, for the photo editor's pinch), not as the
    // single mouse Qt would make of the first one.
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    // The scene paints its white background over every exposed pixel of the window (the
    // safe area's margins included): filling the window and the viewport first as well would
    // lay two more screenfuls of white under every frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
}

void StageView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    fitStage();
}

void StageView::setFollowsWindowSize(bool follows)
{
    m_follows = follows;
    if (follows) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    fitStage();
}

void StageView::fitStage()
{
    const QMargins margins = UiServices::safeArea().margins();
    if (!m_follows) {
        // The stage keeps its size; the window is that and the margins around it.
        setFixedSize(m_stage->width() + margins.left() + margins.right(),
                     m_stage->height() + margins.top() + margins.bottom());
        setSceneRect(-margins.left(), -margins.top(), width(), height());
        return;
    }
    // No frame and no scroll bars: the viewport is the whole widget, already sized while hidden.
    const QSize window = size();
    setSceneRect(-margins.left(), -margins.top(), window.width(), window.height());
    const int width = window.width() - margins.left() - margins.right();
    const int height = window.height() - margins.top() - margins.bottom();
    // A window not laid out yet, or squeezed to nothing, keeps the stage as it is.
    if (width >= 160 && height >= 160)
        m_stage->resize(width, height);
}

bool StageView::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        touch(static_cast<QTouchEvent *>(event));
        event->accept();
        return true;
    default:
        return QGraphicsView::viewportEvent(event);
    }
}

void StageView::touch(QTouchEvent *event)
{
    m_touchSeen = true;
    const QList<QEventPoint> &points = event->points();
    const bool cancelled = event->type() == QEvent::TouchCancel;
    for (const QEventPoint &point : points) {
        const QPointF scenePos = mapToScene(point.position().toPoint());
        if (m_primary < 0 && point.state() == QEventPoint::Pressed && !cancelled) {
            m_primary = point.id();
            m_lastPrimary = scenePos;
            m_stage->press(scenePos, true);
        } else if (point.id() == m_primary) {
            if (cancelled) {
                m_stage->forgetPressTarget();
                m_stage->release(scenePos, true);
                m_primary = -1;
            } else if (point.state() == QEventPoint::Released) {
                m_stage->release(scenePos, true);
                m_primary = -1;
            } else if (point.state() == QEventPoint::Updated) {
                m_lastPrimary = scenePos;
                m_stage->move(scenePos, true);
            }
        } else if (m_second < 0 && m_primary >= 0 && point.state() == QEventPoint::Pressed) {
            m_second = point.id();
            // Two fingers are never a tap on what the first one landed on.
            m_stage->forgetPressTarget();
            startTwoFingers(points);
        }
    }
    // Touching the page while a text field is open hands the field's text back, as a click
    // beside it does; only once the press has found what the finger landed on, as it was on
    // screen (closing the field may move the page).
    if (event->type() == QEvent::TouchBegin)
        if (QWidget *focused = QApplication::focusWidget();
            focused && focused != this && isAncestorOf(focused))
            setFocus(Qt::MouseFocusReason);
    if (m_second >= 0) {
        const QEventPoint *first = nullptr;
        const QEventPoint *second = nullptr;
        for (const QEventPoint &point : points) {
            if (point.id() == m_primary)
                first = &point;
            else if (point.id() == m_second)
                second = &point;
        }
        const bool ended = cancelled || !first || !second ||
                           first->state() == QEventPoint::Released ||
                           second->state() == QEventPoint::Released;
        if (ended) {
            m_second = -1;
            m_stage->twoFingersEnded();
        } else {
            const QPointF a = mapToScene(first->position().toPoint());
            const QPointF b = mapToScene(second->position().toPoint());
            const QLineF debut(m_startPrimary, m_startSecond);
            const QLineF maintenant(a, b);
            const qreal scale = debut.length() > 0 ? maintenant.length() / debut.length() : 1;
            // QLineF angles grow anticlockwise; the screen's y axis points down.
            qreal angle = debut.angleTo(maintenant);
            if (angle > 180)
                angle -= 360;
            m_stage->twoFingers((a + b) / 2, scale, -angle);
        }
    }
    if (event->type() == QEvent::TouchEnd || cancelled) {
        if (m_primary >= 0) {
            m_stage->forgetPressTarget();
            m_stage->release(m_lastPrimary, true);
        }
        m_primary = -1;
        if (m_second >= 0)
            m_stage->twoFingersEnded();
        m_second = -1;
    }
}

void StageView::startTwoFingers(const QList<QEventPoint> &points)
{
    for (const QEventPoint &point : points) {
        const QPointF scenePos = mapToScene(point.position().toPoint());
        if (point.id() == m_primary)
            m_startPrimary = scenePos;
        else if (point.id() == m_second)
            m_startSecond = scenePos;
    }
}

bool StageView::fromTouchAlreadySeen(const QMouseEvent *event) const
{
    return m_touchSeen && fromTouch(event);
}

void StageView::mousePressEvent(QMouseEvent *event)
{
    if (fromTouchAlreadySeen(event))
        return;
    if (event->button() == Qt::BackButton) {
        m_stage->requestBack();
        return;
    }
    if (event->button() == Qt::LeftButton)
        m_stage->press(mapToScene(event->position().toPoint()), fromTouch(event));
}

void StageView::mouseMoveEvent(QMouseEvent *event)
{
    if (fromTouchAlreadySeen(event))
        return;
    m_stage->move(mapToScene(event->position().toPoint()), fromTouch(event));
}

void StageView::mouseReleaseEvent(QMouseEvent *event)
{
    if (fromTouchAlreadySeen(event))
        return;
    if (event->button() == Qt::LeftButton)
        m_stage->release(mapToScene(event->position().toPoint()), fromTouch(event));
}

void StageView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click acts only where the first tap left the same control.
    if (event->button() == Qt::LeftButton) {
        m_stage->pressAgain(mapToScene(event->position().toPoint()), fromTouch(event));
        return;
    }
    mousePressEvent(event);
}

void StageView::wheelEvent(QWheelEvent *event)
{
    // Scrolling under an open text field is touching elsewhere: the field hands its text back.
    if (QWidget *focused = QApplication::focusWidget();
        focused && focused != this && isAncestorOf(focused))
        setFocus(Qt::MouseFocusReason);
    // A wheel notch (120) scrolls about two lines of text; touchpads give pixels directly.
    const qreal delta = event->pixelDelta().isNull() ? event->angleDelta().y() * 50.0 / 120.0
                                                     : qreal(event->pixelDelta().y());
    m_stage->wheel(mapToScene(event->position().toPoint()), delta);
}

void StageView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        m_stage->requestBack();
        return;
    }
    if (event->key() == Qt::Key_Back) {
        // Nothing left to close on the home grid: the app is left, as a phone's back key does.
        if (!m_stage->requestBack())
            close();
        return;
    }
    QGraphicsView::keyPressEvent(event);
}
