#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

/// @brief The files the app itself keeps in its storage folder, known by their names: the
/// stored texts, the notes' photos and the rehearsal recordings, and the copies its readers
/// kept aside as unreadable. A backup carries these and only these, each under its own kind's
/// size limit, so that an archive can bring nothing into the folder that the app never wrote.
class FichiersReconnus final
{
public:
    enum class Genre
    {
        Texte,
        Photo,
        Enregistrement
    };

    struct Fichier
    {
        Genre genre = Genre::Texte;
        /// The largest file of its kind the app ever keeps.
        qint64 tailleMax = 0;
        /// A copy kept aside by a reader that could not read it: carried whole, never read.
        bool deCote = false;
    };

    /// The largest recording: fifteen minutes take a few megabytes.
    static constexpr qint64 tailleEnregistrementMax = 64LL * 1024 * 1024;
    static inline const QString dossierEnregistrements = QStringLiteral("enregistrements");

    /// What the file at that path (relative to the storage folder, '/' between folders) is
    /// to the app, or nothing when the app never stores a file of that name.
    static std::optional<Fichier> reconnaitre(const QString &chemin);
    /// Whether the bytes of a stored text read as the app reads them: the whole text its
    /// length announces, in UTF-8, an XML document whose root is `data`.
    static bool texteLisible(const QByteArray &octets);
};
