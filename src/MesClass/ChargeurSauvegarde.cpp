#include "MesClass/ChargeurSauvegarde.h"

#include "kavel/sauvegarde/ArchiveSauvegarde.h"
#include "platform/DebugTrace.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace {
const QString nomModule = QStringLiteral("permisd_backup");
QStringList g_dossiers;
ArchiveSauvegarde *g_archive = nullptr;
bool g_essaye = false;

QStringList dossiers()
{
    if (!g_dossiers.isEmpty())
        return g_dossiers;
    const QString dossierApp = QCoreApplication::applicationDirPath();
    return {dossierApp, QDir(dossierApp).filePath(QStringLiteral("../lib/permisd"))};
}
} // namespace

namespace ChargeurSauvegarde {
ArchiveSauvegarde *archive()
{
    if (g_essaye)
        return g_archive;
    g_essaye = true;
    // A build that links the module in (no shared modules on some phones) registers it as a
    // static plugin.
    for (QObject *racine : QPluginLoader::staticInstances())
        if (auto *trouve = qobject_cast<ArchiveSauvegarde *>(racine))
            return g_archive = trouve;
    QStringList erreurs;
    for (const QString &dossier : dossiers()) {
        // The loader stays alive with the module: it is never unloaded.
        auto *chargeur = new QPluginLoader(QDir(dossier).filePath(nomModule), qApp);
        QObject *racine = chargeur->instance();
        if (auto *trouve = qobject_cast<ArchiveSauvegarde *>(racine))
            return g_archive = trouve;
        erreurs << (racine ? dossier + QStringLiteral(": not a backup module")
                           : chargeur->errorString());
        delete chargeur;
    }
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
