#include "MesClass/notes/AjoutPhotoNote.h"

#include "kavel/ExtendsClass/ExtendsClass.h"
#include "kavel/GestionCamera/GestionCameraRoll.h"
#include "kavel/GestionCamera/GestionCameraUI.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "kavel/images/ImageGesture.h"
#include "kavel/texte/BoiteMessage.h"
#include "platform/DebugTrace.h"

AjoutPhotoNote::AjoutPhotoNote(ExtendsClass *page, LoadSaveFichierUTF *fichier)
    : QObject(page), m_page(page), m_fichier(fichier)
{
    m_editeurImage = new ImageGesture;
    m_editeurImage->setVisible(false);
    m_roll = new GestionCameraRoll(page);
    connect(m_roll, &GestionCameraRoll::imageRefusee, page,
            [page](const QString &message) { page->afficherMessage(message); });
    m_camera = new GestionCameraUI(page);
}

QString AjoutPhotoNote::messageSansPlace()
{
    return QStringLiteral("La photo n'a pas pu être ajoutée : les notes de cette page sont "
                          "pleines. Supprimez une autre note pour lui faire de la place, ou "
                          "touchez « Annuler ».");
}

void AjoutPhotoNote::prendrePhoto()
{
    if (m_camera->disponible())
        m_camera->chargerImage();
    else
        BoiteMessage::afficher(m_page, texteSansCamera());
}

void AjoutPhotoNote::choisirDansBibliotheque()
{
    m_roll->chargerImage();
}

std::optional<QImage> AjoutPhotoNote::imageArrivee(const QString &nom) const
{
    if (nom == GestionCameraRoll::EVENEMENT_IMAGE)
        return m_roll->imageCharger();
    if (nom == GestionCameraUI::EVENEMENT_IMAGE)
        return m_camera->imageCharger();
    return std::nullopt;
}

void AjoutPhotoNote::cadrer(const QImage &picture)
{
    m_editeurImage->setVisible(true);
    m_editeurImage->chargerImage(picture);
}

std::optional<FichierNotes::Note> AjoutPhotoNote::enregistrer(const QString &racine,
                                                              const QString &nomFichier,
                                                              QList<FichierNotes::Note> notes,
                                                              int &idImage, QImage &cadre)
{
    // A leftover photo file of an earlier note is never overwritten.
    while (m_fichier->existeFichier(FichierNotes::nomImage(racine, idImage)))
        ++idImage;
    cadre = m_editeurImage->getImage();
    const FichierNotes::Note note{true, FichierNotes::nomImage(racine, idImage), idImage};
    notes.append(note);
    if (!FichierNotes::tient(FichierNotes::ecrire(notes))) {
        DebugTrace::write(QStringLiteral("erreur pour notes de plus de 65535 octets ") +
                          nomFichier);
        // The framed photo stays in the editor: room can be made by deleting another note.
        m_page->afficherMessage(messageSansPlace());
        return std::nullopt;
    }
    // The picture first: a note never names a photo that is not stored.
    if (!m_fichier->saveImage(note.contenu, cadre)) {
        // The framed photo stays in the editor, to be validated again.
        m_page->afficherMessage(QStringLiteral("La photo n'a pas pu être enregistrée : ") +
                                m_fichier->raisonEchec() + QLatin1Char('.'));
        return std::nullopt;
    }
    return note;
}
