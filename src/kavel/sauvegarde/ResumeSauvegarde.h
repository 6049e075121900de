#pragma once

#include <QString>
#include <QStringList>

/// @brief What a backup holds, in the user's words ("12 bilans, 3 pages de notes, 41 photos,
/// l'historique des scores"), from the stored file names it lists.
namespace ResumeSauvegarde {
QString texte(const QStringList &noms);
} // namespace ResumeSauvegarde
