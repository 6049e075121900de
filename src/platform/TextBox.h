#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QImage>
#include <QStringList>

#include <memory>
#include <optional>

class QTextDocument;
class QTextLayout;

/// @brief A box of text: one font format, a fixed width with word wrap (or one line fitted to
/// the text), its height always fitted to the text. It shows plain text or the small markup the
/// app uses (p, b, u, i, br, a href). A tap on it reaches its container; links are looked up
/// with anchorAt().
///
/// A new text is laid out when something first needs it (its size, its drawing, its text), not
/// when it is set: widgets set a placeholder text at construction that their owner replaces at
/// once, and a text replaced before anyone looked at it is never laid out.
///
/// The box draws its own rich-text document: an editing control (QGraphicsTextItem's) would
/// lay out an empty document of its own for every box and track a cursor nobody sees. A plain
/// text of one paragraph (a caption, a tile's name, a question) is laid out as a single
/// paragraph layout instead, exactly where the document would place it: a document costs
/// several times the layout of such a text, and a page shows dozens of them (kept because the
/// test page takes 20 % longer to open without it, bench/README.md).
class TextBox final : public QGraphicsItem
{
public:
    explicit TextBox(QGraphicsItem *parent = nullptr);
    ~TextBox() override;

    struct Format
    {
        QStringList families; // empty: the app's default text font
        qreal size = 20;      // pixels
        bool bold = false;
        bool italic = false;
        bool underline = false;
        quint32 colour = 0x000000;
        Qt::Alignment alignment = Qt::AlignLeft;
        /// Lines break between words only; a word too wide for its line sets the whole text
        /// smaller, as far as needed for it to fit (down to half its size; a string longer
        /// than that, an address, is broken anywhere), instead of overflowing the box.
        bool fitLongWords = false;
    };

    /// Width of the box; wrapped text breaks at word boundaries. A width <= 0 fits one line.
    void setBoxWidth(qreal width, bool wordWrap = true);
    qreal boxWidth() const { return m_boxWidth; }

    void setTextFormat(const Format &format) { m_format = format; }
    const Format &textFormat() const { return m_format; }

    /// Shows the text with the current format, reading markup.
    void setMarkup(const QString &markup);
    /// Shows the text as it is, with the current format.
    void setPlain(const QString &text);
    QString plainText() const;
    QString markupText() const;

    qreal boxHeight() const { return boundingRect().height(); }
    /// Width the text itself takes (widest line), without the box margins.
    qreal textWidth() const;
    /// The link address under a point of the box (local coordinates), or empty.
    QString anchorAt(const QPointF &localPos) const;
    /// A link of the text: its address and the part of each line its words take.
    struct Anchor
    {
        QString href;
        QList<QRectF> lineRects; // local coordinates, top line first
    };
    /// The links of the text in reading order; a plain text has none.
    QList<Anchor> anchors() const;
    /// The box drawn into a transparent picture at its size.
    QImage render(qreal devicePixelRatio = 1.0) const;

    /// Draws the text; glyphs too large for Qt's glyph cache come from LargeGlyphs.
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QRectF boundingRect() const override;
    /// The shown text's document, laid out (made on demand for a plain paragraph).
    QTextDocument *document() const;
    /// The font the shown text is laid out in.
    QFont font() const;
    /// Where the first line's baseline lies, from the top of the box.
    qreal firstBaseline() const;
    /// The colour of the text shown (its format's colour when it was set).
    QColor defaultTextColor() const { return m_couleur; }

    static QStringList appFamilies();
    static QFont fontFor(const Format &format);

private:
    /// A text set but not laid out yet, with the format and width it was set with.
    struct Pending
    {
        QString text;
        bool markup;
        Format format;
        qreal boxWidth;
        bool wordWrap;
        /// Lines may break inside a word (a string no size fits).
        bool breakAnywhere = false;
    };

    void defer(const QString &text, bool markup);
    /// Lays out the pending text, if any.
    void settle() const;
    static std::unique_ptr<QTextDocument> buildDocument(const Pending &pending);
    void installDocument(std::unique_ptr<QTextDocument> doc, quint32 colour);
    static std::unique_ptr<QTextLayout> buildParagraph(const Pending &pending);
    void installParagraph(std::unique_ptr<QTextLayout> paragraph, const Pending &pending);
    void setCached(bool cached);
    void drawParagraph(QPainter *painter, const QRectF &clip) const;
    mutable std::optional<Pending> m_pending;
    /// The markup's document; for a plain paragraph, one made only when asked for.
    mutable std::unique_ptr<QTextDocument> m_document;
    /// A plain paragraph, laid out (empty when the text has a document).
    std::unique_ptr<QTextLayout> m_paragraph;
    /// What the paragraph was set with, to make its document when asked.
    std::optional<Pending> m_paragraphSource;
    QRectF m_rect;
    QColor m_couleur = Qt::black;
    Format m_format;
    qreal m_boxWidth = 0;
    bool m_wordWrap = true;
    /// Some glyph of the text reaches LargeGlyphs::tailleLimite pixels.
    bool m_grandesLettres = false;
};
