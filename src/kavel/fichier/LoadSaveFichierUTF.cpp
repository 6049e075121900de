#include "kavel/fichier/LoadSaveFichierUTF.h"

#include "kavel/fichier/StoredText.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/ContentLoader.h"
#include "platform/CoreServices.h"
#include "platform/DebugTrace.h"
#include "platform/StorageFolder.h"

#include <QBuffer>
#include <QByteArrayView>

LoadSaveFichierUTF::LoadSaveFichierUTF(QObject *parent) : QObject(parent) {}

bool LoadSaveFichierUTF::existeFichier(const QString &nomFichier) const
{
    return CoreServices::storage().exists(nomFichier);
}

bool LoadSaveFichierUTF::saveFichier(const QString &nomFichier, const QString &data)
{
    return saveOctets(nomFichier, data.toUtf8());
}

bool LoadSaveFichierUTF::saveOctets(const QString &nomFichier, const QByteArray &utf8)
{
    const std::optional<QByteArray> bytes = StoredText::encodeUtf8(utf8);
    if (!bytes) {
        DebugTrace::write(QStringLiteral("erreur pour texte de plus de 65535 octets ") +
                          nomFichier);
        return false;
    }
    if (const auto error = CoreServices::storage().writeAtomically(nomFichier, *bytes)) {
        DebugTrace::write(QStringLiteral("erreur pour ") + *error + QLatin1Char(' ') + nomFichier);
        return false;
    }
    return true;
}

std::optional<QString> LoadSaveFichierUTF::loadFichier(const QString &nomFichier) const
{
    const std::optional<QByteArray> utf8 = loadOctets(nomFichier);
    if (!utf8)
        return std::nullopt;
    return QString::fromUtf8(*utf8);
}

std::optional<QByteArray> LoadSaveFichierUTF::loadOctets(const QString &nomFichier) const
{
    // Bytes past the longest stored text are never part of it: a damaged, oversized file costs
    // no more than a full one.
    const std::optional<QByteArray> bytes =
        CoreServices::storage().read(nomFichier, 2 + StoredText::maxBytes);
    if (!bytes) {
        if (CoreServices::storage().exists(nomFichier))
            DebugTrace::write(QStringLiteral("erreur pour lecture impossible ") + nomFichier);
        return std::nullopt;
    }
    const std::optional<QByteArray> utf8 = StoredText::payload(*bytes);
    if (!utf8) {
        DebugTrace::write(QStringLiteral("erreur pour fichier tronqué ") + nomFichier);
        return std::nullopt;
    }
    if (QByteArrayView(*utf8).isValidUtf8())
        return utf8;
    DebugTrace::write(QStringLiteral("erreur pour texte non UTF-8 ") + nomFichier);
    return QString::fromUtf8(*utf8).toUtf8();
}

void LoadSaveFichierUTF::deleteFichier(const QString &nomFichier)
{
    CoreServices::storage().remove(nomFichier);
}

void LoadSaveFichierUTF::loadImage(const QString &nomFichier)
{
    // Each call forgets the previous load: only the newest one may complete.
    const quint64 serial = ++m_loadSerial;
    auto echec = [this, serial, nomFichier](const QString &) {
        if (serial == m_loadSerial)
            emit imageNonChargee(nomFichier);
    };
    if (!CoreServices::storage().exists(nomFichier)) {
        QMetaObject::invokeMethod(
            this, [echec] { echec(QString()); }, Qt::QueuedConnection);
        return;
    }
    ContentLoader::decodeImageFile(
        CoreServices::storage().filePath(nomFichier), this,
        [this, serial](const QImage &image) {
            if (serial != m_loadSerial)
                return;
            m_image = image;
            MonSingleton::getInstance()->dispatcherEvenement.dispatch(IMAGE_CHARGER, QString());
        },
        echec);
}

void LoadSaveFichierUTF::saveImage(const QString &nomFichier, const QImage &pixels)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (pixels.isNull() || !pixels.save(&buffer, "JPG")) {
        DebugTrace::write(QStringLiteral("erreur"));
        return;
    }
    if (CoreServices::storage().writeAtomically(nomFichier, jpeg))
        DebugTrace::write(QStringLiteral("erreur"));
}
