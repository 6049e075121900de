#pragma once

#include "platform/Container.h"

class Picture;

/// @brief The result square of a test row: empty until marked, then green for a right answer
/// and red for a wrong one.
class CarreCouleur final : public Container
{
    Q_OBJECT
public:
    CarreCouleur(int largeur, int hauteur, QGraphicsItem *parent = nullptr);

    void setCouleur(bool valeur);
    bool estVert() const;
    bool estRouge() const;
    /// Stretches both squares to a new row height.
    void setHauteur(int hauteur);
    /// Empty again, as before marking.
    void effacer();

private:
    Picture *m_vert = nullptr;
    Picture *m_rouge = nullptr;
};
