#pragma once

#include <QString>

#include <optional>

/// @brief Swaps the contents of two folders in one step where the system can (Linux
/// renameat2 with RENAME_EXCHANGE, Apple's renamex_np with RENAME_SWAP), so that a process
/// killed at any moment leaves each name holding one whole folder. Elsewhere it falls back to
/// three renames.
namespace FolderSwap {
/// On failure, the system's error number.
std::optional<int> echanger(const QString &premier, const QString &second);
/// Flushes a folder's entries (a rename in it) to the disk.
void synchroniser(const QString &dossier);
} // namespace FolderSwap
