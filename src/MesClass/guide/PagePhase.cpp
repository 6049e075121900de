#include "MesClass/guide/PagePhase.h"

#include <algorithm>

#include <QImage>

#include <optional>

#include <pugixml.hpp>

#include "MesClass/guide/ActionsPhase.h"
#include "MesClass/guide/LecturePage.h"
#include "MesClass/reglages/LectureAVoixHaute.h"
#include "MesClass/notes/PagePlus.h"
#include "MesClass/revision/CarnetRevisions.h"
#include "MesClass/reglages/TransfertDonnees.h"
#include "kavel/ExtendsClass/NomPage.h"
#include "MesClass/apprendre/JournalProgres.h"
#include "MesClass/apprendre/ReponsesAdmises.h"
#include "MesClass/apprendre/SuiviErreurs.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/bouton/boutonClass.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/CouleursTexte.h"
#include "kavel/texte/BoiteDeDialogue.h"
#include "platform/BuiltInImages.h"
#include "platform/ContentLoader.h"
#include "platform/DebugTrace.h"
#include "platform/TextBox.h"
#include "scroll/ScrollView.h"
#include "scroll/SizeInt.h"
#include "tondra/texte/AireDeTexte.h"

namespace {
struct QuestionReinit
{
    QString texte;
    QString nom;
    QString fichier;
};

const QuestionReinit &question(int numero)
{
    static const QuestionReinit questions[3] = {
        {QStringLiteral("Voulez-vous vraiment supprimer le fichier de sauvegarde des résultats "
                        "écrits ?"),
         EventNames::eveSupSauvEcrits, QStringLiteral("sauvEcrit.xml")},
        {QStringLiteral("Voulez-vous-vraiment supprimer le fichier de sauvegarde de mes erreurs "
                        "écrites ?"),
         EventNames::eveSupSauvErreurs, QStringLiteral("sauvQuestMauv.xml")},
        {QStringLiteral("Voulez-vous-vraiment supprimer le fichier de sauvegarde des bilans ?"),
         EventNames::eveSupSauvBilans, QStringLiteral("percliste.xml")},
    };
    return questions[qBound(1, numero, 3) - 1];
}

/// Top and bottom of everything placed, for the scroll extent.
struct Etendue
{
    bool vide = true;
    qreal haut = 0;
    qreal bas = 0;

    void ajouter(qreal top, qreal hauteur)
    {
        if (vide) {
            haut = top;
            bas = top + hauteur;
            vide = false;
            return;
        }
        haut = qMin(haut, top);
        bas = qMax(bas, top + hauteur);
    }
    /// The content runs from the top of the page, not from its first element: a gap above
    /// that element (a button's ecartY) must not cut as much off the end.
    qreal hauteur() const { return vide ? 0 : bas - qMin<qreal>(0, haut); }
};
} // namespace

PagePhase::PagePhase(const QString &nomFichier) : racine(nomFichier)
{
    fichier = new LoadSaveFichierUTF(this);
    creerBtPlus();

    // A name that is not a plain file stem reads nothing: the page stays empty.
    const bool nomValide = NomPage::estValide(racine);
    if (nomValide && fichier->existeFichier(racine + QStringLiteral("plus.xml")))
        boutonPlus->setText(QStringLiteral("N"));

    chargerPageNommee(racine, [this](const QByteArray &data) { xmlCharger(data); });

    const qreal hauteurBarre = titre->hauteur();
    singleton->hauteurVue = int(hauteurEcran - hauteurBarre);
    scrollView = creerScrollView(hauteurBarre, singleton->hauteurVue);
}

PagePhase::~PagePhase() = default;

void PagePhase::creerBtPlus()
{
    const int cote = qMax(1, hauteurTitre() - 16);
    const QImage face = BuiltInImages::get(QStringLiteral("information.png"))
                            .scaled(cote, cote, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    boutonPlus = new boutonClass(QStringLiteral("+"), 1, face, 0xFFFFFF, int(35 * rapportX));
    boutonPlus->setPos(largeurEcran - boutonPlus->width() - 8, 8);
    addChild(boutonPlus);
    connect(boutonPlus, &Container::clicked, this,
            [this](const PointerEvent &) { boutonPlusCliquer(); });
    ajouterBoutonRetour();
}

void PagePhase::xmlCharger(const QByteArray &data)
{
    if (estQuittee())
        return;
    pugi::xml_document document;
    const std::optional<pugi::xml_node> racineXml = LecturePage::racine(document, data);
    if (!racineXml)
        return;

    const int W = largeurEcran;
    const qreal k = rapportX;
    const int T = singleton->taillePolice;
    // Margins of 10 design pixels on each side, grown with the screen.
    const int largeurTexte = W - int(20 * k);
    int y = 0;
    Etendue etendue;

    auto placer = [&](Container *element, qreal top) {
        element->setPos(W / 2.0 - element->width() / 2, top);
        conteneur->addChild(element);
        etendue.ajouter(top, element->height());
    };
    auto creerTexte = [&](int taille) {
        auto *texte = new tondra::AireDeTexte(taille, largeurTexte);
        return texte;
    };
    // The page's buttons share one caption size: that of the longest caption, which a large
    // text size may have set smaller to fit its button.
    std::optional<qreal> tailleBoutons;
    if (singleton->echelleTexte > 1) {
        for (const pugi::xml_node &element : racineXml->children()) {
            const std::string_view nom = element.name();
            if (nom != "bt1" && nom != "bouton2")
                continue;
            const BoutonCouleur essai(LecturePage::texte(element), int(0.8 * W), 0, 0,
                                      int(T * 1.5));
            const qreal taille = essai.caption()->textFormat().size;
            tailleBoutons = tailleBoutons ? qMin(*tailleBoutons, taille) : taille;
        }
    }
    auto creerBouton = [&](const pugi::xml_node &element) {
        auto *bouton = new BoutonCouleur(LecturePage::texte(element), int(0.8 * W),
                                         singleton->couleurBouton, 0xFFFFFF, int(T * 1.5));
        if (tailleBoutons && bouton->caption()->textFormat().size != *tailleBoutons)
            bouton->setTailleFixe(*tailleBoutons);
        return bouton;
    };

    // A page whose h0 gives no title is named by its first main heading.
    bool titreDonne = false;
    for (const pugi::xml_node &element : racineXml->children()) {
        if (element.type() != pugi::node_element)
            continue;
        const std::string_view nom = element.name();
        if (nom == "h0") {
            const QString texteTitre = LecturePage::texte(element).trimmed();
            titre->setTitre(texteTitre);
            titreDonne = !texteTitre.isEmpty();
            if (LecturePage::attribut(element, "plus") == QStringLiteral("false"))
                boutonPlus->setVisible(false);
        } else if (nom == "h1") {
            if (!titreDonne) {
                titre->setTitre(LecturePage::texte(element).trimmed());
                titreDonne = true;
            }
            auto *texte = creerTexte(T + 5);
            texte->align(LecturePage::attribut(element, "align"));
            texte->gras(QStringLiteral("true"));
            texte->setText(LecturePage::texteRiche(element));
            placer(texte, y);
            y += int(texte->height());
        } else if (nom == "h2") {
            auto *texte = creerTexte(T);
            texte->align(LecturePage::attribut(element, "align"));
            texte->couleur(QString::number(CouleursTexte::secondaire));
            texte->gras(QStringLiteral("true"));
            texte->italique(QStringLiteral("true"));
            texte->setText(LecturePage::texteRiche(element));
            placer(texte, y + 30);
            y += int(texte->height() + 30);
        } else if (nom == "h3") {
            auto *texte = creerTexte(T);
            texte->align(LecturePage::attribut(element, "align"));
            texte->couleur(QString::number(CouleursTexte::secondaire));
            texte->italique(QStringLiteral("true"));
            texte->setText(LecturePage::texteRiche(element));
            placer(texte, y);
            y += int(texte->height());
        } else if (nom == "p" || nom == "a") {
            if (nom == "a")
                y += int(LecturePage::entier(element, "ecartY") * k);
            auto *texte = creerTexte(T);
            texte->align(LecturePage::attribut(element, "align"));
            texte->couleur(LecturePage::attribut(element, "color"));
            texte->gras(LecturePage::attribut(element, "bold"));
            texte->taille(LecturePage::attribut(element, "size"));
            texte->setText(LecturePage::texteRiche(element));
            placer(texte, y);
            if (nom == "a") {
                // An invisible button over the whole text takes the taps of the link.
                bouton = new boutonClass(QStringLiteral(" "), 2);
                bouton->nomFichier = LecturePage::attribut(element, "href");
                const qreal largeur = bouton->width();
                const qreal hauteur = bouton->height();
                if (largeur > 0 && hauteur > 0)
                    bouton->setScaleXY(texte->width() / largeur, texte->height() / hauteur);
                bouton->setOpacity(0.01);
                bouton->setPos(texte->pos());
                conteneur->addChild(bouton);
                etendue.ajouter(bouton->y(), bouton->height());
                QObject *cible = bouton;
                connect(bouton, &Container::clicked, this,
                        [this, cible](const PointerEvent &) { boutonCliquer(cible); });
            }
            y += int(texte->height());
        } else if (nom == "bt1") {
            // Going back to the data before an import is offered only while a copy is kept.
            const int action = LecturePage::entier(element, "typepage");
            if ((action == 32 || action == 33) && !TransfertDonnees::copieAvantImportExiste())
                continue;
            bouton3 = creerBouton(element);
            bouton3->typePage = LecturePage::attribut(element, "typepage");
            bouton3->nomFichier = LecturePage::attribut(element, "lien");
            y += int(LecturePage::entier(element, "ecartY") * k);
            placer(bouton3, y);
            QObject *cible = bouton3;
            connect(bouton3, &Container::clicked, this,
                    [this, cible](const PointerEvent &) { boutonCliquer(cible); });
            y += int(bouton3->height() + 15 * k);
        } else if (nom == "image") {
            const qreal zoom = LecturePage::zoom(element);
            tabNomFichier.append(LecturePage::attribut(element, "lien"));
            tabPosY.append(y);
            tabZoom.append(zoom);
            y += int(LecturePage::entier(element, "height") * zoom * k);
        } else if (nom == "bouton2") {
            bouton3 = creerBouton(element);
            placer(bouton3, hauteurEcran / 2.0 - titre->hauteur() - bouton3->height());
            connect(bouton3, &Container::clicked, this,
                    [this](const PointerEvent &) { boutonLien(); });
            boutonPlus->setVisible(false);
            y += int(bouton3->height() + 15);
        }
    }

    m_hauteurContenu = int(etendue.hauteur());
    scrollView->setContentSize(SizeInt(W, m_hauteurContenu));
    // The whole content area takes presses, so a drag can start on its empty parts too.
    if (m_hauteurContenu > 0)
        conteneur->graphics().fillRect(QRectF(0, 0, W, m_hauteurContenu), 0xFF0000, 0.0);

    if (!texteALire().trimmed().isEmpty()) {
        const qreal decalage = boutonPlus->isVisible() ? boutonPlus->width() + 8 : 0;
        m_lecture = new LectureAVoixHaute(
            this, [this] { return texteALire(); }, decalage);
    }

    if (!tabNomFichier.isEmpty())
        chargerImage();
}

QString PagePhase::texteALire() const
{
    // The title, then the texts top to bottom, each a sentence of its own for the voice.
    QStringList morceaux{titre->getTitre()};
    QList<const tondra::AireDeTexte *> textes;
    if (conteneur)
        for (QGraphicsItem *enfant : conteneur->childItems())
            if (auto *texte = dynamic_cast<const tondra::AireDeTexte *>(enfant))
                textes.append(texte);
    std::stable_sort(textes.begin(), textes.end(),
                     [](const auto *a, const auto *b) { return a->y() < b->y(); });
    for (const tondra::AireDeTexte *texte : std::as_const(textes))
        morceaux.append(texte->getText());
    return morceaux.join(QStringLiteral("\n"));
}

void PagePhase::chargerImage()
{
    if (posDansTab >= tabNomFichier.size())
        return;
    // A picture that cannot be loaded ends the chain: the ones after it stay unloaded.
    const std::optional<QString> erreur =
        ContentLoader::loadImage(QStringLiteral("images/") + tabNomFichier.at(posDansTab), this,
                                 [this](const QImage &image) { imageCharger(image); });
    if (erreur)
        DebugTrace::write(QStringLiteral("Unable to load URL: ") + *erreur);
}

void PagePhase::imageCharger(const QImage &image)
{
    if (posDansTab >= tabNomFichier.size() || !conteneur)
        return;
    ajouterImageContenu(image, tabZoom.at(posDansTab), tabPosY.at(posDansTab));
    ++posDansTab;
    chargerImage();
}

void PagePhase::boutonCliquer(QObject *cible)
{
    if (!singleton->cliquePossible || estQuittee())
        return;
    QString typePage;
    QString nomFichier;
    if (auto *b = qobject_cast<BoutonCouleur *>(cible)) {
        typePage = b->typePage;
        nomFichier = b->nomFichier;
    } else if (auto *lien = qobject_cast<boutonClass *>(cible)) {
        nomFichier = lien->nomFichier;
    } else {
        return;
    }

    ActionsPhase(*this).lancer(typePage, nomFichier);
}

void PagePhase::reinitialisr(int numero)
{
    if (boiteDeDialogie)
        return;
    const QuestionReinit &q = question(numero);
    boiteDeDialogie = new BoiteDeDialogue(q.texte);
    boiteDeDialogie->nom = q.nom;
    addChild(boiteDeDialogie);
    // The dialog answers on the general channel; the next event, whatever it is, closes it.
    singleton->dispatcherEvenement.addOnce(this,
                                           [this](const QString &evenement, const QString &valeur) {
                                               gestionEvenement(evenement, valeur);
                                           });
}

void PagePhase::gestionEvenement(const QString &evenement, const QString &valeur)
{
    fermerDialogue();
    if (valeur != QStringLiteral("Oui"))
        return;
    for (int numero = 1; numero <= 3; ++numero) {
        const QuestionReinit &q = question(numero);
        if (q.nom == evenement && fichier->existeFichier(q.fichier))
            fichier->deleteFichier(q.fichier);
        // What only makes sense beside that file goes with it: the dated journal of the
        // tests and the memory of each question; the mistakes' follow-up and the answers counted
        // as right.
        if (q.nom == evenement && numero == 1) {
            fichier->deleteFichier(QString::fromLatin1(JournalProgres::nomFichier));
            fichier->deleteFichier(QString::fromLatin1(CarnetRevisions::nomFichier));
            singleton->dispatcherEvenement.dispatch(EventNames::revisionsModifiees, QString());
        }
        if (q.nom == evenement && numero == 2) {
            fichier->deleteFichier(QString::fromLatin1(SuiviErreurs::nomFichier));
            fichier->deleteFichier(QString::fromLatin1(ReponsesAdmises::nomFichier));
        }
    }
}

void PagePhase::fermerDialogue()
{
    if (!boiteDeDialogie)
        return;
    BoiteDeDialogue *dialogue = boiteDeDialogie;
    boiteDeDialogie = nullptr;
    removeChild(dialogue);
    dialogue->release();
    // Its button is still delivering the tap that brought us here.
    dialogue->deleteLater();
}

void PagePhase::boutonLien()
{
    singleton->dispatcherEvenement.dispatch(EventNames::exterieur, QString());
}

void PagePhase::boutonPlusCliquer()
{
    ouvrirNotes();
}

void PagePhase::quitterPage()
{
    if (boutonPlus)
        QObject::disconnect(boutonPlus, nullptr, this, nullptr);
    fermerDialogue();
    libererScrollView(scrollView);
    scrollView = nullptr;
}

void PagePhase::ouvrirNotes()
{
    singleton->dispatchChangerPage.dispatch(new PagePlus(racine));
}

ExtendsClass *PagePhase::recreer() const
{
    return new PagePhase(racine);
}

LectureAVoixHaute *PagePhase::lecture() const
{
    return m_lecture;
}
