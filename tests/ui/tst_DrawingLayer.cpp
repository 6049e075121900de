#include "platform/DrawingLayer.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTest>

namespace {
// What `draw` paints on white, antialiased, at a device offset, as a container's paint does.
template <typename Draw> QImage onWhite(QPointF offset, Draw draw)
{
    QImage image(64, 140, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(offset);
    draw(painter);
    return image;
}

int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = qMax(largest, qMax(qAbs(qRed(p) - qRed(q)), qMax(qAbs(qGreen(p) - qGreen(q)),
                                                                       qAbs(qBlue(p) - qBlue(q)))));
        }
    return largest;
}
} // namespace

/// Rectangles and rounded rectangles are not rasterised as paths: what they look like must not
/// change for it.
class TestDrawingLayer final : public QObject
{
    Q_OBJECT

private slots:
    void fastFillsLookLikeTheirPaths_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<qreal>("opacity");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<int>("tolerance");
        // Rectangles: a fractional edge's coverage may round differently by a few levels.
        QTest::newRow("rectangle on whole pixels")
            << QRectF(4, 6, 30, 50) << 0.0 << 1.0 << QPointF(0, 0) << 0;
        QTest::newRow("rectangle on fractions, half transparent")
            << QRectF(4.3, 6.6, 30.2, 50.5) << 0.0 << 0.5 << QPointF(0.5, 0.25) << 8;
        // The scroll bar: 5 wide, corners of 2.5, at alpha 0.5 while it shows.
        QTest::newRow("scroll bar") << QRectF(50, 3, 5, 120) << 2.5 << 0.5 << QPointF(0, 7) << 1;
        QTest::newRow("scroll bar of fractional length")
            << QRectF(50, 3, 5, 97.4) << 2.5 << 0.5 << QPointF(0, 7) << 1;
        QTest::newRow("scroll bar on a page at a fractional height")
            << QRectF(50, 3, 5, 97.4) << 2.5 << 0.5 << QPointF(0, 41.25) << 1;
        QTest::newRow("scroll bar at a fractional x")
            << QRectF(50.4, 3, 5, 97.4) << 2.5 << 0.5 << QPointF(0.3, 7.5) << 8;
        QTest::newRow("wide card, large corners, opaque")
            << QRectF(2.5, 10.2, 40, 100) << 12.0 << 1.0 << QPointF(3, 2) << 1;
        QTest::newRow("too short to cut: drawn as its path")
            << QRectF(10, 10, 20, 6) << 2.5 << 0.5 << QPointF(0, 0) << 0;
        QTest::newRow("radius beyond half the width")
            << QRectF(10, 10, 8, 60) << 9.0 << 0.8 << QPointF(1, 1) << 1;
    }

    void fastFillsLookLikeTheirPaths()
    {
        QFETCH(QRectF, rect);
        QFETCH(qreal, radius);
        QFETCH(qreal, opacity);
        QFETCH(QPointF, offset);
        QFETCH(int, tolerance);
        DrawingLayer layer;
        QPainterPath path;
        if (radius > 0) {
            layer.fillRoundRect(rect, radius, 0xBBBBBB, opacity);
            path.addRoundedRect(rect, radius, radius);
        } else {
            layer.fillRect(rect, 0xBBBBBB, opacity);
            path.addRect(rect);
        }
        // The same shape filled as the antialiased path it is.
        const QImage expected = onWhite(offset, [&](QPainter &painter) {
            painter.fillPath(path, DrawingLayer::colour(0xBBBBBB, opacity));
        });
        const QImage actual = onWhite(offset, [&](QPainter &painter) { layer.paint(&painter); });
        QVERIFY(expected != QImage(expected.size(), expected.format()));
        QVERIFY2(largestDifference(actual, expected) <= tolerance,
                 qPrintable(QString::number(largestDifference(actual, expected))));
    }
};

QTEST_MAIN(TestDrawingLayer)
#include "tst_DrawingLayer.moc"
