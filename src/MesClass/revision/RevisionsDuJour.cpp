#include "MesClass/revision/RevisionsDuJour.h"

#include "MesClass/reglages/ReglageTexte.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "platform/Clock.h"
#include "platform/CoreServices.h"
#include "platform/DebugTrace.h"

#include <QLocale>

QDate RevisionsDuJour::aujourdhui()
{
    return CoreServices::clock().localDateTime().date();
}

ReglageRevisions RevisionsDuJour::lireReglage()
{
    LoadSaveFichierUTF fichier;
    if (!fichier.existeFichier(ReglageTexte::nomFichier))
        return {};
    return ReglageRevisions::lire(
        fichier.loadFichier(ReglageTexte::nomFichier).value_or(QString()));
}

bool RevisionsDuJour::enregistrerReglage(const ReglageRevisions &reglage)
{
    LoadSaveFichierUTF fichier;
    const QString ancien = fichier.existeFichier(ReglageTexte::nomFichier)
                               ? fichier.loadFichier(ReglageTexte::nomFichier).value_or(QString())
                               : QString();
    if (fichier.saveFichier(ReglageTexte::nomFichier, reglage.dansTexte(ancien)))
        return true;
    DebugTrace::write(QStringLiteral("review settings not kept: ") + ReglageTexte::nomFichier);
    return false;
}

PlanRevisions RevisionsDuJour::plan(const CarnetRevisions &carnet, const ReglageRevisions &reglage)
{
    return PlanRevisions::calculer(carnet, aujourdhui(), reglage.examen(),
                                   reglage.nouvellesParJour());
}

QString RevisionsDuJour::texteTuile(const PlanRevisions &plan)
{
    if (plan.aFaire() == 0)
        return QStringLiteral("Révisions : à jour");
    return QStringLiteral("Révisions : %1 à revoir").arg(plan.aFaire());
}

QString RevisionsDuJour::texteJour(const QDate &jour)
{
    const QLocale francais(QLocale::French, QLocale::France);
    if (jour == aujourdhui().addDays(1))
        return QStringLiteral("demain");
    const QString format = jour.year() == aujourdhui().year() ? QStringLiteral("dddd d MMMM")
                                                              : QStringLiteral("dddd d MMMM yyyy");
    return QStringLiteral("le ") + francais.toString(jour, format);
}

QString RevisionsDuJour::questions(int nombre)
{
    return nombre > 1 ? QStringLiteral("%1 questions").arg(nombre)
                      : QStringLiteral("%1 question").arg(nombre);
}
