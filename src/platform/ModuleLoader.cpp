#include "platform/ModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace ModuleLoader {
QStringList defaultFolders()
{
    const QString appFolder = QCoreApplication::applicationDirPath();
    return {appFolder, QDir(appFolder).filePath(QStringLiteral("../lib/permisd"))};
}

QObject *load(const QString &name, const QStringList &folders,
              const std::function<bool(QObject *)> &accepts, QStringList *errors)
{
    for (QObject *root : QPluginLoader::staticInstances())
        if (accepts(root))
            return root;
    for (const QString &folder : folders) {
        // The loader is never deleted: the module may still have work under way (a screen
        // closing, a file being written) when its user goes.
        auto *loader = new QPluginLoader(QDir(folder).filePath(name), QCoreApplication::instance());
        QObject *root = loader->instance();
        if (root && accepts(root))
            return root;
        if (errors)
            *errors << (root ? folder + QStringLiteral(": not the expected module")
                             : loader->errorString());
        delete loader;
    }
    return nullptr;
}
} // namespace ModuleLoader
