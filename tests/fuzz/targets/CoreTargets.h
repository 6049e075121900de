#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

/// @brief The fuzz targets of the GUI-free readers, one function per target. Each takes any
/// bytes, runs the reader and the code that works on what it read, and checks the properties
/// that must hold whatever the input. The fuzzers and the replay test share them.
namespace CoreTargets {
using Target = void (*)(const QByteArray &);

/// Stored-text codec: decoding never reads past the data, encoding round-trips.
void storedText(const QByteArray &data);
/// Question bank reader and the fiche rule, each question marked against its own answer.
void questionBank(const QByteArray &data);
/// Answer matcher: first line the typed answer, the rest the solution; byte 0 bit 0 is `nan`.
void matcher(const QByteArray &data);
/// Score history: byte 0 is the number of tiles, the rest the file's text.
void scoreHistory(const QByteArray &data);
/// Mistakes file: read, add one entry, write, read back.
void mistakesFile(const QByteArray &data);
/// Assessment sheet: read, score, save, read the save back.
void sheet(const QByteArray &data);
/// Saved-sheets list: read, add, write, read back.
void sheetList(const QByteArray &data);
/// Written-test menu file.
void writtenMenu(const QByteArray &data);
/// Date and time stamps of any moment: 8 bytes of milliseconds since the epoch.
void dateStamp(const QByteArray &data);
/// Content page reader: every element and attribute helper on every element of a document.
void pageReader(const QByteArray &data);
/// Notes file: read, write back, read again; then notes made of the input's lines.
void notesFile(const QByteArray &data);
/// The rehearsals file and the recordings' names.
void rehearsalsFile(const QByteArray &data);
/// The mistakes' follow-up file: read, written, read back the same.
void followUpFile(const QByteArray &data);
/// The progress journal: read, one test added, written within a stored text, read back.
void progressJournal(const QByteArray &data);
/// The accepted answers: read, one claim from the input's first two lines added, read back.
void claimsFile(const QByteArray &data);
/// A backup's manifest: what it accepts names safe paths within the bounds, and writes back.
void backupManifest(const QByteArray &data);
/// The import's checks on a file's name and a stored text's bytes.
void backupChecks(const QByteArray &data);
/// A whole archive imported into an empty folder: refused, or only the app's own files, every
/// text readable, and nothing beside the folder but the copy of the data before.
void backupArchive(const QByteArray &data);
/// The review record: read, one answer graded, written, read back; the plan and the estimate.
void reviewRecord(const QByteArray &data);

struct Entry
{
    const char *name; ///< the corpus folder's name
    Target run;
};
/// Every target, by its corpus folder name.
QList<Entry> all();
} // namespace CoreTargets
