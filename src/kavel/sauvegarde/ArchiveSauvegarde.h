#pragma once

#include <QDateTime>
#include <QString>
#include <QtPlugin>

#include <functional>
#include <memory>
#include <optional>

/// How far a long export or import has gone, from 0 to 100 (per cent), called from whatever
/// thread does the work, each time the figure changes.
using ProgresSauvegarde = std::function<void(int pourCent)>;

/// @brief One import of a backup archive under way: checked and unpacked beside the storage
/// folder by `preparer`, put in its place by `appliquer`, dropped by `abandonner` (or when the
/// object goes).
class ImportSauvegarde
{
public:
    virtual ~ImportSauvegarde() = default;
    /// On refusal, the reason in plain French, for the user; the data have not changed.
    virtual std::optional<QString> preparer(const QString &fichierZip, const QDateTime &maintenant,
                                            const ProgresSauvegarde &progres = {}) = 0;
    /// When the backup was made, as its manifest says (invalid when it does not say).
    virtual QDateTime dateSauvegarde() const = 0;
    /// What the archive holds, in the user's words.
    virtual QString resume() const = 0;
    virtual std::optional<QString> appliquer() = 0;
    virtual void abandonner() = 0;
    /// Where the data found before the import were kept.
    virtual QString dossierAncien() const = 0;
};

/// @brief What the backup module offers: writing the storage folder into one archive, and
/// reading one back. Both may take long with many photos and recordings: they touch no widget
/// and may run on a thread of their own, telling their progress.
///
/// The module links the archive library and the compression and cryptography libraries under
/// it, so it is loaded only when the user first exports or imports, not at every start of the
/// app. The interface is header-only so the module and the app share no symbols.
class ArchiveSauvegarde
{
public:
    virtual ~ArchiveSauvegarde() = default;
    /// On failure, the reason in plain French; nothing is left at `fichierZip` then.
    virtual std::optional<QString> exporter(const QString &dossier, const QString &fichierZip,
                                            const QString &version, const QDateTime &date,
                                            const ProgresSauvegarde &progres = {}) = 0;
    virtual std::unique_ptr<ImportSauvegarde> nouvelImport(const QString &dossier) = 0;
};

#define PermisdArchiveSauvegarde_iid "fr.permisd.PermisD.ArchiveSauvegarde/2"
Q_DECLARE_INTERFACE(ArchiveSauvegarde, PermisdArchiveSauvegarde_iid)
