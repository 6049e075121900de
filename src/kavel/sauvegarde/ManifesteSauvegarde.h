#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

/// @brief The table of contents of a backup archive: which app wrote it, when, and every
/// stored file it holds with its size and SHA-256, so that an import can check each byte
/// before it replaces anything.
class ManifesteSauvegarde
{
public:
    struct Fichier
    {
        /// Path relative to the storage folder, with '/' between folders.
        QString nom;
        qint64 taille = 0;
        /// Lower-case hexadecimal.
        QByteArray sha256;
    };

    /// The manifest's entry name in the archive; the stored files sit under `prefixeFichiers`.
    static const QString nomEntree;
    static const QString prefixeFichiers;
    static constexpr int format = 1;

    QString version;
    QDateTime date;
    QList<Fichier> fichiers;

    /// The name offered for a backup made that day: "permisd-sauvegarde-AAAA-MM-JJ.zip".
    static QString nomPropose(const QDate &jour);

    QByteArray ecrire() const;
    /// Nothing when the text is not a manifest of this app in a format it reads, or when it
    /// names a file twice or by a path that could lead outside the storage folder.
    static std::optional<ManifesteSauvegarde> lire(const QByteArray &xml);
    /// Whether the text is a manifest of this app in a later format than this version reads.
    static bool formatPlusRecent(const QByteArray &xml);

    /// A relative path that stays inside the folder it is resolved in: no absolute path, no
    /// "..", no backslash or drive letter, no empty or hidden-control segment, not too deep.
    static bool cheminSur(const QString &chemin);
};
