#include "platform/TextBox.h"

#include "platform/DisplayCache.h"
#include "platform/FontFamilies.h"
#include "platform/LargeGlyphs.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace {
constexpr qreal kGutter = 2; // space between the box edge and its text

// Whether the markup opens a paragraph or a link ("<p", "<a", either case). One pass over the
// text: a search that ignores case compares every character, twice.
bool hasParagraphOrLink(QStringView markup)
{
    for (qsizetype i = markup.indexOf(u'<'); i >= 0 && i + 1 < markup.size();
         i = markup.indexOf(u'<', i + 1)) {
        const char16_t next = markup[i + 1].unicode();
        if (next == u'p' || next == u'P' || next == u'a' || next == u'A')
            return true;
    }
    return false;
}
} // namespace

TextBox::TextBox(QGraphicsItem *parent) : QGraphicsItem(parent)
{
    // Paints get the exposed part, so a tall box clips its drawing to what shows.
    setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    // A box given no text shows an empty one: one empty line of the default format.
    m_pending = Pending{QString(), false, m_format, m_boxWidth, m_wordWrap};
    // Drawing glyphs is the dearest painting in the app: a text is drawn once into a cached
    // picture, and moves, scrolls and repaints around it only copy that picture. Texts with
    // large glyphs draw from LargeGlyphs' pictures instead (installDocument).
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

TextBox::~TextBox() = default;

QStringList TextBox::appFamilies()
{
    return {QStringLiteral("Arial"), QStringLiteral("Helvetica"), QStringLiteral("Liberation Sans"),
            QStringLiteral("sans-serif")};
}

QFont TextBox::fontFor(const Format &format)
{
    QFont font;
    font.setFamilies(
        FontFamilies::resolved(format.families.isEmpty() ? appFamilies() : format.families));
    font.setPixelSize(qMax(1, int(std::lround(format.size))));
    font.setBold(format.bold);
    font.setItalic(format.italic);
    font.setUnderline(format.underline);
    font.setKerning(true);
    // Drawn unhinted, as phones and high-density screens draw text anyway: the outlines are
    // not snapped to the pixel grid, which spares FreeType's auto-hinter (analysing each face
    // on first use, then every glyph) and keeps glyph shapes and advances the same at every
    // size the screens scale to.
    font.setHintingPreference(QFont::PreferNoHinting);
    // Latin text is laid out straight from the font's character map, without HarfBuzz:
    // building its tables for every font size was most of a page's layout. The app's font has
    // no ligatures, and French needs no mark positioning; only its kerning pairs (about one
    // pixel, in pairs such as "Vo" or "Av") are given up. Scripts that need shaping to be
    // legible (Arabic, the Indian scripts...) are still shaped.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

void TextBox::setBoxWidth(qreal width, bool wordWrap)
{
    m_boxWidth = width;
    m_wordWrap = wordWrap;
}

std::unique_ptr<QTextDocument> TextBox::buildDocument(const Pending &pending)
{
    auto doc = std::make_unique<QTextDocument>();
    const Format &format = pending.format;
    doc->setDocumentMargin(kGutter);
    doc->setUndoRedoEnabled(false);
    doc->setDefaultFont(fontFor(format));
    // The style sheet only styles paragraphs and links, and parsing it is a good part of
    // building a short text's document: texts without either tag go without.
    if (pending.markup && hasParagraphOrLink(pending.text)) {
        const QString colour =
            QStringLiteral("#%1").arg(format.colour & 0xFFFFFF, 6, 16, QLatin1Char('0'));
        doc->setDefaultStyleSheet(QStringLiteral("p { margin: 0px; } a { color: %1; "
                                                 "text-decoration: none; }")
                                      .arg(colour));
    }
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

void TextBox::installDocument(std::unique_ptr<QTextDocument> doc, quint32 colour)
{
    m_document = std::move(doc);
    m_couleur = QColor::fromRgb(QRgb(colour & 0xFFFFFF));
    // Laid out here, once: the document got its font, options, width and text before.
    m_rect = QRectF(QPointF(0, 0), m_document->size());
    // Only texts with large glyphs take the glyph-picture path; the others draw as Qt does.
    m_grandesLettres = false;
    for (QTextBlock block = m_document->begin(); block.isValid() && !m_grandesLettres;
         block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QFont font = it.fragment().charFormat().font().resolve(m_document->defaultFont());
            if (font.pixelSize() >= LargeGlyphs::tailleLimite) {
                m_grandesLettres = true;
                break;
            }
        }
    }
    // Above that size the glyphs already come from LargeGlyphs' pictures, which glides blit as
    // fast as a picture of the whole box; caching the box too would blend every pixel of its
    // text a second time when it first shows.
    const CacheMode mode = m_grandesLettres ? NoCache : DeviceCoordinateCache;
    if (cacheMode() != mode)
        setCacheMode(mode);
    else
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
    self->installDocument(buildDocument(pending), pending.format.colour);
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
    return m_document.get();
}

QRectF TextBox::boundingRect() const
{
    settle();
    return m_rect;
}

QString TextBox::plainText() const
{
    return document()->toPlainText();
}

QString TextBox::markupText() const
{
    return document()->toHtml();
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

void TextBox::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    QTextDocument *doc = document();
    if (m_grandesLettres && LargeGlyphs::peutDessiner(painter)) {
        LargeGlyphs::drawDocument(painter, doc, m_couleur);
        return;
    }
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, m_couleur);
    if (option && option->exposedRect.isValid()) {
        painter->save();
        painter->setClipRect(option->exposedRect, Qt::IntersectClip);
        context.clip = option->exposedRect;
        doc->documentLayout()->draw(painter, context);
        painter->restore();
        return;
    }
    doc->documentLayout()->draw(painter, context);
}
