#include "MesClass/bilan/ItemTotal.h"

ItemTotal::ItemTotal(const QString &nom, QGraphicsItem *parent) : ItemEncadre(nom, 1.2, 0.6, parent)
{
    setTotal(QStringLiteral("0"));
}

void ItemTotal::setTotal(int total, int maximum)
{
    const QString valeur = QString::number(total);
    montrer(valeur,
            maximum > 0 ? valeur + QStringLiteral(" / ") + QString::number(maximum) : valeur,
            0x000000, QString());
}
