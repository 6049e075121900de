#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

class HistoriqueScores;

/// @brief What the progress page tells, worked out from the stored files: per fiche its last
/// results and best score, the fiches never sat, the share of fiches whose last score is at
/// least 8/10, and the mistakes by theme of the bank.
class StatistiquesProgres
{
public:
    /// A last score from this one up counts the fiche as known.
    static constexpr int scorePret = 8;

    struct Fiche
    {
        QList<int> points; ///< the five dots' values, oldest first
        int dernier = -1;  ///< -1: never sat
        int meilleur = -1;
        int nombre = 0; ///< tests taken
    };

    static StatistiquesProgres calculer(const HistoriqueScores &historique, int nbFiches);

    const QList<Fiche> &fiches() const { return m_fiches; }
    int fichesPassees() const;
    int fichesPretes() const;
    /// Whole percent of all fiches that are known, rounded down.
    int pourcentPretes() const;
    /// The numbers (from 1) of the fiches never sat.
    QList<int> jamaisPassees() const;

    /// The theme of each question of the bank, by its position from 1 (index 0 unused): the
    /// `theme` element met last before it.
    static QStringList themesDeLaBanque(const QByteArray &banque);
    /// Mistakes per theme, in the bank's order of themes, themes without mistakes left out.
    /// A mistake's identifier "index-fiche" gives its position: fiche + 20 × index.
    static QList<QPair<QString, int>> erreursParTheme(const QStringList &themes,
                                                      const QStringList &identifiants);

private:
    QList<Fiche> m_fiches;
};
