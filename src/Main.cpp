#include "Main.h"

#include "MesClass/bilan/ListeBilans.h"
#include "MesClass/bilan/RepriseFeuilles.h"
#include "MesClass/ecrit/AvisMiseDeCote.h"
#include "MesClass/ecrit/DocumentStocke.h"
#include "MesClass/guide/PageIndex.h"
#include "MesClass/notes/PhotosOrphelines.h"
#include "kavel/ExtendsClass/ExtendsClass.h"
#include "MesClass/reglages/ReglagesApp.h"
#include "MesClass/reglages/TailleTexte.h"
#include "MesClass/reglages/TransfertDonnees.h"
#include "kavel/sauvegarde/RestesSauvegarde.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/BoiteMessage.h"
#include "platform/Clock.h"
#include "platform/CoreServices.h"
#include "platform/StorageFolder.h"

Main::Main(Stage *stage, const ScreenMetrics &metrics) : ExtendsPermis(stage, metrics)
{
    urlAppStore = ReglagesApp::adresseExterieure;
    singleton->couleurBouton = 0xE02F35;
    singleton->couleurBarre = 0x006BB3;
    // An import or an export the app was stopped in the middle of left its work beside the
    // folder: finished or removed before anything reads the folder.
    RestesSauvegarde::nettoyer(CoreServices::storage().path(),
                               CoreServices::clock().localDateTime());
    // What a save stopped halfway left: a sheet its list never named, a photo of a note never
    // stored.
    RepriseFeuilles::reprendre(CoreServices::storage(), ListeBilans::prefixeModele);
    PhotosOrphelines::nettoyer(CoreServices::storage(), CoreServices::clock().localDateTime());
    // Before the first page: it is laid out in the text size the user chose.
    m_tailleTexte = new TailleTexte(this);
    // A key of its own: the shell listens on the channel too.
    singleton->dispatcherEvenement.add(
        this,
        [this](const QString &nom, const QString &valeur) {
            if (nom == EventNames::donneesRemplacees)
                donneesRemplacees(valeur);
            else if (nom == EventNames::fichierMisDeCote || nom == EventNames::messagePageMontree)
                direMiseDeCote(valeur);
        },
        cleDonneesRemplacees);
    singleton->dispatchChangerPage.dispatch(new PageIndex(nomIndex));
}

Main::~Main()
{
    // A backup still being written or read ends first, and is told while this shell stands.
    TransfertDonnees::attendre();
    singleton->dispatcherEvenement.remove(this, cleDonneesRemplacees);
}

void Main::donneesRemplacees(const QString &message)
{
    // Every page and setting that holds something read from the folder is dropped or read
    // again, so that nothing of the data replaced is written over the new.
    m_tailleTexte->relire();
    AvisMiseDeCote::oublier();
    DocumentStocke::oublierBlocages();
    retourAccueil();
    if (!message.isEmpty())
        BoiteMessage::afficher(pageCourante(), message);
}

void Main::direMiseDeCote(const QString &message)
{
    ExtendsClass *page = pageCourante();
    if (!page)
        return;
    // A message already open is not covered: this one waits behind it, shown once it closes.
    if (BoiteMessage *ouverte = BoiteMessage::ouverteSur(page)) {
        connect(
            ouverte, &QObject::destroyed, this, [this, message] { direMiseDeCote(message); },
            Qt::QueuedConnection);
        return;
    }
    BoiteMessage::afficher(page, message);
}
