#include "MesClass/repetition/ContourBouton.h"

#include "kavel/bouton/BoutonCouleur.h"

void ContourBouton::colorer(BoutonCouleur *bouton, quint32 couleur, qreal rapport)
{
    if (!bouton)
        return;
    bouton->graphics().clear();
    bouton->graphics().outlinedRect(bouton->corps(), couleur, 0x000000, 2 * rapport);
}
