#include "platform/camera/QtCameraDevice.h"

#include "platform/camera/CaptureScreen.h"

#include <QMediaDevices>

QtCameraDevice::~QtCameraDevice()
{
    delete m_screen.data();
}

bool QtCameraDevice::isSupported() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

void QtCameraDevice::launch(Outcome outcome)
{
    if (m_screen || !isSupported())
        return;
    m_screen = new CaptureScreen(std::move(outcome));
    m_screen->show();
}
