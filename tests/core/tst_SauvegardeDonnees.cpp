#include "ContenuDossier.h"
#include "kavel/sauvegarde/ExportDonnees.h"
#include "kavel/sauvegarde/ImportDonnees.h"
#include "kavel/sauvegarde/ManifesteSauvegarde.h"
#include "kavel/sauvegarde/ResumeSauvegarde.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

namespace {
using Contenu = ContenuDossier;

const QDateTime moment(QDate(2026, 12, 25), QTime(18, 30));

// What a candidate's folder holds after some use: texts with a length prefix, photos, a
// recording in a folder of its own.
Contenu donneesCandidat(char graine)
{
    Contenu c;
    c.insert(QStringLiteral("sauvEcrit.xml"), QByteArray("\x00\x10<data>") + graine);
    c.insert(QStringLiteral("sauvQuestMauv.xml"), QByteArray(300, graine));
    c.insert(QStringLiteral("percliste.xml"), QByteArray("liste") + graine);
    c.insert(QStringLiteral("perc1.xml"), QByteArray("bilan un") + graine);
    c.insert(QStringLiteral("perc2.xml"), QByteArray("bilan deux") + graine);
    c.insert(QStringLiteral("phase1plus.xml"), QByteArray("notes") + graine);
    QByteArray photo(200000, Qt::Uninitialized);
    for (int i = 0; i < photo.size(); ++i)
        photo[i] = char((i * 31 + graine) & 0xFF);
    c.insert(QStringLiteral("phase1img1.jpg"), photo);
    c.insert(QStringLiteral("enregistrements/oral3-2026-12-25.m4a"), photo.left(5000));
    return c;
}

// An archive laid out as the app writes one, from entries given by hand, so that each fault
// can be put in on its own.
struct Entree
{
    QByteArray nom;
    QByteArray octets;
    unsigned int typeUnix = S_IFREG;
};

QByteArray sha(const QByteArray &octets)
{
    return QCryptographicHash::hash(octets, QCryptographicHash::Sha256).toHex();
}

QByteArray manifestePour(const Contenu &contenu)
{
    ManifesteSauvegarde manifeste;
    manifeste.version = QStringLiteral("0.1.0");
    manifeste.date = moment;
    for (auto it = contenu.cbegin(); it != contenu.cend(); ++it)
        manifeste.fichiers.append({it.key(), it.value().size(), sha(it.value())});
    return manifeste.ecrire();
}

void archiver(const QString &chemin, const QList<Entree> &entrees)
{
    int code = 0;
    zip_t *archive =
        zip_open(QFile::encodeName(chemin).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    QVERIFY(archive);
    for (const Entree &entree : entrees) {
        zip_source_t *source = zip_source_buffer(archive, entree.octets.constData(),
                                                 zip_uint64_t(entree.octets.size()), 0);
        const zip_int64_t index =
            zip_file_add(archive, entree.nom.constData(), source, ZIP_FL_ENC_UTF_8);
        QVERIFY(index >= 0);
        zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                         zip_uint32_t(entree.typeUnix | 0644) << 16);
    }
    QCOMPARE(zip_close(archive), 0);
}

QList<Entree> entreesPour(const Contenu &contenu)
{
    QList<Entree> entrees{{"permisd-sauvegarde.xml", manifestePour(contenu)}};
    for (auto it = contenu.cbegin(); it != contenu.cend(); ++it)
        entrees.append({"fichiers/" + it.key().toUtf8(), it.value()});
    return entrees;
}

// Sets the uncompressed size that the central directory and the local header declare for
// every entry, leaving the data as they are.
void declarerTaille(const QString &chemin, quint32 taille)
{
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::ReadWrite));
    QByteArray octets = fichier.readAll();
    auto poser = [&](qsizetype at) {
        for (int i = 0; i < 4; ++i)
            octets[at + i] = char((taille >> (8 * i)) & 0xFF);
    };
    for (qsizetype i = 0; i + 4 <= octets.size(); ++i) {
        if (octets.mid(i, 4) == QByteArray("PK\x01\x02", 4))
            poser(i + 24);
        else if (octets.mid(i, 4) == QByteArray("PK\x03\x04", 4))
            poser(i + 22);
    }
    fichier.seek(0);
    fichier.write(octets);
}
} // namespace

class TestSauvegardeDonnees final : public QObject
{
    Q_OBJECT

private slots:
    void anExportImportedOnAnEmptyFolderGivesTheSameFiles()
    {
        QTemporaryDir racine;
        const QString source = racine.filePath(QStringLiteral("source"));
        const QString cible = racine.filePath(QStringLiteral("cible"));
        const QString zip = racine.filePath(ExportDonnees::nomPropose(moment.date()));
        QCOMPARE(QFileInfo(zip).fileName(), QStringLiteral("permisd-sauvegarde-2026-12-25.zip"));
        const Contenu contenu = donneesCandidat('a');
        QVERIFY(ecrireDossier(source, contenu));
        // Neither a link, a pipe nor the unfinished copy of a save is the user's work: none goes
        // into the archive.
        QVERIFY(ecrireDossier(source, {{QStringLiteral("sauvEcrit.xml.tmpab12"), "copie"}}));
        QVERIFY(QFile::link(QStringLiteral("/etc/hostname"),
                            QDir(source).filePath(QStringLiteral("lien.xml"))));
        QCOMPARE(
            mkfifo(QFile::encodeName(QDir(source).filePath(QStringLiteral("tube.xml"))).constData(),
                   0600),
            0);

        QCOMPARE(ExportDonnees::exporter(source, zip, QStringLiteral("0.1.0"), moment),
                 std::nullopt);

        ImportDonnees import(cible);
        QCOMPARE(import.preparer(zip, moment), std::nullopt);
        QCOMPARE(import.manifeste().date, moment);
        QCOMPARE(import.resume(),
                 QStringLiteral("2 bilans, 1 page de notes, 1 photo, l'historique "
                                "des scores, la liste des erreurs, 1 autre fichier"));
        QVERIFY2(!QFileInfo::exists(cible) || lireDossier(cible).isEmpty(),
                 "nothing is restored before the user says yes");
        QCOMPARE(import.appliquer(), std::nullopt);
        QCOMPARE(lireDossier(cible), contenu);
    }

    void anImportKeepsThePreviousDataAside()
    {
        QTemporaryDir racine;
        const QString dossier = racine.filePath(QStringLiteral("permisd"));
        const QString zip = racine.filePath(QStringLiteral("s.zip"));
        QVERIFY(ecrireDossier(dossier, donneesCandidat('n')));
        QCOMPARE(ExportDonnees::exporter(dossier, zip, QStringLiteral("0.1.0"), moment),
                 std::nullopt);
        QDir(dossier).removeRecursively();
        const Contenu anciennes{{QStringLiteral("perc7.xml"), "ancien"}};
        QVERIFY(ecrireDossier(dossier, anciennes));

        ImportDonnees import(dossier);
        QCOMPARE(import.preparer(zip, moment), std::nullopt);
        QCOMPARE(import.appliquer(), std::nullopt);
        QCOMPARE(lireDossier(dossier), donneesCandidat('n'));
        QCOMPARE(import.dossierAncien(),
                 dossier + QStringLiteral("-avant-import-20261225-183000-000"));
        QCOMPARE(lireDossier(import.dossierAncien()), anciennes);
        // Nothing is left half-way beside them.
        QCOMPARE(QDir(racine.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);
    }

    void aHostileOrBrokenArchiveIsRefusedAndChangesNothing_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("raison");
        QTest::newRow("a ../ entry") << "parent"
                                     << "chemin interdit";
        QTest::newRow("a ../ entry inside the files") << "parent-dedans"
                                                      << "chemin interdit";
        QTest::newRow("an absolute path") << "absolu"
                                          << "chemin interdit";
        QTest::newRow("a symlink entry") << "lien"
                                         << "chemin interdit";
        QTest::newRow("a folder entry") << "dossier"
                                        << "chemin interdit";
        QTest::newRow("a wrong checksum") << "empreinte"
                                          << "abîmée";
        QTest::newRow("a file the manifest does not list") << "en-trop"
                                                           << "abîmée";
        QTest::newRow("a file the manifest lists but is missing") << "manquant"
                                                                  << "abîmée";
        QTest::newRow("a 1 GB declared entry") << "bombe"
                                               << "trop volumineuse";
        QTest::newRow("100,000 entries") << "foule"
                                         << "trop volumineuse";
        QTest::newRow("no manifest") << "sans-manifeste"
                                     << "pas une sauvegarde";
        QTest::newRow("another app's manifest") << "autre-app"
                                                << "pas une sauvegarde";
        QTest::newRow("not a zip") << "texte"
                                   << "pas une sauvegarde";
        QTest::newRow("a zip cut short") << "coupe"
                                         << "abîmée";
        QTest::newRow("a named pipe") << "tube"
                                      << "pas une sauvegarde";
    }

    void aHostileOrBrokenArchiveIsRefusedAndChangesNothing()
    {
        QFETCH(QString, cas);
        QFETCH(QString, raison);
        QTemporaryDir racine;
        const QString dossier = racine.filePath(QStringLiteral("permisd"));
        const QString zip = racine.filePath(QStringLiteral("s.zip"));
        const Contenu avant = donneesCandidat('v');
        QVERIFY(ecrireDossier(dossier, avant));

        const Contenu bonnes{{QStringLiteral("perc1.xml"), "bilan"},
                             {QStringLiteral("sauvEcrit.xml"), "scores"}};
        QList<Entree> entrees = entreesPour(bonnes);
        if (cas == QLatin1String("parent"))
            entrees.append(Entree{"../evasion.xml", "x"});
        else if (cas == QLatin1String("parent-dedans"))
            entrees.append(Entree{"fichiers/../../evasion.xml", "x"});
        else if (cas == QLatin1String("absolu"))
            entrees.append(Entree{"/tmp/evasion.xml", "x"});
        else if (cas == QLatin1String("lien"))
            entrees.append(Entree{"fichiers/lien.xml", "/etc/passwd", S_IFLNK});
        else if (cas == QLatin1String("dossier"))
            entrees.append(Entree{"fichiers/rep/", ""});
        else if (cas == QLatin1String("empreinte"))
            entrees[1].octets = "bilan modifié";
        else if (cas == QLatin1String("en-trop"))
            entrees.append(Entree{"fichiers/perc2.xml", "y"});
        else if (cas == QLatin1String("manquant"))
            entrees.removeLast();
        else if (cas == QLatin1String("sans-manifeste"))
            entrees.removeFirst();
        else if (cas == QLatin1String("autre-app"))
            entrees[0].octets.replace("application=\"permisd\"", "application=\"autre\"");
        else if (cas == QLatin1String("foule")) {
            for (int i = 0; i < 100000; ++i)
                entrees.append(Entree{"fichiers/n" + QByteArray::number(i), QByteArray()});
        }

        if (cas == QLatin1String("texte")) {
            QFile fichier(zip);
            QVERIFY(fichier.open(QIODevice::WriteOnly));
            fichier.write("<data>ceci n'est pas une archive</data>");
        } else if (cas == QLatin1String("tube")) {
            QCOMPARE(mkfifo(QFile::encodeName(zip).constData(), 0600), 0);
        } else {
            archiver(zip, entrees);
        }
        if (cas == QLatin1String("bombe"))
            declarerTaille(zip, 1000u * 1000u * 1000u);
        if (cas == QLatin1String("coupe"))
            QVERIFY(QFile::resize(zip, QFileInfo(zip).size() - 30));

        ImportDonnees import(dossier);
        const std::optional<QString> refus = import.preparer(zip, moment);
        QVERIFY(refus.has_value());
        QVERIFY2(refus->contains(raison), qPrintable(*refus));
        QVERIFY(refus->contains(QStringLiteral("Vos données n'ont pas changé.")));
        QVERIFY(import.appliquer().has_value());
        QCOMPARE(lireDossier(dossier), avant);
        QVERIFY(!QFileInfo::exists(racine.filePath(QStringLiteral("evasion.xml"))));
        QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/evasion.xml")));
        QCOMPARE(QDir(racine.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("permisd")});
    }

    void aProcessKilledDuringAnImportLeavesTheOldOrTheNewDataWhole()
    {
        QTemporaryDir racine;
        const QString dossier = racine.filePath(QStringLiteral("permisd"));
        const QString zip = racine.filePath(QStringLiteral("s.zip"));
        const Contenu nouvelles = donneesCandidat('N');
        const Contenu anciennes = donneesCandidat('A');
        QVERIFY(ecrireDossier(dossier, nouvelles));
        QCOMPARE(ExportDonnees::exporter(dossier, zip, QStringLiteral("0.1.0"), moment),
                 std::nullopt);

        // One kill at the start of each step the import reports, then one more after its end.
        int vusNouvelles = 0;
        for (int arret = 0;; ++arret) {
            for (const QString &nom :
                 QDir(racine.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                QDir(racine.filePath(nom)).removeRecursively();
            QVERIFY(ecrireDossier(dossier, anciennes));

            int tube[2];
            QCOMPARE(pipe(tube), 0);
            const pid_t enfant = fork();
            QVERIFY(enfant >= 0);
            if (enfant == 0) {
                close(tube[0]);
                int etapes = 0;
                ImportDonnees import(dossier);
                import.etape = [&](const QString &) { const char fait = 1;
                if (write(tube[1], &fait, 1) != 1)
                    _exit(2);
                if (etapes++ == arret)
                    pause();
            };
            if (import.preparer(zip, moment.addSecs(arret)) || import.appliquer())
                _exit(1);
            _exit(0);
        }
        close(tube[1]);
        int recus = 0;
        char fait = 0;
        while (recus <= arret && read(tube[0], &fait, 1) == 1)
            ++recus;
        const bool arreteEnRoute = recus > arret;
        kill(enfant, SIGKILL);
        int statut = 0;
        QCOMPARE(waitpid(enfant, &statut, 0), enfant);
        close(tube[0]);

        const Contenu apres = lireDossier(dossier);
        QVERIFY2(apres == anciennes || apres == nouvelles,
                 qPrintable(QStringLiteral("step %1 mixes the two states").arg(arret)));
        if (apres == nouvelles)
            ++vusNouvelles;
        // Whatever the moment, the data found before are somewhere, whole.
        bool anciennesGardees = apres == anciennes;
        for (const QString &nom : QDir(racine.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            anciennesGardees = anciennesGardees || lireDossier(racine.filePath(nom)) == anciennes;
        QVERIFY(anciennesGardees);
        if (!arreteEnRoute)
            break;
    }
    QVERIFY(vusNouvelles >= 2);
}

    void theSummaryNamesWhatTheBackupHolds_data()
{
    QTest::addColumn<QStringList>("noms");
    QTest::addColumn<QString>("texte");
    QTest::newRow("empty") << QStringList{} << "aucune donnée";
    QTest::newRow("one of each") << QStringList{"perc3.xml", "percliste.xml", "phase2plus.xml",
                                                "phase2img4.jpg", "sauvEcrit.xml"}
                                 << "1 bilan, 1 page de notes, 1 photo, l'historique des scores";
    QTest::newRow("plurals") << QStringList{"perc1.xml", "perc2.xml", "aplus.xml", "bplus.xml",
                                            "aimg1.jpg", "bimg2.jpg", "bimg3.jpg"}
                             << "2 bilans, 2 pages de notes, 3 photos";
}

void theSummaryNamesWhatTheBackupHolds()
{
    QFETCH(QStringList, noms);
    QFETCH(QString, texte);
    QCOMPARE(ResumeSauvegarde::texte(noms), texte);
}
}
;

QTEST_GUILESS_MAIN(TestSauvegardeDonnees)
#include "tst_SauvegardeDonnees.moc"
