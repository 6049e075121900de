#include <QtTest>

#include "kavel/sauvegarde/RaisonEchec.h"
#include "platform/RegularFile.h"
#include "platform/SystemErrorReason.h"
#include "platform/SystemErrorText.h"

#include <cerrno>
#include <cstring>

// One table words a failed system call for the app's own folder and for a place the user
// chose; each side keeps its own words for the same error.
class tst_SystemErrorReason : public QObject
{
    Q_OBJECT

private slots:
    void wording_data();
    void wording();
};

void tst_SystemErrorReason::wording_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("appFolder");
    QTest::addColumn<QString>("chosenPlace");
    const QString system = SystemErrorText::french(EFBIG);
    QTest::newRow("disk full") << ENOSPC << "espace disque insuffisant"
                               << "espace disque insuffisant";
    QTest::newRow("quota") << EDQUOT << "espace disque insuffisant"
                           << "espace disque insuffisant";
    QTest::newRow("file too large: full only for the app's folder")
        << EFBIG << "espace disque insuffisant"
        << QStringLiteral("erreur du système (%1)").arg(system);
    QTest::newRow("read-only") << EROFS << "le dossier de l'application est protégé en écriture"
                               << "accès refusé";
    QTest::newRow("refused") << EACCES << "le dossier de l'application est protégé en écriture"
                             << "accès refusé";
    QTest::newRow("folder in a file's place")
        << EISDIR << "un élément qui n'est pas un fichier ordinaire occupe sa place"
        << QStringLiteral("erreur du système (%1)").arg(SystemErrorText::french(EISDIR));
    QTest::newRow("missing") << ENOENT << "fichier absent"
                             << "dossier introuvable";
    const QString io = SystemErrorText::french(EIO);
    // Told in French whatever the process's language (the suite runs in the C locale).
    QTest::newRow("not supported: French words")
        << EOPNOTSUPP
        << QStringLiteral("erreur du système de fichiers (opération non prise en charge par ce "
                          "disque)")
        << QStringLiteral("erreur du système (opération non prise en charge par ce disque)");
    QTest::newRow("exists: French words")
        << EEXIST
        << QStringLiteral("erreur du système de fichiers (un fichier de ce nom existe déjà)")
        << QStringLiteral("erreur du système (un fichier de ce nom existe déjà)");
    QTest::newRow("any other: the error's general words")
        << EIO << QStringLiteral("erreur du système de fichiers (") + io + u')'
        << QStringLiteral("erreur du système (%1)").arg(io);
}

void tst_SystemErrorReason::wording()
{
    QFETCH(int, error);
    QFETCH(QString, appFolder);
    QFETCH(QString, chosenPlace);
    QCOMPARE(SystemErrorReason::forError(error, SystemErrorReason::Wording::AppFolder), appFolder);
    QCOMPARE(SystemErrorReason::forError(error, SystemErrorReason::Wording::ChosenPlace),
             chosenPlace);
    // The stored files' reader and the backup each ask with their own wording.
    QCOMPARE(RegularFile::reasonFor(error), appFolder);
    QCOMPARE(RaisonEchec::depuisErrno(error), chosenPlace);
}

QTEST_MAIN(tst_SystemErrorReason)
#include "tst_SystemErrorReason.moc"
