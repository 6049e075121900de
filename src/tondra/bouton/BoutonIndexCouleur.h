#pragma once

#include "platform/Container.h"
#include "platform/TextBox.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

/// @brief The square tile of the home, oral and written-test grids: one or two bold centred
/// texts on a coloured square, tapped as a whole. On the written-test grid it also shows the
/// fiche's last five results as dots (dessinerPoint).
class BoutonIndexCouleur : public Container
{
    Q_OBJECT
public:
    /// `largeurBouton` is the side L of the square; `nom1` may be empty.
    BoutonIndexCouleur(const QString &nom1, const QString &nom2, int largeurBouton,
                       quint32 couleurTexte = 0xFFFFFF, quint32 couleurDeFond = 0xFF0000,
                       QGraphicsItem *parent = nullptr);

    /// Draws the result history (five values, oldest first: 0 none, 1 red, 2 orange, 3 green)
    /// as dots along the bottom, newest at the left, replacing the dots of a previous call.
    void dessinerPoint(const QList<int> &tabPoint);
    /// The newest score as a number beside the dots, on a white disc; a negative score hides
    /// it.
    void afficherDernierScore(int score);
    /// The number shown, nullptr before any score.
    TextBox *texteDernierScore() const { return m_dernierScore; }
    /// The white disc under the number: centre and radius in tile coordinates.
    QPointF centreDuScore() const { return centreScore(); }
    qreal rayonDuScore() const { return rayonScore(); }
    /// Names what the tile opens under its name (an oral card's topic): the name moves up and
    /// the topic takes the lower part of the square, in a font small enough to fit it.
    void setSujet(const QString &sujet);
    /// Gives the names of every tile of one grid one size per kind of tile (with a name over
    /// the name, or one name alone): that of the tile whose name had to be set smallest to fit.
    /// Before setSujet.
    static void unifierNoms(const QList<BoutonIndexCouleur *> &tuiles);

    struct Point
    {
        QPointF centre;
        qreal rayon = 0;
        quint32 couleur = 0;
    };
    /// The dots currently drawn, left to right (empty slots are left out).
    QList<Point> pointsDessines() const { return m_pointsDessines; }

    int largeurBouton() const { return m_largeur; }
    /// The text boxes: nullptr for nom1 when it is empty.
    TextBox *texte1() const { return m_texte1; }
    TextBox *texte2() const { return m_texte2; }
    /// The topic's text box, or nullptr.
    TextBox *sujet() const { return m_sujet; }

    QString nomFichier;
    QString typePage;
    int numeroBouton = 0;

private:
    /// Sets the names at these sizes and places them over the dots' row.
    void placerNoms(qreal taille1, qreal taille2);
    QPointF centreScore() const;
    qreal rayonScore() const;

    int m_largeur;
    TextBox *m_texte1 = nullptr;
    TextBox *m_texte2 = nullptr;
    TextBox *m_sujet = nullptr;
    /// The names' format but for the size, and the chosen text size (1 at least).
    TextBox::Format m_format;
    qreal m_echelle = 1;
    Container *m_points = nullptr;
    TextBox *m_dernierScore = nullptr;
    bool m_scoreAffiche = false;
    QList<Point> m_pointsDessines;
    /// The results the dots show; std::nullopt until the first call.
    std::optional<QList<int>> m_resultatsDessines;
};
