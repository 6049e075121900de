#include "platform/FolderSwap.h"

#include <QFile>

#include <cerrno>
#include <cstdio>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <unistd.h>
#endif
#if defined(Q_OS_LINUX)
#include <sys/syscall.h>
#endif

namespace {
#if defined(Q_OS_LINUX) && defined(SYS_renameat2)
constexpr unsigned int renameExchange = 1U << 1; // RENAME_EXCHANGE in <linux/fs.h>

bool echangeAtomique(const QByteArray &a, const QByteArray &b, int &erreur)
{
    // Called through syscall(): older C libraries have no wrapper for it.
    if (::syscall(SYS_renameat2, AT_FDCWD, a.constData(), AT_FDCWD, b.constData(),
                  renameExchange) == 0)
        return true;
    erreur = errno;
    return false;
}
#elif defined(Q_OS_DARWIN)
bool echangeAtomique(const QByteArray &a, const QByteArray &b, int &erreur)
{
    if (::renamex_np(a.constData(), b.constData(), RENAME_SWAP) == 0)
        return true;
    erreur = errno;
    return false;
}
#else
bool echangeAtomique(const QByteArray &, const QByteArray &, int &erreur)
{
    erreur = ENOSYS;
    return false;
}
#endif
} // namespace

std::optional<int> FolderSwap::echanger(const QString &premier, const QString &second)
{
    const QByteArray a = QFile::encodeName(premier);
    const QByteArray b = QFile::encodeName(second);
    int erreur = 0;
    if (echangeAtomique(a, b, erreur))
        return std::nullopt;
    // Only a system or a file system without the one-step swap takes the long way.
    if (erreur != ENOSYS && erreur != EINVAL && erreur != ENOTSUP)
        return erreur;
    const QByteArray passage = a + "-echange";
    if (std::rename(a.constData(), passage.constData()) != 0)
        return errno;
    if (std::rename(b.constData(), a.constData()) != 0) {
        const int code = errno;
        std::rename(passage.constData(), a.constData());
        return code;
    }
    if (std::rename(passage.constData(), b.constData()) != 0)
        return errno;
    return std::nullopt;
}

void FolderSwap::synchroniser(const QString &dossier)
{
#if defined(Q_OS_UNIX)
    const int fd = ::open(QFile::encodeName(dossier).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(dossier);
#endif
}
