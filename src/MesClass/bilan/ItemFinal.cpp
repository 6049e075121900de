#include "MesClass/bilan/ItemFinal.h"

#include "MesClass/bilan/FeuilleBilan.h"
#include "kavel/texte/CouleursTexte.h"

ItemFinal::ItemFinal(const QString &nom, QGraphicsItem *parent)
    : ItemEncadre(nom, 1.1, 0.45, parent)
{}

void ItemFinal::setVerdict(const QString &verdict, const QString &raison)
{
    const bool favorable = verdict == FeuilleBilan::favorable;
    montrer(verdict, verdict, favorable ? CouleursTexte::favorable : CouleursTexte::insuffisant,
            favorable ? QString() : raison);
}
