#pragma once

#include "kavel/sauvegarde/ArchiveSauvegarde.h"
#include "kavel/sauvegarde/ManifesteSauvegarde.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

/// @brief Restores a backup archive into the app's storage folder without ever mixing two
/// states. `preparer` checks the archive (manifest, paths, sizes, every checksum) and unpacks
/// it into a new folder beside the storage folder, touching nothing the app uses; `appliquer`
/// then swaps the two folders in one step and keeps the previous data under a name of its own.
/// A refused or abandoned import removes the new folder and leaves the data as they were.
class ImportDonnees final : public ImportSauvegarde
{
public:
    explicit ImportDonnees(const QString &dossier);
    ~ImportDonnees() override;
    ImportDonnees(const ImportDonnees &) = delete;
    ImportDonnees &operator=(const ImportDonnees &) = delete;

    /// On refusal, the reason in plain French, for the user.
    /// `progres` hears how far the unpacking has gone.
    std::optional<QString> preparer(const QString &fichierZip, const QDateTime &maintenant,
                                    const ProgresSauvegarde &progres = {}) override;
    const ManifesteSauvegarde &manifeste() const { return m_manifeste; }
    /// What the archive holds, in the user's words.
    QString resume() const override;
    QDateTime dateSauvegarde() const override { return m_manifeste.date; }
    std::optional<QString> appliquer() override;
    void abandonner() override;

    /// Where the data found before the import were kept.
    QString dossierAncien() const override { return m_ancien; }

    /// Told each step as it begins ("fichier <nom>", "echange", "fin"): lets a test stop the
    /// process at a chosen moment.
    std::function<void(const QString &etape)> etape;

private:
    std::optional<QString> verifierEntrees(struct zip *archive, QList<qint64> &entrees);
    std::optional<QString> deballer(struct zip *archive, const QList<qint64> &entrees,
                                    const ProgresSauvegarde &progres);
    void signaler(const QString &nom) const;

    QString m_dossier;
    QString m_nouveau;
    QString m_ancien;
    ManifesteSauvegarde m_manifeste;
    bool m_pret = false;
};
