#include "MesClass/bilan/ItemBilan.h"

#include "MesClass/bilan/BoutonItem.h"
#include "kavel/singleton/MonSingleton.h"

ItemBilan::ItemBilan(const QString &nom, int eliminatoire, int point, const QString &valeurDefaut,
                     QGraphicsItem *parent)
    : ItemChoix(parent), eliminatoire(eliminatoire), points(point)
{
    MonSingleton *s = MonSingleton::getInstance();
    const qreal r = s->rapportX;

    // Every column is as wide as the "E" button, offered or not.
    auto *modele = new BoutonItem(QStringLiteral("E"), r, -1);
    const qreal w = modele->largeur();
    const int largeurLabel = int(s->largeurEcran - 5 * w - 4 * r);
    poserLabel(nom, largeurLabel);

    const bool offerts[5] = {eliminatoire != 0, true, points > 0, points > 1, points > 2};
    const char *legendes[5] = {"E", "0", "1", "2", "3"};
    for (int k = 0; k < 5; ++k) {
        if (!offerts[k])
            continue;
        ajouterBouton(k == 0 ? modele : new BoutonItem(QString::fromLatin1(legendes[k]), r, k - 1),
                      largeurLabel + k * w);
    }
    if (eliminatoire == 0)
        delete modele;

    terminer(valeurDefaut);
}
