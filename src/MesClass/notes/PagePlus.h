#pragma once

#include "MesClass/notes/AjoutPhotoNote.h"
#include "MesClass/notes/FichierNotes.h"
#include "kavel/ExtendsClass/ExtendsClass.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class AjoutObjet;
class ChargeurPhotosNotes;
class DemandeConfirmation;
class EditeurNote;
class GestionStageText;
class ImageGesture;
class LoadSaveFichierUTF;
class ObjetAjout;
class ScrollView;
class StockageNotes;
namespace kavel {
class AireDeTexte;
}

/// @brief "Mes Notes", the notes page of a content page: the user's texts and framed photos one
/// below the other, added, edited and deleted through the add menu, stored in racine +
/// "plus.xml" and racine + "img" + number + ".jpg". The file is written again after every change
/// and deleted with the last note. Pushed by a content page's "+" button with its page name.
class PagePlus final : public ExtendsClass
{
    Q_OBJECT
public:
    explicit PagePlus(const QString &nomPage = QStringLiteral("phase1"));
    ~PagePlus() override;

    /// The content page's name and the notes file it names.
    QString racine;
    QString nomFichier;
    /// The notes in display order.
    QList<ObjetAjout *> tabObjet;
    /// The number the next new photo takes.
    int idImage = 0;
    /// The note in the text editor (-1 when none).
    int numeroObjet = -1;
    bool modificationPossible = false;
    bool unObjetAjouter = false;

    /// False when the page name cannot name a stored file: the page then stays empty.
    bool nomValide() const { return m_nomValide; }
    AjoutObjet *ajoutObjet() const { return m_menu; }
    GestionStageText *editeurTexte() const;
    ImageGesture *editeurImage() const { return m_ajoutPhoto->editeur(); }
    ScrollView *scrollView() const { return m_scroll; }
    /// How many stored photos went through loading (loaded or not).
    int photosChargees() const;
    /// The short message shown in the text editor when a text cannot be stored.
    kavel::AireDeTexte *messageTexte() const;

    /// The message shown when a validated text would make the notes too long to store.
    static QString messageTropLong();
    /// Shown while writing once the field took all a note can hold.
    static QString messageLimite();
    /// Shown when a framed photo cannot join notes that are full.
    static QString messagePhotoSansPlace();
    /// The message shown when the notes could not be stored, for the reason given.
    static QString messageEchec(const QString &raison);
    /// The message shown once when the notes file was damaged and started afresh.
    static QString messageMisDeCote();
    static QString texteSansCamera() { return AjoutPhotoNote::texteSansCamera(); }
    static QString texteAbandonNote()
    {
        return QStringLiteral("Abandonner ce texte ? Les modifications seront perdues.");
    }
    static QString texteSupprimerNote() { return QStringLiteral("Supprimer cette note ?"); }
    static QString texteSupprimerPhoto() { return QStringLiteral("Supprimer cette photo ?"); }

    DemandeConfirmation *confirmation() const { return m_confirmation; }

    /// Escape and the back keys close what is open first: the question, the text editor (a
    /// changed text asks before it is dropped), the photo editor; then the page leaves.
    void demanderRetour() override;

protected:
    void quitterPage() override;

private:
    void creerBtPlus();
    bool loadFichierXml();

    void dessinerElements();
    QList<FichierNotes::Note> notes() const;
    /// Writes the notes file, or deletes it when no note is left. False when the notes do not
    /// fit in one stored text (nothing is written then).
    bool sauvegardeElements();

    void gestionEvenement(const QString &nom, const QString &valeur);
    void boutonPlusCliquer();
    void afficherPoubelle(bool affiche);
    void afficherBordures(bool affiche);
    ObjetAjout *creerObjet(const QString &type, int index);
    void objetSelectionne(ObjetAjout *objet);
    void texteSelectionner(int index);
    void validerTexte(const QString &texte);
    void annulerTexte();
    /// "Annuler" or Escape in the text editor: a text that changed asks first.
    void demanderAnnulerTexte();
    void demanderSuppression(int index);
    void imageRecue(const QImage &picture);
    void validerImage();
    void annulerImage();
    void supprimerObjet(int index);

    bool m_nomValide = false;
    /// The text note just added, kept out of the list on screen until its text is validated.
    QPointer<ObjetAjout> m_noteNouvelle;
    DemandeConfirmation *m_confirmation = nullptr;

    LoadSaveFichierUTF *m_fichier = nullptr;
    ChargeurPhotosNotes *m_photos = nullptr;
    StockageNotes *m_stockage = nullptr;
    ScrollView *m_scroll = nullptr;
    AjoutObjet *m_menu = nullptr;
    std::unique_ptr<EditeurNote> m_edition;
    AjoutPhotoNote *m_ajoutPhoto = nullptr;
};
