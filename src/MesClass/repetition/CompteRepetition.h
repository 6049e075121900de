#pragma once

#include "platform/Container.h"

#include <QString>

#include <optional>

class CompteRebours;
class FichierRepetitions;
class Label;
class ReglageDuree;

/// @brief The rehearsal page's countdown: the clock, red in its last 30 seconds, and under it
/// the row setting the phase's time, kept in the marks file. Within a mock exam the time is the
/// exam phase's: the row is hidden and the stored time is neither used nor changed.
class CompteRepetition final : public Container
{
    Q_OBJECT
public:
    /// `fichier`: the page's marks file, read again before the time is changed; `largeur`: the
    /// page's width; `rapport`: its scale.
    CompteRepetition(FichierRepetitions &fichier, const QString &nomPhase, int largeur,
                     qreal rapport);

    Label *compteur() const { return m_compteur; }
    ReglageDuree *reglage() const { return m_reglage; }

    /// Seconds left (the whole time when it is not running).
    int secondesRestantes() const;
    bool enCours() const;
    /// Its last 30 seconds and its end.
    bool enRouge() const;
    bool suitEpreuve() const { return m_finEpreuve.has_value(); }

    /// Starts the whole time again.
    void demarrer();
    /// Follows the exam phase ending at `finMs` on the injected clock; runs at once when a card
    /// is shown.
    void suivreEpreuve(qint64 finMs, bool ficheMontree);
    /// Changes the stored time by `pas` steps. False when it did not change.
    bool changerDuree(int pas);
    /// Stops the ticking alone: the page is leaving.
    void arreterMinuterie();

    void afficherCompte();
    void afficherDuree();
    /// Places the clock and the row from its top; gives the height they take with the gap
    /// under them.
    qreal disposer();

signals:
    /// The end is reached: the countdown has stopped.
    void termine();
    /// The time chosen applies now but could not be stored: said once, until one is stored.
    void dureeNonGardee(const QString &raison);

private:
    FichierRepetitions &m_fichier;
    QString m_nomPhase;
    int m_largeur = 0;
    qreal m_rapport = 1;
    CompteRebours *m_compte = nullptr;
    Label *m_compteur = nullptr;
    ReglageDuree *m_reglage = nullptr;
    /// The exam phase's end, within a mock exam.
    std::optional<qint64> m_finEpreuve;
    bool m_echecDit = false;
};
