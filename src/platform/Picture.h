#pragma once

#include <QGraphicsPixmapItem>
#include <QImage>

#include <functional>

/// @brief A picture on the display, drawn smoothly at any size.
///
/// A picture can also be given as its size and a way to draw it (setImageLater): it is then
/// drawn the first time it shows or is asked for. The written test's cards are pictures of
/// their texts, and most of them (the answers until a card turns, the rows below the screen)
/// are never seen at all.
class Picture final : public QGraphicsPixmapItem
{
public:
    explicit Picture(const QImage &image = {}, QGraphicsItem *parent = nullptr);
    void setImage(const QImage &image);
    /// The picture `make` will return, `size` pixels, drawn only once needed.
    void setImageLater(const QSize &size, std::function<QImage()> make);
    QImage image() const;
    /// Scales the picture so that it is drawn width x height.
    void setSize(qreal width, qreal height);
    qreal width() const;
    qreal height() const;
    qreal naturalWidth() const;
    qreal naturalHeight() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool contains(const QPointF &point) const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    /// Draws a picture given for later, if it is not drawn yet.
    void realise() const;

    QImage m_image;
    /// Set for a picture given by setImageLater: its size, and its drawing until it is made.
    QSize m_laterSize;
    mutable std::function<QImage()> m_make;
    mutable bool m_later = false;
    qreal m_sx = 1;
    qreal m_sy = 1;
};
