#include "platform/camera/CaptureScreen.h"

#include <QHBoxLayout>
#include <QMediaDevices>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVideoWidget>

CaptureScreen::CaptureScreen(CameraDevice::Outcome outcome) : m_outcome(std::move(outcome))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Prendre une photo"));
    auto *view = new QVideoWidget(this);
    auto *shutter = new QPushButton(QStringLiteral("Prendre"), this);
    auto *cancel = new QPushButton(QStringLiteral("Annuler"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cancel);
    buttons->addWidget(shutter);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(view, 1);
    layout->addLayout(buttons);

    m_camera.setCameraDevice(QMediaDevices::defaultVideoInput());
    m_session.setCamera(&m_camera);
    m_session.setImageCapture(&m_capture);
    m_session.setVideoOutput(view);
    connect(shutter, &QPushButton::clicked, this, [this] { m_capture.capture(); });
    connect(cancel, &QPushButton::clicked, this, [this] { close(); });
    connect(&m_capture, &QImageCapture::imageCaptured, this, [this](int, const QImage &photo) {
        if (!claimReport())
            return;
        if (m_outcome.captured)
            m_outcome.captured(photo);
        close();
    });
    connect(&m_capture, &QImageCapture::errorOccurred, this,
            [this](int, QImageCapture::Error, const QString &text) { fail(text); });
    connect(&m_camera, &QCamera::errorOccurred, this,
            [this](QCamera::Error, const QString &text) { fail(text); });
    m_camera.start();
    resize(360, 480);
}

void CaptureScreen::closeEvent(QCloseEvent *event)
{
    // Closed before any other outcome: the user cancelled.
    if (claimReport() && m_outcome.cancelled)
        m_outcome.cancelled();
    QWidget::closeEvent(event);
}

void CaptureScreen::fail(const QString &text)
{
    if (!claimReport())
        return;
    if (m_outcome.failed)
        m_outcome.failed(text);
    close();
}

bool CaptureScreen::claimReport()
{
    if (m_reported)
        return false;
    m_reported = true;
    return true;
}
