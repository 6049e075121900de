#pragma once

#include "platform/Container.h"

#include <QString>

namespace tondra {
class AireDeTexte;
}

/// @brief The rehearsal page's two lines under the recording buttons: why the microphone cannot
/// record (in red), then what the buttons last did. Each line shows only when it says something.
class LignesEtat final : public Container
{
    Q_OBJECT
public:
    /// `largeur`: the page's width; `rapport`: its scale.
    LignesEtat(int largeur, qreal rapport);

    /// The messages when a mark, or the countdown's time chosen, could not be stored.
    static QString messageNoteNonEnregistree(const QString &raison);
    static QString messageDureeNonGardee(const QString &raison);

    /// Why recording is not possible, or empty.
    void afficherMicro(const QString &raison);
    QString etat() const;
    /// Replaces the last line; false when it already says `texte`.
    bool direEtat(const QString &texte);
    /// Places the lines with something to say from its top (`micro`: recording is refused);
    /// gives the height they take with the gap under each.
    qreal disposer(bool micro);

    tondra::AireDeTexte *ligneMicro() const { return m_texteMicro; }
    tondra::AireDeTexte *ligneEtat() const { return m_texteEtat; }

private:
    qreal m_rapport = 1;
    tondra::AireDeTexte *m_texteMicro = nullptr;
    tondra::AireDeTexte *m_texteEtat = nullptr;
};
