#pragma once

#include "MesClass/revision/PlanRevisions.h"
#include "MesClass/revision/ReglageRevisions.h"

#include <QDate>
#include <QString>

#include <optional>

/// @brief The daily review as the pages need it: today's date from the app's clock, the
/// settings from the settings file and the day's plan from the review record.
class RevisionsDuJour final
{
public:
    static QDate aujourdhui();
    static ReglageRevisions lireReglage();
    /// Writes the settings into the settings file, the text size kept. Gives why it failed,
    /// nothing when the settings are stored.
    static std::optional<QString> enregistrerReglage(const ReglageRevisions &reglage);
    static PlanRevisions plan(const CarnetRevisions &carnet, const ReglageRevisions &reglage);

    /// "12 à revoir", "à jour": what the home grid's written tile says under its name.
    static QString texteTuile(const PlanRevisions &plan);
    /// "le lundi 4 janvier" (with the year when it is not this one).
    static QString texteJour(const QDate &jour);
    /// "1er mars", "15 février 2027".
    static QString date(const QDate &jour, bool avecAnnee);
    /// "1 question", "12 questions".
    static QString questions(int nombre);
};
