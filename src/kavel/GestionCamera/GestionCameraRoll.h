#pragma once

#include <QImage>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

/// @brief Gives the notes page a picture from the device's photo library: opens the system
/// picker, decodes the chosen file and raises "imageChargerRoll" when the picture is ready.
/// The notes page creates one per visit.
class GestionCameraRoll final : public QObject
{
    Q_OBJECT
public:
    inline static const QString EVENEMENT_IMAGE = QStringLiteral("imageChargerRoll");

    /// Raises "erreur" when the device cannot browse its photo library.
    explicit GestionCameraRoll(QObject *parent = nullptr);
    ~GestionCameraRoll() override;

    /// Opens the picker when browsing is available; otherwise does nothing.
    void chargerImage();
    /// The last decoded picture.
    QImage imageCharger() const { return m_image; }

    /// The largest photo file taken from the library (a 48-megapixel JPEG is about 20 MB);
    /// its decoded picture must also stay within Qt's image allocation limit.
    static constexpr qint64 tailleMaxPhoto = 64 * 1024 * 1024;

signals:
    /// The chosen file cannot be a photo of the notes: the message says why, in French.
    void imageRefusee(const QString &message);

private:
    void onImgSelect(const QString &cheminFichier);
    void onImageLoaded(const QImage &image);
    void onCancel();
    void onError(const QString &erreur);
    void lacherRequete();
    void lacherDecodeur();

    std::vector<QMetaObject::Connection> m_requete;
    /// Context of the decoding under way: dropping it forgets that decoding.
    QPointer<QObject> m_decodeur;
    QImage m_image;
};
