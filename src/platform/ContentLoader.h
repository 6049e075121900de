#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

/// @brief Loads files shipped with the app, asynchronously: the result arrives later on the
/// event loop, and only while the context object still lives.
namespace ContentLoader {
/// Starts loading a shipped file by its relative name. Returns an error text when the load
/// cannot even start (a name that is empty or leaves the content folder); a load that fails
/// later calls onFailed, if given, and never onLoaded.
std::optional<QString> loadText(const QString &relativeName, QObject *context,
                                std::function<void(const QByteArray &)> onLoaded,
                                std::function<void(const QString &)> onFailed = {});
std::optional<QString> loadImage(const QString &relativeName, QObject *context,
                                 std::function<void(const QImage &)> onLoaded,
                                 std::function<void(const QString &)> onFailed = {});
/// Decodes a picture file of the storage folder asynchronously, the same way.
void decodeImageFile(const QString &path, QObject *context,
                     std::function<void(const QImage &)> onLoaded,
                     std::function<void(const QString &)> onFailed = {});
/// Decodes picture bytes already read (a stored photo) asynchronously, the same way.
void decodeImageData(const QByteArray &bytes, QObject *context,
                     std::function<void(const QImage &)> onLoaded,
                     std::function<void(const QString &)> onFailed = {});
/// Loads under way (tests wait until it is 0).
int pendingLoads();
} // namespace ContentLoader
