#pragma once

#include <array>

/// @brief The FSRS-6 memory model with its published default parameters, from its formulas:
/// a question's memory is a difficulty (1 to 10) and a stability (the days after which the
/// chance of recalling it has fallen to 90 %). Each answer moves both; between answers the
/// chance of recall falls along a power curve. No parameter is learnt here.
class ModeleFsrs final
{
public:
    /// How an answer went, as the model grades it: a wrong answer is Encore, a refused answer
    /// counted as right by the candidate is Difficile, a right answer is Bien.
    enum Note
    {
        Encore = 1,
        Difficile = 2,
        Bien = 3,
        Facile = 4
    };

    struct Etat
    {
        double difficulte = 0;
        double stabilite = 0;
    };

    /// The 21 default weights of FSRS-6 (w0 … w20).
    static const std::array<double, 21> poids;
    static constexpr double stabiliteMin = 0.001;

    /// The state after the very first answer.
    static Etat premier(Note note);
    /// The state after an answer `jours` whole days after the previous one (0: the same day).
    static Etat suivant(const Etat &etat, int jours, Note note);
    /// The chance of recall `jours` days after the last answer.
    static double rappel(double jours, double stabilite);
    /// The days after which the chance of recall falls to `cible` (not rounded).
    static double intervalle(double stabilite, double cible);

private:
    static double difficulteInitiale(Note note);
    static double difficulteSuivante(double difficulte, Note note);
    static double stabiliteMemeJour(double stabilite, Note note);
    static double stabiliteApresRappel(const Etat &etat, double rappel, Note note);
    static double stabiliteApresOubli(const Etat &etat, double rappel);
};
