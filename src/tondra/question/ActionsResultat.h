#pragma once

#include "platform/Container.h"

class BoutonCouleur;

/// @brief What the result panel offers next, laid out in the panel's lower band (in its 400 x
/// 400 units): "Corrections" across, "Refaire" and "Mes erreurs" under it.
class ActionsResultat final : public Container
{
    Q_OBJECT
public:
    /// Top of the band in the panel's units.
    static constexpr qreal haut = 292;

    explicit ActionsResultat(quint32 couleurBouton, QGraphicsItem *parent = nullptr);

    BoutonCouleur *boutonCorrections() const { return m_corrections; }
    BoutonCouleur *boutonRefaire() const { return m_refaire; }
    BoutonCouleur *boutonMesErreurs() const { return m_mesErreurs; }

signals:
    void corrections();
    void refaire();
    void mesErreurs();

private:
    BoutonCouleur *bouton(const QString &texte, qreal largeur, quint32 couleur);

    BoutonCouleur *m_corrections = nullptr;
    BoutonCouleur *m_refaire = nullptr;
    BoutonCouleur *m_mesErreurs = nullptr;
};
