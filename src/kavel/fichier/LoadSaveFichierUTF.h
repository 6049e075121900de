#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <optional>

/// @brief The one way the app reads and writes what the user produces, in its private storage
/// folder: stored texts (length-prefixed UTF-8) and JPEG pictures. Each user keeps its own
/// instance; an instance remembers only the last picture it loaded and the reason of its last
/// failure.
///
/// Every read is bounded (a stored text by its 2-byte length, a picture by
/// StorageFolder::pictureLimit) and opens only a regular file of the folder. A stored file its
/// reader cannot use (missing bytes, not UTF-8, not well-formed, not a regular file) is kept
/// aside with mettreDeCote() before a fresh one is written, and the user is told once.
class LoadSaveFichierUTF final : public QObject
{
    Q_OBJECT
public:
    inline static const QString IMAGE_CHARGER = QStringLiteral("imagerchargerdufile");

    explicit LoadSaveFichierUTF(QObject *parent = nullptr);

    /// True when anything stands under the name (a link or a folder included: its reader then
    /// finds it unreadable and keeps it aside).
    bool existeFichier(const QString &nomFichier) const;
    /// Writes the whole text; a failure is traced, leaves the previous content in place and
    /// its reason is kept for raisonEchec(). Returns whether the text was stored.
    bool saveFichier(const QString &nomFichier, const QString &data);
    /// The stored text, or nothing when the file is missing, refused, cut short or not UTF-8.
    std::optional<QString> loadFichier(const QString &nomFichier) const;
    /// The same two for text kept as UTF-8 (the XML documents), which spares converting it
    /// to and from a QString.
    bool saveOctets(const QString &nomFichier, const QByteArray &utf8);
    std::optional<QByteArray> loadOctets(const QString &nomFichier) const;
    void deleteFichier(const QString &nomFichier);

    /// Why the last failed save or read of this instance failed, in plain French to end a
    /// sentence ("espace disque insuffisant"); empty when nothing failed yet.
    QString raisonEchec() const { return m_raisonEchec; }
    /// Keeps an unreadable stored file aside under a name of its own (StorageFolder::keepAside)
    /// so that a fresh one can be written. True when the name is free now; false when the file
    /// could not be moved: the caller then writes nothing over it.
    bool mettreDeCote(const QString &nomFichier);

    /// Starts decoding a stored picture; raises "imagerchargerdufile" when it is ready.
    /// A picture that cannot be read raises nothing on the channel; this instance's owner hears
    /// of it through imageNonChargee, on a later turn of the event loop as well.
    void loadImage(const QString &nomFichier);
    QImage getImage() const { return m_image; }
    /// Encodes the picture as JPEG at the one default quality and stores it. Returns whether
    /// it was stored; the reason of a failure is kept for raisonEchec().
    bool saveImage(const QString &nomFichier, const QImage &pixels);

signals:
    /// The newest loadImage could not complete: the file is missing or is no picture.
    void imageNonChargee(const QString &nomFichier);

private:
    QImage m_image;
    quint64 m_loadSerial = 0;
    mutable QString m_raisonEchec;
};
