#include "platform/SystemErrorText.h"

#include <cerrno>

QString SystemErrorText::french(int error)
{
    switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("espace disque insuffisant");
    case EFBIG:
        return QStringLiteral("fichier trop grand pour le disque");
    case EACCES:
    case EPERM:
        return QStringLiteral("accès refusé");
    case EROFS:
        return QStringLiteral("disque en lecture seule");
    case ENOENT:
        return QStringLiteral("fichier ou dossier introuvable");
    case EEXIST:
        return QStringLiteral("un fichier de ce nom existe déjà");
    case ENOTDIR:
        return QStringLiteral("un élément du chemin n'est pas un dossier");
    case EISDIR:
        return QStringLiteral("un dossier occupe la place du fichier");
    case ENOTEMPTY:
        return QStringLiteral("le dossier n'est pas vide");
    case EOPNOTSUPP:
#if defined(ENOTSUP) && ENOTSUP != EOPNOTSUPP
    case ENOTSUP:
#endif
        return QStringLiteral("opération non prise en charge par ce disque");
    case EXDEV:
        return QStringLiteral("les deux dossiers ne sont pas sur le même disque");
    case EIO:
        return QStringLiteral("erreur de lecture ou d'écriture du disque");
    case ENAMETOOLONG:
        return QStringLiteral("nom de fichier trop long");
    case ELOOP:
        return QStringLiteral("trop de liens symboliques dans le chemin");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("fichier en cours d'utilisation");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("trop de fichiers ouverts");
    case ENOMEM:
        return QStringLiteral("mémoire insuffisante");
    case EINVAL:
        return QStringLiteral("demande refusée par le système");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("périphérique absent");
    case EAGAIN:
        return QStringLiteral("ressource momentanément indisponible");
    default:
        return QStringLiteral("erreur du système numéro %1").arg(error);
    }
}
