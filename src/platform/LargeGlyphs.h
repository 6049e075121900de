#pragma once

#include <QColor>

// Kept because without it a page with large glyphs opens 7 to 15 times slower on a 1080x1920
// screen (the longest page 45 ms instead of 3, the test page 38 ms instead of 5).
class QPainter;
class QPointF;
class QTextDocument;
class QTextLayout;

/// @brief Draws a laid-out text document glyph by glyph. Qt's raster engine keeps pictures of
/// glyphs only below 64 device pixels and fills the outline of every larger glyph each time it
/// is drawn, which on a 1080-pixel screen (fonts of 67 pixels and more) makes text the dearest
/// thing on screen. Here each large glyph is filled once, in its colour, into a cached picture
/// that later draws only copy; smaller glyphs go to Qt's own glyph cache as usual.
namespace LargeGlyphs {
/// Qt's limit: glyphs this tall on the device, or taller, are drawn from their outlines.
inline constexpr int tailleLimite = 64;

/// Whether drawDocument() can draw under this painter: a transform that only moves.
bool peutDessiner(const QPainter *painter);

/// Draws every block of the document at the painter's origin, each fragment in its own colour
/// or `couleurTexte`, underlined where its format says so.
void drawDocument(QPainter *painter, const QTextDocument *document, const QColor &couleurTexte);

/// Draws a laid-out paragraph of one format, its lines placed from `origine`.
void drawLayout(QPainter *painter, const QTextLayout *layout, const QPointF &origine,
                const QColor &couleur);
} // namespace LargeGlyphs
