#include "platform/QtCameraApp.h"

#include "platform/CameraDevice.h"
#include "platform/DebugTrace.h"
#include "platform/ModuleLoader.h"

#include <QPointer>

namespace {
const QString moduleName = QStringLiteral("permisd_camera");
}

QStringList QtCameraApp::defaultModuleFolders()
{
    return ModuleLoader::defaultFolders();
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
    QStringList errors;
    QObject *root = ModuleLoader::load(
        moduleName, m_moduleFolders,
        [](QObject *object) { return qobject_cast<CameraDevice *>(object) != nullptr; }, &errors);
    m_device = qobject_cast<CameraDevice *>(root);
    if (!m_device)
        DebugTrace::write(QStringLiteral("camera module not loaded: ") +
                          errors.join(QStringLiteral("; ")));
    return m_device;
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
