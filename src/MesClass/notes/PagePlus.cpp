#include "MesClass/notes/PagePlus.h"

#include "MesClass/notes/ChargeurPhotosNotes.h"
#include "MesClass/notes/EditeurNote.h"
#include "MesClass/notes/ObjetAjout.h"
#include "MesClass/notes/StockageNotes.h"
#include "kavel/ExtendsClass/NomPage.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/boutonClass.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "kavel/images/ImageGesture.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/AjoutObjet.h"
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
    m_stockage = new StockageNotes(m_fichier, nomFichier, this);
    connect(m_stockage, &StockageNotes::message, this,
            [this](const QString &texte) { afficherMessage(texte); });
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
    m_ajoutPhoto = new AjoutPhotoNote(this, m_fichier);
    addChild(m_ajoutPhoto->editeur());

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
    return AjoutPhotoNote::messageSansPlace();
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
    const std::optional<QList<FichierNotes::Note>> lues = m_stockage->lire();
    if (!lues)
        return false;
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
    return m_stockage->enregistrer(notes());
}

QString PagePlus::messageEchec(const QString &raison)
{
    return StockageNotes::messageEchec(raison);
}

QString PagePlus::messageMisDeCote()
{
    return StockageNotes::messageMisDeCote();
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
        m_ajoutPhoto->prendrePhoto();
    } else if (nom == EventNames::ajoutUnBiblio) {
        m_ajoutPhoto->choisirDansBibliotheque();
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
    } else if (const std::optional<QImage> image = m_ajoutPhoto->imageArrivee(nom)) {
        imageRecue(*image);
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
    // A text beside its bin may take more lines: the notes are stacked again.
    dessinerElements();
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
    if (m_ajoutPhoto->editeur()->isVisible()) {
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
    m_ajoutPhoto->cadrer(picture);
}

void PagePlus::validerImage()
{
    if (!m_ajoutPhoto->editeur()->isVisible())
        return;
    QImage cadre;
    const std::optional<FichierNotes::Note> note =
        m_ajoutPhoto->enregistrer(racine, nomFichier, notes(), idImage, cadre);
    if (!note)
        return;
    ObjetAjout *objet = creerObjet(ObjetAjout::IMAGE, int(tabObjet.size()));
    objet->id = note->id;
    objet->contenu = note->contenu;
    ++idImage;
    objet->setImage(cadre);
    tabObjet.append(objet);
    unObjetAjouter = true;
    dessinerElements();
    sauvegardeElements();
    m_ajoutPhoto->editeur()->setVisible(false);
}

void PagePlus::annulerImage()
{
    m_ajoutPhoto->editeur()->setVisible(false);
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
    m_ajoutPhoto->editeur()->setVisible(false);
    if (m_noteNouvelle && !m_noteNouvelle->parentItem())
        delete m_noteNouvelle.data();
    tabObjet.clear();
    if (m_scroll) {
        m_scroll->deleteChildren();
        libererScrollView(m_scroll);
        m_scroll = nullptr;
    }
}
