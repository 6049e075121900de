#pragma once

#include <QString>

#include <random>

/// @brief One mock exam run as the real one goes: a fiche of the written test drawn at random,
/// then a thème and an oral card drawn at random, each phase with its time; the written test is
/// marked by the real scale, and fewer than five right answers stop the run as they stop the
/// exam. Drawing takes a seed, so a run can be replayed.
class ExamenBlanc
{
public:
    enum class Etape
    {
        Ecrit,
        Theme,
        Oral,
        Bilan,
        Arrete
    };

    static constexpr int nombreFiches = 20;
    static constexpr int nombreThemes = 6;
    static constexpr int nombreOraux = 12;
    /// The written test's six minutes.
    static constexpr int dureeEcrit = 360;
    /// No text fixes how long the thème and the oral last; five minutes each is this app's
    /// rehearsal time.
    static constexpr int dureeTheme = 300;
    static constexpr int dureeOral = 300;
    /// The written-test line's mark that stops the exam.
    static constexpr int eliminatoire = -1;

    explicit ExamenBlanc(quint32 graine);

    /// The written test's mark from its right answers: 9 or 10 give 3, 7 or 8 give 2, 6 gives
    /// 1, 5 gives 0, fewer give eliminatoire.
    static int pointsEcrit(int bonnesReponses);
    /// «E» for eliminatoire, else the number.
    static QString texteNote(int points);

    Etape etape() const { return m_etape; }
    int fiche() const { return m_fiche; }
    int theme() const { return m_theme; }
    int oral() const { return m_oral; }
    int scoreEcrit() const { return m_score; }
    int pointsDeLEcrit() const { return pointsEcrit(m_score); }

    /// The written test is marked: the run goes on to the thème, or stops.
    void ecritTermine(int bonnesReponses);
    /// A refused answer of the written test was counted as right afterwards: the mark follows,
    /// as long as the thème has not been passed.
    void ecritCorrige(int bonnesReponses);
    void themeTermine();
    void oralTermine();

private:
    Etape m_etape = Etape::Ecrit;
    int m_fiche;
    int m_theme;
    int m_oral;
    int m_score = -1;
};
