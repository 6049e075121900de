#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class StorageFolder;

/// @brief The rehearsals file `sauvRepetitions.xml`: for each rehearsed card the marks the
/// candidate gave themselves, with their date, and the countdown chosen for each phase.
///
///     <data>
///       <duree phase="oral" secondes="300"/>
///       <fiche id="oral4"><note valeur="2" date="2026-12-25T17:45:12"/></fiche>
///     </data>
///
/// It is one stored text like the other documents. Only the keys of the rehearsed phases are
/// kept, each with its last `notesParFiche` marks, so the file stays far below the size of one
/// stored text.
class FichierRepetitions final
{
public:
    static inline const QString nomFichier = QStringLiteral("sauvRepetitions.xml");
    static constexpr int notesParFiche = 20;

    struct Note
    {
        QString valeur;
        QDateTime date;
    };

    /// The content of a document; nothing when it is no well-formed `data` document. Marks
    /// that are not on their phase's scale, unknown keys and other elements are skipped.
    static std::optional<FichierRepetitions> lire(const QByteArray &utf8);
    QByteArray octets() const;

    /// Reads the stored file. A missing file gives an empty one; an unreadable one is moved
    /// aside (traced) so that the next save starts afresh without destroying it.
    static FichierRepetitions charger(StorageFolder &stockage);
    /// Writes the whole file atomically; the error text when it could not be written.
    std::optional<QString> enregistrer(StorageFolder &stockage) const;

    /// The card's marks, oldest first.
    QList<Note> notes(const QString &cle) const { return m_notes.value(cle); }
    std::optional<Note> derniereNote(const QString &cle) const;
    /// Adds a mark (one of its phase's scale) at the end; the oldest beyond the limit go.
    bool ajouterNote(const QString &cle, const QString &valeur, const QDateTime &date);

    /// The countdown chosen for a phase ("oral", "theme"), in seconds, within the allowed range.
    int duree(const QString &phase) const;
    void setDuree(const QString &phase, int secondes);

    /// False when the stored file could not be read nor set aside: it must not be overwritten.
    bool estInscriptible() const { return m_inscriptible; }

private:
    static bool cleConnue(const QString &cle);
    static bool noteValable(const QString &cle, const QString &valeur);

    QHash<QString, QList<Note>> m_notes;
    QList<QString> m_ordre;
    QHash<QString, int> m_durees;
    bool m_inscriptible = true;
};
