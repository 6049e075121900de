#include "platform/DrawingLayer.h"

#include <QCache>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <memory>
#include <tuple>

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
    m_shapes.push_back({path, colour(rgb, opacity), {}, 0, true, true});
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
    m_shapes.push_back({path, colour(rgb, opacity), {}, 0, true, false, true, centre, radius});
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

bool DrawingLayer::fillWholePixels(QPainter *painter, const Shape &shape)
{
    // Antialiased, even a rectangle goes through the path rasteriser, one row at a time: the
    // white grounds of a page's rows and of its content were a third of the progress page's
    // opening at 1080x1920. A rectangle whose edges fall on whole device pixels covers each of
    // its pixels wholly, so filled without antialiasing it shows the same pixels, filled
    // directly.
    const QTransform device = painter->deviceTransform();
    if (device.type() > QTransform::TxTranslate)
        return false;
    const QRectF zone = shape.path.boundingRect().translated(device.dx(), device.dy());
    const auto entier = [](qreal v) { return qFuzzyIsNull(v - std::round(v)); };
    if (!entier(zone.left()) || !entier(zone.top()) || !entier(zone.right()) ||
        !entier(zone.bottom()))
        return false;
    const bool lisse = painter->testRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(shape.path.boundingRect(), shape.fill);
    painter->setRenderHint(QPainter::Antialiasing, lisse);
    return true;
}

namespace {
/// A dot as the rasteriser draws it: its colour, its radius and where its centre falls within
/// its device pixel.
struct DotKey
{
    QRgb rgba;
    qreal radius;
    qreal phaseX;
    qreal phaseY;
    bool operator==(const DotKey &o) const
    {
        return std::tie(rgba, radius, phaseX, phaseY) ==
               std::tie(o.rgba, o.radius, o.phaseX, o.phaseY);
    }
};

size_t qHash(const DotKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.rgba, key.radius, key.phaseX, key.phaseY);
}

/// The dots drawn lately, each in a picture of its own (a few kilobytes): a progress page
/// draws the same hundred dots at each opening. Painting happens on the GUI thread only.
QCache<DotKey, QImage> &dotPictures()
{
    static QCache<DotKey, QImage> cache(2 * 1024 * 1024);
    return cache;
}
} // namespace

bool DrawingLayer::blitCachedDot(QPainter *painter, const Shape &shape)
{
    // An antialiased circle costs the path rasteriser about 65,000 instructions at 1080x1920.
    // Drawn once on a transparent picture with its centre at the same place within its pixel,
    // the same coverage gives each pixel the colour the fill would have blended (source over:
    // colour times coverage, plus what lies under it times what the colour leaves), so the
    // picture laid over the ground at a whole-pixel offset shows the same pixels.
    const QTransform device = painter->deviceTransform();
    if (device.type() > QTransform::TxTranslate || device != painter->worldTransform() ||
        !painter->testRenderHint(QPainter::Antialiasing) || painter->opacity() < 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QPointF centre = shape.centre + QPointF(device.dx(), device.dy());
    const qreal pixelX = std::floor(centre.x());
    const qreal pixelY = std::floor(centre.y());
    const DotKey key{shape.fill.rgba(), shape.radius, centre.x() - pixelX, centre.y() - pixelY};
    const int margin = int(std::ceil(shape.radius)) + 1;
    QImage *picture = dotPictures().object(key);
    if (!picture) {
        const int side = 2 * margin + 1;
        auto drawn = std::make_unique<QImage>(side, side, QImage::Format_ARGB32_Premultiplied);
        drawn->fill(Qt::transparent);
        QPainter dot(drawn.get());
        dot.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addEllipse(QPointF(margin + key.phaseX, margin + key.phaseY), shape.radius,
                        shape.radius);
        dot.fillPath(path, shape.fill);
        dot.end();
        picture = drawn.get();
        if (!dotPictures().insert(key, drawn.release(), int(picture->sizeInBytes())))
            return false;
    }
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->drawImage(QPoint(int(pixelX) - margin, int(pixelY) - margin), *picture);
    painter->restore();
    return true;
}

void DrawingLayer::paint(QPainter *painter) const
{
    for (const Shape &s : m_shapes) {
        if (s.isRect && s.hasFill && s.fill.alpha() > 0 && fillWholePixels(painter, s)) {
            // Filled; a plain rectangle has no outline.
        } else if (s.isCircle && s.fill.alpha() > 0 && blitCachedDot(painter, s)) {
            // Drawn from its picture; a filled circle has no outline.
        } else if (s.hasFill && s.fill.alpha() > 0) {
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
