#include "StorageFaults.h"

#include "platform/CoreServices.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <grp.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

UnwritableStorage::UnwritableStorage() : m_previous(&CoreServices::storage())
{
    QFile file(path());
    if (file.open(QIODevice::WriteOnly))
        file.write("x");
    CoreServices::setStorage(this);
}

UnwritableStorage::~UnwritableStorage()
{
    CoreServices::setStorage(m_previous);
}

QString UnwritableStorage::path()
{
    return m_dir.filePath(QStringLiteral("not-a-folder"));
}

FullDisk::FullDisk(rlim_t bytes)
{
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_previous);
    rlimit limit = m_previous;
    limit.rlim_cur = bytes;
    m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FullDisk::~FullDisk()
{
    setrlimit(RLIMIT_FSIZE, &m_previous);
    std::signal(SIGXFSZ, m_previousHandler);
}

SmallDisk::SmallDisk(int kilobytes) : m_previous(&CoreServices::storage())
{
    if (geteuid() != 0) {
        m_skipReason = "a real full disk needs a tmpfs mounted as root; run the tests as root";
        return;
    }
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
    if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                options.constData()) != 0) {
        m_skipReason = "mounting a tmpfs failed: " + QByteArray(std::strerror(errno));
        return;
    }
    m_mounted = true;
    QDir(m_dir.path()).mkdir(QStringLiteral("stockage"));
    CoreServices::setStorage(this);
}

SmallDisk::~SmallDisk()
{
    if (!m_mounted)
        return;
    CoreServices::setStorage(m_previous);
    // Detached: unmounted even while a file on it is still open.
    ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

QString SmallDisk::path()
{
    return m_dir.filePath(QStringLiteral("stockage"));
}

void SmallDisk::fill(qint64 bytesLeft)
{
    QFile filler(m_dir.filePath(QStringLiteral("remplissage")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return;
    const QByteArray page(4096, 'r');
    while (bytesFree() > bytesLeft)
        if (filler.write(page) != page.size())
            break;
}

void SmallDisk::unfill()
{
    QFile::remove(m_dir.filePath(QStringLiteral("remplissage")));
}

qint64 SmallDisk::bytesFree() const
{
    struct statvfs info
    {};
    if (::statvfs(QFile::encodeName(m_dir.path()).constData(), &info) != 0)
        return 0;
    return qint64(info.f_bavail) * qint64(info.f_frsize);
}

std::optional<bool> runAsNobody(const std::function<bool()> &work)
{
    if (geteuid() != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
            _exit(3);
        _exit(work() ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
