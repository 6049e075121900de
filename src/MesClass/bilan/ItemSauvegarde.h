#pragma once

#include "platform/Container.h"

#include <QString>

namespace kavel {
class AireDeTexte;
}

/// @brief One row of the saved-sheets list: the sheet's summary in white on an orange band,
/// with a chevron on the right. The list page opens sheet `id` when the row is tapped.
class ItemSauvegarde final : public Container
{
    Q_OBJECT
public:
    /// `nom` is the summary as markup (lines joined by line breaks).
    ItemSauvegarde(const QString &nom, int id, QGraphicsItem *parent = nullptr);

    QString getText() const;
    qreal hauteur() const { return m_hauteur; }

    int id;

private:
    kavel::AireDeTexte *m_texte = nullptr;
    qreal m_hauteur = 0;
};
