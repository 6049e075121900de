#pragma once

#include <QString>

/// @brief The French words for a system error number, for the messages the user reads: the C
/// library's own descriptions follow the process's locale, which is often not French.
namespace SystemErrorText {
/// A short description in lower case ("opération non prise en charge"), with the error's
/// number for any error this list does not name.
QString french(int error);
} // namespace SystemErrorText
