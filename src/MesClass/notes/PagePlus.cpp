#include "MesClass/notes/PagePlus.h"

#include "MesClass/notes/ChargeurPhotosNotes.h"
#include "MesClass/notes/EditeurNote.h"
#include "MesClass/notes/ObjetAjout.h"
#include "kavel/ExtendsClass/NomPage.h"
#include "kavel/GestionCamera/GestionCameraRoll.h"
#include "kavel/GestionCamera/GestionCameraUI.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/boutonClass.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "kavel/images/ImageGesture.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/AjoutObjet.h"
#include "kavel/texte/BoiteMessage.h"
#include "kavel/texte/DemandeConfirmation.h"
#include "kavel/texte/GestionStageText.h"
#include "platform/BuiltInImages.h"
#include "platform/CoreServices.h"
#include "platform/DebugTrace.h"
#include "platform/StorageFolder.h"
#include "scroll/ScrollView.h"

#include <algorithm>

PagePlus::PagePlus(const QString &nomPage)
    : racine(nomPage), nomFichier(FichierNotes::nomFichier(nomPage))
{
    titre->setTitre(QStringLiteral("Mes Notes"));
    m_nomValide = NomPage::estValide(racine) && StorageFolder::isBareName(nomFichier);

    m_fichier = new LoadSaveFichierUTF(this);
    m_confirmation = new DemandeConfirmation(this);
    m_photos = new ChargeurPhotosNotes(m_fichier, largeurEcran, this);
    connect(m_photos, &ChargeurPhotosNotes::photoLue, this,
            [this](int position, const QImage &image) {
                if (position >= 0 && position < tabObjet.size())
                    tabObjet.at(position)->setImage(image);
            });
    connect(m_photos, &ChargeurPhotosNotes::toutesChargees, this, [this] { dessinerElements(); });

    const int hauteurBarre = hauteurTitre();
    m_scroll = creerScrollView(hauteurBarre, singleton->hauteurVue);

    creerBtPlus();

    // Above the notes, in this order: the add menu, the text editor, the image editor.
    m_menu = new AjoutObjet;
    addChild(m_menu);
    m_edition = std::make_unique<EditeurNote>();
    addChild(m_edition->editeur());
    m_editeurImage = new ImageGesture;
    m_editeurImage->setVisible(false);
    addChild(m_editeurImage);

    m_roll = new GestionCameraRoll(this);
    connect(m_roll, &GestionCameraRoll::imageRefusee, this,
            [this](const QString &message) { afficherMessage(message); });
    m_camera = new GestionCameraUI(this);

    if (!m_nomValide) {
        // A name that could lead outside the page's own files opens nothing and stores nothing.
        DebugTrace::write(QStringLiteral("Nom de page refusé pour les notes: ") + racine);
        m_menu->setVisible(false);
        bouton->setVisible(false);
        return;
    }

    if (m_fichier->existeFichier(nomFichier)) {
        m_menu->setVisible(false);
        if (!loadFichierXml())
            m_menu->setVisible(true);
    } else {
        m_menu->setVisible(true);
    }
    singleton->dispatcherEvenement.add(
        this, [this](const QString &nom, const QString &valeur) { gestionEvenement(nom, valeur); });
}

PagePlus::~PagePlus()
{
    // The note being written is in no container yet.
    if (m_noteNouvelle && !m_noteNouvelle->parentItem())
        delete m_noteNouvelle.data();
}

int PagePlus::photosChargees() const
{
    return m_photos->rang();
}

GestionStageText *PagePlus::editeurTexte() const
{
    return m_edition->editeur();
}

kavel::AireDeTexte *PagePlus::messageTexte() const
{
    return m_edition->message();
}

QString PagePlus::messagePhotoSansPlace()
{
    return QStringLiteral("La photo n'a pas pu être ajoutée : les notes de cette page sont "
                          "pleines. Supprimez une autre note pour lui faire de la place, ou "
                          "touchez « Annuler ».");
}

QString PagePlus::messageLimite()
{
    return QStringLiteral("Une note ne peut pas être plus longue : la suite n'a pas été prise.");
}

QString PagePlus::messageTropLong()
{
    return QStringLiteral("Texte trop long : les notes de cette page ne peuvent plus le "
                          "contenir. Raccourcissez-le ou supprimez une autre note.");
}

void PagePlus::creerBtPlus()
{
    const int cote = qMax(1, hauteurTitre() - 16);
    const QImage face = BuiltInImages::get(QStringLiteral("information.png"))
                            .scaled(cote, cote, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    bouton = new boutonClass(QStringLiteral("+"), 1, face, 0xFFFFFF, int(35 * rapportX));
    bouton->setPos(largeurEcran - bouton->width() - 8, 8);
    addChild(bouton);
    connect(bouton, &Container::clicked, this,
            [this](const PointerEvent &) { boutonPlusCliquer(); });
    ajouterBoutonRetour();
}

bool PagePlus::loadFichierXml()
{
    const std::optional<QString> texte = m_fichier->loadFichier(nomFichier);
    const std::optional<QList<FichierNotes::Note>> lues =
        texte ? FichierNotes::lire(*texte) : std::nullopt;
    if (!lues) {
        mettreDeCote();
        return false;
    }
    int i = 0;
    for (const FichierNotes::Note &note : *lues) {
        if (!note.image) {
            ObjetAjout *objet = creerObjet(ObjetAjout::TEXTE, i);
            objet->setText(note.contenu);
            tabObjet.append(objet);
        } else {
            ObjetAjout *objet = creerObjet(ObjetAjout::IMAGE, i);
            objet->contenu = note.contenu;
            objet->id = note.id;
            // The highest number so far: a new photo never takes the file of another one.
            idImage = std::max(idImage, note.id);
            tabObjet.append(objet);
            m_photos->ajouter(note.contenu, i);
        }
        ++i;
    }
    ++idImage;
    if (!m_photos->estVide())
        m_photos->chargerSuivante();
    dessinerElements();
    return true;
}

void PagePlus::mettreDeCote()
{
    // The user's texts are never lost to the next save: the unreadable file moves aside whole.
    if (m_fichier->mettreDeCote(nomFichier)) {
        afficherMessage(messageMisDeCote());
        return;
    }
    m_stockageBloque = true;
    DebugTrace::write(QStringLiteral("notes illisibles laissées en place, rien ne sera écrit: ") +
                      nomFichier);
}

void PagePlus::dessinerElements()
{
    if (!conteneur)
        return;
    for (QGraphicsItem *enfant : conteneur->childItems())
        conteneur->removeChild(enfant);
    conteneur->graphics().clear();
    qreal hauteur = 0;
    for (ObjetAjout *objet : std::as_const(tabObjet)) {
        if (objet == m_noteNouvelle)
            continue;
        conteneur->addChild(objet);
        objet->setPos((largeurEcran - objet->largeurObjet()) / 2, hauteur);
        hauteur += objet->hauteurObjet();
    }
    const SizeInt taille(largeurEcran, int(hauteur));
    const int vue = singleton->hauteurVue;
    m_scroll->setContentSize(taille);
    if (unObjetAjouter) {
        // The new note, at the end, shows at the bottom of the view.
        if (taille.height > vue)
            m_scroll->setContentOffsetWithAdjustment(SizeInt(0, vue - taille.height), false);
        unObjetAjouter = false;
    } else {
        // After a deletion the view never stays past the end of shorter notes.
        SizeInt offset = m_scroll->contentOffset();
        if (m_scroll->adjustContentOffsetY(offset))
            m_scroll->setContentOffsetWithAdjustment(offset, false);
    }
    // A drag anywhere on the notes scrolls them.
    conteneur->graphics().fillRect(QRectF(0, 0, largeurEcran, taille.height), 0xFFFFFF, 0);
}

QList<FichierNotes::Note> PagePlus::notes() const
{
    QList<FichierNotes::Note> liste;
    for (const ObjetAjout *objet : tabObjet) {
        if (objet->type == ObjetAjout::IMAGE)
            liste.append({true, objet->contenu, objet->id});
        else
            liste.append({false, objet->getText(), 0});
    }
    return liste;
}

bool PagePlus::sauvegardeElements()
{
    if (!m_nomValide)
        return false;
    if (m_stockageBloque) {
        afficherMessage(messageEchec(QStringLiteral("le fichier des notes est illisible")));
        return false;
    }
    if (tabObjet.isEmpty()) {
        if (m_fichier->existeFichier(nomFichier))
            m_fichier->deleteFichier(nomFichier);
        return true;
    }
    const QString document = FichierNotes::ecrire(notes());
    if (!FichierNotes::tient(document)) {
        DebugTrace::write(QStringLiteral("erreur pour notes de plus de 65535 octets ") +
                          nomFichier);
        afficherMessage(messageEchec(QStringLiteral("les notes de cette page sont pleines")));
        return false;
    }
    if (!m_fichier->saveFichier(nomFichier, document)) {
        // The notes stay on screen as they are: the next change saves them all again.
        afficherMessage(messageEchec(m_fichier->raisonEchec()));
        return false;
    }
    return true;
}

QString PagePlus::messageEchec(const QString &raison)
{
    return QStringLiteral("La note n'a pas pu être enregistrée : ") + raison + QLatin1Char('.');
}

QString PagePlus::messageMisDeCote()
{
    return QStringLiteral("Le fichier des notes était abîmé ; il a été mis de côté et "
                          "recommencé.");
}

void PagePlus::gestionEvenement(const QString &nom, const QString &valeur)
{
    if (estQuittee())
        return;
    const bool menu = nom == EventNames::ajoutAnnuler || nom == EventNames::ajoutDunTexte ||
                      nom == EventNames::ajoutUnePhoto || nom == EventNames::ajoutUnBiblio ||
                      nom == EventNames::ajoutModifier || nom == EventNames::ajoutSupprimer;
    if (menu)
        m_menu->setVisible(false);

    if (nom == EventNames::ajoutDunTexte) {
        ObjetAjout *objet = creerObjet(ObjetAjout::TEXTE, int(tabObjet.size()));
        tabObjet.append(objet);
        m_noteNouvelle = objet;
        unObjetAjouter = true;
        texteSelectionner(objet->numeroObjet);
    } else if (nom == EventNames::ajoutUnePhoto) {
        if (m_camera->disponible())
            m_camera->chargerImage();
        else
            BoiteMessage::afficher(this, texteSansCamera());
    } else if (nom == EventNames::ajoutUnBiblio) {
        m_roll->chargerImage();
    } else if (nom == EventNames::ajoutModifier) {
        modificationPossible = true;
        afficherBordures(true);
    } else if (nom == EventNames::ajoutSupprimer) {
        afficherPoubelle(true);
    } else if (nom == ObjetAjout::SUPRIMER_ELEMENT) {
        bool ok = false;
        const int index = valeur.toInt(&ok);
        if (ok)
            demanderSuppression(index);
    } else if (nom == EventNames::changerReponse) {
        validerTexte(valeur);
    } else if (nom == EventNames::longueurMaxAtteinte) {
        if (m_edition->editeur()->isVisible())
            m_edition->signalerLimite(EventNames::toInt(valeur));
    } else if (nom == EventNames::validerGestionStageText) {
        // Heard after the shell has hidden the field it validated.
        m_edition->revenirAuTexteRefuse();
    } else if (nom == GestionStageText::ANNULER_STAGE_TEXT) {
        demanderAnnulerTexte();
    } else if (nom == EventNames::texteStageText) {
        m_edition->brouillonRecu(valeur);
    } else if (nom == GestionCameraRoll::EVENEMENT_IMAGE) {
        imageRecue(m_roll->imageCharger());
    } else if (nom == GestionCameraUI::EVENEMENT_IMAGE) {
        imageRecue(m_camera->imageCharger());
    } else if (nom == ImageGesture::IMAGE_TRAITER) {
        validerImage();
    } else if (nom == ImageGesture::ANNULER_IMAGE_TRAITER) {
        annulerImage();
    } else if (nom == LoadSaveFichierUTF::IMAGE_CHARGER) {
        m_photos->imageChargee();
    }
}

void PagePlus::boutonPlusCliquer()
{
    addChild(m_menu);
    m_menu->setVisible(true);
    afficherPoubelle(false);
}

void PagePlus::afficherPoubelle(bool affiche)
{
    for (ObjetAjout *objet : std::as_const(tabObjet))
        objet->modifier(affiche);
}

void PagePlus::afficherBordures(bool affiche)
{
    for (ObjetAjout *objet : std::as_const(tabObjet))
        objet->setBorder(affiche);
}

ObjetAjout *PagePlus::creerObjet(const QString &type, int index)
{
    auto *objet = new ObjetAjout(type, index);
    connect(objet, &ObjetAjout::selectionne, this, &PagePlus::objetSelectionne);
    return objet;
}

void PagePlus::objetSelectionne(ObjetAjout *objet)
{
    if (objet->type != ObjetAjout::TEXTE || !modificationPossible || !singleton->cliquePossible ||
        numeroObjet >= 0)
        return;
    texteSelectionner(objet->numeroObjet);
}

void PagePlus::texteSelectionner(int index)
{
    if (index < 0 || index >= tabObjet.size())
        return;
    numeroObjet = index;
    m_edition->ouvrir(tabObjet.at(index)->getText());
}

void PagePlus::demanderAnnulerTexte()
{
    if (numeroObjet < 0 || m_confirmation->estOuverte())
        return;
    const QString brouillon = m_edition->lireBrouillon();
    if (m_edition->inchange(brouillon)) {
        annulerTexte();
        return;
    }
    // The native field floats above the page: it steps aside while the question shows.
    singleton->dispatcherEvenement.dispatch(EventNames::stageTextVisible, QString());
    m_confirmation->demander(
        texteAbandonNote(), [this] { annulerTexte(); },
        [this, brouillon] {
            if (numeroObjet >= 0)
                m_edition->remettre(brouillon);
        });
}

void PagePlus::demanderSuppression(int index)
{
    if (index < 0 || index >= tabObjet.size() || numeroObjet >= 0)
        return;
    const bool photo = tabObjet.at(index)->type == ObjetAjout::IMAGE;
    QPointer<ObjetAjout> objet = tabObjet.at(index);
    m_confirmation->demander(photo ? texteSupprimerPhoto() : texteSupprimerNote(), [this, objet] {
        // The notes may have moved while the question showed: the note itself is deleted.
        if (objet)
            supprimerObjet(int(tabObjet.indexOf(objet.data())));
    });
}

void PagePlus::demanderRetour()
{
    if (estQuittee())
        return;
    if (m_confirmation->estOuverte()) {
        m_confirmation->repondreNon();
        return;
    }
    if (numeroObjet >= 0) {
        demanderAnnulerTexte();
        return;
    }
    if (m_editeurImage->isVisible()) {
        annulerImage();
        return;
    }
    cliqueBoutonRetour();
}

void PagePlus::validerTexte(const QString &texte)
{
    if (numeroObjet < 0 || numeroObjet >= tabObjet.size())
        return;
    const QString propre = FichierNotes::texteStockable(texte);
    QList<FichierNotes::Note> avecTexte = notes();
    avecTexte[numeroObjet].contenu = propre;
    if (!FichierNotes::tient(FichierNotes::ecrire(avecTexte))) {
        // Refused in the editor: what was stored before stays, the text stays to be shortened.
        m_edition->refuser(texte);
        return;
    }
    m_edition->fermer();
    ObjetAjout *objet = tabObjet.at(numeroObjet);
    objet->setText(propre);
    m_noteNouvelle = nullptr;
    numeroObjet = -1;
    afficherBordures(false);
    modificationPossible = false;
    dessinerElements();
    sauvegardeElements();
}

void PagePlus::annulerTexte()
{
    if (numeroObjet < 0)
        return;
    m_edition->annuler();
    // A note added for this text goes with the cancelled text: it never shows up empty later.
    if (m_noteNouvelle) {
        tabObjet.removeOne(m_noteNouvelle.data());
        delete m_noteNouvelle.data();
        m_noteNouvelle = nullptr;
        unObjetAjouter = false;
    }
    numeroObjet = -1;
    afficherBordures(false);
    modificationPossible = false;
    singleton->dispatcherEvenement.dispatch(EventNames::stageTextVisible, QString());
}

void PagePlus::imageRecue(const QImage &picture)
{
    // The native field floats above everything: no photo opens over the text editor.
    if (numeroObjet >= 0 || picture.isNull())
        return;
    m_editeurImage->setVisible(true);
    m_editeurImage->chargerImage(picture);
}

void PagePlus::validerImage()
{
    if (!m_editeurImage->isVisible())
        return;
    // A leftover photo file of an earlier note is never overwritten.
    while (m_fichier->existeFichier(FichierNotes::nomImage(racine, idImage)))
        ++idImage;
    const QImage cadre = m_editeurImage->getImage();
    ObjetAjout *objet = creerObjet(ObjetAjout::IMAGE, int(tabObjet.size()));
    objet->id = idImage;
    objet->contenu = FichierNotes::nomImage(racine, idImage);
    QList<FichierNotes::Note> avecImage = notes();
    avecImage.append({true, objet->contenu, objet->id});
    if (!FichierNotes::tient(FichierNotes::ecrire(avecImage))) {
        delete objet;
        DebugTrace::write(QStringLiteral("erreur pour notes de plus de 65535 octets ") +
                          nomFichier);
        // The framed photo stays in the editor: room can be made by deleting another note.
        afficherMessage(messagePhotoSansPlace());
        return;
    }
    // The picture first: a note never names a photo that is not stored.
    if (!m_fichier->saveImage(objet->contenu, cadre)) {
        delete objet;
        // The framed photo stays in the editor, to be validated again.
        afficherMessage(QStringLiteral("La photo n'a pas pu être enregistrée : ") +
                        m_fichier->raisonEchec() + QLatin1Char('.'));
        return;
    }
    ++idImage;
    objet->setImage(cadre);
    tabObjet.append(objet);
    unObjetAjouter = true;
    dessinerElements();
    sauvegardeElements();
    m_editeurImage->setVisible(false);
}

void PagePlus::annulerImage()
{
    m_editeurImage->setVisible(false);
    modificationPossible = false;
}

void PagePlus::supprimerObjet(int index)
{
    if (index < 0 || index >= tabObjet.size() || numeroObjet >= 0)
        return;
    ObjetAjout *objet = tabObjet.takeAt(index);
    // The photos still to load keep pointing at their own notes.
    m_photos->noteSupprimee(index);
    if (conteneur)
        conteneur->removeChild(objet);
    // The tap on its bin icon is still being delivered.
    objet->setVisible(false);
    objet->deleteLater();
    for (int i = 0; i < tabObjet.size(); ++i)
        tabObjet.at(i)->numeroObjet = i;
    dessinerElements();
    // Its photo goes only once no stored note names it any more.
    if (sauvegardeElements() && objet->type == ObjetAjout::IMAGE &&
        FichierNotes::estNomImage(racine, objet->contenu))
        m_fichier->deleteFichier(objet->contenu);
}

void PagePlus::quitterPage()
{
    m_confirmation->fermer();
    if (bouton)
        QObject::disconnect(bouton, nullptr, this, nullptr);
    // Leaving with the text editor open (the back key) hides the native field too.
    if (numeroObjet >= 0)
        singleton->dispatcherEvenement.dispatch(EventNames::stageTextVisible, QString());
    numeroObjet = -1;
    m_photos->arreter();
    m_editeurImage->setVisible(false);
    if (m_noteNouvelle && !m_noteNouvelle->parentItem())
        delete m_noteNouvelle.data();
    tabObjet.clear();
    if (m_scroll) {
        m_scroll->deleteChildren();
        libererScrollView(m_scroll);
        m_scroll = nullptr;
    }
}
