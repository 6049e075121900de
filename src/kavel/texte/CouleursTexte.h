#pragma once

#include <QtGlobal>

/// @brief The colours the app draws its texts in, each with the ground it is read on, and the
/// contrast between two colours as the readability guidelines (WCAG 2) compute it. Body texts
/// and headings need at least 4.5:1; texts of 24 pixels or more, or bold from about 19
/// pixels, 3:1.
namespace CouleursTexte {
/// Section headings and scoring scales (h2, h3): a dark grey that reads at 5.7:1 on white, so
/// that the hierarchy is kept by size, weight and slant rather than by faintness.
constexpr quint32 secondaire = 0x666666;
/// Captions of the full-screen editors' buttons, on white.
constexpr quint32 boutonEditeur = 0x007A7A;
/// Ground of a saved-sheet row, under its white text.
constexpr quint32 fondSauvegarde = 0xB35600;
/// The answer typed on a test row, and the time of a test beyond its limit: a red that reads
/// at 6:1 on white (pure red gives 4:1).
constexpr quint32 rouge = 0xC00000;
/// Captions of the secondary actions drawn on white ("Compter comme juste", the progress
/// page's figures): a deep blue at 7:1.
constexpr quint32 bleuAction = 0x005A96;
/// Verdicts of the assessment sheet; the green is also that of a right typed answer and of the
/// expected answer under a wrong one.
constexpr quint32 favorable = 0x1B7F2A;
constexpr quint32 insuffisant = 0xC00000;

/// Contrast ratio between two 0xRRGGBB colours, from 1 (same) to 21 (black on white).
double contraste(quint32 premier, quint32 second);
} // namespace CouleursTexte
