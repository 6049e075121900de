#include "kavel/GestionCamera/GestionCameraUI.h"

#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/CameraApp.h"
#include "platform/UiServices.h"

namespace {
void erreur(const QString &message)
{
    MonSingleton::getInstance()->dispatcherEvenement.dispatch(EventNames::erreur, message);
}
} // namespace

GestionCameraUI::GestionCameraUI(QObject *parent) : QObject(parent), m_camera(&UiServices::camera())
{
    m_supportee = m_camera->isSupported();
    if (!m_supportee) {
        erreur(QStringLiteral("La camera n'est pas supportée."));
        return;
    }
    connect(m_camera, &CameraApp::captured, this, &GestionCameraUI::imageCaptured);
    connect(m_camera, &CameraApp::cancelled, this, &GestionCameraUI::captureCanceled);
    connect(m_camera, &CameraApp::failed, this, &GestionCameraUI::cameraError);
}

GestionCameraUI::~GestionCameraUI()
{
    delete m_decodeur.data();
}

void GestionCameraUI::chargerImage()
{
    if (m_supportee && m_camera)
        m_camera->launch();
}

void GestionCameraUI::imageCaptured(const QImage &photo)
{
    // Each capture has its own decoding; a shot still decoding is forgotten.
    if (m_decodeur)
        m_decodeur->deleteLater();
    m_decodeur = new QObject(this);
    // The shot comes from the capture screen's own event; it is made ready on a later turn of
    // the event loop, as a picked file is, and announced only then.
    QMetaObject::invokeMethod(
        m_decodeur,
        [this, photo] {
            if (photo.isNull()) {
                m_decodeur->deleteLater();
                m_decodeur = nullptr;
                cameraError(QStringLiteral("la photo est vide"));
                return;
            }
            asyncImageLoaded(photo);
        },
        Qt::QueuedConnection);
}

void GestionCameraUI::asyncImageLoaded(const QImage &image)
{
    m_image = image;
    if (m_decodeur)
        m_decodeur->deleteLater();
    m_decodeur = nullptr;
    MonSingleton::getInstance()->dispatcherEvenement.dispatch(EVENEMENT_IMAGE, QString());
}

void GestionCameraUI::captureCanceled()
{
    erreur(QStringLiteral("Prise de la photo annulée."));
}

void GestionCameraUI::cameraError(const QString &texte)
{
    erreur(QStringLiteral("Erreur : ") + texte);
}
