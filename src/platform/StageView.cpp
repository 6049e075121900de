#include "platform/StageView.h"

#include "platform/Stage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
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
    setSceneRect(0, 0, stage->width(), stage->height());
    setFixedSize(stage->width(), stage->height());
    setFocusPolicy(Qt::StrongFocus);
    // The scene paints its white background over every exposed pixel, and the view is exactly
    // the stage's size: filling the window and the viewport first as well would lay two more
    // screenfuls of white under every frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
}

void StageView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::BackButton) {
        emit m_stage->backRequested();
        return;
    }
    if (event->button() == Qt::LeftButton)
        m_stage->press(mapToScene(event->position().toPoint()), fromTouch(event));
}

void StageView::mouseMoveEvent(QMouseEvent *event)
{
    m_stage->move(mapToScene(event->position().toPoint()), fromTouch(event));
}

void StageView::mouseReleaseEvent(QMouseEvent *event)
{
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
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) {
        emit m_stage->backRequested();
        return;
    }
    QGraphicsView::keyPressEvent(event);
}
