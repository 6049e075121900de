#pragma once

#include "platform/Container.h"

#include <QString>

class Picture;

/// @brief A text drawn once into a picture, centred on the container's origin: black on a
/// transparent ground, or white on a black box when a height is given (the answer cards).
/// Its size comes from laying the text out; the picture itself is drawn the first time it
/// shows (answers stay hidden until their card turns), and resizing it (the card flip) lays
/// out no text.
class CreerSprite2 final : public Container
{
    Q_OBJECT
public:
    CreerSprite2(const QString &texte, int largeur, int taille, int hauteur = 0,
                 QGraphicsItem *parent = nullptr);

    /// Squeezes or opens the drawing horizontally about its vertical centre line, so that it is
    /// `largeur` wide (0 makes it vanish).
    void setLargeur(qreal largeur);
    /// Width and height at rest, before any squeezing.
    qreal largeurNaturelle() const { return m_largeurNaturelle; }
    qreal hauteurNaturelle() const { return m_hauteurNaturelle; }
    Picture *image() const { return m_image; }

private:
    Picture *m_image = nullptr;
    qreal m_largeurNaturelle = 0;
    qreal m_hauteurNaturelle = 0;
};
