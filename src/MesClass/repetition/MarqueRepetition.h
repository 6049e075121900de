#pragma once

#include "platform/Container.h"

#include <QString>

class BoutonIndexCouleur;

/// @brief The candidate's last mark for a rehearsed oral card, shown at the top right of its
/// tile on the oral menus: a white disc with the mark ("3", "2", "1", "E") in its colour.
class MarqueRepetition final : public Container
{
    Q_OBJECT
public:
    MarqueRepetition(const QString &note, qreal cote, QGraphicsItem *parent = nullptr);

    QString note() const { return m_note; }

    /// Puts the mark on the tile, replacing the one it had; an empty note removes it.
    static void poser(BoutonIndexCouleur *tuile, const QString &note);
    /// The mark the tile shows, or nullptr.
    static MarqueRepetition *de(BoutonIndexCouleur *tuile);

private:
    QString m_note;
};
