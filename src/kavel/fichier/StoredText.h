#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// @brief The stored-text file form: a 2-byte big-endian byte count, then that many bytes of
/// UTF-8 (no byte-order mark, no terminator). A stored text holds at most 65,535 bytes.
namespace StoredText {
inline constexpr int maxBytes = 65535;

/// The file bytes for a text, or nothing when its UTF-8 form is longer than maxBytes.
std::optional<QByteArray> encode(const QString &text);
/// The file bytes for text already in UTF-8, or nothing when it is longer than maxBytes.
std::optional<QByteArray> encodeUtf8(const QByteArray &utf8);
/// The text of a file, or nothing when the file is shorter than its prefix announces.
/// Bytes after the announced text are ignored.
std::optional<QString> decode(const QByteArray &bytes);
/// The announced bytes of a file as they stand (not checked as UTF-8), or nothing when the
/// file is shorter than its prefix announces.
std::optional<QByteArray> payload(const QByteArray &bytes);
/// True when the text announced by a file's prefix is well-formed UTF-8 (decode() replaces
/// what is not); false for a file that decode() refuses.
bool estUtf8(const QByteArray &bytes);
} // namespace StoredText
