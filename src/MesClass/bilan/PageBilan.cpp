#include "MesClass/bilan/PageBilan.h"

#include <algorithm>
#include <cmath>

#include <QImage>

#include "kavel/texte/CouleursTexte.h"
#include "MesClass/bilan/ItemBilan.h"
#include "MesClass/bilan/ItemFinal.h"
#include "MesClass/bilan/ItemManoe.h"
#include "MesClass/bilan/ItemTotal.h"
#include "MesClass/bilan/ListeBilans.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/bouton/boutonClass.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/AvisTemporaire.h"
#include "kavel/texte/BoiteDeDialogue.h"
#include "kavel/texte/BoiteMessage.h"
#include "kavel/texte/DemandeConfirmation.h"
#include "platform/ContentLoader.h"
#include "platform/DebugTrace.h"
#include "platform/StorageFolder.h"
#include "platform/TextBox.h"
#include "scroll/ScrollView.h"
#include "scroll/SizeInt.h"
#include "tondra/texte/AireDeTexte.h"

using namespace Qt::StringLiterals;

namespace {
const QString modele = u"bilan"_s;

QString attribut(const ElementBilan &element, const QString &nom)
{
    for (const auto &a : element.attributs)
        if (a.first == nom)
            return a.second;
    return {};
}

// Whole-number attributes keep the integer part of what is written; no number gives 0.
int entier(const QString &texte)
{
    bool ok = false;
    const double valeur = texte.trimmed().toDouble(&ok);
    return ok ? int(valeur) : 0;
}

qreal zoom(const QString &texte)
{
    bool ok = false;
    const double valeur = texte.trimmed().toDouble(&ok);
    return ok && valeur != 0 ? valeur : 1;
}

QString marque(int valeur)
{
    return valeur == -2 ? QString() : QString::number(valeur);
}
} // namespace

PageBilan::PageBilan(const QString &nomFichier)
{
    m_fichier = new LoadSaveFichierUTF(this);
    m_confirmation = new DemandeConfirmation(this);
    const int hauteurBarre = hauteurTitre();
    singleton->hauteurVue = hauteurEcran - hauteurBarre;

    scrollView = creerScrollView(hauteurBarre, singleton->hauteurVue);
    ajouterBoutonRetour();

    if (nomFichier == modele) {
        chargerContenu(u"bilan.xml"_s, [this](const QByteArray &data) { xmlCharger(data); });
        return;
    }

    m_nomOuvert = nomFichier;
    const bool present =
        StorageFolder::isBareName(nomFichier) && m_fichier->existeFichier(nomFichier);
    const std::optional<QString> texte = m_fichier->loadFichier(nomFichier);
    if (texte)
        xmlCharger(texte->toUtf8());
    if (m_construite)
        return;
    DebugTrace::write(u"bilan introuvable ou illisible : "_s + nomFichier);
    // A saved sheet cut short or damaged is said so and kept aside whole, rather than shown as
    // a blank sheet.
    if (present && m_fichier->mettreDeCote(nomFichier))
        afficherMessage(messageFeuilleIllisible());
}

QString PageBilan::messageFeuilleIllisible()
{
    return u"Ce bilan ne peut pas être lu : il était abîmé et a été mis de côté."_s;
}

PageBilan::~PageBilan() = default;

void PageBilan::xmlCharger(const QByteArray &data)
{
    if (m_construite || estQuittee())
        return;
    m_feuille = FeuilleBilan::lire(data);
    if (!m_feuille.estValide()) {
        DebugTrace::write(u"bilan illisible : "_s +
                          (m_nomOuvert.isEmpty() ? u"bilan.xml"_s : m_nomOuvert));
        return;
    }
    m_construite = true;

    const int W = largeurEcran;
    const int T = singleton->taillePolice;
    int y = 0;
    const QList<ElementBilan> &elements = m_feuille.elements();
    for (int i = 0; i < elements.size(); ++i) {
        const ElementBilan &element = elements.at(i);
        tabBalise.append(element.balise);
        tabContenu.append(element.contenu);
        const QString &balise = element.balise;

        if (balise == u"phase") {
            auto *item = new ItemBilan(element.contenu, element.elimatoire, element.points,
                                       marque(element.valeur));
            item->setPosition(0, y);
            conteneur->addChild(item);
            tabItemBilan.append(item);
            m_indexBilan.append(i);
            y += int(item->hauteur());
        } else if (balise == u"manoe") {
            auto *item = new ItemManoe(element.contenu, marque(element.valeur));
            item->setPosition(0, y);
            conteneur->addChild(item);
            tabItemManoe.append(item);
            m_indexManoe.append(i);
            y += int(item->hauteur());
        } else if (balise == u"total") {
            auto *item = new ItemTotal(element.contenu);
            item->setPosition(0, y);
            conteneur->addChild(item);
            if (!itemTotal)
                itemTotal = item;
            m_totaux.append(item);
            y += int(item->hauteur());
        } else if (balise == u"final") {
            auto *item = new ItemFinal(element.contenu);
            item->setTotal(FeuilleBilan::insuffisant);
            item->setPosition(0, y);
            conteneur->addChild(item);
            if (!itemFinal)
                itemFinal = item;
            m_finaux.append(item);
            y += int(item->hauteur());
        } else if (balise == u"h1" || balise == u"h2" || balise == u"h3" || balise == u"p" ||
                   balise == u"a") {
            placerTexte(element, y);
        } else if (balise == u"bt1") {
            auto *bouton = new BoutonCouleur(element.contenu, int(0.8 * W),
                                             singleton->couleurBouton, 0xFFFFFF, int(1.5 * T));
            bouton->setPosition(W / 2.0 - bouton->corps().width() / 2, y);
            conteneur->addChild(bouton);
            connect(bouton, &Container::clicked, this, [this] { ouvrirDialogue(); });
            y += int(bouton->corps().height() + 15);
        } else if (balise == u"bouton2") {
            auto *bouton = new BoutonCouleur(element.contenu, int(0.8 * W),
                                             singleton->couleurBouton, 0xFFFFFF, int(1.5 * T));
            // Its bottom edge at the middle of the screen, unless the sheet already reaches
            // lower: it then follows in the flow, so that it never covers a line to mark.
            const int haut =
                std::max(y, int(hauteurEcran / 2.0 - hauteurTitre() - bouton->corps().height()));
            bouton->setPosition(W / 2.0 - bouton->corps().width() / 2, haut);
            conteneur->addChild(bouton);
            connect(bouton, &Container::clicked, this, [this] {
                if (singleton->cliquePossible)
                    singleton->dispatcherEvenement.dispatch(EventNames::exterieur, QString());
            });
            y = haut + int(bouton->corps().height() + 15);
        } else if (balise == u"image") {
            const qreal z = zoom(attribut(element, u"zoom"_s));
            m_tabNomImage.append(attribut(element, u"lien"_s));
            m_tabPosY.append(y);
            m_tabZoom.append(z);
            y += int(entier(attribut(element, u"height"_s)) * z * rapportX);
        } else if (balise == u"h0") {
            titre->setTitre(element.contenu);
            nomFichier = element.nomfichier;
            nomListe = ListeBilans::nomListe(element.nomfichier);
            miniPoint = element.minipoint;
        }
    }

    boiteDeDialogue = new BoiteDeDialogue(u"Voulez-vous sauvegarder le bilan final ?"_s);
    boiteDeDialogue->setVisible(false);
    addChild(boiteDeDialogue);

    singleton->dispatcherEvenement.add(this,
                                       [this](const QString &evenement, const QString &valeur) {
                                           gestionEvenement(evenement, valeur);
                                       });
    chargerImage();
    for (const auto &[index, valeur] : std::as_const(m_marquesAVenir))
        if (index >= 0 && index < tabItemBilan.size())
            tabItemBilan.at(index)->marquer(valeur);
    m_marquesAVenir.clear();
    calculpoints();

    m_hauteurContenu = std::max(y + m_decalageAvantTaille, int(conteneur->height()));
    scrollView->setContentSize(SizeInt(W, m_hauteurContenu));
    // Lets a drag that starts between the lines scroll the sheet.
    conteneur->graphics().fillRect(QRectF(0, 0, W, m_hauteurContenu), 0xFFFFFF, 0.0);
}

void PageBilan::placerTexte(const ElementBilan &element, int &y)
{
    const int W = largeurEcran;
    const int T = singleton->taillePolice;
    const QString &balise = element.balise;
    // Margins of 10 design pixels on each side, grown with the screen.
    const int largeurTexte = W - int(20 * rapportX);
    auto *texte = new tondra::AireDeTexte(balise == u"h1" ? T + 5 : T, largeurTexte);
    if (balise == u"h1") {
        texte->gras(u"true"_s);
    } else if (balise == u"h2") {
        texte->couleur(QString::number(CouleursTexte::secondaire));
        texte->gras(u"true"_s);
        texte->italique(u"true"_s);
        y += 30;
    } else if (balise == u"h3") {
        texte->couleur(QString::number(CouleursTexte::secondaire));
        texte->italique(u"true"_s);
    } else {
        texte->couleur(attribut(element, u"color"_s));
        texte->gras(attribut(element, u"bold"_s));
        texte->taille(attribut(element, u"size"_s));
    }
    texte->align(attribut(element, u"align"_s));
    if (balise == u"a")
        y += int(entier(attribut(element, u"ecartY"_s)) * rapportX);
    texte->setText(element.contenu.toHtmlEscaped());
    texte->setPosition(W / 2.0 - largeurTexte / 2.0, y);
    conteneur->addChild(texte);
    const qreal hauteur = texte->textBox()->boxHeight();

    if (balise == u"a") {
        // An invisible button over the text: a tap on it asks whether to save.
        auto *zone = new boutonClass(u" "_s, 2);
        const QRectF boite = texte->mapRectToParent(texte->textBox()->boundingRect());
        const qreal largeurZone = zone->width() > 0 ? zone->width() : 1;
        const qreal hauteurZone = zone->height() > 0 ? zone->height() : 1;
        zone->setScaleXY(boite.width() / largeurZone, boite.height() / hauteurZone);
        zone->setPosition(boite.x(), boite.y());
        zone->setOpacity(0.01);
        conteneur->addChild(zone);
        connect(zone, &Container::clicked, this, [this] { ouvrirDialogue(); });
    }
    y += int(hauteur);
}

void PageBilan::chargerImage()
{
    while (m_posDansTab < m_tabNomImage.size()) {
        const std::optional<QString> erreur = ContentLoader::loadImage(
            u"images/"_s + m_tabNomImage.at(m_posDansTab), this,
            [this](const QImage &image) { imageCharger(image); },
            [this](const QString &e) {
                // A picture that does not arrive leaves its place empty; the next one follows.
                DebugTrace::write(u"Unable to load URL: "_s + e);
                ++m_posDansTab;
                chargerImage();
            });
        if (!erreur)
            return;
        DebugTrace::write(u"Unable to load URL: "_s + *erreur);
        ++m_posDansTab;
    }
}

void PageBilan::imageCharger(const QImage &image)
{
    if (m_posDansTab >= m_tabNomImage.size() || !conteneur || estQuittee())
        return;
    ajouterImageContenu(image, m_tabZoom.at(m_posDansTab), m_tabPosY.at(m_posDansTab));
    ++m_posDansTab;
    chargerImage();
}

void PageBilan::marquerPhase(int indexLigne, int valeur)
{
    if (!m_construite) {
        m_marquesAVenir.append({indexLigne, valeur});
        return;
    }
    if (indexLigne >= 0 && indexLigne < tabItemBilan.size() &&
        tabItemBilan.at(indexLigne)->marquer(valeur))
        calculpoints();
}

void PageBilan::calculpoints()
{
    for (int i = 0; i < tabItemBilan.size(); ++i)
        m_feuille.setValeur(m_indexBilan.at(i), tabItemBilan.at(i)->valeur);
    for (int i = 0; i < tabItemManoe.size(); ++i)
        m_feuille.setValeur(m_indexManoe.at(i), tabItemManoe.at(i)->valeur);
    const int total = m_feuille.total();
    const int maximum = m_feuille.maximum();
    const QString verdict = m_feuille.verdict();
    const QString raison = m_feuille.raisonInsuffisant();
    // A result line may change height (the reason of a verdict comes and goes): what lies
    // under it moves with it.
    for (ItemTotal *item : std::as_const(m_totaux)) {
        const qreal avant = item->hauteur();
        item->setTotal(total, maximum);
        decalerSous(item, avant);
    }
    for (ItemFinal *item : std::as_const(m_finaux)) {
        const qreal avant = item->hauteur();
        item->setVerdict(verdict, raison);
        decalerSous(item, avant);
    }
}

void PageBilan::decalerSous(ItemEncadre *ligne, qreal hauteurAvant)
{
    const int delta = int(std::round(ligne->hauteur() - hauteurAvant));
    if (delta == 0 || !conteneur)
        return;
    const qreal bas = ligne->y() + hauteurAvant - 0.5;
    for (QGraphicsItem *enfant : conteneur->childItems())
        if (enfant != ligne && enfant->y() >= bas)
            enfant->setY(enfant->y() + delta);
    for (int &y : m_tabPosY)
        if (y >= bas)
            y += delta;
    if (m_hauteurContenu == 0) {
        // Still being built: the content's height is set once every line is placed.
        m_decalageAvantTaille += delta;
    } else if (scrollView) {
        m_hauteurContenu += delta;
        scrollView->setContentSize(SizeInt(largeurEcran, m_hauteurContenu));
        conteneur->graphics().clear();
        conteneur->graphics().fillRect(QRectF(0, 0, largeurEcran, m_hauteurContenu), 0xFFFFFF, 0.0);
    }
}

void PageBilan::gestionEvenement(const QString &evenement, const QString &valeur)
{
    if (evenement == EventNames::calculPoints) {
        m_modifiee = true;
        calculpoints();
    } else if (evenement == EventNames::boitededialogue && boiteDeDialogue &&
               boiteDeDialogue->isVisible()) {
        boiteDeDialogue->setVisible(false);
        if (valeur != u"Oui")
            return;
        if (sauvegarder()) {
            m_modifiee = false;
            if (!m_avis)
                m_avis = new AvisTemporaire;
            addChild(m_avis);
            m_avis->afficher(texteSauvegarde());
        } else {
            const QString raison = m_sauvegarde.raisonEchec();
            BoiteMessage::afficher(this, raison.isEmpty() ? texteEchec() : messageEchec(raison));
        }
    }
}

void PageBilan::demanderRetour()
{
    if (estQuittee())
        return;
    if (m_confirmation->estOuverte()) {
        m_confirmation->repondreNon();
        return;
    }
    if (boiteDeDialogue && boiteDeDialogue->isVisible()) {
        // Escape on the save question answers it "Non".
        boiteDeDialogue->setVisible(false);
        return;
    }
    if (m_modifiee) {
        m_confirmation->demander(texteQuitter(), [this] { cliqueBoutonRetour(); });
        return;
    }
    cliqueBoutonRetour();
}

void PageBilan::ouvrirDialogue()
{
    if (!boiteDeDialogue || estQuittee())
        return;
    addChild(boiteDeDialogue);
    boiteDeDialogue->setVisible(true);
}

bool PageBilan::sauvegarder()
{
    calculpoints();
    const bool sauvegarde = m_sauvegarde.enregistrer(m_feuille, nomFichier, nomListe, m_nomOuvert,
                                                     itemTotal, itemFinal);
    if (m_sauvegarde.listeRecommencee())
        afficherMessage(messageListeMiseDeCote());
    if (sauvegarde)
        singleton->dispatcherEvenement.dispatch(EventNames::rechargeSauvegardeBilan, QString());
    return sauvegarde;
}

QString PageBilan::messageEchec(const QString &raison)
{
    return u"Le bilan n'a pas pu être sauvegardé : "_s + raison +
           u". Vos notes restent affichées."_s;
}

QString PageBilan::messageListeMiseDeCote()
{
    return u"La liste des bilans était abîmée ; elle a été mise de côté et recommencée."_s;
}

void PageBilan::quitterPage()
{
    m_confirmation->fermer();
    if (boiteDeDialogue)
        boiteDeDialogue->release();
    libererScrollView(scrollView);
    scrollView = nullptr;
}
