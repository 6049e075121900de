#pragma once

#include "MesClass/revision/EtatQuestion.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

/// @brief The memory of every question of the bank and the answers that shaped it, kept in
/// `sauvRevisions.xml`: a `q` element per question answered at least once (its identifier
/// "ligne-fiche", as the mistakes file names it) and a `journal` of the newest answers.
/// Every typed answer, wherever it was given, goes through here.
class CarnetRevisions final
{
public:
    static constexpr auto nomFichier = "sauvRevisions.xml";
    /// Answers kept in the journal; the oldest go first. With the 200 states, the whole file
    /// stays within one stored text.
    static constexpr int journalMax = 600;
    static constexpr int lignesParFiche = 10;
    static constexpr int fiches = 20;

    struct Reponse
    {
        QString id;
        QDate jour;
        ModeleFsrs::Note note = ModeleFsrs::Bien;
    };

    /// Reads the file's UTF-8 text; an empty text gives an empty record, an unreadable one too
    /// (estLisible() then tells).
    static CarnetRevisions lireOctets(const QByteArray &utf8);
    /// The states alone, for the pages that show the day's plan: never to be written back.
    static CarnetRevisions lireEtats(const QByteArray &utf8);
    bool estLisible() const { return m_lisible; }
    /// Whether the text is a review record this app can read (for the damaged-file check).
    static bool estValide(const QByteArray &utf8);

    /// Whether the identifier names one of the bank's questions: "ligne-fiche", the line from 0
    /// to 9, the fiche from 1 to 20.
    static bool identifiantValide(const QString &id);

    /// Grades one answer given on `jour`; an identifier of no bank question is ignored.
    void noter(const QString &id, ModeleFsrs::Note note, const QDate &jour);
    /// Grades the question's last answer again (a refused answer counted as right): its memory
    /// goes back to what it was before that answer and takes the new grade. False when the
    /// question has no answer of that day.
    bool corriger(const QString &id, ModeleFsrs::Note note, const QDate &jour);

    const QHash<QString, EtatQuestion> &etats() const { return m_etats; }
    const QList<Reponse> &journal() const { return m_journal; }
    int vuesLe(const QDate &jour) const;

    /// The record's XML text, within one stored text: should it grow beyond, the oldest
    /// answers of the journal go.
    QByteArray octets() const;

private:
    static CarnetRevisions lire(const QByteArray &utf8, bool avecJournal);
    QByteArray octetsDepuis(qsizetype debutJournal) const;

    QHash<QString, EtatQuestion> m_etats;
    QList<Reponse> m_journal;
    bool m_lisible = true;
};
