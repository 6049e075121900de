#include "MesClass/revision/RevisionsDuJour.h"

#include "MesClass/reglages/ReglageTexte.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "kavel/fichier/XmlTexte.h"
#include "platform/Clock.h"
#include "platform/CoreServices.h"
#include "platform/DebugTrace.h"

#include <QLocale>

#include <pugixml.hpp>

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

std::optional<QString> RevisionsDuJour::enregistrerReglage(const ReglageRevisions &reglage)
{
    LoadSaveFichierUTF fichier;
    const bool existe = fichier.existeFichier(ReglageTexte::nomFichier);
    const std::optional<QString> lu =
        existe ? fichier.loadFichier(ReglageTexte::nomFichier) : std::optional<QString>(QString());
    // A settings file still there unreadable could not be kept aside: nothing goes over it.
    pugi::xml_document document;
    const bool lisible = lu && (!existe || XmlTexte::lireData(document, lu->toUtf8()));
    if (lisible && fichier.saveFichier(ReglageTexte::nomFichier, reglage.dansTexte(*lu)))
        return std::nullopt;
    DebugTrace::write(QStringLiteral("review settings not kept: ") + ReglageTexte::nomFichier);
    return lisible ? fichier.raisonEchec()
                   : QStringLiteral("le fichier des réglages est illisible");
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
    return QStringLiteral("le ") + francais.toString(jour, QStringLiteral("dddd ")) +
           date(jour, jour.year() != aujourdhui().year());
}

QString RevisionsDuJour::date(const QDate &jour, bool avecAnnee)
{
    // The first of the month is written "1er".
    const QLocale francais(QLocale::French, QLocale::France);
    const QString numero = jour.day() == 1 ? QStringLiteral("1er") : QString::number(jour.day());
    return numero + u' ' + francais.toString(jour, QStringLiteral("MMMM")) +
           (avecAnnee ? u' ' + QString::number(jour.year()) : QString());
}

QString RevisionsDuJour::questions(int nombre)
{
    return nombre > 1 ? QStringLiteral("%1 questions").arg(nombre)
                      : QStringLiteral("%1 question").arg(nombre);
}
