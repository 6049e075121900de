#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

class CameraApp;

/// @brief Gives the notes page a still picture from the device's camera: launches the capture
/// screen, decodes the shot and raises "imageChargerUI" when the picture is ready. Cancelling
/// and errors raise "erreur" with a French message. The notes page creates one per visit.
class GestionCameraUI final : public QObject
{
    Q_OBJECT
public:
    inline static const QString EVENEMENT_IMAGE = QStringLiteral("imageChargerUI");

    /// Raises "erreur" when the device has no camera.
    explicit GestionCameraUI(QObject *parent = nullptr);
    ~GestionCameraUI() override;

    /// Launches the capture screen when a camera exists; otherwise does nothing.
    void chargerImage();
    /// Whether the device has a camera to take a photo with.
    bool disponible() const { return m_supportee; }
    /// The decoded picture of the last capture.
    QImage imageCharger() const { return m_image; }

private:
    void imageCaptured(const QImage &photo);
    void asyncImageLoaded(const QImage &image);
    void captureCanceled();
    void cameraError(const QString &erreur);

    QPointer<CameraApp> m_camera;
    bool m_supportee = false;
    /// Context of the decoding under way: dropping it forgets that decoding.
    QPointer<QObject> m_decodeur;
    QImage m_image;
};
