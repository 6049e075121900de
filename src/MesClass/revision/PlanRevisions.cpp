#include "MesClass/revision/PlanRevisions.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
/// Days from one answer to the first day its chance of recall is under the target, from the
/// days recall takes to fall to the target for a stability of one day (the interval grows in
/// proportion to the stability).
int joursAvantEcheance(double stabilite, double joursParStabilite)
{
    const double jours = stabilite * joursParStabilite;
    return std::isfinite(jours) ? int(std::clamp(std::floor(jours) + 1, 1.0, 36500.0)) : 1;
}

/// Answers given before the exam, `examen` days from today, to keep one question at the
/// target, starting from `etat` answered `jour` days from today (0 or before), each answer
/// right and given on its due day (today at the earliest).
int reponsesJusquA(ModeleFsrs::Etat etat, qint64 jour, qint64 examen, double joursParStabilite)
{
    int reponses = 0;
    while (true) {
        const qint64 suivante =
            qMax<qint64>(0, jour + joursAvantEcheance(etat.stabilite, joursParStabilite));
        if (suivante >= examen)
            return reponses;
        ++reponses;
        etat = ModeleFsrs::suivant(etat, int(suivante - jour), ModeleFsrs::Bien);
        jour = suivante;
    }
}

int rythmeNouvelles(int nonVues, const QDate &aujourdhui, const QDate &examen, int reglage)
{
    const int rythme = qMax(1, reglage);
    if (!examen.isValid() || examen <= aujourdhui)
        return rythme;
    // All seen by the day before the exam.
    const qint64 jours = aujourdhui.daysTo(examen);
    return qMax(rythme, int((nonVues + jours - 1) / jours));
}
} // namespace

QString PlanRevisions::identifiant(int position)
{
    // Made once: the plan walks the whole bank each time it is worked out. Numbers joined by
    // hand: two QString::arg a question made the home grid's first plan cost half a million
    // instructions before the first frame.
    const auto ecrire = [](int p) {
        return QString::number((p - 1) / CarnetRevisions::fiches) + u'-' +
               QString::number((p - 1) % CarnetRevisions::fiches + 1);
    };
    static const QStringList ids = [&ecrire] {
        QStringList tous;
        tous.reserve(nombreQuestions);
        for (int p = 1; p <= nombreQuestions; ++p)
            tous.append(ecrire(p));
        return tous;
    }();
    if (position >= 1 && position <= nombreQuestions)
        return ids.at(position - 1);
    return ecrire(position);
}

int PlanRevisions::position(const QString &id)
{
    const qsizetype tiret = id.indexOf(u'-');
    return id.left(tiret).toInt() * CarnetRevisions::fiches + id.mid(tiret + 1).toInt();
}

QDate PlanRevisions::echeance(const EtatQuestion &etat, double cible)
{
    return etat.derniere.addDays(
        joursAvantEcheance(etat.memoire.stabilite, ModeleFsrs::intervalle(1, cible)));
}

double PlanRevisions::chargeMoyenne(const CarnetRevisions &carnet, const QDate &aujourdhui,
                                    const QDate &examen, int nouvellesParJour, double cible)
{
    const qint64 jours = aujourdhui.daysTo(examen);
    if (jours < 1)
        return 0;
    const double joursParStabilite = ModeleFsrs::intervalle(1, cible);
    qint64 reponses = 0;
    for (const EtatQuestion &etat : carnet.etats())
        reponses += reponsesJusquA(etat.memoire, aujourdhui.daysTo(etat.derniere), jours,
                                   joursParStabilite);
    const int nonVues = nombreQuestions - int(carnet.etats().size());
    const int rythme = rythmeNouvelles(nonVues, aujourdhui, examen, nouvellesParJour);
    // The new questions enter day after day; all that enter on the same day go alike.
    for (int entree = 0; entree < nonVues; entree += rythme) {
        const qint64 jour = entree / rythme;
        if (jour >= jours)
            break;
        const int ensemble = qMin(rythme, nonVues - entree);
        reponses += qint64(ensemble) * (1 + reponsesJusquA(ModeleFsrs::premier(ModeleFsrs::Bien),
                                                           jour, jours, joursParStabilite));
    }
    return double(reponses) / double(jours);
}

PlanRevisions PlanRevisions::calculer(const CarnetRevisions &carnet, const QDate &aujourdhui,
                                      const QDate &examen, int nouvellesParJour)
{
    PlanRevisions plan;
    plan.m_nonVues = nombreQuestions - int(carnet.etats().size());
    plan.m_avecExamen = examen.isValid() && examen > aujourdhui;
    plan.m_nouvellesParJour = rythmeNouvelles(
        plan.m_nonVues, aujourdhui, plan.m_avecExamen ? examen : QDate(), nouvellesParJour);
    if (plan.m_avecExamen) {
        // The load grows with the target: the highest target on the 1 % grid within the
        // daily load, found by halving.
        int bas = int(std::lround(cibleMin * 100));
        int haut = int(std::lround(cibleMax * 100));
        const double chargeBasse =
            chargeMoyenne(carnet, aujourdhui, examen, nouvellesParJour, bas / 100.0);
        double chargeRetenue = chargeBasse;
        if (chargeBasse <= chargeMax) {
            while (bas < haut) {
                const int milieu = (bas + haut + 1) / 2;
                const double charge =
                    chargeMoyenne(carnet, aujourdhui, examen, nouvellesParJour, milieu / 100.0);
                if (charge <= chargeMax) {
                    bas = milieu;
                    chargeRetenue = charge;
                } else {
                    haut = milieu - 1;
                }
            }
        }
        plan.m_cible = bas / 100.0;
        plan.m_chargeParJour = int(std::ceil(chargeRetenue));
    }

    QList<std::pair<QDate, int>> dues;
    QDate prochaine;
    int nombreProchaine = 0;
    for (auto it = carnet.etats().cbegin(); it != carnet.etats().cend(); ++it) {
        const QDate jour = echeance(it.value(), plan.m_cible);
        if (jour <= aujourdhui) {
            dues.append({jour, position(it.key())});
        } else if (!prochaine.isValid() || jour < prochaine) {
            prochaine = jour;
            nombreProchaine = 1;
        } else if (jour == prochaine) {
            ++nombreProchaine;
        }
    }
    std::sort(dues.begin(), dues.end());
    for (const auto &[jour, position] : std::as_const(dues))
        plan.m_dues.append(identifiant(position));

    const int place = qMax(0, plan.m_nouvellesParJour - carnet.vuesLe(aujourdhui));
    for (int p = 1; p <= nombreQuestions && plan.m_nouvelles.size() < place; ++p) {
        const QString id = identifiant(p);
        if (!carnet.etats().contains(id))
            plan.m_nouvelles.append(id);
    }

    // Questions not yet seen enter again tomorrow.
    const int demain = qMin(plan.m_nouvellesParJour, plan.m_nonVues - int(plan.m_nouvelles.size()));
    const QDate lendemain = aujourdhui.addDays(1);
    if (demain > 0 && (!prochaine.isValid() || prochaine > lendemain)) {
        prochaine = lendemain;
        nombreProchaine = demain;
    } else if (demain > 0 && prochaine == lendemain) {
        nombreProchaine += demain;
    }
    plan.m_prochainJour = prochaine;
    plan.m_nombreProchainJour = nombreProchaine;
    return plan;
}

QStringList PlanRevisions::serieSuivante() const
{
    QStringList serieDuJour = m_dues.mid(0, serie);
    serieDuJour += m_nouvelles.mid(0, serie - serieDuJour.size());
    return serieDuJour;
}
