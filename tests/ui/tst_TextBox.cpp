#include "UiTestHarness.h"

#include "platform/LargeGlyphs.h"
#include "platform/TextBox.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {
// The box as its text's document would draw it, into a picture of the box's size.
QImage drawnByDocument(QTextDocument *document, const QSizeF &size, const QColor &couleur)
{
    QImage image(qMax(1, int(std::ceil(size.width()))), qMax(1, int(std::ceil(size.height()))),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Large glyphs come from their pictures, as the box has always drawn them.
    if (document->defaultFont().pixelSize() >= LargeGlyphs::tailleLimite) {
        LargeGlyphs::drawDocument(&painter, document, couleur);
        return image;
    }
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, couleur);
    document->documentLayout()->draw(&painter, context);
    return image;
}

qreal baselineInDocument(QTextDocument *document)
{
    const QTextBlock block = document->firstBlock();
    const QTextLine line = block.layout()->lineAt(0);
    return document->documentLayout()->blockBoundingRect(block).y() + line.y() + line.ascent();
}
} // namespace

class TestTextBox : public QObject
{
    Q_OBJECT
private slots:
    void plainParagraphLiesWhereItsDocumentWould_data();
    void plainParagraphLiesWhereItsDocumentWould();
    void italicAndUnderlinedParagraphsToo();
    void markupWithoutTagsLiesWhereItsDocumentWould_data();
    void markupWithoutTagsLiesWhereItsDocumentWould();
    void onlyLargeGlyphsGoWithoutACachedPicture();
    void longWordSetSmallerNeverSplit_data();
    void longWordSetSmallerNeverSplit();
    void textsADocumentReadsAsStructureKeepTheirDocument_data();
    void textsADocumentReadsAsStructureKeepTheirDocument();
};

void TestTextBox::plainParagraphLiesWhereItsDocumentWould_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<bool>("fitLongWords");
    const int centre = int(Qt::AlignHCenter);
    const int gauche = int(Qt::AlignLeft);
    const int droite = int(Qt::AlignRight);
    QTest::newRow("tile name") << "Ecrit" << 20.3 << true << centre << 88.9 << true << false;
    QTest::newRow("tile phase") << "Phase 1" << 17.6 << true << centre << 88.9 << true << false;
    QTest::newRow("two-word tile name, wrapped")
        << "V. Géné." << 20.3 << true << centre << 40.0 << true << false;
    QTest::newRow("title fitted to its line")
        << "Permis D" << 40.0 << false << centre << 0.0 << false << false;
    // Sizes where centring a fitted line or a wrapped one falls between pixels.
    for (const qreal taille : {17.0, 21.3, 23.0, 26.7, 30.0}) {
        QTest::addRow("fitted caption, %g px", taille)
            << "Complet" << taille << false << centre << 0.0 << false << false;
        QTest::addRow("wrapped question, %g px", taille)
            << "Hors agglomération, sur route libre et non éclairée ?" << taille << false << centre
            << 230.0 << true << false;
    }
    QTest::newRow("right to left, left-aligned format")
        << "\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD 12" << 20.0 << false << gauche
        << 200.0 << true << false;
    QTest::newRow("right to left, right-aligned format")
        << "\u05E9\u05DC\u05D5\u05DD" << 20.0 << false << droite << 200.0 << true << false;
    QTest::newRow("digits first, then right to left")
        << "12 \u05E9\u05DC\u05D5\u05DD" << 20.0 << false << gauche << 200.0 << true << false;
    QTest::newRow("right to left, fitted")
        << "\u05E9\u05DC\u05D5\u05DD 7" << 20.0 << false << centre << 0.0 << false << false;
    QTest::newRow("other fonts for some characters")
        << "Bus \u65E5\u672C \u2713 \u20AC" << 20.0 << false << centre << 200.0 << true << false;
    QTest::newRow("fitted, trailing space")
        << "Oral " << 23.0 << true << centre << 0.0 << false << false;
    QTest::newRow("fitted, right-aligned format")
        << "<" << 40.0 << false << droite << 0.0 << false << false;
    QTest::newRow("question, several lines")
        << "Quel numéro à deux chiffres appelle directement les sapeurs-pompiers ?" << 17.0 << false
        << centre << 240.0 << true << false;
    QTest::newRow("left-aligned caption")
        << "Sauv. Bilans" << 20.0 << false << gauche << 150.0 << true << false;
    QTest::newRow("one line, no wrap, box wider")
        << "90 km/h" << 20.0 << false << centre << 200.0 << false << false;
    QTest::newRow("long word set smaller")
        << "Interrogation écrite" << 20.0 << true << centre << 100.0 << true << true;
    QTest::newRow("string no size fits, broken anywhere")
        << "Anticonstitutionnellement" << 20.0 << false << gauche << 60.0 << true << true;
    QTest::newRow("long word left whole")
        << "Anticonstitutionnellement" << 20.0 << false << gauche << 60.0 << true << false;
    QTest::newRow("trailing and double spaces")
        << "8/10  points  " << 20.0 << false << centre << 120.0 << true << false;
    QTest::newRow("empty, fixed width") << "" << 20.0 << false << centre << 100.0 << true << false;
    QTest::newRow("empty, fitted") << "" << 20.0 << false << gauche << 0.0 << false << false;
    QTest::newRow("1080p tile, large glyphs")
        << "Manoeu." << 69.2 << true << centre << 300.0 << true << false;
    QTest::newRow("1080p title, large glyphs")
        << "Fiche N°3" << 135.0 << false << centre << 1080.0 << true << false;
}

// A plain paragraph skips the document, and must land on exactly the pixels, size, text width
// and baseline its document gives (the document is made from the same text on demand).
static void compareWithDocument(const TextBox::Format &format, const QString &text, qreal width,
                                bool wrap, bool markup = false)
{
    TextBox box;
    box.setTextFormat(format);
    box.setBoxWidth(width, wrap);
    if (markup)
        box.setMarkup(text);
    else
        box.setPlain(text);

    const QRectF rect = box.boundingRect();
    const QImage image = box.render();
    QTextDocument *document = box.document();
    QVERIFY(document);
    QCOMPARE(box.plainText(), markup ? document->toPlainText() : text);
    QCOMPARE(box.anchorAt(QPointF(5, 5)), QString());
    QCOMPARE(rect, QRectF(QPointF(0, 0), document->size()));
    QCOMPARE(box.textWidth(), document->idealWidth() - 4);
    QCOMPARE(box.firstBaseline(), baselineInDocument(document));
    QCOMPARE(box.font(), document->defaultFont());
    QCOMPARE(image, drawnByDocument(document, rect.size(), QColor::fromRgb(format.colour)));
}

void TestTextBox::plainParagraphLiesWhereItsDocumentWould()
{
    QFETCH(QString, text);
    QFETCH(qreal, size);
    QFETCH(bool, bold);
    QFETCH(int, alignment);
    QFETCH(qreal, width);
    QFETCH(bool, wrap);
    QFETCH(bool, fitLongWords);
    UiTestHarness harness;
    TextBox::Format format;
    format.size = size;
    format.bold = bold;
    format.colour = 0x336699;
    format.alignment = Qt::Alignment(alignment);
    format.fitLongWords = fitLongWords;
    compareWithDocument(format, text, width, wrap);
}

void TestTextBox::longWordSetSmallerNeverSplit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("markup");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<bool>("smaller");
    QTest::newRow("tile subtitle") << "Interrogation écrite" << false << 200.0 << true;
    QTest::newRow("dialog at 200 %")
        << "Voulez-vous sauvegarder le bilan final\u202F?" << false << 190.0 << true;
    QTest::newRow("markup paragraph")
        << "<p>Contrôle de l'immobilisation</p>" << true << 250.0 << true;
    QTest::newRow("every word fits: size kept")
        << "Vérifications générales" << false << 300.0 << false;
}

// The rule of texts that may not overflow: lines break between words only; a word too wide
// for the line sets the text smaller.
void TestTextBox::longWordSetSmallerNeverSplit()
{
    QFETCH(QString, text);
    QFETCH(bool, markup);
    QFETCH(qreal, width);
    QFETCH(bool, smaller);
    UiTestHarness harness;
    TextBox::Format format;
    format.size = 40;
    format.bold = true;
    format.fitLongWords = true;
    TextBox box;
    box.setTextFormat(format);
    box.setBoxWidth(width);
    if (markup)
        box.setMarkup(text);
    else
        box.setPlain(text);

    QCOMPARE(box.font().pixelSize() < 40, smaller);
    QVERIFY(box.textWidth() <= width - 4 + 0.01);
    QCOMPARE(box.boundingRect().width(), width);
    QTextDocument *document = box.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString contenu = block.text();
        for (int i = 1; i < block.layout()->lineCount(); ++i) {
            const int debut = block.layout()->lineAt(i).textStart();
            QVERIFY2(contenu.at(debut - 1).isSpace(),
                     qPrintable(contenu.left(debut) + u'|' + contenu.mid(debut)));
        }
    }
}

void TestTextBox::italicAndUnderlinedParagraphsToo()
{
    UiTestHarness harness;
    TextBox::Format format;
    format.size = 19;
    format.italic = true;
    format.underline = true;
    format.alignment = Qt::AlignHCenter;
    compareWithDocument(format, QStringLiteral("Ecrire aux Auteurs"), 0, false);
    compareWithDocument(format, QStringLiteral("Ecrire aux Auteurs du guide"), 120, true);
    format.size = 80;
    compareWithDocument(format, QStringLiteral("Bilan"), 400, true);
}

void TestTextBox::markupWithoutTagsLiesWhereItsDocumentWould_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<qreal>("size");
    QTest::addColumn<qreal>("width");
    // French spacing puts narrow no-break spaces in questions; the markup reads them as spaces.
    QTest::newRow("question, French spacing")
        << QStringLiteral("Quel numéro appelle les pompiers\u202F?") << 17.0 << 240.0;
    QTest::newRow("answer card, several lines")
        << QStringLiteral("Il faut s\u2019arrêter\u202F: feux de détresse, triangle et gilet")
        << 24.0 << 200.0;
    QTest::newRow("quotation marks")
        << QStringLiteral("\u00AB\u202FVoie réservée\u202F\u00BB aux bus") << 20.0 << 300.0;
    QTest::newRow("number") << QStringLiteral("7") << 20.0 << 40.0;
    QTest::newRow("1080p question, large glyphs")
        << QStringLiteral("Distance de sécurité\u202F?") << 70.0 << 900.0;
}

// A markup without tags skips its document, and lands where that document would.
void TestTextBox::markupWithoutTagsLiesWhereItsDocumentWould()
{
    QFETCH(QString, markup);
    QFETCH(qreal, size);
    QFETCH(qreal, width);
    UiTestHarness harness;
    TextBox::Format format;
    format.size = size;
    format.colour = 0x336699;
    format.alignment = Qt::AlignHCenter;
    format.fitLongWords = true;
    compareWithDocument(format, markup, width, true, true);
}

// A text is drawn once into a picture that scrolling copies; large glyphs are drawn from their
// own pictures instead.
void TestTextBox::onlyLargeGlyphsGoWithoutACachedPicture()
{
    UiTestHarness harness;
    TextBox box;
    box.setBoxWidth(240);
    box.setPlain(QStringLiteral("Quel numéro appelle les pompiers ?"));
    QCOMPARE(box.boundingRect().isEmpty(), false);
    QCOMPARE(box.cacheMode(), QGraphicsItem::DeviceCoordinateCache);
    box.setPlain(QStringLiteral("Phase 1"));
    box.boundingRect();
    QCOMPARE(box.cacheMode(), QGraphicsItem::DeviceCoordinateCache);
    box.setMarkup(QStringLiteral("<b>Phase 1</b>"));
    box.boundingRect();
    QCOMPARE(box.cacheMode(), QGraphicsItem::DeviceCoordinateCache);
    TextBox::Format grand;
    grand.size = LargeGlyphs::tailleLimite;
    box.setTextFormat(grand);
    box.setPlain(QStringLiteral("Quel numéro appelle les pompiers ?"));
    box.boundingRect();
    QCOMPARE(box.cacheMode(), QGraphicsItem::NoCache);
}

void TestTextBox::textsADocumentReadsAsStructureKeepTheirDocument_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("two paragraphs") << "Oral\nFiche 2";
    QTest::newRow("carriage return") << "a\rb";
    QTest::newRow("tab") << "1\tsecours";
    QTest::newRow("no-break space, shown as a space") << "10\u00A0km";
    QTest::newRow("paragraph separator") << "a\u2029b";
}

// What a document splits or rewrites keeps going through it, so the box shows and gives back
// the same text as before.
void TestTextBox::textsADocumentReadsAsStructureKeepTheirDocument()
{
    QFETCH(QString, text);
    UiTestHarness harness;
    TextBox box;
    box.setBoxWidth(200);
    box.setPlain(text);
    QTextDocument reference;
    reference.setPlainText(text);
    QCOMPARE(box.plainText(), reference.toPlainText());
    QCOMPARE(box.document()->blockCount(), reference.blockCount());
    QCOMPARE(box.boundingRect(), QRectF(QPointF(0, 0), box.document()->size()));
}

QTEST_MAIN(TestTextBox)
#include "tst_TextBox.moc"
