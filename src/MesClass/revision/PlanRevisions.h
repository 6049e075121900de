#pragma once

#include "MesClass/revision/CarnetRevisions.h"

#include <QDate>
#include <QStringList>

/// @brief What to study on a given day: the questions whose chance of recall has fallen under
/// the target, the one that fell first coming first, then the new questions that enter that
/// day. Without an exam date the target is 90 %; with one it is the highest the daily load
/// allows, and the new questions enter fast enough for all to be seen before that day.
class PlanRevisions final
{
public:
    static constexpr double cibleParDefaut = 0.9;
    static constexpr double cibleMin = 0.8;
    static constexpr double cibleMax = 0.97;
    /// The answers a day the target may ask for before the exam: four series of ten.
    static constexpr int chargeMax = 40;
    /// Questions served at a time, as a fiche.
    static constexpr int serie = 10;
    static constexpr int nouvellesParDefaut = 10;
    static constexpr int nombreQuestions =
        CarnetRevisions::fiches * CarnetRevisions::lignesParFiche;

    /// The identifier of the bank's question at `position` (from 1): fiche n holds positions
    /// n, n + 20, …
    static QString identifiant(int position);
    /// The bank position (from 1) of a valid identifier.
    static int position(const QString &id);

    /// `examen` may be invalid (no date). `nouvellesParJour` is the candidate's setting.
    static PlanRevisions calculer(const CarnetRevisions &carnet, const QDate &aujourdhui,
                                  const QDate &examen, int nouvellesParJour);

    /// The first day the question's chance of recall is under `cible`.
    static QDate echeance(const EtatQuestion &etat, double cible);

    double cible() const { return m_cible; }
    /// Due questions, the longest overdue first.
    const QStringList &dues() const { return m_dues; }
    /// New questions that enter today, in the bank's order.
    const QStringList &nouvelles() const { return m_nouvelles; }
    /// The next series: up to ten, the due ones before the new ones.
    QStringList serieSuivante() const;
    int aFaire() const { return int(m_dues.size() + m_nouvelles.size()); }
    /// When nothing is left today: the next day something is due and how many then.
    QDate prochainJour() const { return m_prochainJour; }
    int nombreProchainJour() const { return m_nombreProchainJour; }
    /// The new questions a day, raised when the exam is too close for the setting.
    int nouvellesParJour() const { return m_nouvellesParJour; }
    /// With an exam date ahead: the answers a day, on average, the target asks for.
    int chargeParJour() const { return m_chargeParJour; }
    bool avecExamen() const { return m_avecExamen; }
    int nonVues() const { return m_nonVues; }

    /// The answers a day, on average until `examen`, that keeping every question at `cible`
    /// asks for, each answer taken as right.
    static double chargeMoyenne(const CarnetRevisions &carnet, const QDate &aujourdhui,
                                const QDate &examen, int nouvellesParJour, double cible);

private:
    double m_cible = cibleParDefaut;
    QStringList m_dues;
    QStringList m_nouvelles;
    QDate m_prochainJour;
    int m_nombreProchainJour = 0;
    int m_nouvellesParJour = nouvellesParDefaut;
    int m_chargeParJour = 0;
    bool m_avecExamen = false;
    int m_nonVues = 0;
};
