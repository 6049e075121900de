#pragma once

#include <QStringList>

class ArchiveSauvegarde;

/// @brief Finds the backup module (next to the executable, or in ../lib/permisd once
/// installed) the first time the user exports or imports, and keeps it loaded.
namespace ChargeurSauvegarde {
/// Nothing when the module cannot be loaded; the reason goes to the debug trace.
ArchiveSauvegarde *archive();
/// Where the module is looked for; tests point it at their build.
void setDossiers(const QStringList &dossiers);
} // namespace ChargeurSauvegarde
