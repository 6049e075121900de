#pragma once

#include <QString>

/// @brief Tells the user, once per file and run, that a damaged stored file was kept aside and
/// started afresh: what it held no longer shows, and they should know why. Callable from any
/// thread (the mistakes and the journal are written on threads of their own): the message goes
/// out on the event thread as the event "fichierMisDeCote", which the shell shows on the top
/// page.
namespace AvisMiseDeCote {
void signaler(const QString &nomFichier);
/// Whether the file is told here: the files whose readers have no page of their own to tell
/// it on (the others tell it themselves).
bool estDit(const QString &nomFichier);
/// The sentence told for that file.
QString message(const QString &nomFichier);
/// Forgets which files were told (the folder was replaced, or a test starts afresh).
void oublier();
} // namespace AvisMiseDeCote
