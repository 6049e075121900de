#pragma once

#include "platform/CameraDevice.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

/// @brief The camera module's entry: the device camera through Qt Multimedia.
class QtCameraDevice final : public QObject, public CameraDevice
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PermisdCameraDevice_iid)
    Q_INTERFACES(CameraDevice)
public:
    ~QtCameraDevice() override;
    bool isSupported() const override;
    void launch(Outcome outcome) override;

private:
    QPointer<QWidget> m_screen;
};
