#pragma once

#include "platform/Container.h"

#include <QString>

#include <memory>

class Timer;
namespace kavel {
class AireDeTexte;
}

/// @brief A short notice over the bottom of the screen ("Bilan sauvegardé."): a dark band with
/// white text that lets every tap through and goes away by itself after a few seconds.
class AvisTemporaire final : public Container
{
    Q_OBJECT
public:
    static constexpr int dureeMs = 2500;

    explicit AvisTemporaire(QGraphicsItem *parent = nullptr);
    ~AvisTemporaire() override;

    /// Shows the text (again) for dureeMs.
    void afficher(const QString &texte);
    QString texte() const;

private:
    kavel::AireDeTexte *m_texte = nullptr;
    std::unique_ptr<Timer> m_minuterie;
};
