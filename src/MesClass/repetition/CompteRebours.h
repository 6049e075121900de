#pragma once

#include <QObject>
#include <QString>

class Timer;

/// @brief The rehearsal's countdown on the injected clock: started with the phase's time, it
/// ticks four times a second and says when it reaches its end.
class CompteRebours final : public QObject
{
    Q_OBJECT
public:
    explicit CompteRebours(QObject *parent = nullptr);

    /// "4:05", as the countdown shows it.
    static QString minutesSecondes(int secondes);
    /// "Durée : 4 min 30 s", the phase's time as chosen.
    static QString texteDuree(int secondes);

    bool enCours() const { return m_enCours; }
    /// It ran to its end (and was not started again since).
    bool estFini() const { return m_fini; }
    /// Seconds left; `duree` when it is not running and has not ended.
    int secondesRestantes(int duree) const;

    void demarrer(int secondes);
    /// Runs until `finMs` on the injected clock (another countdown's end).
    void demarrerJusqua(qint64 finMs);
    void arreter();
    /// Stops the ticking alone: the page is leaving.
    void arreterMinuterie();
    /// A countdown under way gains (or loses) `secondes`, never going below now.
    void decaler(int secondes);

signals:
    /// A tick with time left.
    void avance();
    /// The end is reached: the countdown has stopped.
    void termine();

private:
    void tic();

    Timer *m_tic = nullptr;
    qint64 m_finMs = 0;
    bool m_enCours = false;
    bool m_fini = false;
};
