#include "platform/DrawingLayer.h"

#include <QPainter>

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
    m_shapes.push_back({path, colour(rgb, opacity), {}, 0, true});
}

void DrawingLayer::outlinedRect(const QRectF &rect, quint32 fillRgb, quint32 lineRgb,
                                qreal lineWidth, qreal fillOpacity)
{
    QPainterPath path;
    path.addRect(rect);
    m_shapes.push_back({path, colour(fillRgb, fillOpacity), colour(lineRgb), lineWidth, true});
}

void DrawingLayer::strokeRect(const QRectF &rect, quint32 lineRgb, qreal lineWidth)
{
    QPainterPath path;
    path.addRect(rect);
    m_shapes.push_back({path, {}, colour(lineRgb), lineWidth, false});
}

void DrawingLayer::fillRoundRect(const QRectF &rect, qreal radius, quint32 rgb, qreal opacity)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    m_shapes.push_back({path, colour(rgb, opacity), {}, 0, true});
}

void DrawingLayer::fillCircle(const QPointF &centre, qreal radius, quint32 rgb, qreal opacity)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    m_shapes.push_back({path, colour(rgb, opacity), {}, 0, true});
}

void DrawingLayer::line(const QPointF &from, const QPointF &to, quint32 rgb, qreal width)
{
    QPainterPath path(from);
    path.lineTo(to);
    m_shapes.push_back({path, {}, colour(rgb), width, false});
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

void DrawingLayer::paint(QPainter *painter) const
{
    for (const Shape &s : m_shapes) {
        if (s.hasFill && s.fill.alpha() > 0) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(s.fill);
            painter->drawPath(s.path);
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
