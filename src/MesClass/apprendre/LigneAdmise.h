#pragma once

#include "platform/Container.h"

#include <QPointer>
#include <QString>

class BoutonCouleur;
class TextBox;

/// @brief One answer the candidate counted as right: the question, the answer kept, and
/// "Retirer" to take the claim back, over a line that separates it from the next.
class LigneAdmise final : public Container
{
    Q_OBJECT
public:
    LigneAdmise(const QString &question, const QString &forme, int largeur, int taillePolice,
                quint32 couleurBouton, QGraphicsItem *parent = nullptr);

    int hauteur() const { return m_hauteur; }
    TextBox *texteQuestion() const { return m_question; }
    TextBox *texteForme() const { return m_forme; }
    BoutonCouleur *boutonRetirer() const { return m_retirer; }

signals:
    /// "Retirer" was tapped.
    void retraitDemande();

private:
    TextBox *m_question = nullptr;
    TextBox *m_forme = nullptr;
    BoutonCouleur *m_retirer = nullptr;
    int m_hauteur = 0;
};
