#include "platform/TextBox.h"

#include "platform/DisplayCache.h"
#include "platform/FontFamilies.h"
#include "platform/LargeGlyphs.h"
#include "platform/TextLinks.h"
#include "platform/TextScan.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGraphicsItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace {
constexpr qreal kGutter = 2;    // space between the box edge and its text
constexpr qreal kTailleMin = 6; // a text never gets smaller than this to fit a long word

/// The size that should make a line `ratio` times as wide fit, a pixel less at least.
qreal plusPetite(qreal taille, qreal ratio)
{
    return qMax(kTailleMin, qMin(taille - 1, std::floor(taille * ratio)));
}

// The natural width of a paragraph's widest line.
qreal widestLine(const QTextLayout &paragraph)
{
    qreal largeur = 0;
    for (int i = 0; i < paragraph.lineCount(); ++i)
        largeur = qMax(largeur, paragraph.lineAt(i).naturalTextWidth());
    return largeur;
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
    // Kept because every glyph on the screen is drawn this way: hinted, their shapes and
    // advances would change. Its measured gain is small (the start on an X screen 1 to 1.5 %,
    // the 320x480 glide frame 14 % of its instructions; bench/README.md). Drawn unhinted, as
    // phones and high-density screens draw text anyway: the outlines are not snapped to the
    // pixel grid, which spares FreeType's auto-hinter (analysing each face on first use, then
    // every glyph) and keeps glyph shapes and advances the same at every size the screens
    // scale to.
    font.setHintingPreference(QFont::PreferNoHinting);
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
    if (pending.markup && TextScan::hasParagraphOrLink(pending.text)) {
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
                       : pending.breakAnywhere ? QTextOption::WrapAtWordBoundaryOrAnywhere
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
    m_paragraph.reset();
    m_paragraphSource.reset();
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
    setCached(!m_grandesLettres);
}

void TextBox::setCached(bool cached)
{
    const CacheMode mode = cached ? DeviceCoordinateCache : NoCache;
    if (cacheMode() != mode)
        setCacheMode(mode);
    else
        DisplayCache::invalidate(this);
}

std::unique_ptr<QTextLayout> TextBox::buildParagraph(const Pending &pending)
{
    const Format &format = pending.format;
    auto paragraph = std::make_unique<QTextLayout>(pending.text, fontFor(format));
    paragraph->setCacheEnabled(true);
    const bool largeurDonnee = pending.boxWidth > 0;
    const bool wraps = largeurDonnee && pending.wordWrap;
    // The direction a document gives its block (that of the first letter that has one), and
    // the alignment it turns into left or right for that direction.
    const Qt::LayoutDirection sens =
        pending.text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    QTextOption option;
    option.setTextDirection(sens);
    option.setAlignment(QStyle::visualAlignment(sens, format.alignment));
    option.setWrapMode(!wraps                  ? QTextOption::NoWrap
                       : pending.breakAnywhere ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                               : QTextOption::WordWrap);
    paragraph->setTextOption(option);
    // Placed as a document places its one block: lines stacked from the top margin, each as
    // high as its ascent, descent and leading.
    const qreal largeurLignes = largeurDonnee ? pending.boxWidth - 2 * kGutter : 0;
    qreal y = 0;
    paragraph->beginLayout();
    for (QTextLine line = paragraph->createLine(); line.isValid(); line = paragraph->createLine()) {
        line.setLeadingIncluded(true);
        if (largeurDonnee) {
            line.setLineWidth(largeurLignes);
            // A word wider than the box widens its line, which then starts at the margin.
            if (line.naturalTextWidth() > line.width())
                line.setLineWidth(line.naturalTextWidth());
        } else {
            // A box fitted to its one line: the line as wide as its text, which its alignment
            // then places as a document does.
            line.setNumColumns(pending.text.size());
            line.setLineWidth(line.naturalTextWidth());
        }
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    paragraph->endLayout();
    return paragraph;
}

void TextBox::installParagraph(std::unique_ptr<QTextLayout> paragraph, const Pending &pending)
{
    m_document.reset();
    m_paragraph = std::move(paragraph);
    m_paragraphSource = pending;
    m_couleur = QColor::fromRgb(QRgb(pending.format.colour & 0xFFFFFF));
    const int lignes = m_paragraph->lineCount();
    const qreal hauteur =
        lignes > 0 ? m_paragraph->lineAt(lignes - 1).y() + m_paragraph->lineAt(lignes - 1).height()
                   : 0;
    const qreal largeurNaturelle = widestLine(*m_paragraph);
    // As wide as the box (its lines' width kept to 1/64 pixel, as a document keeps it), or as
    // the widest line with the margins when a word overflows or the box fits its line.
    qreal largeur = largeurNaturelle + 2 * kGutter;
    if (pending.boxWidth > 0) {
        const qreal largeurLignes = std::trunc((pending.boxWidth - 2 * kGutter) * 64) / 64;
        largeur = qMax(largeur, largeurLignes + 2 * kGutter);
    }
    m_rect = QRectF(0, 0, largeur, hauteur + 2 * kGutter);
    m_grandesLettres = m_paragraph->font().pixelSize() >= LargeGlyphs::tailleLimite;
    // Large glyphs never take a cached picture (see installDocument).
    setCached(!m_grandesLettres);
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
    Pending pending = std::move(*m_pending);
    m_pending.reset();
    // A plain paragraph, or markup without a tag: laid out as the paragraph its document
    // would be, at a fraction of a document's cost (questions and answers are markup, most
    // without a tag). The document, made from the text as set, is still there when asked for.
    std::optional<QString> simple;
    if (!pending.markup && TextScan::isSingleParagraph(pending.text))
        simple = pending.text;
    else if (pending.markup)
        simple = TextScan::plainOfMarkup(pending.text);
    const qreal largeurLignes = pending.boxWidth - 2 * kGutter;
    const bool ajuster = pending.format.fitLongWords && pending.wordWrap && largeurLignes > 0;
    const qreal tailleMin = qMax(kTailleMin, pending.format.size / 2);
    const qreal tailleDonnee = pending.format.size;
    // A word wider than its line: the text is set again smaller, by the overflow's ratio and
    // at least a pixel a time, until every line fits. A string that does not fit at half the
    // size, or a text whose sizes are its markup's own, is broken inside words at its size.
    qreal largeurAvant = 0;
    for (;;) {
        std::unique_ptr<QTextLayout> paragraph;
        std::unique_ptr<QTextDocument> doc;
        qreal largeur = 0;
        if (simple) {
            Pending texte = pending;
            texte.text = *simple;
            texte.markup = false;
            paragraph = buildParagraph(texte);
            largeur = widestLine(*paragraph);
        } else {
            doc = buildDocument(pending);
            largeur = doc->idealWidth() - 2 * kGutter;
        }
        const bool tient = !ajuster || pending.breakAnywhere || largeur <= largeurLignes + 0.01;
        const bool bloque =
            pending.format.size <= tailleMin || (largeurAvant > 0 && largeur >= largeurAvant - 0.5);
        if (!tient && bloque) {
            pending.format.size = tailleDonnee;
            pending.breakAnywhere = true;
            continue;
        }
        if (tient) {
            if (paragraph)
                self->installParagraph(std::move(paragraph), pending);
            else
                self->installDocument(std::move(doc), pending.format.colour);
            return;
        }
        largeurAvant = largeur;
        pending.format.size =
            qMax(tailleMin, plusPetite(pending.format.size, largeurLignes / largeur));
    }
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
    if (!m_document && m_paragraphSource)
        m_document = buildDocument(*m_paragraphSource);
    return m_document.get();
}

QFont TextBox::font() const
{
    settle();
    return m_paragraph ? m_paragraph->font() : m_document->defaultFont();
}

qreal TextBox::firstBaseline() const
{
    settle();
    if (m_paragraph) {
        if (m_paragraph->lineCount() == 0)
            return kGutter;
        const QTextLine line = m_paragraph->lineAt(0);
        return kGutter + line.y() + line.ascent();
    }
    const QTextBlock block = m_document->firstBlock();
    const QTextLayout *layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return kGutter;
    const QTextLine line = layout->lineAt(0);
    return m_document->documentLayout()->blockBoundingRect(block).y() + line.y() + line.ascent();
}

QRectF TextBox::boundingRect() const
{
    settle();
    return m_rect;
}

QString TextBox::plainText() const
{
    settle();
    return m_paragraph ? m_paragraph->text() : m_document->toPlainText();
}

QString TextBox::markupText() const
{
    return document()->toHtml();
}

qreal TextBox::textWidth() const
{
    settle();
    if (m_paragraph)
        return widestLine(*m_paragraph);
    return m_document->idealWidth() - 2 * kGutter;
}

QString TextBox::anchorAt(const QPointF &localPos) const
{
    settle();
    // A plain text has no links.
    if (m_paragraph)
        return {};
    return m_document->documentLayout()->anchorAt(localPos);
}

QList<TextBox::Anchor> TextBox::anchors() const
{
    settle();
    if (m_paragraph || !m_document)
        return {};
    return TextLinks::of(*m_document);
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
    if (m_paragraph) {
        drawParagraph(&painter, QRectF());
    } else if (m_grandesLettres) {
        LargeGlyphs::drawDocument(&painter, document(), defaultTextColor());
    } else {
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, defaultTextColor());
        document()->documentLayout()->draw(&painter, context);
    }
    return image;
}

void TextBox::drawParagraph(QPainter *painter, const QRectF &clip) const
{
    const QPointF origine(kGutter, kGutter);
    if (m_grandesLettres && LargeGlyphs::peutDessiner(painter)) {
        LargeGlyphs::drawLayout(painter, m_paragraph.get(), origine, m_couleur);
        return;
    }
    painter->setPen(m_couleur);
    m_paragraph->draw(painter, origine, {}, clip);
}

void TextBox::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    settle();
    if (m_paragraph) {
        drawParagraph(painter, option ? option->exposedRect : QRectF());
        return;
    }
    QTextDocument *doc = m_document.get();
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
