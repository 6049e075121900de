#pragma once

#include "platform/Container.h"

#include <QString>

class Picture;
class TextBox;

/// @brief The result panel of the test page, laid out in a box 400 across that the page scales:
/// the score over the time taken, over the room left for what the page offers next. Square at
/// the designed text size; at a larger one its texts grow and the box grows down to hold them.
/// A tap anywhere on it reaches the panel.
class BoutonResultat final : public Container
{
    Q_OBJECT
public:
    static constexpr int cote = 400;

    explicit BoutonResultat(QGraphicsItem *parent = nullptr);

    /// Makes room under the time for `hauteurActions` (panel units) and says where it starts.
    qreal reserverActions(qreal hauteurActions);
    /// The box's height in its own units (400 at the designed text size).
    qreal hauteur() const { return m_hauteur; }

    void setText(const QString &leTexte);
    /// Black when `couleur` is true, red otherwise.
    void setTemps(const QString &leTexte, bool couleur);

    /// The time's text, as laid out.
    TextBox *temps() const { return m_temps; }
    QString texteScore() const;
    QString texteTemps() const;
    quint32 couleurTemps() const;

private:
    void placerTextes();
    /// At a larger text size: the panel drawn at its height, the same look as the picture.
    void dessinerFond();

    Picture *m_fond = nullptr;
    TextBox *m_score = nullptr;
    TextBox *m_temps = nullptr;
    qreal m_echelle = 1;
    qreal m_hauteur = cote;
    /// Where the light band with the time lies, in the panel's units.
    QRectF m_bande;
};
