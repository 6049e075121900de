#include "MesClass/bilan/PageSauvBilan.h"

#include "MesClass/bilan/ListeDepuisFeuilles.h"
#include "platform/CoreServices.h"

#include <pugixml.hpp>

#include "MesClass/bilan/ItemSauvegarde.h"
#include "MesClass/bilan/ListeBilans.h"
#include "MesClass/bilan/PageBilan.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "kavel/fichier/XmlTexte.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/DebugTrace.h"
#include "scroll/ScrollView.h"
#include "scroll/SizeInt.h"

using namespace Qt::StringLiterals;

namespace {
// The prefix of the shipped template, which names the list and every saved sheet.
const QString prefixe = u"perc"_s;
} // namespace

PageSauvBilan::PageSauvBilan(const QString &nomFichier)
{
    Q_UNUSED(nomFichier);
    m_fichier = new LoadSaveFichierUTF(this);
    titre->setTitre(u"Sauvegardes"_s);
    const int hauteurBarre = hauteurTitre();
    singleton->hauteurVue = hauteurEcran - hauteurBarre;

    scrollView = creerScrollView(hauteurBarre, singleton->hauteurVue);
    ajouterBoutonRetour();

    singleton->dispatcherEvenement.add(this,
                                       [this](const QString &evenement, const QString &valeur) {
                                           gestionEvenement(evenement, valeur);
                                       });
    construireListe();
}

PageSauvBilan::~PageSauvBilan() = default;

void PageSauvBilan::construireListe()
{
    if (!conteneur || !scrollView)
        return;
    for (ItemSauvegarde *item : std::as_const(tabItem))
        delete item;
    tabItem.clear();
    conteneur->graphics().clear();

    if (m_fichier->existeFichier(nomListe)) {
        const std::optional<QString> texte = m_fichier->loadFichier(nomListe);
        pugi::xml_document document;
        if (!texte || !XmlTexte::lireData(document, texte->toUtf8())) {
            DebugTrace::write(u"liste des bilans illisible : "_s + nomListe);
            // Kept aside, and made again from the sheets still stored.
            if (m_fichier->mettreDeCote(nomListe)) {
                const ListeBilans refaite =
                    ListeDepuisFeuilles::reconstruire(CoreServices::storage(), prefixe);
                if (!refaite.entrees().isEmpty())
                    m_fichier->saveFichier(nomListe, refaite.texte());
                afficherMessage(PageBilan::messageListeMiseDeCote());
                construireListe();
                return;
            }
        } else {
            const QList<EntreeBilan> entrees = ListeBilans::lire(*texte).entrees();
            int y = 0;
            for (auto it = entrees.crbegin(); it != entrees.crend(); ++it) {
                QStringList lignes = ListeBilans::resume(*it);
                for (QString &ligne : lignes)
                    ligne = ligne.toHtmlEscaped();
                auto *item = new ItemSauvegarde(lignes.join(u"<br/>"_s), it->id);
                item->setPosition(0, y);
                conteneur->addChild(item);
                tabItem.append(item);
                connect(item, &Container::clicked, this, [this, item] { ouvrirBilan(item); });
                y += int(item->hauteur() + 20);
            }
        }
    }

    const int hauteur = int(conteneur->height());
    scrollView->setContentSize(SizeInt(largeurEcran, hauteur));
    // Lets a drag that starts between the rows scroll the list.
    conteneur->graphics().fillRect(QRectF(0, 0, largeurEcran, hauteur), 0xFFFFFF, 0.0);
}

void PageSauvBilan::gestionEvenement(const QString &evenement, const QString &valeur)
{
    Q_UNUSED(valeur);
    if (evenement == EventNames::rechargeSauvegardeBilan)
        construireListe();
}

void PageSauvBilan::ouvrirBilan(ItemSauvegarde *item)
{
    // A release that ends a scroll drag opens nothing.
    if (!singleton->cliquePossible || estQuittee())
        return;
    singleton->dispatchChangerPage.dispatch(
        new PageBilan(ListeBilans::nomFeuille(prefixe, item->id)));
}

void PageSauvBilan::quitterPage()
{
    libererScrollView(scrollView);
    scrollView = nullptr;
}
