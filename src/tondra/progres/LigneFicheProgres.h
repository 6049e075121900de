#pragma once

#include "platform/Container.h"

#include <QList>

class TextBox;

/// @brief One fiche on the progress page: its number, its last five results as the menu's
/// dots (newest at the left), and its last and best scores, or that it was never sat.
class LigneFicheProgres final : public Container
{
    Q_OBJECT
public:
    LigneFicheProgres(int numero, const QList<int> &points, int dernier, int meilleur, int largeur,
                      int taillePolice, QGraphicsItem *parent = nullptr);

    int hauteur() const { return m_hauteur; }
    TextBox *texteScores() const { return m_scores; }
    int nombrePoints() const { return m_nombrePoints; }

private:
    TextBox *m_scores = nullptr;
    int m_hauteur = 0;
    int m_nombrePoints = 0;
};
