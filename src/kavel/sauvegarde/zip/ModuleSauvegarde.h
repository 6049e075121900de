#pragma once

#include "kavel/sauvegarde/ArchiveSauvegarde.h"

#include <QObject>

/// @brief The backup module's entry: export and import through libzip.
class ModuleSauvegarde final : public QObject, public ArchiveSauvegarde
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PermisdArchiveSauvegarde_iid)
    Q_INTERFACES(ArchiveSauvegarde)
public:
    std::optional<QString> exporter(const QString &dossier, const QString &fichierZip,
                                    const QString &version, const QDateTime &date,
                                    const ProgresSauvegarde &progres = {}) override;
    std::unique_ptr<ImportSauvegarde> nouvelImport(const QString &dossier) override;
};
