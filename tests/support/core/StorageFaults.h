#pragma once

#include "platform/StorageFolder.h"

#include <QTemporaryDir>

#include <functional>
#include <optional>

#include <sys/resource.h>

/// A storage folder that cannot be written, whoever runs the tests (root included): its path is
/// a plain file. Installed as the app's storage while it lives; the previous one comes back.
class UnwritableStorage final : public StorageFolder
{
public:
    UnwritableStorage();
    ~UnwritableStorage() override;
    QString path() override;

private:
    QTemporaryDir m_dir;
    StorageFolder *m_previous = nullptr;
};

/// While it lives, no file of the process may grow past `bytes`: writes beyond fail as on a
/// full disk (EFBIG; the signal it raises is ignored), root included.
class FullDisk final
{
public:
    explicit FullDisk(rlim_t bytes);
    ~FullDisk();
    bool active() const { return m_active; }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
    bool m_active = false;
};

/// A real small disk: a tmpfs of `kilobytes` mounted on a temporary folder, whose sub-folder
/// "stockage" is installed as the app's storage while it lives (the previous one comes back,
/// and the tmpfs is unmounted even when the test fails). Mounting needs root: active() is false
/// otherwise, and skipReason() says why for QSKIP.
class SmallDisk final : public StorageFolder
{
public:
    explicit SmallDisk(int kilobytes);
    ~SmallDisk() override;
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool active() const { return m_mounted; }
    const char *skipReason() const { return m_skipReason.constData(); }
    QString path() override;

    /// Fills the disk, outside the storage folder, until at most `bytesLeft` bytes stay free
    /// (tmpfs gives room by pages of 4 KB).
    void fill(qint64 bytesLeft = 0);
    /// Gives the room taken by fill() back.
    void unfill();
    qint64 bytesFree() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_skipReason;
    StorageFolder *m_previous = nullptr;
    bool m_mounted = false;
};

/// Runs `work` in a child process that has dropped to the user "nobody", for checks that root
/// would pass whatever the file modes (a read-only folder). Gives the child's answer, or
/// nothing when the process is not root and cannot switch (then the caller runs the check
/// itself: an ordinary user meets the modes anyway).
std::optional<bool> runAsNobody(const std::function<bool()> &work);
