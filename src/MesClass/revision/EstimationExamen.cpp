#include "MesClass/revision/EstimationExamen.h"

#include "MesClass/revision/PlanRevisions.h"

#include <algorithm>

namespace {
constexpr int fiches = CarnetRevisions::fiches;
constexpr int lignes = CarnetRevisions::lignesParFiche;

double sousCinq(const std::array<double, 11> &scores)
{
    double somme = 0;
    for (int s = 0; s < 5; ++s)
        somme += scores[s];
    return somme;
}
} // namespace

QList<double> EstimationExamen::rappelsPrevus(const CarnetRevisions &carnet, const QDate &jour)
{
    int premieresJustes = 0;
    for (const EtatQuestion &etat : carnet.etats())
        if (etat.premiereNote != ModeleFsrs::Encore)
            ++premieresJustes;
    const double inconnue =
        carnet.etats().isEmpty() ? 0.5 : double(premieresJustes) / double(carnet.etats().size());
    QList<double> rappels(PlanRevisions::nombreQuestions + 1, inconnue);
    rappels[0] = 0;
    for (auto it = carnet.etats().cbegin(); it != carnet.etats().cend(); ++it) {
        const double jours = qMax<qint64>(0, it->derniere.daysTo(jour));
        rappels[PlanRevisions::position(it.key())] =
            ModeleFsrs::rappel(jours, it->memoire.stabilite);
    }
    return rappels;
}

std::array<double, 11> EstimationExamen::loiFiche(const double *rappels, int nombre)
{
    // One question at a time: the score either stays or goes up by one.
    std::array<double, 11> loi{};
    loi[0] = 1;
    for (int q = 0; q < nombre && q < 10; ++q) {
        const double p = std::clamp(rappels[q], 0.0, 1.0);
        for (int s = q + 1; s >= 1; --s)
            loi[s] = loi[s] * (1 - p) + loi[s - 1] * p;
        loi[0] *= 1 - p;
    }
    return loi;
}

std::array<double, 11> EstimationExamen::moyenne(const QList<double> &rappels)
{
    std::array<double, 11> total{};
    double deLaFiche[lignes];
    for (int fiche = 1; fiche <= fiches; ++fiche) {
        for (int ligne = 0; ligne < lignes; ++ligne)
            deLaFiche[ligne] = rappels.value(fiche + ligne * fiches, 0);
        const std::array<double, 11> loi = loiFiche(deLaFiche, lignes);
        for (int s = 0; s <= 10; ++s)
            total[s] += loi[s] / fiches;
    }
    return total;
}

EstimationExamen EstimationExamen::calculer(const QList<double> &rappels, const QStringList &themes)
{
    EstimationExamen estimation;
    estimation.m_scores = moyenne(rappels);
    const double risque = sousCinq(estimation.m_scores);

    // Each theme is weighed by the risk left once its questions are taken as known.
    QStringList noms;
    for (int p = 1; p < themes.size() && p <= PlanRevisions::nombreQuestions; ++p)
        if (!themes.at(p).isEmpty() && !noms.contains(themes.at(p)))
            noms.append(themes.at(p));
    for (const QString &nom : std::as_const(noms)) {
        QList<double> sus = rappels;
        for (int p = 1; p < themes.size() && p < sus.size(); ++p)
            if (themes.at(p) == nom)
                sus[p] = 1;
        const double poids = risque - sousCinq(moyenne(sus));
        // Below one in ten thousand it changes nothing shown.
        if (poids > 1e-4)
            estimation.m_themes.append({nom, poids});
    }
    std::stable_sort(estimation.m_themes.begin(), estimation.m_themes.end(),
                     [](const Theme &a, const Theme &b) { return a.poids > b.poids; });
    return estimation;
}

double EstimationExamen::eliminatoire() const
{
    return sousCinq(m_scores);
}
