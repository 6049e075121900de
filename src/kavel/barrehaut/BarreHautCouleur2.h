#pragma once

#include "platform/Container.h"

class TextBox;

/// @brief The coloured title bar at the top of every page (white with a black title on the
/// full-screen editors): a bar overhanging the screen by 10 pixels on each side, a centred
/// one-line title and an optional back mark "<".
class BarreHautCouleur2 final : public Container
{
    Q_OBJECT
public:
    explicit BarreHautCouleur2(const QString &leTexte, quint32 couleurFond = 0xE02F35,
                               quint32 couleurPolice = 0xFFFFFF, bool afficherRetour = true,
                               QGraphicsItem *parent = nullptr);

    /// Shows the title centred on the bar, or, when it would reach the back mark or the
    /// title-bar buttons, centred between them, in a smaller font if need be (never below
    /// 60 % of its size), cut with an ellipsis when even that is too wide.
    void setTitre(const QString &leTexte);
    /// The whole title, as given (even when the bar shows it cut).
    QString getTitre() const;
    /// The text the bar shows.
    QString titreAffiche() const;
    /// Keeps the title left of `x` (the left edge of a further title-bar button), and fits the
    /// title again.
    void garderAGaucheDe(qreal x);
    void btRetourVisible(bool visible);
    bool btRetourEstVisible() const;

    /// Height of the bar itself (70 x rapportX x 2/3).
    qreal hauteurBarre() const { return m_hauteurBarre; }
    /// Height of the whole title bar, bar and text boxes together: what pages lay out under.
    qreal hauteur() const;

private:
    void centrerTitre();
    TextBox *m_titre = nullptr;
    TextBox *m_retour = nullptr;
    qreal m_hauteurBarre = 0;
    qreal m_tailleTitre = 0;
    /// Where the title may go: right of the back mark, left of the title-bar buttons.
    qreal m_gaucheLibre = 0;
    qreal m_droiteLibre = 0;
    /// How far the title moved from the bar's centre to fit between them.
    qreal m_decalageTitre = 0;
    QString m_texteTitre;
    qreal m_finRetour = 0;
};
