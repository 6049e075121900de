#pragma once

#include "platform/Container.h"

#include <QString>

class TextBox;

/// @brief The time a test has run, on a strip under the title bar while it runs: black up to
/// the written test's six minutes, red after, as the marking shows it.
class ChronoEpreuve final : public Container
{
    Q_OBJECT
public:
    ChronoEpreuve(qreal largeur, qreal hauteur, int limiteSecondes,
                  QGraphicsItem *parent = nullptr);

    void afficher(int secondes);
    /// From now on shows the time left of `secondes` («Reste : 5:12»), then the time over,
    /// in red («Dépassé : 0:12»).
    void setCompteARebours(int secondes);
    /// «2:05»: minutes and two-digit seconds.
    static QString texte(int secondes);

    QString texteAffiche() const;
    quint32 couleurTexte() const;
    qreal hauteur() const { return m_hauteur; }

private:
    TextBox *m_texte = nullptr;
    qreal m_largeur;
    qreal m_hauteur;
    int m_limite;
    int m_affiche = -1;
    int m_compteARebours = -1;
};
