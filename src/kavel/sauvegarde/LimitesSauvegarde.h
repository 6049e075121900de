#pragma once

#include <QtGlobal>

/// @brief Bounds on what a backup may hold, so that a hostile or broken archive (a zip bomb,
/// millions of entries) is refused before it fills the disk or the memory. The app's own data
/// stays far below them: stored texts are at most 64 KB and photos a few hundred.
namespace LimitesSauvegarde {
/// Entries in one archive, the manifest included.
constexpr qint64 entreesMax = 10000;
/// One stored file, as declared and as read.
constexpr qint64 tailleFichierMax = 64LL * 1024 * 1024;
/// All the stored files together: room for every card's three longest recordings (about
/// 400 MB) and many photos besides.
constexpr qint64 tailleTotaleMax = 1024LL * 1024 * 1024;
/// The manifest itself.
constexpr qint64 tailleManifesteMax = 4LL * 1024 * 1024;
/// Folder levels under the storage folder ("enregistrements/carte1.m4a" is two).
constexpr int profondeurMax = 4;
} // namespace LimitesSauvegarde
