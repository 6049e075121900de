#include "platform/TextBox.h"

#include "platform/DisplayCache.h"
#include "platform/LargeGlyphs.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace {
constexpr qreal kGutter = 2; // space between the box edge and its text
}

TextBox::TextBox(QGraphicsItem *parent) : QGraphicsTextItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    // A box given no text shows an empty one: one empty line of the default format.
    m_pending = Pending{QString(), false, m_format, m_boxWidth, m_wordWrap};
    // Laying out and drawing glyphs is the dearest painting in the app (above 64 pixels, Qt
    // fills every glyph's outline): a text is drawn once into a cached picture, and moves,
    // scrolls and repaints around it only copy that picture.
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

QStringList TextBox::appFamilies()
{
    return {QStringLiteral("Arial"), QStringLiteral("Helvetica"), QStringLiteral("Liberation Sans"),
            QStringLiteral("sans-serif")};
}

QFont TextBox::fontFor(const Format &format)
{
    QFont font;
    font.setFamilies(format.families.isEmpty() ? appFamilies() : format.families);
    font.setPixelSize(qMax(1, int(std::lround(format.size))));
    font.setBold(format.bold);
    font.setItalic(format.italic);
    font.setUnderline(format.underline);
    font.setKerning(true);
    return font;
}

void TextBox::setBoxWidth(qreal width, bool wordWrap)
{
    m_boxWidth = width;
    m_wordWrap = wordWrap;
}

QTextDocument *TextBox::buildDocument(const Pending &pending)
{
    auto *doc = new QTextDocument(this);
    const Format &format = pending.format;
    doc->setDocumentMargin(kGutter);
    doc->setUndoRedoEnabled(false);
    doc->setDefaultFont(fontFor(format));
    const QString colour =
        QStringLiteral("#%1").arg(format.colour & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    doc->setDefaultStyleSheet(QStringLiteral("p { margin: 0px; } a { color: %1; "
                                             "text-decoration: none; }")
                                  .arg(colour));
    QTextOption option = doc->defaultTextOption();
    option.setAlignment(format.alignment);
    const bool wraps = pending.boxWidth > 0 && pending.wordWrap;
    option.setWrapMode(!wraps                  ? QTextOption::NoWrap
                       : format.breakLongWords ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                               : QTextOption::WordWrap);
    doc->setDefaultTextOption(option);
    doc->setTextWidth(pending.boxWidth > 0 ? pending.boxWidth : -1);
    if (!pending.markup) {
        doc->setPlainText(pending.text);
        return doc;
    }
    doc->setHtml(pending.text);
    // Paragraphs of the markup take the box's alignment unless they set their own.
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().hasProperty(QTextFormat::BlockAlignment))
            continue;
        QTextCursor cursor(block);
        QTextBlockFormat blockFormat = block.blockFormat();
        blockFormat.setAlignment(format.alignment);
        cursor.setBlockFormat(blockFormat);
    }
    return doc;
}

void TextBox::installDocument(QTextDocument *doc)
{
    // The new text is built in a document of its own that has no layout yet, so it is laid
    // out once, here, rather than after every change of font, option, width or paragraph.
    setDefaultTextColor(QColor::fromRgb(QRgb(m_format.colour & 0xFFFFFF)));
    // Not selectable: links answer taps through anchorAt().
    setTextInteractionFlags(Qt::NoTextInteraction);
    // The first document belongs to the item's text control, which deletes it itself.
    QTextDocument *previous = QGraphicsTextItem::document();
    const bool ownPrevious = previous && previous->parent() == this;
    setDocument(doc);
    if (ownPrevious)
        delete previous;
    // Only texts with large glyphs take the glyph-picture path; the others draw as Qt does.
    m_grandesLettres = false;
    for (QTextBlock block = doc->begin(); block.isValid() && !m_grandesLettres;
         block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QFont font = it.fragment().charFormat().font().resolve(doc->defaultFont());
            if (font.pixelSize() >= LargeGlyphs::tailleLimite) {
                m_grandesLettres = true;
                break;
            }
        }
    }
    DisplayCache::invalidate(this);
}

void TextBox::defer(const QString &text, bool markup)
{
    // The scene is told now that the size will change; the new size is worked out when it is
    // first asked for.
    prepareGeometryChange();
    m_pending = Pending{text, markup, m_format, m_boxWidth, m_wordWrap};
    update();
}

void TextBox::settle() const
{
    if (!m_pending)
        return;
    auto *self = const_cast<TextBox *>(this);
    // Taken out first: laying out asks for the bounding rectangle again.
    const Pending pending = std::move(*m_pending);
    m_pending.reset();
    // The colour is the one the text was set with.
    const Format current = self->m_format;
    self->m_format = pending.format;
    self->installDocument(self->buildDocument(pending));
    self->m_format = current;
}

void TextBox::setMarkup(const QString &markup)
{
    defer(markup, true);
}

void TextBox::setPlain(const QString &text)
{
    defer(text, false);
}

QTextDocument *TextBox::document() const
{
    settle();
    return QGraphicsTextItem::document();
}

QRectF TextBox::boundingRect() const
{
    settle();
    return QGraphicsTextItem::boundingRect();
}

QPainterPath TextBox::shape() const
{
    settle();
    return QGraphicsTextItem::shape();
}

bool TextBox::contains(const QPointF &point) const
{
    settle();
    return QGraphicsTextItem::contains(point);
}

QString TextBox::plainText() const
{
    settle();
    return toPlainText();
}

QString TextBox::markupText() const
{
    settle();
    return toHtml();
}

qreal TextBox::textWidth() const
{
    return document()->idealWidth() - 2 * kGutter;
}

QString TextBox::anchorAt(const QPointF &localPos) const
{
    return document()->documentLayout()->anchorAt(localPos);
}

QImage TextBox::render(qreal devicePixelRatio) const
{
    const QSizeF size = boundingRect().size();
    QImage image(qMax(1, int(std::ceil(size.width() * devicePixelRatio))),
                 qMax(1, int(std::ceil(size.height() * devicePixelRatio))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (m_grandesLettres) {
        LargeGlyphs::drawDocument(&painter, document(), defaultTextColor());
    } else {
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, defaultTextColor());
        document()->documentLayout()->draw(&painter, context);
    }
    return image;
}

void TextBox::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    settle();
    if (!m_grandesLettres || !LargeGlyphs::peutDessiner(painter)) {
        QGraphicsTextItem::paint(painter, option, widget);
        return;
    }
    LargeGlyphs::drawDocument(painter, document(), defaultTextColor());
}
