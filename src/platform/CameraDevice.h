#pragma once

#include <QImage>
#include <QString>
#include <QtPlugin>

#include <functional>

/// @brief What the camera module offers: the capture screen of the device's camera.
///
/// The module links Qt Multimedia and its sound and video libraries, so it is loaded only when
/// a page first needs the camera rather than at every start of the app. The interface is
/// header-only so the module and the app share no symbols.
class CameraDevice
{
public:
    struct Outcome
    {
        std::function<void(const QImage &)> captured;
        std::function<void()> cancelled;
        std::function<void(const QString &)> failed;
    };

    virtual ~CameraDevice() = default;
    virtual bool isSupported() const = 0;
    /// Shows the capture screen unless one is already up; exactly one outcome is reported.
    virtual void launch(Outcome outcome) = 0;
};

#define PermisdCameraDevice_iid "fr.permisd.PermisD.CameraDevice/1"
Q_DECLARE_INTERFACE(CameraDevice, PermisdCameraDevice_iid)
