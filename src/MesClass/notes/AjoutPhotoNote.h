#pragma once

#include "MesClass/notes/FichierNotes.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class ExtendsClass;
class GestionCameraRoll;
class GestionCameraUI;
class ImageGesture;
class LoadSaveFichierUTF;

/// @brief Adding a photo to the notes: the camera or the library, the framing editor and the
/// framed photo stored under a free number, or the user told when the notes are full. The page
/// adds editeur() above its notes and puts the stored photo in its list.
class AjoutPhotoNote final : public QObject
{
    Q_OBJECT
public:
    AjoutPhotoNote(ExtendsClass *page, LoadSaveFichierUTF *fichier);

    ImageGesture *editeur() const { return m_editeurImage; }

    static QString texteSansCamera()
    {
        return QStringLiteral("Aucun appareil photo n'est disponible.");
    }
    static QString messageSansPlace();

    void prendrePhoto();
    void choisirDansBibliotheque();
    /// The picture a camera or library event brings, nothing for any other event.
    std::optional<QImage> imageArrivee(const QString &nom) const;
    /// Opens the picture in the framing editor.
    void cadrer(const QImage &picture);
    /// Stores the framed photo under the first free number from idImage on: the note naming
    /// it, or nothing when it does not fit or cannot be stored (the user is told and the photo
    /// stays in the editor).
    std::optional<FichierNotes::Note> enregistrer(const QString &racine, const QString &nomFichier,
                                                  QList<FichierNotes::Note> notes, int &idImage,
                                                  QImage &cadre);

private:
    ExtendsClass *m_page = nullptr;
    LoadSaveFichierUTF *m_fichier = nullptr;
    ImageGesture *m_editeurImage = nullptr;
    GestionCameraRoll *m_roll = nullptr;
    GestionCameraUI *m_camera = nullptr;
};
