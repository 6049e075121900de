#pragma once

#include <utility>

#include <QByteArray>
#include <QList>

#include "MesClass/ecrit/FicheSommaire.h"

/// @brief The written-test menu file `sommaire.xml`: its mode and its tiles in order.
class SommaireEcrit
{
public:
    static SommaireEcrit lire(const QByteArray &xml);

    /// False when the text is not well-formed or its root is not `data`; no tile then.
    bool estValide() const { return m_valide; }
    /// Single-bank mode: the last `titre` has `type` "1fichier"; every fiche comes from the
    /// bank and `lien` is its number.
    bool fichierUnique() const { return m_fichierUnique; }
    const QList<FicheSommaire> &fiches() const & { return m_fiches; }
    /// A temporary document hands its list over, so a loop over lire(...).fiches() is safe.
    QList<FicheSommaire> fiches() && { return std::move(m_fiches); }
    /// Tiles read before the first `titre`: the grid is not measured yet, so they get no size.
    int fichesAvantTitre() const { return m_fichesAvantTitre; }

private:
    bool m_valide = false;
    bool m_fichierUnique = false;
    QList<FicheSommaire> m_fiches;
    int m_fichesAvantTitre = 0;
};
