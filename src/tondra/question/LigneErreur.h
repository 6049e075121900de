#pragma once

#include "platform/Container.h"

#include <QString>

class TextBox;

/// @brief One mistake on the mistakes page: where it came from, the question, the candidate's
/// last wrong answer, the expected answer and how far it is from leaving the list (right
/// answers since the last wrong one, out of those needed), over a line that separates it from
/// the next.
class LigneErreur final : public Container
{
    Q_OBJECT
public:
    LigneErreur(const QString &origine, const QString &question, const QString &tapee,
                const QString &attendue, int justes, int justesPourSortir, int largeur,
                int taillePolice, QGraphicsItem *parent = nullptr);

    /// «Progrès : 1 bonne réponse sur 2».
    static QString texteProgres(int justes, int justesPourSortir);

    int hauteur() const { return m_hauteur; }
    TextBox *texteOrigine() const { return m_origine; }
    TextBox *texteQuestion() const { return m_question; }
    /// nullptr when no wrong answer was kept for it.
    TextBox *texteTapee() const { return m_tapee; }
    TextBox *texteAttendue() const { return m_attendue; }
    TextBox *texteProgres() const { return m_progres; }

private:
    TextBox *ajouter(const QString &texte, qreal taille, quint32 couleur, bool gras, qreal &y);

    int m_largeur;
    qreal m_marge;
    TextBox *m_origine = nullptr;
    TextBox *m_question = nullptr;
    TextBox *m_tapee = nullptr;
    TextBox *m_attendue = nullptr;
    TextBox *m_progres = nullptr;
    int m_hauteur = 0;
};
