#pragma once

#include <QtGlobal>

class BoutonCouleur;

/// @brief Repaints a rehearsal button's body in another colour, its black outline kept: grey
/// when it cannot act yet, green for the mark given.
class ContourBouton final
{
public:
    /// `rapport`: the page's scale, which sets the outline's width.
    static void colorer(BoutonCouleur *bouton, quint32 couleur, qreal rapport);
};
