#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <optional>

/// @brief The one way the app reads and writes what the user produces, in its private storage
/// folder: stored texts (length-prefixed UTF-8) and JPEG pictures. Each user keeps its own
/// instance; an instance remembers only the last picture it loaded.
class LoadSaveFichierUTF final : public QObject
{
    Q_OBJECT
public:
    inline static const QString IMAGE_CHARGER = QStringLiteral("imagerchargerdufile");

    explicit LoadSaveFichierUTF(QObject *parent = nullptr);

    bool existeFichier(const QString &nomFichier) const;
    /// Writes the whole text; a failure is traced and leaves the previous content in place.
    /// Returns whether the text was stored (callers may ignore it).
    bool saveFichier(const QString &nomFichier, const QString &data);
    /// The stored text, or nothing when the file is missing, refused or cut short.
    std::optional<QString> loadFichier(const QString &nomFichier) const;
    /// The same two for text kept as UTF-8 (the XML documents), which spares converting it
    /// to and from a QString. A stored text that is not well-formed UTF-8 reads as
    /// loadFichier() reads it, with replacement characters.
    bool saveOctets(const QString &nomFichier, const QByteArray &utf8);
    std::optional<QByteArray> loadOctets(const QString &nomFichier) const;
    void deleteFichier(const QString &nomFichier);

    /// Starts decoding a stored picture; raises "imagerchargerdufile" when it is ready.
    /// A picture that cannot be read raises nothing on the channel; this instance's owner hears
    /// of it through imageNonChargee, on a later turn of the event loop as well.
    void loadImage(const QString &nomFichier);
    QImage getImage() const { return m_image; }
    /// Encodes the picture as JPEG at the one default quality and stores it.
    void saveImage(const QString &nomFichier, const QImage &pixels);

signals:
    /// The newest loadImage could not complete: the file is missing or is no picture.
    void imageNonChargee(const QString &nomFichier);

private:
    QImage m_image;
    quint64 m_loadSerial = 0;
};
