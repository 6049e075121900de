#pragma once

#include <QString>

/// @brief Page names as the content files use them: the stem of a shipped file, side by side
/// with the others in the content folder. Anything else (a path, "..", an empty name) names no
/// page, so the page that was asked for stays empty.
class NomPage final
{
public:
    static bool estValide(const QString &nom);
    /// The shipped file of a page name ("phase1" gives "phase1.xml").
    static QString fichierXml(const QString &nom) { return nom + QStringLiteral(".xml"); }
};
