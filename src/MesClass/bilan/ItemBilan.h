#pragma once

#include "MesClass/bilan/ItemChoix.h"

/// @brief A scored phase line of the assessment sheet: its label, then five columns for "E",
/// "0", "1", "2" and "3", of which only those the line offers hold a button. A tap on a button
/// marks the line and asks the sheet to count again ("calculPoints").
class ItemBilan final : public ItemChoix
{
    Q_OBJECT
public:
    /// `valeurDefaut` is the stored mark as text; empty, or a mark the line does not offer,
    /// leaves it unmarked. Once marked, `valeur` is -1 for "E", else the points given.
    ItemBilan(const QString &nom, int eliminatoire, int point, const QString &valeurDefaut,
              QGraphicsItem *parent = nullptr);

    int eliminatoire;
    int points;
};
