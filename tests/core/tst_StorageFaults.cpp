#include "StorageFaults.h"
#include "TempStorage.h"

#include "kavel/fichier/StoredText.h"
#include "platform/AppDataStorageFolder.h"
#include "platform/CoreServices.h"
#include "platform/StorageFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
/// Version n of a stored text: its number, then a body whose length and letters depend on n,
/// so that any mix of two versions is told apart from both.
QString version(int n)
{
    const int length = 20000 + (n * 7919) % 40000;
    return QString::number(n) + u':' + QString(length, QChar(u'a' + n % 26));
}

std::optional<int> versionOf(const QString &text)
{
    bool ok = false;
    const int n = text.section(u':', 0, 0).toInt(&ok);
    if (!ok || n < 0 || text != version(n))
        return std::nullopt;
    return n;
}

QByteArray stored(const QString &text)
{
    return StoredText::encode(text).value();
}
} // namespace

class TestStorageFaults final : public QObject
{
    Q_OBJECT

private slots:
    void aSaveIntoAnUnwritableFolderFailsWithAnError()
    {
        UnwritableStorage folder;
        const auto error = CoreServices::storage().writeAtomically(QStringLiteral("a.xml"),
                                                                   stored(QStringLiteral("x")));
        QVERIFY(error.has_value());
        QVERIFY(!error->isEmpty());
        QVERIFY(!folder.exists(QStringLiteral("a.xml")));
        QVERIFY(!folder.read(QStringLiteral("a.xml")).has_value());
    }

    void aDiskFullDuringASaveKeepsThePreviousContent_data()
    {
        QTest::addColumn<int>("newSize");
        QTest::newRow("new text inside one write buffer, larger than the room left") << 10000;
        QTest::newRow("new text larger than the room left") << 30000;
        QTest::newRow("new text far larger, written in several blocks") << 65535;
    }

    void aDiskFullDuringASaveKeepsThePreviousContent()
    {
        QFETCH(int, newSize);
        TempStorage storage;
        StorageFolder &folder = CoreServices::storage();
        const QByteArray previous = stored(QStringLiteral("<data><fiche/></data>"));
        QVERIFY(!folder.writeAtomically(QStringLiteral("sauvEcrit.xml"), previous));
        std::optional<QString> error;
        {
            FullDisk full(4096);
            QVERIFY(full.active());
            error = folder.writeAtomically(QStringLiteral("sauvEcrit.xml"),
                                           stored(QString(newSize - 2, u'b')));
        }
        QVERIFY(error.has_value());
        QCOMPARE(folder.read(QStringLiteral("sauvEcrit.xml")).value(), previous);
        // The half-written copy is gone: the folder holds the one file.
        QCOMPARE(QDir(storage.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("sauvEcrit.xml")});
        // Room again: the next save works.
        const QByteArray next = stored(QString(newSize - 2, u'c'));
        QVERIFY(!folder.writeAtomically(QStringLiteral("sauvEcrit.xml"), next));
        QCOMPARE(folder.read(QStringLiteral("sauvEcrit.xml")).value(), next);
    }

    void somethingElseInPlaceOfAStoredFileIsNeverFollowedNorOpened_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a link to a file outside the folder") << "link";
        QTest::newRow("a link to /dev/zero") << "zero";
        QTest::newRow("a link to nowhere") << "dangling";
        QTest::newRow("a link to a folder outside") << "linkfolder";
        QTest::newRow("a named pipe") << "fifo";
        QTest::newRow("a folder") << "folder";
    }

    void somethingElseInPlaceOfAStoredFileIsNeverFollowedNorOpened()
    {
        QFETCH(QString, kind);
        TempStorage storage;
        StorageFolder &folder = CoreServices::storage();
        QTemporaryDir outside;
        const QString outsideFile = outside.filePath(QStringLiteral("passwd"));
        const QByteArray outsideBytes = "root:x:0:0:stand-in for a system file\n";
        {
            QFile file(outsideFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(outsideBytes);
        }
        const QString name = QStringLiteral("sauvEcrit.xml");
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        if (kind == u"link")
            QCOMPARE(symlink(QFile::encodeName(outsideFile).constData(), path.constData()), 0);
        else if (kind == u"zero")
            QCOMPARE(symlink("/dev/zero", path.constData()), 0);
        else if (kind == u"dangling")
            QCOMPARE(symlink("/nonexistent/permisd", path.constData()), 0);
        else if (kind == u"linkfolder")
            QCOMPARE(symlink(QFile::encodeName(outside.path()).constData(), path.constData()), 0);
        else if (kind == u"fifo")
            QCOMPARE(mkfifo(path.constData(), 0600), 0);
        else
            QVERIFY(QDir(storage.path()).mkdir(name));

        // Seen, so that its reader keeps it aside, but never opened: nothing blocks.
        QVERIFY(folder.exists(name));
        QCOMPARE(folder.entry(name), StorageFolder::Entry::NotAFile);
        QString reason;
        QVERIFY(!folder.read(name, StorageFolder::storedTextLimit, &reason).has_value());
        QCOMPARE(reason, StorageFolder::notAFileReason());
        QCOMPARE(folder.writeAtomically(name, stored(QStringLiteral("<data/>"))),
                 std::optional<QString>(StorageFolder::notAFileReason()));

        // Kept aside as it stands (the link itself, not what it points to), then written anew.
        const std::optional<QString> aside = folder.keepAside(name);
        QCOMPARE(aside, std::optional<QString>(QStringLiteral("sauvEcrit-illisible.xml")));
        QCOMPARE(folder.entry(*aside), StorageFolder::Entry::NotAFile);
        QVERIFY(!folder.exists(name));
        QVERIFY(!folder.writeAtomically(name, stored(QStringLiteral("<data/>"))));
        QCOMPARE(folder.entry(name), StorageFolder::Entry::RegularFile);
        QCOMPARE(folder.read(name).value(), stored(QStringLiteral("<data/>")));
        // A second damaged file gets a name of its own; nothing kept aside is replaced.
        QCOMPARE(folder.keepAside(name),
                 std::optional<QString>(QStringLiteral("sauvEcrit-illisible2.xml")));

        QFile file(outsideFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), outsideBytes);
        QCOMPARE(QDir(outside.path()).entryList(QDir::Files), QStringList{"passwd"});
    }

    void theCopiesOfSavesThatNeverFinishedAreRemoved()
    {
        TempStorage storage;
        StorageFolder &folder = CoreServices::storage();
        QVERIFY(!folder.writeAtomically(QStringLiteral("sauvEcrit.xml"), stored("<data/>")));
        QVERIFY(!folder.writeAtomically(QStringLiteral("sauvEcrit.xml.tmpk3j9a"), "<da"));
        QVERIFY(!folder.writeAtomically(QStringLiteral("phase1img3.jpg.tmp0"), "\xff\xd8"));
        QVERIFY(QDir(storage.path()).mkdir(QStringLiteral("perc1.xml.tmpab")));
        QCOMPARE(folder.removeLeftovers(), 2);
        QCOMPARE(folder.fileNames(), (QStringList{"perc1.xml.tmpab", "sauvEcrit.xml"}));
        QVERIFY(!StorageFolder::isTemporaryName(QStringLiteral("sauvEcrit.xml")));
    }

    void aCopyOfASaveIsToldByItsName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("temporary");
        QTest::newRow("a save's copy") << QStringLiteral("sauvEcrit.xml.tmpk3j9a") << true;
        QTest::newRow("one letter after the mark") << QStringLiteral("perc1.xml.tmp0") << true;
        QTest::newRow("the mark twice") << QStringLiteral("a.tmpx.tmp1") << true;
        QTest::newRow("letters that read as the mark") << QStringLiteral("a.tmptmp9") << true;
        QTest::newRow("a stored file") << QStringLiteral("sauvEcrit.xml") << false;
        QTest::newRow("the mark alone") << QStringLiteral("sauvEcrit.xml.tmp") << false;
        QTest::newRow("capitals after the mark") << QStringLiteral("sauvEcrit.xml.tmpAB") << false;
        QTest::newRow("a dot after the mark") << QStringLiteral("a.tmp1.xml") << false;
        QTest::newRow("a mark without its dot") << QStringLiteral("sauvEcrittmp12") << false;
        QTest::newRow("a line end after the mark") << QStringLiteral("a.tmp12\n") << false;
        QTest::newRow("an empty name") << QString() << false;
    }

    void aCopyOfASaveIsToldByItsName()
    {
        QFETCH(QString, name);
        QFETCH(bool, temporary);
        QCOMPARE(StorageFolder::isTemporaryName(name), temporary);
    }

    void theAppsFolderRemovesThemOnItsFirstUse()
    {
        QTemporaryDir home;
        const QByteArray previous = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        QCoreApplication::setOrganizationName(QStringLiteral("permisd"));
        QCoreApplication::setApplicationName(QStringLiteral("permisd"));
        const QString where = home.filePath(QStringLiteral("permisd/permisd"));
        QVERIFY(QDir().mkpath(where));
        {
            QFile leftover(where + QStringLiteral("/sauvEcrit.xml.tmpz8"));
            QVERIFY(leftover.open(QIODevice::WriteOnly));
        }
        AppDataStorageFolder folder;
        QCOMPARE(folder.path(), where);
        QVERIFY(folder.fileNames().isEmpty());
        QVERIFY(!folder.writeAtomically(QStringLiteral("sauvEcrit.xml"), stored("<data/>")));
        QCOMPARE(folder.fileNames(), QStringList{"sauvEcrit.xml"});
        qputenv("XDG_DATA_HOME", previous);
    }

    void readsAreBoundedByTheFormat()
    {
        TempStorage storage;
        StorageFolder &folder = CoreServices::storage();
        const QString name = QStringLiteral("phase1plus.xml");
        {
            // 50 MB that take no room: a sparse file.
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(50 * 1024 * 1024));
        }
        QCOMPARE(folder.read(name, StorageFolder::storedTextLimit).value().size(),
                 StorageFolder::storedTextLimit);
        // A read of the whole file stops at the largest file the folder keeps.
        QString reason;
        QVERIFY(!folder.read(name, -1, &reason).has_value());
        QCOMPARE(reason, StorageFolder::tooLargeReason());
        // Kept aside by a rename: nothing is copied.
        QVERIFY(folder.keepAside(name).has_value());
        QCOMPARE(QFileInfo(folder.filePath(QStringLiteral("phase1plus-illisible.xml"))).size(),
                 qint64(50 * 1024 * 1024));
    }

    void aRealFullDiskKeepsThePreviousContentAndSaysSo()
    {
        SmallDisk disk(256);
        if (!disk.active())
            QSKIP(disk.skipReason());
        StorageFolder &folder = CoreServices::storage();
        const QString name = QStringLiteral("sauvQuestMauv.xml");
        const QByteArray previous = stored(version(1));
        QVERIFY(!folder.writeAtomically(name, previous));
        disk.fill();
        QCOMPARE(folder.writeAtomically(name, stored(version(2))),
                 std::optional<QString>(StorageFolder::noSpaceReason()));
        QCOMPARE(folder.read(name).value(), previous);
        QCOMPARE(folder.fileNames(), QStringList{name});
        disk.unfill();
        QVERIFY(!folder.writeAtomically(name, stored(version(2))));
        QCOMPARE(folder.read(name).value(), stored(version(2)));
    }

    void aReadOnlyFolderIsToldAsSuch()
    {
        TempStorage storage;
        StorageFolder &folder = CoreServices::storage();
        QVERIFY(!folder.writeAtomically(QStringLiteral("percliste.xml"), stored("<data/>")));
        QFile::setPermissions(folder.filePath(QStringLiteral("percliste.xml")),
                              QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        QVERIFY(QFile::setPermissions(storage.path(), QFile::ReadOwner | QFile::ExeOwner |
                                                          QFile::ReadGroup | QFile::ExeGroup |
                                                          QFile::ReadOther | QFile::ExeOther));
        // Root would write there whatever the modes: the check runs as an ordinary user.
        const auto check = [&folder] {
            const auto error = folder.writeAtomically(QStringLiteral("percliste.xml"),
                                                      stored("<data><bilan/></data>"));
            return error == std::optional<QString>(StorageFolder::readOnlyReason()) &&
                   !folder.keepAside(QStringLiteral("percliste.xml")) &&
                   folder.read(QStringLiteral("percliste.xml")) == stored("<data/>");
        };
        const std::optional<bool> asNobody = runAsNobody(check);
        QVERIFY(asNobody.value_or(check()));
        QFile::setPermissions(storage.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void aProcessKilledWhileSavingLeavesTheOldOrTheNewFile()
    {
        TempStorage storage;
        StorageFolder &folder = CoreServices::storage();
        const QString name = QStringLiteral("sauvQuestMauv.xml");
        QRandomGenerator random(12);
        for (int round = 0; round < 200; ++round) {
            const int first = round * 100;
            QVERIFY(!folder.writeAtomically(name, stored(version(first))));
            int pipeEnds[2];
            QCOMPARE(pipe(pipeEnds), 0);
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                // The child saves new versions without end and reports each one done.
                close(pipeEnds[0]);
                for (int n = first + 1;; ++n) {
                    if (folder.writeAtomically(name, stored(version(n))))
                        _exit(1);
                    const char done = 1;
                    if (write(pipeEnds[1], &done, 1) != 1)
                        _exit(1);
                }
            }
            close(pipeEnds[1]);
            // Let 0 to 3 saves complete, then kill the child somewhere inside the next one.
            const int saves = int(random.bounded(4));
            for (int s = 0; s < saves; ++s) {
                char done = 0;
                QCOMPARE(read(pipeEnds[0], &done, 1), ssize_t(1));
            }
            kill(child, SIGKILL);
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            close(pipeEnds[0]);
            QVERIFY(WIFSIGNALED(status));

            const std::optional<QByteArray> bytes = folder.read(name);
            QVERIFY(bytes.has_value());
            const std::optional<QString> text = StoredText::decode(*bytes);
            QVERIFY2(text.has_value(), "the stored file is cut short");
            const std::optional<int> n = versionOf(*text);
            QVERIFY2(n.has_value(), "the stored file mixes two saves");
            QVERIFY(*n >= first + saves);
            QCOMPARE(bytes->size(), stored(*text).size());
        }
    }
};

QTEST_GUILESS_MAIN(TestStorageFaults)
#include "tst_StorageFaults.moc"
