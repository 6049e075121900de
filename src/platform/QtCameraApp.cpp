#include "platform/QtCameraApp.h"

#include "platform/CameraDevice.h"
#include "platform/DebugTrace.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QPointer>

namespace {
const QString moduleName = QStringLiteral("permisd_camera");
}

QStringList QtCameraApp::defaultModuleFolders()
{
    const QString appFolder = QCoreApplication::applicationDirPath();
    return {appFolder, QDir(appFolder).filePath(QStringLiteral("../lib/permisd"))};
}

QtCameraApp::QtCameraApp(QStringList moduleFolders, QObject *parent)
    : CameraApp(parent), m_moduleFolders(std::move(moduleFolders))
{}

// The module stays loaded until the process ends: its screen may still be closing.
QtCameraApp::~QtCameraApp() = default;

CameraDevice *QtCameraApp::device() const
{
    if (m_tried)
        return m_device;
    m_tried = true;
    // A build that links the module in (no shared modules on some phones) registers it as a
    // static plugin.
    for (QObject *root : QPluginLoader::staticInstances())
        if (auto *found = qobject_cast<CameraDevice *>(root))
            return m_device = found;
    QStringList errors;
    for (const QString &folder : m_moduleFolders) {
        auto loader = std::make_unique<QPluginLoader>(QDir(folder).filePath(moduleName));
        QObject *root = loader->instance();
        if (auto *found = qobject_cast<CameraDevice *>(root)) {
            m_loader = std::move(loader);
            m_device = found;
            return m_device;
        }
        errors << (root ? folder + QStringLiteral(": not a camera module") : loader->errorString());
    }
    DebugTrace::write(QStringLiteral("camera module not loaded: ") +
                      errors.join(QStringLiteral("; ")));
    return nullptr;
}

bool QtCameraApp::isSupported() const
{
    CameraDevice *camera = device();
    return camera && camera->isSupported();
}

void QtCameraApp::launch()
{
    CameraDevice *camera = device();
    if (!camera || !camera->isSupported())
        return;
    // The module may report after this handle is gone (the app closing): the guard drops it.
    QPointer<QtCameraApp> self(this);
    camera->launch({[self](const QImage &photo) {
                        if (self)
                            emit self->captured(photo);
                    },
                    [self] {
                        if (self)
                            emit self->cancelled();
                    },
                    [self](const QString &error) {
                        if (self)
                            emit self->failed(error);
                    }});
}
