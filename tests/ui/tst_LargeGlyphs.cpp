#include "UiTestHarness.h"

#include "platform/LargeGlyphs.h"
#include "platform/TextBox.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextDocument>

namespace {
QImage blank(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// The box holding every pixel darker than the white background, and the total ink.
struct Ink
{
    QRect box;
    qint64 amount = 0;
};

Ink inkOf(const QImage &image)
{
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int darkness = 255 - qGray(image.pixel(x, y));
            if (darkness > 24) {
                ink.box |= QRect(x, y, 1, 1);
                ink.amount += darkness;
            }
        }
    return ink;
}
} // namespace

class TestLargeGlyphs : public QObject
{
    Q_OBJECT
private slots:
    void glyphsLandWhereQtDrawsThem_data();
    void glyphsLandWhereQtDrawsThem();
};

void TestLargeGlyphs::glyphsLandWhereQtDrawsThem_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("text");
    QTest::newRow("at the limit") << LargeGlyphs::tailleLimite << false << "Épreuve 1/12";
    QTest::newRow("a 1080p title, bold") << 135 << true << "Oral, fiche n°7 : « Freins »";
    QTest::newRow("descenders and accents") << 120 << false << "gjpqy ÀÇÉÈ œ €";
    QTest::newRow("above the picture limit: outlines") << 400 << false << "Ag";
}

// The glyph pictures must sit exactly where Qt itself would fill the outlines, with the same
// weight: a wrong offset shifts every large title by its bearing.
void TestLargeGlyphs::glyphsLandWhereQtDrawsThem()
{
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QString, text);
    UiTestHarness harness;
    TextBox::Format format;
    format.size = pixels;
    format.bold = bold;
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(TextBox::fontFor(format));
    document.setPlainText(text);
    const QSize size = document.size().toSize() + QSize(4, 4);

    QImage byQt = blank(size);
    {
        QPainter painter(&byQt);
        painter.translate(2, 2);
        document.drawContents(&painter);
    }
    QImage byPictures = blank(size);
    {
        QPainter painter(&byPictures);
        painter.translate(2, 2);
        QVERIFY(LargeGlyphs::peutDessiner(&painter));
        LargeGlyphs::drawDocument(&painter, &document, Qt::black);
    }

    const Ink expected = inkOf(byQt);
    const Ink drawn = inkOf(byPictures);
    QVERIFY(!expected.box.isEmpty());
    const QMargins gap(qAbs(drawn.box.left() - expected.box.left()),
                       qAbs(drawn.box.top() - expected.box.top()),
                       qAbs(drawn.box.right() - expected.box.right()),
                       qAbs(drawn.box.bottom() - expected.box.bottom()));
    QVERIFY2(gap.left() <= 1 && gap.top() <= 1 && gap.right() <= 1 && gap.bottom() <= 1,
             qPrintable(QStringLiteral("ink box (%1,%2 %3x%4), Qt draws (%5,%6 %7x%8)")
                            .arg(drawn.box.x())
                            .arg(drawn.box.y())
                            .arg(drawn.box.width())
                            .arg(drawn.box.height())
                            .arg(expected.box.x())
                            .arg(expected.box.y())
                            .arg(expected.box.width())
                            .arg(expected.box.height())));
    const double ratio = double(drawn.amount) / double(expected.amount);
    QVERIFY2(ratio > 0.95 && ratio < 1.05, qPrintable(QString::number(ratio)));
}

QTEST_MAIN(TestLargeGlyphs)
#include "tst_LargeGlyphs.moc"
