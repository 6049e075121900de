#pragma once

#include "platform/Container.h"

#include <QList>
#include <QString>

class BoutonItem;
namespace kavel {
class AireDeTexte;
}

/// @brief Base of the marked lines of the assessment sheet: a label on the left and a row of
/// choice buttons, of which the chosen one is circled. A tap on a button marks the line and
/// asks the sheet to count again ("calculPoints").
class ItemChoix : public Container
{
    Q_OBJECT
public:
    /// The button standing for a mark, or nullptr when the line does not offer it.
    BoutonItem *bouton(int valeur) const;
    const QList<BoutonItem *> &boutons() const { return m_boutons; }
    kavel::AireDeTexte *label() const { return m_label; }
    qreal hauteur() const { return m_hauteur; }

    /// -2 until marked, else the mark of the chosen button.
    int valeur = -2;
    /// Marks the line as a tap on that choice would, without asking to count; false when the
    /// line does not offer it.
    bool marquer(int valeur);

protected:
    explicit ItemChoix(QGraphicsItem *parent);

    /// A label given less than this share of the screen goes above its choices.
    static constexpr qreal partMinimaleLabel = 0.4;

    /// Shows the line's label at the left, in the `largeurLabel` the choices leave, or over
    /// the whole width above them when that is too narrow.
    void poserLabel(const QString &nom, int largeurLabel);
    /// Shows a choice at `x` on the line's top; the line takes it over.
    void ajouterBouton(BoutonItem *bouton, qreal x);
    /// Draws the line's top rule and circles the stored mark, if the line offers it.
    void terminer(const QString &valeurDefaut);

private:
    void choisir(BoutonItem *bouton);
    void afficherCercle();

    kavel::AireDeTexte *m_label = nullptr;
    QList<BoutonItem *> m_boutons;
    qreal m_hauteur = 0;
    int m_yBoutons = 0;
    bool m_labelAuDessus = false;
};
