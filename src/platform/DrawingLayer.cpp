#include "platform/DrawingLayer.h"

#include <QPainter>

#include <cmath>

QColor DrawingLayer::colour(quint32 rgb, qreal opacity)
{
    QColor c = QColor::fromRgb(QRgb(rgb & 0xFFFFFF));
    c.setAlphaF(float(qBound(0.0, opacity, 1.0)));
    return c;
}

void DrawingLayer::clear()
{
    m_shapes.clear();
}

void DrawingLayer::fillRect(const QRectF &rect, quint32 rgb, qreal opacity)
{
    QPainterPath path;
    path.addRect(rect);
    m_shapes.push_back({path, colour(rgb, opacity), {}, 0, true, rect});
}

void DrawingLayer::outlinedRect(const QRectF &rect, quint32 fillRgb, quint32 lineRgb,
                                qreal lineWidth, qreal fillOpacity)
{
    QPainterPath path;
    path.addRect(rect);
    m_shapes.push_back(
        {path, colour(fillRgb, fillOpacity), colour(lineRgb), lineWidth, true, rect});
}

void DrawingLayer::strokeRect(const QRectF &rect, quint32 lineRgb, qreal lineWidth)
{
    QPainterPath path;
    path.addRect(rect);
    m_shapes.push_back({path, {}, colour(lineRgb), lineWidth, false, {}});
}

void DrawingLayer::fillRoundRect(const QRectF &rect, qreal radius, quint32 rgb, qreal opacity)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    m_shapes.push_back({path, colour(rgb, opacity), {}, 0, true, rect, radius});
}

void DrawingLayer::fillCircle(const QPointF &centre, qreal radius, quint32 rgb, qreal opacity)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    m_shapes.push_back({path, colour(rgb, opacity), {}, 0, true, {}});
}

void DrawingLayer::line(const QPointF &from, const QPointF &to, quint32 rgb, qreal width)
{
    QPainterPath path(from);
    path.lineTo(to);
    m_shapes.push_back({path, {}, colour(rgb), width, false, {}});
}

QRectF DrawingLayer::bounds() const
{
    QRectF r;
    for (const Shape &s : m_shapes) {
        const qreal m = s.strokeWidth / 2;
        r |= s.path.boundingRect().adjusted(-m, -m, m, m);
    }
    return r;
}

QPainterPath DrawingLayer::hitArea() const
{
    QPainterPath area;
    area.setFillRule(Qt::WindingFill);
    for (const Shape &s : m_shapes) {
        if (s.hasFill) {
            area.addPath(s.path);
        } else {
            QPainterPathStroker stroker;
            stroker.setWidth(qMax<qreal>(1, s.strokeWidth));
            area.addPath(stroker.createStroke(s.path));
        }
    }
    return area;
}

void DrawingLayer::fillRoundRectFast(QPainter *painter, const Shape &shape)
{
    // A tall rounded rectangle (the scroll bar, redrawn every frame of a glide) is mostly its
    // straight middle: that is filled as a rectangle and only the two ends go through the
    // path rasteriser. The cuts fall between device rows, so no pixel is blended twice and the
    // result is the whole path's (its sides at a fractional x may round a level apart).
    const QRectF &r = *shape.rect;
    // Corner radii as the path clamps them: at most half the width, half the height.
    const qreal rx = qMin(shape.cornerRadius, r.width() / 2);
    const qreal ry = qMin(shape.cornerRadius, r.height() / 2);
    // The cuts are placed on whole device rows, wherever the layer lies.
    const QTransform &device = painter->worldTransform();
    const qreal cutTop = std::ceil(r.top() + device.dy() + ry) - device.dy();
    const qreal cutBottom = std::floor(r.bottom() + device.dy() - ry) - device.dy();
    painter->setPen(Qt::NoPen);
    painter->setBrush(shape.fill);
    if (device.type() > QTransform::TxTranslate || cutBottom - cutTop < 1) {
        painter->drawPath(shape.path);
        return;
    }
    const qreal w = 2 * rx;
    const qreal h = 2 * ry;
    // Each end on its own: one path holding both would be swept over the whole height.
    QPainterPath top;
    top.moveTo(r.left(), cutTop);
    top.lineTo(r.left(), r.top() + ry);
    top.arcTo(QRectF(r.left(), r.top(), w, h), 180, -90);
    top.lineTo(r.right() - rx, r.top());
    top.arcTo(QRectF(r.right() - w, r.top(), w, h), 90, -90);
    top.lineTo(r.right(), cutTop);
    top.closeSubpath();
    painter->drawPath(top);
    QPainterPath bottom;
    bottom.moveTo(r.right(), cutBottom);
    bottom.lineTo(r.right(), r.bottom() - ry);
    bottom.arcTo(QRectF(r.right() - w, r.bottom() - h, w, h), 0, -90);
    bottom.lineTo(r.left() + rx, r.bottom());
    bottom.arcTo(QRectF(r.left(), r.bottom() - h, w, h), 270, -90);
    bottom.lineTo(r.left(), cutBottom);
    bottom.closeSubpath();
    painter->drawPath(bottom);
    painter->fillRect(QRectF(r.left(), cutTop, r.width(), cutBottom - cutTop), shape.fill);
}

void DrawingLayer::paint(QPainter *painter) const
{
    for (const Shape &s : m_shapes) {
        if (s.hasFill && s.fill.alpha() > 0) {
            if (s.rect && s.cornerRadius > 0) {
                fillRoundRectFast(painter, s);
            } else if (s.rect) {
                painter->fillRect(*s.rect, s.fill);
            } else {
                painter->setPen(Qt::NoPen);
                painter->setBrush(s.fill);
                painter->drawPath(s.path);
            }
        }
        if (s.strokeWidth > 0) {
            QPen pen(s.stroke, s.strokeWidth);
            pen.setJoinStyle(Qt::MiterJoin);
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(s.path);
        }
    }
}
