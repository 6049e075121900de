#include "MesClass/revision/ModeleFsrs.h"

#include <algorithm>
#include <cmath>

// FSRS-6 defaults as published by the open-spaced-repetition project.
const std::array<double, 21> ModeleFsrs::poids = {
    0.2172, 1.1771, 3.2602, 16.1507, 7.0114, 0.57,   2.0966, 0.0069, 1.5261, 0.112, 1.0178,
    1.849,  0.1133, 0.3127, 2.2934,  0.2191, 3.0004, 0.7536, 0.3332, 0.1437, 0.2};

namespace {
const auto &w = ModeleFsrs::poids;

double bornerDifficulte(double d)
{
    return std::clamp(d, 1.0, 10.0);
}

double bornerStabilite(double s)
{
    return std::max(s, ModeleFsrs::stabiliteMin);
}

double decroissance()
{
    return -w[20];
}

/// Chosen so that the chance of recall is 90 % after `stabilite` days; worked out once.
double facteur()
{
    static const double valeur = std::pow(0.9, 1.0 / decroissance()) - 1.0;
    return valeur;
}
} // namespace

double ModeleFsrs::difficulteInitiale(Note note)
{
    return w[4] - std::exp(w[5] * (note - 1)) + 1.0;
}

ModeleFsrs::Etat ModeleFsrs::premier(Note note)
{
    return {bornerDifficulte(difficulteInitiale(note)), bornerStabilite(w[note - 1])};
}

double ModeleFsrs::difficulteSuivante(double difficulte, Note note)
{
    // The step shrinks near the top, then the difficulty drifts back towards an easy start.
    // The easy start, worked out once: the model asks for it at every answer.
    static const double departFacile = difficulteInitiale(Facile);
    const double pas = -w[6] * (note - 3);
    const double amortie = difficulte + (10.0 - difficulte) * pas / 9.0;
    return bornerDifficulte(w[7] * departFacile + (1.0 - w[7]) * amortie);
}

double ModeleFsrs::stabiliteMemeJour(double stabilite, Note note)
{
    double gain = std::exp(w[17] * (note - 3 + w[18])) * std::pow(stabilite, -w[19]);
    if (note >= Bien)
        gain = std::max(gain, 1.0);
    return bornerStabilite(stabilite * gain);
}

double ModeleFsrs::stabiliteApresRappel(const Etat &etat, double rappel, Note note)
{
    static const double expW8 = std::exp(w[8]);
    const double penalite = note == Difficile ? w[15] : 1.0;
    const double bonus = note == Facile ? w[16] : 1.0;
    return etat.stabilite *
           (1.0 + expW8 * (11.0 - etat.difficulte) * std::pow(etat.stabilite, -w[9]) *
                      (std::exp((1.0 - rappel) * w[10]) - 1.0) * penalite * bonus);
}

double ModeleFsrs::stabiliteApresOubli(const Etat &etat, double rappel)
{
    const double longTerme = w[11] * std::pow(etat.difficulte, -w[12]) *
                             (std::pow(etat.stabilite + 1.0, w[13]) - 1.0) *
                             std::exp((1.0 - rappel) * w[14]);
    const double courtTerme = etat.stabilite / std::exp(w[17] * w[18]);
    return std::min(longTerme, courtTerme);
}

ModeleFsrs::Etat ModeleFsrs::suivant(const Etat &etat, int jours, Note note)
{
    Etat apres;
    apres.difficulte = difficulteSuivante(etat.difficulte, note);
    if (jours < 1) {
        apres.stabilite = stabiliteMemeJour(etat.stabilite, note);
        return apres;
    }
    const double r = rappel(jours, etat.stabilite);
    apres.stabilite = bornerStabilite(note == Encore ? stabiliteApresOubli(etat, r)
                                                     : stabiliteApresRappel(etat, r, note));
    return apres;
}

double ModeleFsrs::rappel(double jours, double stabilite)
{
    if (stabilite <= 0)
        return 0;
    return std::pow(1.0 + facteur() * std::max(0.0, jours) / stabilite, decroissance());
}

double ModeleFsrs::intervalle(double stabilite, double cible)
{
    return stabilite / facteur() * (std::pow(cible, 1.0 / decroissance()) - 1.0);
}
