#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

/// @brief Writes every stored file of the app's folder, unchanged, into one zip archive with a
/// manifest of their sizes and SHA-256, so that the user's work can be kept or moved to another
/// device. The archive appears whole or not at all.
namespace ExportDonnees {
/// "permisd-sauvegarde-AAAA-MM-JJ.zip".
QString nomPropose(const QDate &jour);
/// Writes the archive `fichierZip` from the folder `dossier`. On failure, the reason in plain
/// French (for the user); nothing is left at `fichierZip` then.
std::optional<QString> exporter(const QString &dossier, const QString &fichierZip,
                                const QString &version, const QDateTime &date);
} // namespace ExportDonnees
