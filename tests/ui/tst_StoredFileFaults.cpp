#include "ContenuEcrit.h"
#include "OutilsEcrit.h"
#include "StorageFaults.h"
#include "UiTestHarness.h"

#include "MesClass/ecrit/HistoriqueScores.h"
#include "MesClass/ecrit/PageEcrit.h"
#include "MesClass/ecrit/Utile.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "tondra/bouton/BoutonIndexCouleur.h"

#include <QFile>
#include <QTest>

namespace {
void writeRaw(UiTestHarness &h, const QString &name, const QByteArray &bytes)
{
    QFile file(h.storage().filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray onDisk(UiTestHarness &h, const QString &name)
{
    QFile file(h.storage().filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray stored(const QByteArray &utf8)
{
    return QByteArray(1, char(utf8.size() >> 8)) + char(utf8.size() & 0xFF) + utf8;
}

const QByteArray historique = "<?xml version=\"1.0\"?><data><fiche><point valeur='0'/>"
                              "<point valeur='0'/><point valeur='0'/><point valeur='1'/>"
                              "<point valeur='3'/><score>10</score></fiche></data>";
} // namespace

/// What the app does with stored files a dying battery, a full disk or a hand edit damaged:
/// the reader falls back, the trace says why, and the next save works.
class TestStoredFileFaults final : public QObject
{
    Q_OBJECT

private slots:
    void damagedFilesAreTracedAndReadAsTheirReadersFallBack_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("trace");
        QTest::newRow("an empty file is cut short")
            << QByteArray() << false << QStringLiteral("erreur pour fichier tronqué");
        QTest::newRow("a file cut inside its text")
            << stored(historique).left(40) << false
            << QStringLiteral("erreur pour fichier tronqué");
        QTest::newRow("a file cut inside its length")
            << QByteArray(1, '\x01') << false << QStringLiteral("erreur pour fichier tronqué");
        QTest::newRow("bytes that are not UTF-8 are unreadable")
            << stored("<data><fiche>\xff\xfe</fiche></data>") << false
            << QStringLiteral("erreur pour texte non UTF-8");
        QTest::newRow("an oversized file reads only the announced text")
            << stored(historique) + QByteArray(3 * 1024 * 1024, 'z') << true << QString();
    }

    void damagedFilesAreTracedAndReadAsTheirReadersFallBack()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readable);
        QFETCH(QString, trace);
        UiTestHarness h;
        LoadSaveFichierUTF f;
        const QString name = QStringLiteral("sauvEcrit.xml");
        writeRaw(h, name, bytes);

        const std::optional<QString> text = f.loadFichier(name);
        QCOMPARE(text.has_value(), readable);
        if (trace.isEmpty())
            QVERIFY(h.trace().lines().isEmpty());
        else
            QVERIFY2(h.trace().contains(trace), qPrintable(h.trace().lines().join(u'\n')));

        // The reader for XML kept as UTF-8 gives the same text, byte for byte.
        const std::optional<QByteArray> utf8 = f.loadOctets(name);
        QCOMPARE(utf8.has_value(), readable);
        if (text)
            QCOMPARE(*utf8, text->toUtf8());

        // The history's reader starts afresh on what could not be read, keeps the rest.
        const QString given = text.value_or(QString());
        HistoriqueScores scores = HistoriqueScores::lire(given, 20);
        QCOMPARE(scores.estLisible(), readable);
        QCOMPARE(scores.nombreFiches(), 20);

        // The next save works and reads back whole.
        scores.enregistrerScore(0, 9);
        f.saveFichier(name, scores.texte());
        const std::optional<QString> saved = f.loadFichier(name);
        QVERIFY(saved.has_value());
        QCOMPARE(HistoriqueScores::lire(*saved, 20).points(0), scores.points(0));
        QCOMPARE(onDisk(h, name).size(), 2 + saved->toUtf8().size());
    }

    void aSaveIntoAnUnwritableFolderIsTracedAndTheNextSaveWorks()
    {
        UiTestHarness h;
        LoadSaveFichierUTF f;
        f.saveFichier(QStringLiteral("percliste.xml"), QStringLiteral("<data/>"));
        {
            UnwritableStorage unwritable;
            f.saveFichier(QStringLiteral("percliste.xml"), QStringLiteral("<data><bilan/></data>"));
            QVERIFY(h.trace().contains(QStringLiteral("erreur pour")));
            QVERIFY(h.trace().lines().last().endsWith(QStringLiteral(" percliste.xml")));
        }
        QCOMPARE(f.loadFichier(QStringLiteral("percliste.xml")).value(), QStringLiteral("<data/>"));
        f.saveFichier(QStringLiteral("percliste.xml"), QStringLiteral("<data><bilan/></data>"));
        QCOMPARE(f.loadFichier(QStringLiteral("percliste.xml")).value(),
                 QStringLiteral("<data><bilan/></data>"));
    }

    void aDiskFullDuringASaveKeepsTheScoresAlreadySaved()
    {
        UiTestHarness h;
        LoadSaveFichierUTF f;
        const QString name = QStringLiteral("sauvEcrit.xml");
        HistoriqueScores scores = HistoriqueScores::lire(Utile::creerXml(20), 20);
        scores.enregistrerScore(2, 10);
        f.saveFichier(name, scores.texte());
        const QByteArray before = onDisk(h, name);
        QVERIFY(before.size() > 2);

        // Many scores later the history outgrows the room left on the disk.
        for (int i = 0; i < 400; ++i)
            scores.enregistrerScore(i % 20, i % 11);
        QVERIFY(scores.texte().toUtf8().size() > before.size());
        {
            FullDisk full(rlim_t(before.size()));
            QVERIFY(full.active());
            f.saveFichier(name, scores.texte());
        }
        QVERIFY2(h.trace().contains(QStringLiteral("erreur pour")),
                 qPrintable(h.trace().lines().join(u'|')));
        QCOMPARE(onDisk(h, name), before);
        QCOMPARE(HistoriqueScores::lire(f.loadFichier(name).value(), 20).points(2).last(), 3);

        f.saveFichier(name, scores.texte());
        QCOMPARE(HistoriqueScores::lire(f.loadFichier(name).value(), 20).points(0),
                 scores.points(0));
    }

    void theWrittenTestMenuKeepsItsHistoryWhenTheDiskIsFull()
    {
        UiTestHarness h;
        ContenuEcrit contenu;
        h.startApp();
        auto *page = OutilsEcrit::ouvrir(h, new PageEcrit(PageEcrit::modeTest));
        QCOMPARE(page->bouton2.size(), 20);
        // The fiche's test page reports its marking to the menu that opened it.
        const auto score = [page](int valeur) { page->sauvegarderScore(4, valeur); };
        h.clickOn(page->bouton2.at(4));
        score(10);
        const QByteArray before = onDisk(h, QStringLiteral("sauvEcrit.xml"));

        {
            FullDisk full(rlim_t(before.size()));
            QVERIFY(full.active());
            score(9);
        }
        QVERIFY(h.trace().contains(QStringLiteral("erreur pour")));
        QCOMPARE(onDisk(h, QStringLiteral("sauvEcrit.xml")), before);
        // The dots show what is stored: the lost result is not drawn as if it were kept.
        QCOMPARE(page->bouton2.at(4)->pointsDessines().size(), 1);

        score(8);
        LoadSaveFichierUTF f;
        QCOMPARE(HistoriqueScores::lire(f.loadFichier(QStringLiteral("sauvEcrit.xml")).value(), 20)
                     .points(4),
                 (QList<int>{0, 0, 0, 3, 1}));
        QCOMPARE(page->bouton2.at(4)->pointsDessines().size(), 2);
    }
};

QTEST_MAIN(TestStoredFileFaults)
#include "tst_StoredFileFaults.moc"
