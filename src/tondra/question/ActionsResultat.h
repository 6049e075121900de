#pragma once

#include "platform/Container.h"

class BoutonCouleur;

/// @brief What the result panel offers next, laid out in the panel's lower band (in its 400
/// units across): "Corrections" across, "Refaire" and "Mes erreurs" under it; at a larger text
/// size, whose captions would not fit half the width, the three one under the other.
class ActionsResultat final : public Container
{
    Q_OBJECT
public:
    explicit ActionsResultat(quint32 couleurBouton, QGraphicsItem *parent = nullptr);

    /// How tall the buttons are together, in the panel's units.
    qreal hauteur() const { return m_hauteur; }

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
    qreal m_hauteur = 0;
};
