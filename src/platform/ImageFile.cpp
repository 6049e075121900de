#include "platform/ImageFile.h"

#include <QBuffer>
#include <QImageReader>

namespace {
QByteArray formatFromName(const QString &path)
{
    if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return QByteArrayLiteral("png");
    if (path.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) ||
        path.endsWith(QLatin1String(".jpeg"), Qt::CaseInsensitive))
        return QByteArrayLiteral("jpeg");
    return {};
}
} // namespace

namespace ImageFile {
QImage read(const QString &path, QString *error)
{
    const QByteArray format = formatFromName(path);
    if (!format.isEmpty()) {
        QImageReader named(path, format);
        named.setAutoDetectImageFormat(false);
        named.setAutoTransform(true);
        QImage image = named.read();
        if (!image.isNull())
            return image;
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull() && error)
        *error = reader.errorString();
    return image;
}

QImage decode(const QByteArray &bytes, QString *error)
{
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader jpeg(&buffer, QByteArrayLiteral("jpeg"));
        jpeg.setAutoDetectImageFormat(false);
        jpeg.setAutoTransform(true);
        QImage image = jpeg.read();
        if (!image.isNull())
            return image;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull() && error)
        *error = reader.errorString();
    return image;
}
} // namespace ImageFile
