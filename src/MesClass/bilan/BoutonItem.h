#pragma once

#include "platform/Container.h"

#include <QString>

class Label;
class QGraphicsPathItem;

/// @brief One choice of an assessment line ("E", "0" to "3", "ÉCHEC", "BON"): a black caption on
/// a white ground and the red circle that shows the chosen one. The line it belongs to reacts to
/// its taps.
class BoutonItem final : public Container
{
    Q_OBJECT
public:
    /// Smallest side of a choice, in design pixels: the usual smallest touch target.
    static constexpr qreal cibleMinimale = 44;

    BoutonItem(const QString &nom, qreal rapport, int valeur, QGraphicsItem *parent = nullptr);

    /// Shows or hides the red circle.
    void cercleVisible(bool visible);
    bool estCercleVisible() const;

    /// Size of the white ground: the caption with a margin around it, never smaller than
    /// 44 design pixels each way.
    qreal largeur() const { return m_largeur; }
    qreal hauteur() const { return m_hauteur; }
    QString getText() const;

    /// The mark the button stands for.
    int valeur;

private:
    Label *m_caption = nullptr;
    QGraphicsPathItem *m_cercle = nullptr;
    qreal m_largeur = 0;
    qreal m_hauteur = 0;
};
