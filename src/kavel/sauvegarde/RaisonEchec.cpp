#include "kavel/sauvegarde/RaisonEchec.h"

#include <cerrno>
#include <cstring>

QString RaisonEchec::depuisErrno(int code)
{
    switch (code) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("espace disque insuffisant");
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("accès refusé");
    case ENOENT:
        return QStringLiteral("dossier introuvable");
    default:
        return QStringLiteral("erreur du système (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(code)));
    }
}
