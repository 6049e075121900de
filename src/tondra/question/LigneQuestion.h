#pragma once

#include <QImage>
#include <QString>

#include <functional>

class Container;
class CreerSprite2;
class DrawingLayer;
class Picture;

/// @brief The layout rules that the test row and the learning row share: text widths, the
/// height of the question part, the answer card, the frame lines and the question's picture.
class LigneQuestion final
{
public:
    /// Sizes of a row are design sizes for a 320 x 480 screen grown with the screen's scale
    /// (never shrunk below them): the scale they are multiplied by.
    static qreal echelle();
    /// Width of the number column, and the left edge of the question text and answer field.
    static int largeurNumero();
    static int xTexte();
    /// Height the question's picture is shown at.
    static int hauteurIllustration();
    /// Answers up to this many characters are shown larger on their card.
    static constexpr int longueurGrandeReponse = 15;

    /// Width of the question text in a row of width `largeur`: 60 less without a picture, 150
    /// less with one (its place on the right), in design sizes.
    static int largeurTexte(int largeur, bool avecImage);
    /// Height of the question part: at least 90 with a picture, at least 50 without (design
    /// sizes), else the height of the question text.
    static int hauteurQuestion(qreal hauteurTexte, bool avecImage);
    /// Font size of an answer card: f + 10 for short answers, f otherwise.
    static int tailleReponse(const QString &reponse, int taillePolice);
    /// White text on a black card exactly the size of the question picture.
    static CreerSprite2 *creerCarte(const QString &reponse, const CreerSprite2 &question,
                                    int taillePolice);
    /// A ground that takes taps over the whole row, the bottom line and the number column's edge.
    static void dessinerCadre(DrawingLayer &graphics, int largeur, int hauteur);
    /// Starts loading "images/" + nom from the shipped files; nothing happens if it fails.
    static void chargerImage(Container *ligne, const QString &nom,
                             std::function<void(const QImage &)> surChargement);
    /// Adds the picture on top of the row, 80 high (design size), on the right, centred on the
    /// row's height.
    static Picture *placerImage(Container *ligne, const QImage &image, int largeur,
                                int hauteurLigne);
};
