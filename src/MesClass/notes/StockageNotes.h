#pragma once

#include "MesClass/notes/FichierNotes.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class LoadSaveFichierUTF;

/// @brief The notes file of one page on disk: read at opening (a damaged file is moved aside
/// whole, or left in place and then never written over), written again after every change and
/// deleted with the last note. What the user must know is sent as `message`.
class StockageNotes final : public QObject
{
    Q_OBJECT
public:
    StockageNotes(LoadSaveFichierUTF *fichier, const QString &nomFichier, QObject *parent);

    /// The message shown when the notes could not be stored, for the reason given.
    static QString messageEchec(const QString &raison);
    /// The message shown once when the notes file was damaged and started afresh.
    static QString messageMisDeCote();

    /// The stored notes, or nothing when the file cannot be read (it is then put aside).
    std::optional<QList<FichierNotes::Note>> lire();
    /// Writes the notes file, or deletes it when no note is left. False when the notes do not
    /// fit in one stored text (nothing is written then) or cannot be stored.
    bool enregistrer(const QList<FichierNotes::Note> &notes);

signals:
    void message(const QString &texte);

private:
    void mettreDeCote();

    LoadSaveFichierUTF *m_fichier = nullptr;
    QString m_nomFichier;
    /// A notes file that could not be read nor kept aside: never overwritten.
    bool m_stockageBloque = false;
};
