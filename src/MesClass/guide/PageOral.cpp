#include "MesClass/guide/PageOral.h"

#include <pugixml.hpp>

#include "MesClass/repetition/FichierRepetitions.h"
#include "MesClass/repetition/IconeMicro.h"
#include "MesClass/guide/LecturePage.h"
#include "MesClass/repetition/MarqueRepetition.h"
#include "MesClass/guide/PagePhase.h"
#include "MesClass/repetition/PageRepetition.h"
#include "MesClass/repetition/PhaseRepetition.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/boutonClass.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/CoreServices.h"
#include "tondra/bouton/BoutonIndexCouleur.h"

PageOral::PageOral(const QString &nomFichier) : m_index(nomFichier)
{
    ajouterBoutonRetour();

    const int cote = qMax(1, hauteurTitre() - 16);
    boutonRepetition = new boutonClass(QString(), 1, IconeMicro::image(cote));
    boutonRepetition->setPos(largeurEcran - boutonRepetition->width() - 8, 8);
    addChild(boutonRepetition);
    connect(boutonRepetition, &Container::clicked, this,
            [this](const PointerEvent &) { ouvrirRepetition(); });
    // A rehearsal above this menu marks its cards.
    singleton->dispatcherEvenement.add(this, [this](const QString &evenement, const QString &) {
        if (evenement == EventNames::noteRepetition)
            marquerTuiles();
    });

    chargerPageNommee(nomFichier, [this](const QByteArray &data) { xmlCharger(data); });
}

void PageOral::xmlCharger(const QByteArray &data)
{
    if (estQuittee())
        return;
    pugi::xml_document document;
    const std::optional<pugi::xml_node> racine = LecturePage::racine(document, data);
    if (!racine)
        return;

    int i = 0;
    int j = 0;
    QStringList sujets;
    for (const pugi::xml_node &element : racine->children()) {
        if (element.type() != pugi::node_element)
            continue;
        const std::string_view nom = element.name();
        if (nom == "titre") {
            titre->setTitre(LecturePage::attribut(element, "nom"));
            titre->btRetourVisible(true);
            hauteurEcran = int(hauteurEcran - titre->hauteur());
            calculPosition();
        } else if (nom == "bt1") {
            bouton2 = new BoutonIndexCouleur(
                LecturePage::attribut(element, "phase"), LecturePage::attribut(element, "nom"),
                int(largeurBouton), 0xFFFFFF, singleton->couleurBouton);
            bouton2->nomFichier = LecturePage::attribut(element, "lien");
            sujets.append(LecturePage::attribut(element, "sujet"));
            bouton2->setPos(ecarX + (ecarX + largeurBouton) * i,
                            ecarY + (ecarY + largeurBouton) * j + titre->hauteur());
            // On the page itself: the menu does not scroll.
            addChild(bouton2);
            m_tuiles.append(bouton2);
            QObject *cible = bouton2;
            connect(bouton2, &Container::clicked, this,
                    [this, cible](const PointerEvent &) { boutonCliquer(cible); });
            if (++i == 3) {
                i = 0;
                ++j;
            }
        }
    }
    // One size for the names of the grid, then each topic in the room left under its name.
    QList<BoutonIndexCouleur *> tuiles;
    for (const QPointer<BoutonIndexCouleur> &tuile : std::as_const(m_tuiles))
        tuiles.append(tuile);
    BoutonIndexCouleur::unifierNoms(tuiles);
    for (int k = 0; k < tuiles.size() && k < sujets.size(); ++k)
        tuiles.at(k)->setSujet(sujets.at(k));
    marquerTuiles();
    // Stays above the tiles of a grid that reaches the title bar.
    addChild(boutonRepetition);
}

void PageOral::marquerTuiles()
{
    const FichierRepetitions notes = FichierRepetitions::charger(CoreServices::storage());
    const PhaseRepetition oral = PhaseRepetition::oral();
    for (const QPointer<BoutonIndexCouleur> &tuile : std::as_const(m_tuiles)) {
        if (!tuile)
            continue;
        const std::optional<int> numero = PhaseRepetition::numeroOralDePage(tuile->nomFichier);
        const std::optional<FichierRepetitions::Note> note =
            numero ? notes.derniereNote(oral.cle(*numero)) : std::nullopt;
        MarqueRepetition::poser(tuile, note ? note->valeur : QString());
    }
}

void PageOral::ouvrirRepetition()
{
    if (estQuittee())
        return;
    // From the summary menu, "Voir la fiche" opens the summary cards.
    const bool resume = m_index.endsWith(QLatin1Char('s'));
    singleton->dispatchChangerPage.dispatch(new PageRepetition(PhaseRepetition::oral(), 0, resume));
}

void PageOral::calculPosition()
{
    const qreal W = largeurEcran;
    const qreal H = hauteurEcran;
    ecarX = W / 3;
    ecarY = H / 4;
    largeurBouton = (ecarX < ecarY ? ecarX : ecarY) / 1.2;
    ecarX = (W - 3 * largeurBouton) / 4;
    ecarY = (H - 4 * largeurBouton) / 5;
}

void PageOral::boutonCliquer(QObject *cible)
{
    if (estQuittee())
        return;
    if (auto *tuile = qobject_cast<BoutonIndexCouleur *>(cible))
        singleton->dispatchChangerPage.dispatch(new PagePhase(tuile->nomFichier));
}

ExtendsClass *PageOral::recreer() const
{
    return new PageOral(m_index);
}
