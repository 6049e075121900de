#pragma once

#include "MesClass/bilan/ItemChoix.h"

/// @brief A manoeuvre line of the assessment sheet: its label and the two choices "ÉCHEC" and
/// "BON". A tap on a choice marks the line and asks the sheet to count again ("calculPoints").
class ItemManoe final : public ItemChoix
{
    Q_OBJECT
public:
    /// `valeurDefaut` is the stored mark as text; empty or anything but -1 and 0 leaves the line
    /// unmarked. Once marked, `valeur` is -1 for "ÉCHEC", 0 for "BON".
    explicit ItemManoe(const QString &nom, const QString &valeurDefaut = QString(),
                       QGraphicsItem *parent = nullptr);
};
