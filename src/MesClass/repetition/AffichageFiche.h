#pragma once

#include "platform/Container.h"

#include <QByteArray>
#include <QString>

class PhaseRepetition;
namespace tondra {
class AireDeTexte;
}

/// @brief The rehearsal page's drawn card: its name, its question and the phase's instruction,
/// centred one under the other; before the first draw, what to do.
class AffichageFiche final : public Container
{
    Q_OBJECT
public:
    /// `largeur`: the page's width; `rapport`: its scale.
    AffichageFiche(int largeur, qreal rapport);

    /// Shows card `fiche` (0: none drawn yet) with `question`, its heading once loaded.
    void afficher(const PhaseRepetition &phase, int fiche, const QString &question);
    /// The question is the card page's own heading: `question` takes the first one. False when
    /// the page cannot be read.
    static bool lireQuestion(const QByteArray &data, QString &question);
    /// Places its lines from its top; gives the height they take with the gap under them.
    qreal disposer();

private:
    int m_largeur = 0;
    qreal m_rapport = 1;
    tondra::AireDeTexte *m_texteFiche = nullptr;
    tondra::AireDeTexte *m_texteQuestion = nullptr;
    tondra::AireDeTexte *m_texteConsigne = nullptr;
};
