#include "kavel/fichier/StoredText.h"

#include <QByteArrayView>

namespace StoredText {
std::optional<QByteArray> encode(const QString &text)
{
    return encodeUtf8(text.toUtf8());
}

std::optional<QByteArray> encodeUtf8(const QByteArray &utf8)
{
    if (utf8.size() > maxBytes)
        return std::nullopt;
    QByteArray bytes;
    bytes.reserve(utf8.size() + 2);
    bytes.append(char((utf8.size() >> 8) & 0xFF));
    bytes.append(char(utf8.size() & 0xFF));
    bytes.append(utf8);
    return bytes;
}

namespace {
// The announced text within the file's bytes, or nothing when the file is cut short.
std::optional<QByteArrayView> announced(const QByteArray &bytes)
{
    if (bytes.size() < 2)
        return std::nullopt;
    const int length = (int(uchar(bytes[0])) << 8) | int(uchar(bytes[1]));
    if (bytes.size() - 2 < length)
        return std::nullopt;
    return QByteArrayView(bytes.constData() + 2, length);
}
} // namespace

std::optional<QByteArray> payload(const QByteArray &bytes)
{
    const std::optional<QByteArrayView> utf8 = announced(bytes);
    return utf8 ? std::optional<QByteArray>(utf8->toByteArray()) : std::nullopt;
}

std::optional<QString> decode(const QByteArray &bytes)
{
    const std::optional<QByteArrayView> utf8 = announced(bytes);
    return utf8 ? std::optional<QString>(QString::fromUtf8(*utf8)) : std::nullopt;
}

bool estUtf8(const QByteArray &bytes)
{
    const std::optional<QByteArrayView> utf8 = announced(bytes);
    return utf8 && utf8->isValidUtf8();
}
} // namespace StoredText
