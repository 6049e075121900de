#include "platform/RegularFile.h"

#include "platform/SystemErrorReason.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile {
QString reasonFor(int error)
{
    return SystemErrorReason::forError(error, SystemErrorReason::Wording::AppFolder);
}

std::optional<QByteArray> read(const QString &path, qint64 maxBytes, Links links, QString *reason,
                               bool *tooLarge)
{
    const auto fail = [reason](const QString &why) -> std::optional<QByteArray> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    if (tooLarge)
        *tooLarge = false;
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    if (links == Links::Refuse)
        flags |= O_NOFOLLOW;
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0)
        return fail(reasonFor(errno));
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info
    {};
    if (::fstat(fd, &info) != 0)
        return fail(reasonFor(errno));
    if (!S_ISREG(info.st_mode))
        return fail(reasonFor(EISDIR));
    const qint64 size = qMax<qint64>(0, info.st_size);
    if (tooLarge)
        *tooLarge = size > maxBytes;
    const qint64 wanted = qMin<qint64>(qMax<qint64>(0, maxBytes), size);
    QByteArray bytes;
    bytes.resize(qsizetype(wanted));
    qint64 got = 0;
    while (got < wanted) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(wanted - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(reasonFor(errno));
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(qsizetype(got));
    return bytes;
}
} // namespace RegularFile
