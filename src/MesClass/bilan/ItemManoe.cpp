#include "MesClass/bilan/ItemManoe.h"

#include "MesClass/bilan/BoutonItem.h"
#include "kavel/singleton/MonSingleton.h"

ItemManoe::ItemManoe(const QString &nom, const QString &valeurDefaut, QGraphicsItem *parent)
    : ItemChoix(parent)
{
    MonSingleton *s = MonSingleton::getInstance();
    const qreal r = s->rapportX;

    auto *echec = new BoutonItem(QStringLiteral("ÉCHEC"), r, -1);
    auto *bon = new BoutonItem(QStringLiteral("BON"), r, 0);
    const qreal w = echec->largeur();
    const int largeurLabel = int(s->largeurEcran - 2 * w - 4 * r);
    poserLabel(nom, largeurLabel);

    ajouterBouton(echec, largeurLabel);
    ajouterBouton(bon, largeurLabel + w);

    terminer(valeurDefaut);
}
