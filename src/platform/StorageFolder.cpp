#include "platform/StorageFolder.h"

#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

QString reasonFor(int error)
{
    return RegularFile::reasonFor(error);
}

class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    /// Closes now, so that an error of the close is seen.
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd = -1;
};

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        written += n;
    }
    return true;
}
} // namespace

QString StorageFolder::noSpaceReason()
{
    return RegularFile::reasonFor(ENOSPC);
}

QString StorageFolder::readOnlyReason()
{
    return RegularFile::reasonFor(EROFS);
}

QString StorageFolder::notAFileReason()
{
    return RegularFile::reasonFor(EISDIR);
}

QString StorageFolder::tooLargeReason()
{
    return QStringLiteral("le fichier est trop grand");
}

bool StorageFolder::isBareName(const QString &fileName)
{
    return !fileName.isEmpty() && !fileName.contains(QLatin1Char('/')) &&
           !fileName.contains(QLatin1Char('\\')) && fileName != QLatin1String(".") &&
           !fileName.contains(QLatin1String("..")) && !fileName.contains(QChar(0));
}

QString StorageFolder::filePath(const QString &fileName)
{
    return QDir(path()).filePath(fileName);
}

StorageFolder::Entry StorageFolder::entry(const QString &fileName)
{
    if (!isBareName(fileName))
        return Entry::Missing;
    struct stat info
    {};
    if (::lstat(nativePath(filePath(fileName)).constData(), &info) != 0)
        return Entry::Missing;
    return S_ISREG(info.st_mode) ? Entry::RegularFile : Entry::NotAFile;
}

bool StorageFolder::exists(const QString &fileName)
{
    return entry(fileName) != Entry::Missing;
}

std::optional<QByteArray> StorageFolder::read(const QString &fileName, qint64 maxBytes,
                                              QString *reason)
{
    const auto fail = [reason](const QString &why) -> std::optional<QByteArray> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    if (!isBareName(fileName))
        return fail(QStringLiteral("nom de fichier refusé"));
    // Not following a link, and not waiting on a pipe's writer.
    bool tooLarge = false;
    std::optional<QByteArray> bytes =
        RegularFile::read(filePath(fileName), maxBytes < 0 ? pictureLimit : maxBytes,
                          RegularFile::Links::Refuse, reason, &tooLarge);
    if (bytes && maxBytes < 0 && tooLarge)
        return fail(tooLargeReason());
    return bytes;
}

std::optional<QString> StorageFolder::writeAtomically(const QString &fileName,
                                                      const QByteArray &bytes)
{
    if (!isBareName(fileName))
        return QStringLiteral("nom de fichier refusé");
    const QString target = filePath(fileName);
    if (entry(fileName) == Entry::NotAFile)
        return notAFileReason();

    // The new content goes to a fresh file of its own first, is flushed to the disk, and only
    // then takes the name: a full disk or a kill midway leaves the old file whole. Renaming
    // replaces whatever name it lands on, never what a link points to.
    QString temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = target + QStringLiteral(".tmp") +
                    QString::number(QRandomGenerator::global()->generate(), 36);
        fd = ::open(nativePath(temporary).constData(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            return reasonFor(errno);
    }
    if (fd < 0)
        return reasonFor(EEXIST);
    Descriptor file(fd);
    const QByteArray temporaryPath = nativePath(temporary);
    const auto abandon = [&temporaryPath](int error) -> std::optional<QString> {
        ::unlink(temporaryPath.constData());
        return reasonFor(error);
    };
    if (!writeAll(fd, bytes))
        return abandon(errno);
    if (::fdatasync(fd) != 0)
        return abandon(errno);
    if (!file.close())
        return abandon(errno);
    if (::rename(temporaryPath.constData(), nativePath(target).constData()) != 0)
        return abandon(errno);
    return std::nullopt;
}

QString StorageFolder::asideName(const QString &fileName, int n)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? fileName.left(dot) : fileName;
    const QString extension = dot > 0 ? fileName.mid(dot) : QString();
    const QString number = n > 1 ? QString::number(n) : QString();
    return base + QStringLiteral("-illisible") + number + extension;
}

std::optional<QString> StorageFolder::keepAside(const QString &fileName)
{
    if (!exists(fileName))
        return std::nullopt;
    for (int n = 1; n < 1000; ++n) {
        const QString aside = asideName(fileName, n);
        if (exists(aside))
            continue;
        if (::rename(nativePath(filePath(fileName)).constData(),
                     nativePath(filePath(aside)).constData()) == 0)
            return aside;
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<QString> StorageFolder::copyAside(const QString &fileName)
{
    if (entry(fileName) != Entry::RegularFile)
        return std::nullopt;
    const std::optional<QByteArray> bytes = read(fileName);
    if (!bytes)
        return std::nullopt;
    for (int n = 1; n < 1000; ++n) {
        const QString aside = asideName(fileName, n);
        if (exists(aside))
            continue;
        if (writeAtomically(aside, *bytes))
            return std::nullopt;
        return aside;
    }
    return std::nullopt;
}

bool StorageFolder::isTemporaryName(const QString &fileName)
{
    // Read by hand: the start looks at every stored name, and a regular expression there would
    // load and compile its engine before the first frame. The letters after ".tmp" hold no
    // dot, so the mark is at the last one.
    const qsizetype point = fileName.lastIndexOf(QLatin1Char('.'));
    const QStringView suite = QStringView(fileName).mid(point < 0 ? fileName.size() : point);
    if (!suite.startsWith(QLatin1String(".tmp")) || suite.size() == 4)
        return false;
    for (const QChar c : suite.mid(4))
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z')))
            return false;
    return true;
}

int StorageFolder::removeLeftovers()
{
    int removed = 0;
    for (const QString &name : fileNames()) {
        if (isTemporaryName(name) && entry(name) == Entry::RegularFile &&
            ::unlink(nativePath(filePath(name)).constData()) == 0)
            ++removed;
    }
    return removed;
}

QStringList StorageFolder::fileNames()
{
    return QDir(path()).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

void StorageFolder::remove(const QString &fileName)
{
    if (isBareName(fileName))
        ::unlink(nativePath(filePath(fileName)).constData());
}
