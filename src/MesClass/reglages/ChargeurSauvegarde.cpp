#include "MesClass/reglages/ChargeurSauvegarde.h"

#include "kavel/sauvegarde/ArchiveSauvegarde.h"
#include "platform/DebugTrace.h"
#include "platform/ModuleLoader.h"

namespace {
const QString nomModule = QStringLiteral("permisd_backup");
QStringList g_dossiers;
ArchiveSauvegarde *g_archive = nullptr;
bool g_essaye = false;

QStringList dossiers()
{
    return g_dossiers.isEmpty() ? ModuleLoader::defaultFolders() : g_dossiers;
}
} // namespace

namespace ChargeurSauvegarde {
ArchiveSauvegarde *archive()
{
    if (g_essaye)
        return g_archive;
    g_essaye = true;
    QStringList erreurs;
    QObject *racine = ModuleLoader::load(
        nomModule, dossiers(),
        [](QObject *objet) { return qobject_cast<ArchiveSauvegarde *>(objet) != nullptr; },
        &erreurs);
    if ((g_archive = qobject_cast<ArchiveSauvegarde *>(racine)))
        return g_archive;
    DebugTrace::write(QStringLiteral("backup module not loaded: ") +
                      erreurs.join(QStringLiteral("; ")));
    return nullptr;
}

void setDossiers(const QStringList &dossiersModule)
{
    g_dossiers = dossiersModule;
    g_essaye = false;
    g_archive = nullptr;
}
} // namespace ChargeurSauvegarde
