#pragma once

#include "MesClass/bilan/ItemEncadre.h"

/// @brief The total line of the assessment sheet: a bold label and the total beside it, out of
/// the most the sheet gives ("12 / 21"), framed in black.
class ItemTotal final : public ItemEncadre
{
    Q_OBJECT
public:
    explicit ItemTotal(const QString &nom, QGraphicsItem *parent = nullptr);

    /// Shows "total / maximum"; getTotal() gives the total alone.
    void setTotal(int total, int maximum);
    using ItemEncadre::setTotal;
    QString getTotal() const { return valeurAffichee(); }
};
