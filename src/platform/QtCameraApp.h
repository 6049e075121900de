#pragma once

#include "platform/CameraApp.h"

#include <QStringList>

#include <memory>

class CameraDevice;

/// @brief The device camera, through the camera module (`permisd_camera`).
///
/// The module brings Qt Multimedia with it; it is loaded the first time a page asks for the
/// camera, so starting the app never pays for it. Without the module the camera is reported
/// as not supported and the reason goes to the debug trace.
class QtCameraApp final : public CameraApp
{
    Q_OBJECT
public:
    /// The folders searched for the module: the app's own folder, then ../lib/permisd.
    static QStringList defaultModuleFolders();

    explicit QtCameraApp(QStringList moduleFolders = defaultModuleFolders(),
                         QObject *parent = nullptr);
    ~QtCameraApp() override;
    bool isSupported() const override;
    void launch() override;

private:
    CameraDevice *device() const;

    QStringList m_moduleFolders;
    mutable CameraDevice *m_device = nullptr;
    mutable bool m_tried = false;
};
