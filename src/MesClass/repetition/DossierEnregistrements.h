#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class StorageFolder;

/// @brief The candidate's recordings of their rehearsals, in the folder "enregistrements" of
/// the storage folder: one file per recording, named by its card and the moment it was made
/// ("oral4_2026-12-25_17-45-12.m4a"), the last three of each card kept.
///
/// A recording is made into "en-cours.m4a" and takes its name only once complete, so a
/// recording cut short (the app stopped, the disk full) never passes for a finished one.
class DossierEnregistrements final
{
public:
    static inline const QString nomDossier = QStringLiteral("enregistrements");
    static inline const QString suffixe = QStringLiteral(".m4a");
    static constexpr int gardesParFiche = 3;
    /// Smaller files hold no sound: a recording that failed at its start.
    static constexpr qint64 tailleMinimale = 1024;
    /// Larger files are no recording of this app (15 minutes take a few megabytes).
    static constexpr qint64 tailleMaximale = 64 * 1024 * 1024;

    struct Enregistrement
    {
        QString chemin;
        QString cle;
        QDateTime moment;
    };

    explicit DossierEnregistrements(StorageFolder &stockage) : m_stockage(stockage) {}

    /// The folder's path, created when missing; nothing when it cannot be made or is not a
    /// plain folder of the storage folder (a link, a file).
    /// `raison`, when given, then says why in plain French, to end a sentence.
    std::optional<QString> dossier(QString *raison = nullptr) const;
    /// Where the recording being made is written; `raison` as for dossier().
    std::optional<QString> cheminEnCours(QString *raison = nullptr) const;
    /// Removes a recording left unfinished.
    void nettoyer() const;

    /// The card's recordings, newest first; files that cannot be one are skipped.
    QList<Enregistrement> liste(const QString &cle) const;
    /// Gives the finished recording its name and removes the card's oldest beyond the last
    /// three. The new recording, or nothing when it could not be kept (`raison` then says
    /// why, as for dossier()).
    std::optional<Enregistrement> garder(const QString &cle, const QDateTime &moment,
                                         QString *raison = nullptr) const;
    /// Deletes one of the card's recordings; refuses any other file.
    bool supprimer(const Enregistrement &enregistrement) const;

    static QString nomFichier(const QString &cle, const QDateTime &moment, int rang = 1);
    /// The card key and moment of a recording's file name, or nothing for another name.
    static std::optional<Enregistrement> lireNom(const QString &nom);

private:
    StorageFolder &m_stockage;
};
