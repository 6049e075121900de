#include "platform/SystemErrorReason.h"

#include "platform/SystemErrorText.h"

#include <cerrno>
#include <iterator>

namespace {
struct Row
{
    int error;
    /// Empty: the error's general words (SystemErrorText), as for an error of no row.
    const char *appFolder;
    const char *chosenPlace;
};

// The app's folder is the app's: a protected one or a stranger in a file's place is said so.
// A chosen place is the user's: it is refused, or it is not there.
constexpr Row rows[] = {
    {ENOSPC, "espace disque insuffisant", "espace disque insuffisant"},
    {EDQUOT, "espace disque insuffisant", "espace disque insuffisant"},
    {EFBIG, "espace disque insuffisant", ""},
    {EROFS, "le dossier de l'application est protégé en écriture", "accès refusé"},
    {EACCES, "le dossier de l'application est protégé en écriture", "accès refusé"},
    {EPERM, "le dossier de l'application est protégé en écriture", "accès refusé"},
    {ELOOP, "un élément qui n'est pas un fichier ordinaire occupe sa place", ""},
    {EISDIR, "un élément qui n'est pas un fichier ordinaire occupe sa place", ""},
    {ENXIO, "un élément qui n'est pas un fichier ordinaire occupe sa place", ""},
    {ENOENT, "fichier absent", "dossier introuvable"},
};
} // namespace

QString SystemErrorReason::forError(int error, Wording wording)
{
    const bool appFolder = wording == Wording::AppFolder;
    for (const Row &row : rows) {
        if (row.error != error)
            continue;
        const char *text = appFolder ? row.appFolder : row.chosenPlace;
        if (*text)
            return QString::fromUtf8(text);
        break;
    }
    // In French whatever the process's language: the C library's words follow its locale.
    const QString system = SystemErrorText::french(error);
    return appFolder ? QStringLiteral("erreur du système de fichiers (") + system + QLatin1Char(')')
                     : QStringLiteral("erreur du système (%1)").arg(system);
}
