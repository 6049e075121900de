#pragma once

#include <QByteArray>
#include <QString>

// Kept because, with FontWarmUp, it takes 10 to 17 % off the cold start on an X screen and
// without it the offscreen start misses its budget (bench/README.md).
/// @brief The fontconfig configuration the app starts with: the system's own, less its
/// family-substitution rules.
///
/// fontconfig reads its whole configuration before the first text is drawn: on a desktop
/// system, dozens of files whose family aliases make up most of the reading and are then
/// checked again for every font the app opens. The app names installed families only
/// (FontFamilies), so those rules never change its fonts. Following the numbering fontconfig
/// documents for its configuration folder, files 30 to 49 (family substitution, generic
/// identification) and 60 to 69 (generic aliases) are left out; font folders and caches,
/// rendering defaults and font-specific rendering (00 to 29), the user's and the site's own
/// files (50 to 59, which may bring aliases back), font selection, scan rules and synthesis
/// (70 to 99) are all kept, except the rendering files about hinting ("hint" in their name:
/// 10-hinting-slight, 10-autohint, 20-unhint-small-vera...). The app draws its texts unhinted
/// whatever they say (TextBox::fontFor), and each file read costs fontconfig's start about as
/// much as the rules inside it.
///
/// Type 1 fonts are left out as well, as GTK's text engine (Pango, since 1.44) leaves them out:
/// Qt registers every font it is offered when it starts, and on a Debian system most of those
/// are the URW PostScript faces, each installed twice as Type 1 beside its OpenType twin of the
/// same family and style, which stays. A font the user's own files accept stays too.
namespace AppFontConfiguration {
/// Whether a file of the configuration folder, by its name, is read.
bool keeps(const QString &fileName);

/// The configuration to load instead of `systemFile` (its text `systemXml`): the same
/// elements, with each include of a folder replaced by includes of the files it keeps, in the
/// order fontconfig reads them, every relative path made absolute, and a rule that rejects
/// Type 1 fonts. Empty when the text is not a configuration, so that the system's is loaded as
/// usual.
QByteArray derive(const QByteArray &systemXml, const QString &systemFile);
} // namespace AppFontConfiguration
