#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

#include <vector>

class QPainter;

/// @brief The drawing layer of a container: filled or outlined shapes painted under its
/// children. Everything drawn takes touches, even at fill opacity 0.
class DrawingLayer
{
public:
    void clear();
    bool isEmpty() const { return m_shapes.empty(); }

    void fillRect(const QRectF &rect, quint32 rgb, qreal opacity = 1.0);
    /// A rectangle with an outline of the given thickness (drawn centred on the edge).
    void outlinedRect(const QRectF &rect, quint32 fillRgb, quint32 lineRgb, qreal lineWidth,
                      qreal fillOpacity = 1.0);
    void strokeRect(const QRectF &rect, quint32 lineRgb, qreal lineWidth);
    void fillRoundRect(const QRectF &rect, qreal radius, quint32 rgb, qreal opacity = 1.0);
    void fillCircle(const QPointF &centre, qreal radius, quint32 rgb, qreal opacity = 1.0);
    void line(const QPointF &from, const QPointF &to, quint32 rgb, qreal width);

    QRectF bounds() const;
    QPainterPath hitArea() const;
    void paint(QPainter *painter) const;

    static QColor colour(quint32 rgb, qreal opacity = 1.0);

private:
    struct Shape
    {
        QPainterPath path;
        QColor fill;
        QColor stroke;
        qreal strokeWidth = 0;
        bool hasFill = true;
        /// Set for a plain rectangle (see fillWholePixels).
        bool isRect = false;
        /// Set for a filled circle (see blitCachedDot).
        bool isCircle = false;
        QPointF centre = {};
        qreal radius = 0;
    };
    static bool fillWholePixels(QPainter *painter, const Shape &shape);
    static bool blitCachedDot(QPainter *painter, const Shape &shape);
    std::vector<Shape> m_shapes;
};
