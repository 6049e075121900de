#include "MesClass/PageOral.h"

#include <pugixml.hpp>

#include "MesClass/LecturePage.h"
#include "MesClass/PagePhase.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/singleton/MonSingleton.h"
#include "tondra/bouton/BoutonIndexCouleur.h"

PageOral::PageOral(const QString &nomFichier) : m_nomFichier(nomFichier)
{
    ajouterBoutonRetour();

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
            bouton2->setSujet(LecturePage::attribut(element, "sujet"));
            bouton2->setPos(ecarX + (ecarX + largeurBouton) * i,
                            ecarY + (ecarY + largeurBouton) * j + titre->hauteur());
            // On the page itself: the menu does not scroll.
            addChild(bouton2);
            QObject *cible = bouton2;
            connect(bouton2, &Container::clicked, this,
                    [this, cible](const PointerEvent &) { boutonCliquer(cible); });
            if (++i == 3) {
                i = 0;
                ++j;
            }
        }
    }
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
    return new PageOral(m_nomFichier);
}
