#pragma once

#include <QString>

/// @brief The plain French reason for a failed system call, from its error number: one table
/// for the whole app, each row worded for who asks.
namespace SystemErrorReason {
/// Who tells the user, and so which wording they read.
enum class Wording
{
    /// The app's own storage folder: its stored files and photos.
    AppFolder,
    /// A file or folder the user chose: a backup being written or read.
    ChosenPlace
};

QString forError(int error, Wording wording);
} // namespace SystemErrorReason
