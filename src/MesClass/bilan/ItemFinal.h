#pragma once

#include "MesClass/bilan/ItemEncadre.h"

/// @brief The verdict line of the assessment sheet: a bold label and the verdict beside it,
/// green when "FAVORABLE", red when "INSUFFISANT" with the reason written under it, framed in
/// black.
class ItemFinal final : public ItemEncadre
{
    Q_OBJECT
public:
    explicit ItemFinal(const QString &nom, QGraphicsItem *parent = nullptr);

    /// Shows the verdict in its colour and, when it is not favourable, why.
    void setVerdict(const QString &verdict, const QString &raison);
    QString getText() const { return valeurAffichee(); }
};
