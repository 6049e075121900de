#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

/// @brief What the backup leaves beside the storage folder, and its cleaning. An import
/// unpacks into "<folder>-import-<moment>" (marked inside by `marqueImport` until the swap)
/// and keeps the data it replaced in "<folder>-avant-import-<moment>"; an export names its
/// target in "<folder>-export-en-cours" while libzip writes "<target>.XXXXXX" beside it.
///
/// A process stopped at any step leaves each of these whole; the next start finishes the
/// work: an unpacking never swapped is removed, data swapped out but not yet renamed take
/// their name, an export's unfinished file is removed. One copy of the data before an import
/// is kept, for `joursGardes` days, and offered back.
class RestesSauvegarde final
{
public:
    static inline const QString marqueImport = QStringLiteral(".permisd-import-en-cours");
    static constexpr int joursGardes = 30;

    static QString prefixeImport(const QString &dossier);
    static QString prefixeAvantImport(const QString &dossier);
    static QString journalExport(const QString &dossier);
    /// The moment an import folder's name gives ("yyyyMMdd-HHmmss-zzz").
    static QString horodatage(const QDateTime &moment);

    /// Run at start, before anything reads the folder.
    static void nettoyer(const QString &dossier, const QDateTime &maintenant);
    /// Keeps only the newest copy of the data before an import.
    static void garderUneCopie(const QString &dossier);
    /// The copy of the data before the last import, when one is kept.
    static std::optional<QString> copieAvantImport(const QString &dossier);
    /// When that copy was made, as its name says.
    static QDateTime dateCopie(const QString &copie);

    /// Names the export's target before libzip starts writing beside it; `finExport` once
    /// the archive is whole or dropped.
    static void debutExport(const QString &dossier, const QString &fichierZip);
    static void finExport(const QString &dossier);

private:
    static void nettoyerExport(const QString &dossier);
};
