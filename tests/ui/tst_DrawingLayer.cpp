#include "platform/DrawingLayer.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTest>

namespace {
// What `draw` paints on a grey ground, antialiased, moved and scaled as a container's paint
// may be.
template <typename Draw>
QImage peint(QPointF decalage, qreal echelle, Draw draw,
             QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    QImage image(90, 140, format);
    image.fill(QColor(0x80, 0x90, 0xA0));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(decalage);
    painter.scale(echelle, echelle);
    draw(painter);
    return image;
}
} // namespace

/// Rectangles on whole pixels are filled directly, not through the path rasteriser, and dots
/// are laid from pictures drawn once: what they look like must not change for it, nor what is
/// drawn after them.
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

    void dotsLookLikeTheirPaths_data()
    {
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<qreal>("opacity");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("format");
        const int argb = QImage::Format_ARGB32_Premultiplied;
        const int rgb = QImage::Format_RGB32;
        QTest::newRow("fiche row dot, 1080 wide")
            << QPointF(41.3, 27.65) << 16.875 << 1.0 << QPointF(0, 0) << 1.0 << argb;
        QTest::newRow("window picture without alpha")
            << QPointF(41.3, 27.65) << 16.875 << 1.0 << QPointF(0, 0) << 1.0 << rgb;
        QTest::newRow("moved by a fraction")
            << QPointF(20.1, 30.9) << 5.0 << 1.0 << QPointF(0.37, 11.5) << 1.0 << argb;
        QTest::newRow("whole pixels, small")
            << QPointF(10, 12) << 2.5 << 1.0 << QPointF(3, 4) << 1.0 << rgb;
        QTest::newRow("half transparent")
            << QPointF(40.3, 70.6) << 9.4 << 0.5 << QPointF(0, 0) << 1.0 << argb;
        QTest::newRow("scaled") << QPointF(20.1, 30.9) << 6.0 << 1.0 << QPointF(0, 0) << 1.5
                                << argb;
    }

    void dotsLookLikeTheirPaths()
    {
        QFETCH(QPointF, centre);
        QFETCH(qreal, radius);
        QFETCH(qreal, opacity);
        QFETCH(QPointF, offset);
        QFETCH(qreal, scale);
        QFETCH(int, format);
        // The chart's dots: a white ring under a coloured dot, then one beside them.
        DrawingLayer layer;
        layer.fillCircle(centre, radius + 1, 0xFFFFFF, opacity);
        layer.fillCircle(centre, radius, 0xD00000, opacity);
        layer.fillCircle(centre + QPointF(2.6 * radius, 0), radius, 0x1B9E2A, opacity);
        const auto rond = [](QPointF c, qreal r) {
            QPainterPath path;
            path.addEllipse(c, r, r);
            return path;
        };
        const auto sorte = QImage::Format(format);
        const QImage attendue = peint(
            offset, scale,
            [&](QPainter &painter) {
                painter.fillPath(rond(centre, radius + 1), DrawingLayer::colour(0xFFFFFF, opacity));
                painter.fillPath(rond(centre, radius), DrawingLayer::colour(0xD00000, opacity));
                painter.fillPath(rond(centre + QPointF(2.6 * radius, 0), radius),
                                 DrawingLayer::colour(0x1B9E2A, opacity));
            },
            sorte);
        // Twice: drawn into their pictures, then from the pictures kept.
        for (int fois = 0; fois < 2; ++fois) {
            const QImage peinte = peint(
                offset, scale, [&](QPainter &painter) { layer.paint(&painter); }, sorte);
            QCOMPARE(peinte, attendue);
        }
    }
};

QTEST_MAIN(TestDrawingLayer)
#include "tst_DrawingLayer.moc"
