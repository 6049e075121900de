#pragma once

#include "platform/Container.h"

#include <QList>

class TextBox;

/// @brief The scores of the written tests in the order taken, as a small line chart drawn on
/// the container itself: 0 to 10 upwards, the 8/10 mark as a green line, one dot per test
/// coloured as the menu's dots are. Only the newest tests that fit are shown.
class GraphiqueScores final : public Container
{
    Q_OBJECT
public:
    /// Tests shown at most.
    static constexpr int nombreMax = 30;

    GraphiqueScores(const QList<int> &scores, int largeur, int hauteur, int taillePolice,
                    QGraphicsItem *parent = nullptr);

    /// The scores drawn, oldest first.
    const QList<int> &scoresDessines() const { return m_scores; }
    /// Where each score's dot is drawn, in the chart's coordinates.
    const QList<QPointF> &points() const { return m_points; }

private:
    TextBox *etiquette(const QString &texte, qreal taille, quint32 couleur);

    QList<int> m_scores;
    QList<QPointF> m_points;
};
