#pragma once

#include "platform/Container.h"

#include <QString>

namespace kavel {
class AireDeTexte;
}

/// @brief A message across the bottom of a page, in white on dark red: a save that failed, or
/// a stored file that was damaged and started afresh. It stays until tapped; a new message
/// goes below the ones shown, once.
class BandeauMessage final : public Container
{
    Q_OBJECT
public:
    BandeauMessage(int largeur, int hauteurEcran, int taillePolice);

    void afficher(const QString &message);
    void masquer();
    /// The message shown, empty when hidden.
    QString message() const;

private:
    kavel::AireDeTexte *m_texte = nullptr;
    int m_largeur = 0;
    int m_hauteurEcran = 0;
};
