#include "kavel/GestionCamera/GestionCameraRoll.h"

#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/ContentLoader.h"
#include "platform/DebugTrace.h"
#include "platform/PhotoLibrary.h"
#include "platform/RegularFile.h"
#include "platform/UiServices.h"

#include <cerrno>

GestionCameraRoll::GestionCameraRoll(QObject *parent) : QObject(parent)
{
    if (!UiServices::photoLibrary().isSupported())
        MonSingleton::getInstance()->dispatcherEvenement.dispatch(
            EventNames::erreur, QStringLiteral("Camera roll n'est pas supprté."));
}

GestionCameraRoll::~GestionCameraRoll()
{
    lacherRequete();
    lacherDecodeur();
}

void GestionCameraRoll::chargerImage()
{
    PhotoLibrary &bibliotheque = UiServices::photoLibrary();
    if (!bibliotheque.isSupported())
        return;
    // A new request: only its outcome counts.
    lacherRequete();
    m_requete.push_back(
        connect(&bibliotheque, &PhotoLibrary::selected, this, &GestionCameraRoll::onImgSelect));
    m_requete.push_back(
        connect(&bibliotheque, &PhotoLibrary::cancelled, this, &GestionCameraRoll::onCancel));
    m_requete.push_back(
        connect(&bibliotheque, &PhotoLibrary::failed, this, &GestionCameraRoll::onError));
    bibliotheque.browseForImage();
}

void GestionCameraRoll::onImgSelect(const QString &cheminFichier)
{
    lacherRequete();
    lacherDecodeur();
    // Read here, bounded and only from a regular file: a pipe or a device chosen in the
    // picker would block the window or never end.
    QString raison;
    bool tropGrand = false;
    const std::optional<QByteArray> octets = RegularFile::read(
        cheminFichier, tailleMaxPhoto, RegularFile::Links::Follow, &raison, &tropGrand);
    const auto refuser = [this](const QString &pourquoi) {
        DebugTrace::write(QStringLiteral("photo refusée: ") + pourquoi);
        emit imageRefusee(QStringLiteral("Cette photo ne peut pas être ouverte : ") + pourquoi +
                          QLatin1Char('.'));
    };
    if (!octets) {
        refuser(raison == RegularFile::reasonFor(EISDIR)
                    ? QStringLiteral("ce n'est pas un fichier ordinaire")
                    : QStringLiteral("le fichier ne peut pas être lu"));
        return;
    }
    if (tropGrand) {
        refuser(QStringLiteral("le fichier est trop grand"));
        return;
    }
    if (octets->isEmpty()) {
        refuser(QStringLiteral("le fichier est vide"));
        return;
    }
    m_decodeur = new QObject(this);
    ContentLoader::decodeImageData(
        *octets, m_decodeur, [this](const QImage &image) { onImageLoaded(image); },
        [this, refuser](const QString &erreur) {
            onError(erreur);
            refuser(QStringLiteral("ce n'est pas une image lisible, ou elle est trop grande"));
        });
}

void GestionCameraRoll::onImageLoaded(const QImage &image)
{
    m_image = image;
    lacherDecodeur();
    MonSingleton::getInstance()->dispatcherEvenement.dispatch(EVENEMENT_IMAGE, QString());
}

void GestionCameraRoll::onCancel()
{
    lacherRequete();
}

void GestionCameraRoll::onError(const QString &)
{
    // A failed pick or decoding raises nothing: the notes stay as they were.
    lacherRequete();
    lacherDecodeur();
}

void GestionCameraRoll::lacherRequete()
{
    for (const QMetaObject::Connection &connexion : m_requete)
        disconnect(connexion);
    m_requete.clear();
}

void GestionCameraRoll::lacherDecodeur()
{
    // Called from inside the decoder's own callback: it goes once that call has returned.
    if (m_decodeur)
        m_decodeur->deleteLater();
    m_decodeur = nullptr;
}
