#pragma once

#include "MesClass/revision/CarnetRevisions.h"

#include <QDate>
#include <QList>
#include <QString>

#include <future>

/// @brief The review record on disk: every typed answer that was marked comes here, from any
/// page, and is written at once. A damaged file is kept aside and started afresh, the user
/// told. Safe from any thread: one answer's read, update and write never interleave with
/// another's.
class SuiviRevisions final
{
public:
    struct Reponse
    {
        QString id;
        ModeleFsrs::Note note = ModeleFsrs::Bien;
    };

    /// The record as stored; `message` (may be null) gets what the user must be told.
    static CarnetRevisions lire(QString *message = nullptr);
    /// The memory states alone (no journal), for a page that shows them.
    static CarnetRevisions lireEtats(QString *message = nullptr);
    /// Grades the answers of one marked test given on `jour` and writes the record. Gives what
    /// the user must be told, empty when all went well.
    static QString enregistrer(const QList<Reponse> &reponses, const QDate &jour);
    /// The same on a thread of its own (here when none can be had).
    static std::future<QString> enregistrerEnFond(QList<Reponse> reponses, const QDate &jour);
    /// Grades a question's answer of that day again (a refused answer counted as right).
    static QString corriger(const QString &id, ModeleFsrs::Note note, const QDate &jour);

    static QString messageMisDeCote();
    static QString messageEchec(const QString &raison);
};
