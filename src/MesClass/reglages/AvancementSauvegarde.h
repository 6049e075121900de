#pragma once

#include "platform/Container.h"

#include <QString>

namespace kavel {
class AireDeTexte;
}

/// @brief What shows while a backup is written or read on its own thread: a grey veil over the
/// whole screen that takes every tap (nothing below starts meanwhile), and a white panel that
/// says what is under way and how far it has gone ("Export de vos données… 42 %").
class AvancementSauvegarde final : public Container
{
    Q_OBJECT
public:
    /// `quoi`: "Export de vos données", "Vérification de la sauvegarde".
    explicit AvancementSauvegarde(const QString &quoi, QGraphicsItem *parent = nullptr);

    void avancer(int pourCent);
    QString texte() const;
    /// The text for a share of the work.
    static QString texte(const QString &quoi, int pourCent);

signals:
    /// The figure shown changed.
    void avance(int pourCent);

private:
    kavel::AireDeTexte *m_texte = nullptr;
    QString m_quoi;
    int m_pourCent = -1;
};
