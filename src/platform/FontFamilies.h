#pragma once

#include <QStringList>

// Kept because the app's font configuration (AppFontConfiguration) leaves out the substitution
// rules that would otherwise find the installed family.
/// @brief Picks the family a text is drawn in from the families it asks for.
///
/// The app's texts ask for Arial, then Helvetica, then Liberation Sans (their metric twin, the
/// one usually installed on Linux). Handed such a list, Qt tries each family in turn and asks
/// fontconfig for a substitute of every one missing, then sorts all installed fonts to build
/// the fallback list of each new font: milliseconds at start-up, before the first frame.
/// Naming only the first installed family gives the same font at once, and Qt then looks for
/// fallbacks only when a glyph is missing from it (an emoji typed in a note, say).
namespace FontFamilies {
/// The first of `wanted` that is installed, alone; `wanted` unchanged when none is, or before
/// the application object exists, so that fontconfig substitutes as usual.
QStringList resolved(const QStringList &wanted);
} // namespace FontFamilies
