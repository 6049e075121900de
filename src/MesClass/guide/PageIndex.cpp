#include "MesClass/guide/PageIndex.h"

#include <QImage>

#include <pugixml.hpp>

#include "MesClass/guide/LecturePage.h"
#include "MesClass/guide/PagePhase.h"
#include "MesClass/revision/RevisionsDuJour.h"
#include "MesClass/revision/SuiviRevisions.h"
#include "tondra/bouton/BoutonIndexCouleur.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/boutonClass.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/BuiltInImages.h"
#include "tondra/bouton/BoutonIndexCouleur.h"

namespace {
const QString typeInfo = QStringLiteral("info");
}

PageIndex::PageIndex(const QString &nomFichier) : m_nomFichier(nomFichier)
{
    const int cote = qMax(1, hauteurTitre() - 16);
    const QImage face = BuiltInImages::get(QStringLiteral("information.png"))
                            .scaled(cote, cote, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    boutonInformation = new boutonClass(QStringLiteral("i"), 1, face, 0xFFFFFF, int(35 * rapportX));
    boutonInformation->setPos(largeurEcran - boutonInformation->width() - 8, 8);
    boutonInformation->typePage = typeInfo;
    addChild(boutonInformation);
    QObject *cible = boutonInformation;
    connect(boutonInformation, &Container::clicked, this,
            [this, cible](const PointerEvent &) { boutonCliquer(cible); });

    chargerPageNommee(nomFichier, [this](const QByteArray &data) { xmlCharger(data); });
    // The written tile says what is due today. Under the pages above nobody sees it: each
    // marked fiche changes what is due, and reading the review record for the tile was a
    // quarter of the marking's work, so the tile is brought up to date when it shows again.
    singleton->dispatcherEvenement.add(this, [this](const QString &nom, const QString &) {
        if (nom != EventNames::revisionsModifiees)
            return;
        if (isVisible())
            afficherRevisions();
        else
            m_revisionsEnRetard = true;
    });
}

QVariant PageIndex::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemVisibleHasChanged && value.toBool() && m_revisionsEnRetard)
        afficherRevisions();
    return ExtendsClass::itemChange(change, value);
}

void PageIndex::xmlCharger(const QByteArray &data)
{
    pugi::xml_document document;
    const std::optional<pugi::xml_node> racine = LecturePage::racine(document, data);
    if (!racine)
        return;

    int nbIcone = 0;
    for (const pugi::xml_node &element : racine->children("bt1"))
        if (element.type() == pugi::node_element)
            ++nbIcone;
    const int nbColonne = nbIcone <= 12 ? 3 : 4;

    int i = 0;
    int j = 0;
    QList<BoutonIndexCouleur *> tuiles;
    for (const pugi::xml_node &element : racine->children()) {
        if (element.type() != pugi::node_element)
            continue;
        const std::string_view nom = element.name();
        if (nom == "titre") {
            titre->setTitre(LecturePage::attribut(element, "nom"));
            titre->btRetourVisible(false);
            hauteurEcran = int(hauteurEcran - titre->hauteur());
            calculPosition(nbIcone, nbColonne);
        } else if (nom == "bt1") {
            const QString phase = LecturePage::attribut(element, "phase");
            const QString lien = LecturePage::attribut(element, "lien");
            bouton2 = new BoutonIndexCouleur(
                phase.isEmpty() ? QString() : QStringLiteral("Phase ") + phase,
                LecturePage::attribut(element, "nom"), int(largeurBouton), 0xFFFFFF,
                singleton->couleurBouton);
            bouton2->typePage = lien;
            bouton2->nomFichier = lien;
            bouton2->setPos(ecarX + (ecarX + largeurBouton) * i,
                            ecarY + (ecarY + largeurBouton) * j + titre->hauteur());
            addChild(bouton2);
            tuiles.append(bouton2);
            if (!LecturePage::attribut(element, "revisions").isEmpty())
                m_tuileRevisions = bouton2;
            QObject *cible = bouton2;
            connect(bouton2, &Container::clicked, this,
                    [this, cible](const PointerEvent &) { boutonCliquer(cible); });
            if (++i == nbColonne) {
                i = 0;
                ++j;
            }
        }
    }
    BoutonIndexCouleur::unifierNoms(tuiles);
    afficherRevisions();
}

void PageIndex::afficherRevisions()
{
    m_revisionsEnRetard = false;
    if (!m_tuileRevisions)
        return;
    QString message;
    const PlanRevisions plan =
        RevisionsDuJour::plan(SuiviRevisions::lireEtats(&message), RevisionsDuJour::lireReglage());
    m_tuileRevisions->setSujet(RevisionsDuJour::texteTuile(plan));
    if (!message.isEmpty())
        afficherMessage(message);
}

void PageIndex::calculPosition(int nbIcone, int nbColonne)
{
    const qreal W = largeurEcran;
    const qreal H = hauteurEcran;
    const int nbLigne = nbIcone / nbColonne + (nbIcone % nbColonne ? 1 : 0);
    if (nbLigne == 0) {
        ecarX = ecarY = largeurBouton = 0;
        return;
    }
    ecarX = W / nbColonne;
    ecarY = H / nbLigne;
    largeurBouton = (ecarX < ecarY ? ecarX : ecarY) / 1.2;
    ecarX = (W - nbColonne * largeurBouton) / (nbColonne + 1);
    ecarY = (H - nbLigne * largeurBouton) / (nbLigne + 1);
}

void PageIndex::boutonCliquer(QObject *cible)
{
    QString typePage;
    QString nomFichier;
    if (auto *tuile = qobject_cast<BoutonIndexCouleur *>(cible)) {
        typePage = tuile->typePage;
        nomFichier = tuile->nomFichier;
    } else if (auto *info = qobject_cast<boutonClass *>(cible)) {
        typePage = info->typePage;
    } else {
        return;
    }
    if (typePage == typeInfo)
        singleton->dispatchChangerPage.dispatch(new PagePhase(QStringLiteral("pageinfo")));
    else
        singleton->dispatchChangerPage.dispatch(new PagePhase(nomFichier));
}

ExtendsClass *PageIndex::recreer() const
{
    return new PageIndex(m_nomFichier);
}
