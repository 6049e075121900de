#pragma once

#include <QImage>
#include <QString>

/// @brief Reads a picture file without waking every image plugin.
///
/// Left to itself, QImageReader asks each installed image plugin whether it can read a file,
/// which loads them all (and their libraries) the first time any picture is read. A file whose
/// name says PNG or JPEG is read by that decoder alone; any other name, or a file that does
/// not match its name, is read the general way.
namespace ImageFile {
/// Decodes the file, applying its orientation tag; a null image on failure, with the reason
/// in `error` when given.
QImage read(const QString &path, QString *error = nullptr);
/// The same for a picture's bytes, read as JPEG first, then the general way.
QImage decode(const QByteArray &bytes, QString *error = nullptr);
} // namespace ImageFile
