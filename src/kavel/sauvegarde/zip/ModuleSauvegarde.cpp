#include "kavel/sauvegarde/zip/ModuleSauvegarde.h"

#include "kavel/sauvegarde/zip/ExportDonnees.h"
#include "kavel/sauvegarde/zip/ImportDonnees.h"

std::optional<QString> ModuleSauvegarde::exporter(const QString &dossier, const QString &fichierZip,
                                                  const QString &version, const QDateTime &date,
                                                  const ProgresSauvegarde &progres)
{
    return ExportDonnees::exporter(dossier, fichierZip, version, date, progres);
}

std::unique_ptr<ImportSauvegarde> ModuleSauvegarde::nouvelImport(const QString &dossier)
{
    return std::make_unique<ImportDonnees>(dossier);
}
