#pragma once

#include <QString>

/// @brief The system's clipboard, for the texts the user asks to copy (an address no program
/// could open).
namespace SystemClipboard {
void copy(const QString &text);
QString text();
} // namespace SystemClipboard
