#include "platform/LargeGlyphs.h"

#include <QAbstractTextDocumentLayout>
#include <QCache>
#include <QHash>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace {
// Glyphs up to this size (pixels) are kept as pictures: a few hundred kilobytes each at most.
constexpr qreal taillePictureMax = 360;

struct Glyphe
{
    QImage image;  // the glyph in its colour, premultiplied
    QPoint decale; // top-left of the picture from the glyph's origin on the baseline
};

struct CleGlyphe
{
    quint32 fonte;
    quint32 index;
    QRgb couleur;
    friend bool operator==(const CleGlyphe &, const CleGlyphe &) = default;
};

size_t qHash(const CleGlyphe &cle, size_t graine = 0)
{
    return qHashMulti(graine, cle.fonte, cle.index, cle.couleur);
}

// Glyph pictures by font, glyph and colour. Its cost is the pictures' bytes (a few thousand
// glyphs of a 1080p screen stay within it).
QCache<CleGlyphe, Glyphe> &cache()
{
    static QCache<CleGlyphe, Glyphe> pictures(16 * 1024 * 1024);
    return pictures;
}

// A number for each font met (family, style, size, weight, slant): glyph keys are numbers, not
// texts built and hashed for every glyph drawn. A page file can ask for any number of sizes:
// past a few thousand fonts the numbering starts again, with the pictures it named.
quint32 numeroFonte(const QRawFont &fonte)
{
    static QHash<QString, quint32> numeros;
    const QString cle = fonte.familyName() + QLatin1Char('|') + fonte.styleName() +
                        QLatin1Char('|') + QString::number(fonte.pixelSize()) + QLatin1Char('|') +
                        QString::number(fonte.weight()) + QLatin1Char('|') +
                        QString::number(int(fonte.style()));
    const auto trouve = numeros.constFind(cle);
    if (trouve != numeros.constEnd())
        return *trouve;
    if (numeros.size() >= 4096) {
        numeros.clear();
        cache().clear();
    }
    const auto numero = quint32(numeros.size());
    numeros.insert(cle, numero);
    return numero;
}

// The glyph's coverage, one byte a pixel: Qt hands FreeType's antialiased bitmaps over as
// alpha maps, older versions as grey indexed pictures.
QImage couverture(const QImage &masque)
{
    if (masque.format() == QImage::Format_Alpha8 || masque.isNull())
        return masque;
    QImage alpha(masque.size(), QImage::Format_Alpha8);
    for (int y = 0; y < masque.height(); ++y) {
        uchar *ligne = alpha.scanLine(y);
        for (int x = 0; x < masque.width(); ++x)
            ligne[x] = uchar(qGray(masque.pixel(x, y)));
    }
    return alpha;
}

const Glyphe *glyphe(const QRawFont &fonte, quint32 numero, quint32 index, QRgb couleur)
{
    const CleGlyphe cle{numero, index, couleur};
    if (const Glyphe *trouve = cache().object(cle))
        return trouve;
    // FreeType rasterises the glyph at the font's own size, several times faster than filling
    // its outline with a painter; reading an outline would also switch the face to its design
    // size and back, running the font's hinting set-up twice for every glyph.
    const QImage masque = couverture(fonte.alphaMapForGlyph(index, QRawFont::PixelAntialiasing));
    auto *nouveau = new Glyphe;
    if (!masque.isNull()) {
        // The alpha map covers the glyph's box, whose top-left is given from the origin on the
        // baseline in whole pixels.
        const QRectF boite = fonte.boundingRect(index);
        nouveau->decale = QPoint(qRound(boite.x()), qRound(boite.y()));
        nouveau->image = QImage(masque.size(), QImage::Format_ARGB32_Premultiplied);
        nouveau->image.fill(QColor::fromRgba(couleur));
        QPainter peintre(&nouveau->image);
        peintre.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        peintre.drawImage(0, 0, masque);
    }
    const qsizetype cout = qMax<qsizetype>(1, nouveau->image.sizeInBytes());
    cache().insert(cle, nouveau, cout);
    return cache().object(cle);
}

void dessinerGrandeLigne(QPainter *painter, const QGlyphRun &suite, const QPointF &origine,
                         const QColor &couleur)
{
    const QRawFont fonte = suite.rawFont();
    const QList<quint32> indexes = suite.glyphIndexes();
    const QList<QPointF> positions = suite.positions();
    if (fonte.pixelSize() > taillePictureMax) {
        // A picture of such a glyph would weigh megabytes and could crowd every other glyph
        // out of the cache: these rare glyphs are filled from their outlines, as Qt does.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i)
            painter->fillPath(
                fonte.pathForGlyph(indexes.at(i)).translated(origine + positions.at(i)), couleur);
        painter->restore();
        return;
    }
    const quint32 numero = numeroFonte(fonte);
    // Pictures go to whole device pixels: the painter only moves, so device = logical + shift.
    const QPointF decalage = painter->worldTransform().map(QPointF(0, 0));
    painter->save();
    painter->resetTransform();
    // Nothing here is scaled, so smoothing changes no pixel; with it set (the view sets it for
    // scaled pictures) the raster engine blends every picture line by line through its generic
    // path instead of its direct one.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i) {
        const Glyphe *g = glyphe(fonte, numero, indexes.at(i), couleur.rgba());
        if (!g || g->image.isNull())
            continue;
        const QPointF p = origine + positions.at(i) + decalage;
        painter->drawImage(QPoint(int(std::lround(p.x())), int(std::lround(p.y()))) + g->decale,
                           g->image);
    }
    painter->restore();
}
void drawRuns(QPainter *painter, const QList<QGlyphRun> &suites, const QPointF &origine,
              const QColor &couleur, const QFont &police)
{
    for (const QGlyphRun &suite : suites) {
        if (suite.rawFont().pixelSize() < LargeGlyphs::tailleLimite) {
            painter->setPen(couleur);
            painter->drawGlyphRun(origine, suite);
        } else {
            dessinerGrandeLigne(painter, suite, origine, couleur);
        }
        if (police.underline() && !suite.positions().isEmpty()) {
            const QFontMetricsF mesures(police);
            const QRectF zone = suite.boundingRect().translated(origine);
            const qreal y = suite.positions().first().y() + origine.y() + mesures.underlinePos();
            painter->fillRect(QRectF(zone.left(), y, zone.width(), mesures.lineWidth()), couleur);
        }
    }
}
} // namespace

namespace LargeGlyphs {
bool peutDessiner(const QPainter *painter)
{
    return painter->worldTransform().type() <= QTransform::TxTranslate;
}

void drawDocument(QPainter *painter, const QTextDocument *document, const QColor &couleurTexte)
{
    QAbstractTextDocumentLayout *miseEnPage = document->documentLayout();
    for (QTextBlock bloc = document->begin(); bloc.isValid(); bloc = bloc.next()) {
        const QTextLayout *lignes = bloc.layout();
        if (!lignes || !bloc.isVisible())
            continue;
        const QPointF origine = miseEnPage->blockBoundingRect(bloc).topLeft();
        for (QTextBlock::iterator it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            const QColor couleur = format.foreground().style() == Qt::NoBrush
                                       ? couleurTexte
                                       : format.foreground().color();
            drawRuns(painter,
                     lignes->glyphRuns(fragment.position() - bloc.position(), fragment.length()),
                     origine, couleur, format.font());
        }
    }
}

void drawLayout(QPainter *painter, const QTextLayout *layout, const QPointF &origine,
                const QColor &couleur)
{
    drawRuns(painter, layout->glyphRuns(), origine, couleur, layout->font());
}
} // namespace LargeGlyphs
