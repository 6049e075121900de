#include "platform/Picture.h"

#include "platform/DisplayCache.h"

#include <QPainter>
#include <QPixmap>
#include <QTransform>

Picture::Picture(const QImage &image, QGraphicsItem *parent) : QGraphicsPixmapItem(parent)
{
    setTransformationMode(Qt::SmoothTransformation);
    setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
    setAcceptedMouseButtons(Qt::NoButton);
    setImage(image);
}

void Picture::setImage(const QImage &image)
{
    prepareGeometryChange();
    m_later = false;
    m_make = nullptr;
    m_image = image;
    setPixmap(QPixmap::fromImage(image));
    DisplayCache::invalidate(this);
}

void Picture::setImageLater(const QSize &size, std::function<QImage()> make)
{
    prepareGeometryChange();
    setPixmap(QPixmap());
    m_image = QImage();
    m_laterSize = size;
    m_make = std::move(make);
    m_later = true;
    update();
    DisplayCache::invalidate(this);
}

void Picture::realise() const
{
    if (!m_make)
        return;
    const std::function<QImage()> make = std::move(m_make);
    m_make = nullptr;
    // Drawn at the size announced, whatever the drawing returns, so the layout made with that
    // size stays true.
    QImage image = make();
    if (image.isNull()) {
        image = QImage(m_laterSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    } else if (image.size() != m_laterSize) {
        image = image.copy(QRect(QPoint(0, 0), m_laterSize));
    }
    const_cast<Picture *>(this)->m_image = image;
}

QImage Picture::image() const
{
    realise();
    return m_image;
}

void Picture::setSize(qreal width, qreal height)
{
    const qreal w = naturalWidth();
    const qreal h = naturalHeight();
    m_sx = w > 0 ? width / w : 1;
    m_sy = h > 0 ? height / h : 1;
    setTransform(QTransform::fromScale(m_sx, m_sy));
}

qreal Picture::naturalWidth() const
{
    return m_later ? m_laterSize.width() : pixmap().deviceIndependentSize().width();
}

qreal Picture::naturalHeight() const
{
    return m_later ? m_laterSize.height() : pixmap().deviceIndependentSize().height();
}

qreal Picture::width() const
{
    return naturalWidth() * m_sx;
}

qreal Picture::height() const
{
    return naturalHeight() * m_sy;
}

QRectF Picture::boundingRect() const
{
    if (m_later)
        return QRectF(offset(), QSizeF(m_laterSize));
    return QGraphicsPixmapItem::boundingRect();
}

QPainterPath Picture::shape() const
{
    if (!m_later)
        return QGraphicsPixmapItem::shape();
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

bool Picture::contains(const QPointF &point) const
{
    return m_later ? boundingRect().contains(point) : QGraphicsPixmapItem::contains(point);
}

void Picture::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    if (!m_later) {
        QGraphicsPixmapItem::paint(painter, option, widget);
        return;
    }
    // Drawn as the pixmap item draws its pixmap, without handing the item a pixmap now: that
    // would announce a change of geometry in the middle of a paint.
    realise();
    painter->setRenderHint(QPainter::SmoothPixmapTransform,
                           transformationMode() == Qt::SmoothTransformation);
    painter->drawImage(offset(), m_image);
}
