#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// @brief Bounded reads of regular files that never block: a pipe, a device, a folder or a
/// socket is refused once opened (without waiting for a writer) and before a byte is read.
namespace RegularFile {
enum class Links
{
    Follow,
    Refuse
};

/// At most `maxBytes` bytes from the start of the file at `path`. Nothing when it is missing,
/// not a regular file, a symbolic link while `links` refuses them, or unreadable; `reason`,
/// when given, then says why in plain French. `tooLarge`, when given, is set when the file
/// holds more than `maxBytes` bytes (only the first `maxBytes` are returned).
std::optional<QByteArray> read(const QString &path, qint64 maxBytes, Links links,
                               QString *reason = nullptr, bool *tooLarge = nullptr);
/// The reason in plain French for a failed system call's error number.
QString reasonFor(int error);
} // namespace RegularFile
