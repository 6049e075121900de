#include "platform/DrawingLayer.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTest>

namespace {
// What `draw` paints on a grey ground, antialiased, moved and scaled as a container's paint
// may be.
template <typename Draw> QImage peint(QPointF decalage, qreal echelle, Draw draw)
{
    QImage image(90, 140, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0x80, 0x90, 0xA0));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(decalage);
    painter.scale(echelle, echelle);
    draw(painter);
    return image;
}
} // namespace

/// Rectangles on whole pixels are filled directly, not through the path rasteriser: what
/// they look like must not change for it, nor what is drawn after them.
class TestDrawingLayer final : public QObject
{
    Q_OBJECT

private slots:
    void rectanglesLookLikeTheirPaths_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<qreal>("opacity");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("white ground of a row")
            << QRectF(0, 0, 80, 50) << 1.0 << QPointF(0, 0) << 1.0;
        QTest::newRow("moved by whole pixels, half transparent")
            << QRectF(4, 6, 30, 50) << 0.5 << QPointF(3, 41) << 1.0;
        QTest::newRow("edges on fractions")
            << QRectF(4.3, 6.6, 30.2, 50.5) << 1.0 << QPointF(0, 0) << 1.0;
        QTest::newRow("moved by a fraction")
            << QRectF(4, 6, 30, 50) << 0.8 << QPointF(0.5, 7.25) << 1.0;
        QTest::newRow("scaled") << QRectF(4, 6, 30, 50) << 1.0 << QPointF(0, 0) << 1.5;
    }

    void rectanglesLookLikeTheirPaths()
    {
        QFETCH(QRectF, rect);
        QFETCH(qreal, opacity);
        QFETCH(QPointF, offset);
        QFETCH(qreal, scale);
        DrawingLayer layer;
        layer.fillRect(rect, 0x3366CC, opacity);
        // A shape after it is still antialiased.
        layer.fillCircle(QPointF(40.3, 70.6), 9.4, 0xCC3333);
        QPainterPath rectangle;
        rectangle.addRect(rect);
        QPainterPath rond;
        rond.addEllipse(QPointF(40.3, 70.6), 9.4, 9.4);
        const QImage attendue = peint(offset, scale, [&](QPainter &painter) {
            painter.fillPath(rectangle, DrawingLayer::colour(0x3366CC, opacity));
            painter.fillPath(rond, DrawingLayer::colour(0xCC3333));
        });
        const QImage peinte =
            peint(offset, scale, [&](QPainter &painter) { layer.paint(&painter); });
        QCOMPARE(peinte, attendue);
    }
};

QTEST_MAIN(TestDrawingLayer)
#include "tst_DrawingLayer.moc"
