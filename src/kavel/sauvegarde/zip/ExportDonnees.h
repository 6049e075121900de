#pragma once

#include "kavel/sauvegarde/ArchiveSauvegarde.h"

#include <QDateTime>
#include <QString>

#include <optional>

/// @brief Writes every stored file of the app's folder, unchanged, into one zip archive with a
/// manifest of their sizes and SHA-256, so that the user's work can be kept or moved to another
/// device. The archive appears whole or not at all.
namespace ExportDonnees {
/// Writes the archive `fichierZip` from the folder `dossier`. On failure, the reason in plain
/// French (for the user); nothing is left at `fichierZip` then. `progres` hears how far it has
/// gone: reading the files for their checksums is the first half, writing the archive the
/// second.
std::optional<QString> exporter(const QString &dossier, const QString &fichierZip,
                                const QString &version, const QDateTime &date,
                                const ProgresSauvegarde &progres = {});
} // namespace ExportDonnees
