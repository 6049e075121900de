#pragma once

#include "platform/CameraDevice.h"

#include <QCamera>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QWidget>

/// @brief The capture screen: a live view, "Prendre" and "Annuler", for one still picture.
/// It reports one outcome and closes itself.
class CaptureScreen final : public QWidget
{
public:
    explicit CaptureScreen(CameraDevice::Outcome outcome);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void fail(const QString &text);
    /// True the first time only: the screen reports a single outcome.
    bool claimReport();

    CameraDevice::Outcome m_outcome;
    QCamera m_camera;
    QMediaCaptureSession m_session;
    QImageCapture m_capture;
    bool m_reported = false;
};
