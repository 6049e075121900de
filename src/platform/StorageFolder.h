#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

/// @brief The app's private storage folder: bare file names, bounded reads of plain files and
/// atomic writes. A name with a path separator or ".." is refused, and whatever stands under a
/// name is looked at without following a symbolic link: only a regular file of the folder
/// itself is ever opened, read or replaced. A link, a folder, a pipe or a device in its place
/// is refused (nothing blocks, nothing outside the folder is read or written); the readers keep
/// it aside with keepAside() and start afresh.
///
/// Every failure comes with its reason in plain French, fit to end a sentence shown to the
/// user: "La note n'a pas pu être enregistrée : " + reason + ".".
class StorageFolder
{
public:
    /// The largest stored text file: the 2-byte length and the 65,535 bytes it can announce.
    static constexpr qint64 storedTextLimit = 2 + 65535;
    /// The largest stored picture. Photos are framed at screen size, a few hundred kilobytes
    /// as JPEG; anything larger is no photo of ours.
    static constexpr qint64 pictureLimit = 16 * 1024 * 1024;

    /// The reasons given for a failure (other system errors give their own description).
    static QString noSpaceReason();
    static QString readOnlyReason();
    static QString notAFileReason();
    static QString tooLargeReason();

    /// What stands under a name, looked at without following a symbolic link.
    enum class Entry
    {
        Missing,
        RegularFile,
        NotAFile
    };

    virtual ~StorageFolder() = default;

    /// The folder's path; created on first use.
    virtual QString path() = 0;

    static bool isBareName(const QString &fileName);

    Entry entry(const QString &fileName);
    /// True when anything stands under the name (a link, even a dangling one, included).
    bool exists(const QString &fileName);
    /// The first `maxBytes` bytes of a regular file (negative: the whole file, refused when it
    /// is larger than pictureLimit). Nothing when the name is refused, missing, not a regular
    /// file or unreadable; `reason`, when given, then says why.
    std::optional<QByteArray> read(const QString &fileName, qint64 maxBytes = -1,
                                   QString *reason = nullptr);
    /// Replaces the file only once the new content is complete on disk; on failure the old
    /// content stays and the reason is returned. Refused when something other than a regular
    /// file stands under the name.
    std::optional<QString> writeAtomically(const QString &fileName, const QByteArray &bytes);
    /// Moves whatever stands under the name (a damaged file, a link, a folder, a pipe) to a
    /// name of its own in the folder, "name-illisible.ext", then "name-illisible2.ext" and so
    /// on, never replacing anything and never following a link. Returns the new name, or
    /// nothing when nothing stood there or it could not be moved.
    std::optional<QString> keepAside(const QString &fileName);
    /// Copies a regular file, whole, under the next name keepAside() would give, and leaves it
    /// in place: its owner is about to write a leaner version of it. Returns the copy's name,
    /// or nothing when there was no regular file or the copy could not be written.
    std::optional<QString> copyAside(const QString &fileName);
    /// The name keepAside() gives to the n-th file kept aside under that name (n from 1).
    static QString asideName(const QString &fileName, int n);
    /// Whether the name is that of a fresh copy a save was writing ("name.tmp" and letters):
    /// one is left only when the app was stopped in the middle of a save.
    static bool isTemporaryName(const QString &fileName);
    /// Removes the fresh copies left by saves that never finished (the files they were to
    /// replace are whole). Returns how many were removed.
    int removeLeftovers();
    /// The names of everything in the folder (links, folders and pipes included), sorted.
    QStringList fileNames();
    /// Removes the file, or the link itself (never what it points to).
    void remove(const QString &fileName);
    QString filePath(const QString &fileName);
};
