#pragma once

#include "MesClass/revision/CarnetRevisions.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

/// @brief How the written test would likely go on a fiche drawn at random among the twenty, as
/// the mock exam draws it: for each fiche the chance of every score from each of its ten
/// questions' chance of recall (a Poisson-binomial law), then the mean over the fiches. An
/// estimate from the memory model, never a promise.
class EstimationExamen final
{
public:
    /// Questions answered at least once before anything is said: a quarter of the bank.
    static constexpr int questionsVuesMin = 50;

    struct Theme
    {
        QString nom;
        /// How much lower the chance of an eliminatory result would be with the theme known.
        double poids = 0;
    };

    /// Each question's chance of recall on `jour`, by bank position from 1 (index 0 unused):
    /// from its memory for a question answered before, otherwise the share of first answers
    /// that were right.
    static QList<double> rappelsPrevus(const CarnetRevisions &carnet, const QDate &jour);

    /// `rappels` by bank position from 1 (index 0 unused), `themes` the same way (may be
    /// empty: no theme is then weighed).
    static EstimationExamen calculer(const QList<double> &rappels, const QStringList &themes);

    /// The chance of each score from 0 to 10.
    const std::array<double, 11> &scores() const { return m_scores; }
    double neufOuDix() const { return m_scores[9] + m_scores[10]; }
    double septOuHuit() const { return m_scores[7] + m_scores[8]; }
    double six() const { return m_scores[6]; }
    double cinq() const { return m_scores[5]; }
    /// Under 5/10: eliminatory.
    double eliminatoire() const;
    /// The themes that lower the chance of an eliminatory result most once known, the
    /// heaviest first; those that weigh nothing are left out.
    const QList<Theme> &themes() const { return m_themes; }

    /// The law of one fiche's score from its questions' chances of recall.
    static std::array<double, 11> loiFiche(const double *rappels, int nombre);

private:
    static std::array<double, 11> moyenne(const QList<double> &rappels);

    std::array<double, 11> m_scores{};
    QList<Theme> m_themes;
};
