#pragma once

#include "platform/Container.h"

class BoutonCouleur;
class Label;

/// @brief The rehearsal page's row setting the phase's time: "−" and "+" at the edges, "Durée :
/// 5 min" between them.
class ReglageDuree final : public Container
{
    Q_OBJECT
public:
    /// `largeur`: the page's width; `rapport`: its scale.
    ReglageDuree(int largeur, qreal rapport);

    BoutonCouleur *boutonMoins() const { return m_boutonMoins; }
    BoutonCouleur *boutonPlus() const { return m_boutonPlus; }
    Label *texte() const { return m_texteDuree; }

    /// Shows the time chosen, in seconds.
    void afficher(int secondes);
    /// Places the row from its top; gives the height it takes with the gap under it.
    qreal disposer();

signals:
    /// "−" (-1) or "+" (1) was touched.
    void pas(int pas);

private:
    int m_largeur = 0;
    qreal m_rapport = 1;
    BoutonCouleur *m_boutonMoins = nullptr;
    BoutonCouleur *m_boutonPlus = nullptr;
    Label *m_texteDuree = nullptr;
};
