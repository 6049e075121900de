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
        m_raisonEchec = QStringLiteral("texte trop long");
        DebugTrace::write(QStringLiteral("erreur pour texte de plus de 65535 octets ") +
                          nomFichier);
        return false;
    }
    if (const auto error = CoreServices::storage().writeAtomically(nomFichier, *bytes)) {
        m_raisonEchec = *error;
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
    QString raison;
    const std::optional<QByteArray> bytes =
        CoreServices::storage().read(nomFichier, StorageFolder::storedTextLimit, &raison);
    if (!bytes) {
        m_raisonEchec = raison;
        if (CoreServices::storage().exists(nomFichier))
            DebugTrace::write(QStringLiteral("erreur pour lecture impossible (") + raison +
                              QStringLiteral(") ") + nomFichier);
        return std::nullopt;
    }
    const std::optional<QByteArray> utf8 = StoredText::payload(*bytes);
    // An empty text followed by more bytes is a length lost, not an empty file: read as empty,
    // the document after it would be written over at the next save.
    const bool longueurPerdue = utf8 && utf8->isEmpty() && bytes->size() > 2;
    if (!utf8 || longueurPerdue) {
        m_raisonEchec = QStringLiteral("fichier tronqué");
        DebugTrace::write(QStringLiteral("erreur pour fichier tronqué ") + nomFichier);
        return std::nullopt;
    }
    if (QByteArrayView(*utf8).isValidUtf8())
        return utf8;
    // Read with replacement characters and saved again, the text would lose those bytes for
    // good: the file is unreadable, and its reader keeps it aside.
    m_raisonEchec = QStringLiteral("texte non UTF-8");
    DebugTrace::write(QStringLiteral("erreur pour texte non UTF-8 ") + nomFichier);
    return std::nullopt;
}

void LoadSaveFichierUTF::deleteFichier(const QString &nomFichier)
{
    CoreServices::storage().remove(nomFichier);
}

bool LoadSaveFichierUTF::mettreDeCote(const QString &nomFichier)
{
    StorageFolder &stockage = CoreServices::storage();
    if (!stockage.exists(nomFichier))
        return true;
    if (const std::optional<QString> nomDeCote = stockage.keepAside(nomFichier)) {
        DebugTrace::write(QStringLiteral("fichier illisible mis de côté: ") + nomFichier +
                          QStringLiteral(" -> ") + *nomDeCote);
        return true;
    }
    DebugTrace::write(QStringLiteral("fichier illisible laissé en place: ") + nomFichier);
    return false;
}

void LoadSaveFichierUTF::loadImage(const QString &nomFichier)
{
    // Each call forgets the previous load: only the newest one may complete.
    const quint64 serial = ++m_loadSerial;
    auto echec = [this, serial, nomFichier](const QString &) {
        if (serial == m_loadSerial)
            emit imageNonChargee(nomFichier);
    };
    // Read here, bounded and from a regular file only; decoded on a later turn.
    QString raison;
    const std::optional<QByteArray> octets =
        CoreServices::storage().read(nomFichier, StorageFolder::pictureLimit + 1, &raison);
    if (!octets || octets->size() > StorageFolder::pictureLimit) {
        if (octets)
            DebugTrace::write(QStringLiteral("photo trop grande: ") + nomFichier);
        QMetaObject::invokeMethod(
            this, [echec] { echec(QString()); }, Qt::QueuedConnection);
        return;
    }
    ContentLoader::decodeImageData(
        *octets, this,
        [this, serial](const QImage &image) {
            if (serial != m_loadSerial)
                return;
            m_image = image;
            MonSingleton::getInstance()->dispatcherEvenement.dispatch(IMAGE_CHARGER, QString());
        },
        echec);
}

bool LoadSaveFichierUTF::saveImage(const QString &nomFichier, const QImage &pixels)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (pixels.isNull() || !pixels.save(&buffer, "JPG")) {
        m_raisonEchec = QStringLiteral("la photo n'a pas pu être encodée");
        DebugTrace::write(QStringLiteral("erreur"));
        return false;
    }
    if (jpeg.size() > StorageFolder::pictureLimit) {
        m_raisonEchec = StorageFolder::tooLargeReason();
        DebugTrace::write(QStringLiteral("erreur"));
        return false;
    }
    if (const auto error = CoreServices::storage().writeAtomically(nomFichier, jpeg)) {
        m_raisonEchec = *error;
        DebugTrace::write(QStringLiteral("erreur"));
        return false;
    }
    return true;
}
