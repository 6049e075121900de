#pragma once

#include <QString>

/// @brief The plain French reason for a failed read or write, from the system's error number,
/// for the messages the user sees after a backup or an import fails: the app's one table of
/// reasons, in the backup's wording.
namespace RaisonEchec {
QString depuisErrno(int code);
} // namespace RaisonEchec
