#include "platform/ContentLoader.h"

#include "platform/ContentRoot.h"
#include "platform/ImageFile.h"

#include <QFile>
#include <QPointer>
#include <QTimer>

namespace {
int g_pending = 0;

std::optional<QString> checkName(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("empty file name");
    if (name.startsWith(QLatin1Char('/')) || name.contains(QLatin1String("..")) ||
        name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':')))
        return QStringLiteral("file name outside the content folder: ") + name;
    return std::nullopt;
}

// Runs the work on a later turn of the event loop, unless the context is gone by then.
void later(QObject *context, std::function<void()> work)
{
    ++g_pending;
    QPointer<QObject> guard(context);
    QTimer::singleShot(0, context, [guard, work = std::move(work)] {
        --g_pending;
        if (guard)
            work();
    });
}

void decodeLater(const QString &path, QObject *context,
                 std::function<void(const QImage &)> onLoaded,
                 std::function<void(const QString &)> onFailed)
{
    later(context, [path, onLoaded = std::move(onLoaded), onFailed = std::move(onFailed)] {
        QString error;
        const QImage image = ImageFile::read(path, &error);
        if (image.isNull()) {
            if (onFailed)
                onFailed(error);
            return;
        }
        onLoaded(image);
    });
}
} // namespace

namespace ContentLoader {
std::optional<QString> loadText(const QString &relativeName, QObject *context,
                                std::function<void(const QByteArray &)> onLoaded,
                                std::function<void(const QString &)> onFailed)
{
    if (auto error = checkName(relativeName))
        return error;
    const QString path = ContentRoot::filePath(relativeName);
    later(context, [path, onLoaded = std::move(onLoaded), onFailed = std::move(onFailed)] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            if (onFailed)
                onFailed(file.errorString());
            return;
        }
        onLoaded(file.readAll());
    });
    return std::nullopt;
}

std::optional<QString> loadImage(const QString &relativeName, QObject *context,
                                 std::function<void(const QImage &)> onLoaded,
                                 std::function<void(const QString &)> onFailed)
{
    if (auto error = checkName(relativeName))
        return error;
    decodeLater(ContentRoot::filePath(relativeName), context, std::move(onLoaded),
                std::move(onFailed));
    return std::nullopt;
}

void decodeImageFile(const QString &path, QObject *context,
                     std::function<void(const QImage &)> onLoaded,
                     std::function<void(const QString &)> onFailed)
{
    decodeLater(path, context, std::move(onLoaded), std::move(onFailed));
}

void decodeImageData(const QByteArray &bytes, QObject *context,
                     std::function<void(const QImage &)> onLoaded,
                     std::function<void(const QString &)> onFailed)
{
    later(context, [bytes, onLoaded = std::move(onLoaded), onFailed = std::move(onFailed)] {
        QString error;
        const QImage image = ImageFile::decode(bytes, &error);
        if (image.isNull()) {
            if (onFailed)
                onFailed(error);
            return;
        }
        onLoaded(image);
    });
}

int pendingLoads()
{
    return g_pending;
}
} // namespace ContentLoader
