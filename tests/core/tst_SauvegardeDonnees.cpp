/*
 * Runs backups of a storage folder through export, import, rollback and clean-up, and compares the
 * files on disk with what is expected after each. The small helpers first make folder contents and
 * hand-built archives; the test class then works on them inside temporary directories. An import
 * has two steps that must come in order: preparer checks the archive and leaves the target folder
 * alone, then appliquer puts the new files in and sets the old ones aside. The calls under test
 * return std::nullopt on success and otherwise a message for the user.
 */
#include "ContenuDossier.h"
#include "kavel/sauvegarde/zip/ExportDonnees.h"
#include "kavel/sauvegarde/zip/ImportDonnees.h"
#include "kavel/sauvegarde/CopieAvantImport.h"
#include "kavel/sauvegarde/ManifesteSauvegarde.h"
#include "kavel/sauvegarde/RestesSauvegarde.h"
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

// Exports, imports and clean-ups are given this fixed time, or an offset from it, instead of the
// clock. That lets the tests compare whole folder names such as
// permisd-avant-import-20261225-183000-000.
const QDateTime moment(QDate(2026, 12, 25), QTime(18, 30));

// What a candidate's folder holds after some use: texts with a length prefix, photos, a
// recording in a folder of its own.
Contenu donneesCandidat(char graine)
{
    // The seed ends up in every file, so folders made with two different seeds have no file in
    // common. The kill test depends on this to tell a mixed folder from a whole one.
    const QByteArray g(1, graine);
    Contenu c;
    c.insert(QStringLiteral("sauvEcrit.xml"), texteStocke("<data><score s=\"" + g + "\"/></data>"));
    // With its tags this text is 313 bytes long, so its length does not fit in a single byte.
    c.insert(QStringLiteral("sauvQuestMauv.xml"),
             texteStocke("<data>" + QByteArray(300, graine) + "</data>"));
    c.insert(QStringLiteral("percliste.xml"), texteStocke("<data>liste" + g + "</data>"));
    c.insert(QStringLiteral("perc1.xml"), texteStocke("<data>bilan un" + g + "</data>"));
    c.insert(QStringLiteral("perc2.xml"), texteStocke("<data>bilan deux" + g + "</data>"));
    c.insert(QStringLiteral("phase1plus.xml"), texteStocke("<data>notes" + g + "</data>"));
    QByteArray photo(200000, Qt::Uninitialized);
    // Byte i is (i * 31 + seed) modulo 256: seed 'a' (97) gives 97, 128, 159 and so on. The loop
    // fills the whole array, which was created uninitialized.
    for (int i = 0; i < photo.size(); ++i)
        photo[i] = char((i * 31 + graine) & 0xFF);
    c.insert(QStringLiteral("phase1img1.jpg"), photo);
    // This is the only file in a subfolder, so comparing whole folders also proves that subfolders
    // are walked on export and created again on import.
    c.insert(QStringLiteral("enregistrements/oral3_2026-12-25_10-00-00.m4a"), photo.left(5000));
    return c;
}

// An archive laid out as the app writes one, from entries given by hand, so that each fault
// can be put in on its own.
struct Entree
{
    QByteArray nom;
    QByteArray octets;
    // Holds the file type bits alone; archiver adds the permissions. The symlink case is the one
    // that passes another type.
    unsigned int typeUnix = S_IFREG;
};

// Gives the digest as lower-case hexadecimal text, the form in which the manifest entries carry
// it.
QByteArray sha(const QByteArray &octets)
{
    return QCryptographicHash::hash(octets, QCryptographicHash::Sha256).toHex();
}

// Describes exactly the contents it is given. To get an archive that disagrees with its manifest,
// a test changes the entries after this call; to get a bad file with a correct checksum, it
// changes the contents before.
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
        // The last argument, 0, leaves ownership of the bytes with the caller. libzip reads them
        // only when the archive is closed, so the entries must outlive zip_close.
        zip_source_t *source = zip_source_buffer(archive, entree.octets.constData(),
                                                 zip_uint64_t(entree.octets.size()), 0);
        const zip_int64_t index =
            zip_file_add(archive, entree.nom.constData(), source, ZIP_FL_ENC_UTF_8);
        QVERIFY(index >= 0);
        // Unix archives keep the file mode in the upper 16 bits of the external attributes. A
        // regular file gives 0100644 and a symlink 0120644, shifted left by 16; without this an
        // entry could not pass for a link.
        zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                         zip_uint32_t(entree.typeUnix | 0644) << 16);
    }
    // The archive is written to disk here, so a bad source or an unwritable path may show only at
    // this call.
    QCOMPARE(zip_close(archive), 0);
}

// The manifest is always entry 0 and the files follow it. The refusal test relies on that order
// when it edits entrees[0], changes entrees[1] or removes the first or last entry.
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
    // Writes the size as four bytes, lowest first, as zip headers require: 1,000,000,000 is
    // 0x3B9ACA00 and becomes 00 CA 9A 3B.
    auto poser = [&](qsizetype at) {
        for (int i = 0; i < 4; ++i)
            octets[at + i] = char((taille >> (8 * i)) & 0xFF);
    };
    // Finds each header by its signature. The uncompressed size lies 24 bytes into a central
    // directory header but 22 bytes into a local one, and both are changed so that the two agree.
    for (qsizetype i = 0; i + 4 <= octets.size(); ++i) {
        if (octets.mid(i, 4) == QByteArray("PK\x01\x02", 4))
            poser(i + 24);
        else if (octets.mid(i, 4) == QByteArray("PK\x03\x04", 4))
            poser(i + 22);
    }
    // readAll left the position at the end, so without this seek the patched bytes would be
    // appended. The length has not changed, so the write covers the old file exactly.
    fichier.seek(0);
    fichier.write(octets);
}
} // namespace

// QTest runs each private slot as a test. A slot whose name ends in _data is not a test: it
// supplies the rows for the slot of the same name.
class TestSauvegardeDonnees final : public QObject
{
    Q_OBJECT

private slots:
    void anExportImportedOnAnEmptyFolderGivesTheSameFiles()
    {
        QTemporaryDir racine;
        const QString source = racine.filePath(QStringLiteral("source"));
        const QString cible = racine.filePath(QStringLiteral("cible"));
        const QString zip = racine.filePath(ManifesteSauvegarde::nomPropose(moment.date()));
        QCOMPARE(QFileInfo(zip).fileName(), QStringLiteral("permisd-sauvegarde-2026-12-25.zip"));
        const Contenu contenu = donneesCandidat('a');
        // The stray files below are added to the folder but not to contenu, which therefore stays
        // the exact list expected back after the import.
        QVERIFY(ecrireDossier(source, contenu));
        // Neither a link, a pipe nor the unfinished copy of a save is the user's work: none goes
        // into the archive.
        QVERIFY(ecrireDossier(source, {{QStringLiteral("sauvEcrit.xml.tmpab12"), "copie"}}));
        // The link and the pipe both have names ending in .xml, so the extension alone cannot
        // decide what is exported.
        QVERIFY(QFile::link(QStringLiteral("/etc/hostname"),
                            QDir(source).filePath(QStringLiteral("lien.xml"))));
        // Opening a pipe to read normally blocks until a writer appears, so an export that tried
        // to read this one would hang instead of failing.
        QCOMPARE(
            mkfifo(QFile::encodeName(QDir(source).filePath(QStringLiteral("tube.xml"))).constData(),
                   0600),
            0);

        QCOMPARE(ExportDonnees::exporter(source, zip, QStringLiteral("0.1.0"), moment),
                 std::nullopt);

        ImportDonnees import(cible);
        QCOMPARE(import.preparer(zip, moment), std::nullopt);
        QCOMPARE(import.manifeste().date, moment);
        // Eight files were exported but only seven are told: percliste.xml is left out of the
        // summary, and the recording is the one counted as another file.
        QCOMPARE(import.resume(),
                 QStringLiteral("2 bilans, 1 page de notes, 1 photo, l'historique "
                                "des scores, la liste des erreurs, 1 autre fichier"));
        QVERIFY2(!QFileInfo::exists(cible) || lireDossier(cible).isEmpty(),
                 "nothing is restored before the user says yes");
        QCOMPARE(import.appliquer(), std::nullopt);
        QCOMPARE(lireDossier(cible), contenu);
    }

    // The two long steps tell how far they have gone, in order, each figure once, to the end.
    void exportAndImportTellTheirProgress()
    {
        QTemporaryDir racine;
        const QString dossier = racine.filePath(QStringLiteral("permisd"));
        const QString zip = racine.filePath(QStringLiteral("s.zip"));
        Contenu contenu = donneesCandidat('p');
        // Adds three recordings of 2 MiB, filled with 'b', 'c' and 'd'. Their date differs from
        // that of the recording already present, so oral3 does not replace it.
        for (int i = 1; i <= 3; ++i)
            contenu.insert(QStringLiteral("enregistrements/oral%1_2026-12-20_10-00-00.m4a").arg(i),
                           QByteArray(2 * 1024 * 1024, char('a' + i)));
        QVERIFY(ecrireDossier(dossier, contenu));
        // Accepts 0, 30, 50, 100 but refuses 0, 50, 50, 100, because a repeated figure is not
        // greater than the one before it.
        const auto verifier = [](const QList<int> &etapes) {
            QVERIFY(etapes.size() >= 4);
            QCOMPARE(etapes.first(), 0);
            QCOMPARE(etapes.last(), 100);
            for (qsizetype i = 1; i < etapes.size(); ++i)
                QVERIFY2(etapes.at(i) > etapes.at(i - 1), "each figure once, never back");
        };
        // The trailing underscore is needed because export is a C++ keyword.
        QList<int> export_;
        QCOMPARE(ExportDonnees::exporter(dossier, zip, QStringLiteral("0.1.0"), moment,
                                         [&export_](int p) { export_.append(p); }),
                 std::nullopt);
        verifier(export_);
        // Half of the work is reading the files, half is writing the archive.
        QVERIFY(export_.contains(50));

        const QString cible = racine.filePath(QStringLiteral("cible"));
        ImportDonnees import(cible);
        QList<int> import_;
        // The progress covers preparer alone: it reaches 100 before appliquer has put anything in
        // the target folder.
        QCOMPARE(import.preparer(zip, moment, [&import_](int p) { import_.append(p); }),
                 std::nullopt);
        verifier(import_);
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
        // ecrireDossier adds to what is there, so the exported files must go first; otherwise the
        // copy set aside would hold both sets and not match anciennes.
        QDir(dossier).removeRecursively();
        const Contenu anciennes{{QStringLiteral("perc7.xml"), texteStocke("<data>ancien</data>")}};
        QVERIFY(ecrireDossier(dossier, anciennes));

        ImportDonnees import(dossier);
        QCOMPARE(import.preparer(zip, moment), std::nullopt);
        QCOMPARE(import.appliquer(), std::nullopt);
        QCOMPARE(lireDossier(dossier), donneesCandidat('n'));
        // The copy is a sibling of the storage folder, named after it and the time given to
        // preparer, here 25 December 2026 at 18:30:00.
        QCOMPARE(import.dossierAncien(),
                 dossier + QStringLiteral("-avant-import-20261225-183000-000"));
        QCOMPARE(lireDossier(import.dossierAncien()), anciennes);
        // Nothing is left half-way beside them.
        QCOMPARE(QDir(racine.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);
    }

    void aHostileOrBrokenArchiveIsRefusedAndChangesNothing_data()
    {
        // cas selects the fault the test builds and raison is a piece of the message expected. A
        // refusal for some other reason fails the row, so each row proves its own check.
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
        QTest::newRow("a file the app never stores")
            << "etranger"
            << "que Permis D n'enregistre pas (« script.sh »)";
        QTest::newRow("a text over a stored text's limit") << "texte-geant"
                                                           << "trop volumineux pour son genre";
        QTest::newRow("a text cut in half") << "texte-coupe"
                                            << "fichiers illisibles (« perc1.xml »)";
        QTest::newRow("a text that is no document") << "pas-xml"
                                                    << "fichiers illisibles (« perc1.xml »)";
        QTest::newRow("every text cut in half") << "tout-coupe"
                                                << "(« perc1.xml », « sauvEcrit.xml »)";
        QTest::newRow("a newer format") << "plus-recent"
                                        << "version plus récente de Permis D";
        QTest::newRow("a format that is no number") << "format-1abc"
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

        // Two small valid files form the base of every archive, so the one fault added is all
        // there is to refuse.
        Contenu bonnes{{QStringLiteral("perc1.xml"), texteStocke("<data>bilan</data>")},
                       {QStringLiteral("sauvEcrit.xml"), texteStocke("<data/>")}};
        // These faults go into the contents before the manifest is made. Sizes and checksums
        // therefore agree, and the refusal has to come from the name, the size limit or the text
        // itself.
        if (cas == QLatin1String("etranger"))
            bonnes.insert(QStringLiteral("script.sh"), "#!/bin/sh");
        else if (cas == QLatin1String("texte-geant"))
            bonnes.insert(QStringLiteral("sauvProgres.xml"), QByteArray(70000, 'x'));
        else if (cas == QLatin1String("texte-coupe") || cas == QLatin1String("tout-coupe"))
            bonnes[QStringLiteral("perc1.xml")].chop(6);
        else if (cas == QLatin1String("pas-xml"))
            bonnes[QStringLiteral("perc1.xml")] = texteStocke("bilan sans balise");
        // Stands apart from the chain above because this row needs both files damaged: perc1.xml
        // has already been cut there, and the message must name the two.
        if (cas == QLatin1String("tout-coupe"))
            bonnes[QStringLiteral("sauvEcrit.xml")].chop(2);
        // The manifest is now fixed. Entries added, changed or removed below no longer match it.
        QList<Entree> entrees = entreesPour(bonnes);
        // Only the format number changes, while the files stay valid. 1abc must not be read as 1,
        // or the archive would be accepted.
        if (cas == QLatin1String("plus-recent"))
            entrees[0].octets.replace("format=\"1\"", "format=\"2\"");
        else if (cas == QLatin1String("format-1abc"))
            entrees[0].octets.replace("format=\"1\"", "format=\"1abc\"");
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
            entrees.append(Entree{"fichiers/perc2.xml", texteStocke("<data/>")});
        else if (cas == QLatin1String("manquant"))
            entrees.removeLast();
        else if (cas == QLatin1String("sans-manifeste"))
            entrees.removeFirst();
        else if (cas == QLatin1String("autre-app"))
            entrees[0].octets.replace("application=\"permisd\"", "application=\"autre\"");
        else if (cas == QLatin1String("foule")) {
            // These entries are also absent from the manifest, yet the row expects the refusal for
            // size, so the count has to be judged before the entries are matched with the
            // manifest.
            for (int i = 0; i < 100000; ++i)
                entrees.append(Entree{"fichiers/n" + QByteArray::number(i), QByteArray()});
        }

        if (cas == QLatin1String("texte")) {
            QFile fichier(zip);
            QVERIFY(fichier.open(QIODevice::WriteOnly));
            fichier.write("<data>ceci n'est pas une archive</data>");
        } else if (cas == QLatin1String("tube")) {
            // Nothing ever writes to this pipe, so preparer has to refuse it without waiting for
            // data, or the test would hang.
            QCOMPARE(mkfifo(QFile::encodeName(zip).constData(), 0600), 0);
        } else {
            archiver(zip, entrees);
        }
        // Has to follow archiver because it patches the finished file. Every entry then declares
        // 1,000,000,000 bytes while holding a few, so the refusal must rest on the declared size.
        if (cas == QLatin1String("bombe"))
            declarerTaille(zip, 1000u * 1000u * 1000u);
        // The record that ends a zip without a comment takes 22 bytes, so cutting 30 removes it
        // and the last 8 bytes of the central directory. The start of the file still looks like a
        // zip, hence a damaged backup rather than no backup.
        if (cas == QLatin1String("coupe"))
            QVERIFY(QFile::resize(zip, QFileInfo(zip).size() - 30));

        ImportDonnees import(dossier);
        const std::optional<QString> refus = import.preparer(zip, moment);
        QVERIFY(refus.has_value());
        QVERIFY2(refus->contains(raison), qPrintable(*refus));
        QVERIFY(refus->contains(QStringLiteral("Vos données n'ont pas changé.")));
        // Calling appliquer after a refused preparer must fail as well, and the checks below then
        // prove that it touched nothing.
        QVERIFY(import.appliquer().has_value());
        QCOMPARE(lireDossier(dossier), avant);
        // Both ../ entries would land here if they were unpacked in a folder beside the storage
        // folder: fichiers/../../evasion.xml also climbs one level above its root.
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
        // The loop has no fixed bound, so steps added to the import are covered without a change
        // here. It ends with the first round in which the child gets through without reaching its
        // stop.
        for (int arret = 0;; ++arret) {
            // Removes folders only, so the archive, a plain file, survives from one round to the
            // next.
            for (const QString &nom :
                 QDir(racine.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                QDir(racine.filePath(nom)).removeRecursively();
            QVERIFY(ecrireDossier(dossier, anciennes));

            // The child writes one byte for each step it starts, which tells the parent when it
            // has reached the step where it is to be killed.
            int tube[2];
            QCOMPARE(pipe(tube), 0);
            const pid_t enfant = fork();
            QVERIFY(enfant >= 0);
            if (enfant == 0) {
                close(tube[0]);
                int etapes = 0;
                ImportDonnees import(dossier);
                import.etape = [&](const QString &) { const char fait = 1;
                // The byte goes out before the pause, so once the parent has read it the child is
                // inside this step and goes no further.
                if (write(tube[1], &fait, 1) != 1)
                    _exit(2);
                // With arret at 2, steps 0 and 1 pass and the third call stops here after its byte
                // is sent. The parent then holds 3 bytes, one more than arret.
                if (etapes++ == arret)
                    pause();
            };
            if (import.preparer(zip, moment.addSecs(arret)) || import.appliquer())
                _exit(1);
            // _exit skips destructors and the rest of the test run. A normal return would let the
            // child's QTemporaryDir delete the folder the parent is still checking.
            _exit(0);
        }
        // While the parent kept this end open, read would never report the end of the data, and
        // the last round would block after the child had exited.
        close(tube[1]);
        int recus = 0;
        char fait = 0;
        // Stops after arret + 1 bytes, when the child is paused, or earlier at end of file, when
        // the child finished with fewer steps.
        while (recus <= arret && read(tube[0], &fait, 1) == 1)
            ++recus;
        const bool arreteEnRoute = recus > arret;
        // In the last round the child may already have exited. Its process number stays reserved
        // until waitpid collects it, so the signal cannot reach another process.
        kill(enfant, SIGKILL);
        int statut = 0;
        QCOMPARE(waitpid(enfant, &statut, 0), enfant);
        close(tube[0]);

        // The next start finishes or removes what the import left.
        RestesSauvegarde::nettoyer(dossier, moment.addSecs(arret));
        const Contenu apres = lireDossier(dossier);
        QVERIFY2(apres == anciennes || apres == nouvelles,
                 qPrintable(QStringLiteral("step %1 mixes the two states").arg(arret)));
        if (apres == nouvelles)
            ++vusNouvelles;
        // Nothing but the folder and, once the new data are in, one whole copy of the old.
        QStringList attendus{QStringLiteral("permisd")};
        // The time moves on by arret seconds each round, so the copy has its own name: round 3
        // expects one ending in 183003-000.
        if (apres == nouvelles)
            attendus.prepend(QStringLiteral("permisd-avant-import-") +
                             RestesSauvegarde::horodatage(moment.addSecs(arret)));
        // Hidden folders are listed too, so a working folder whose name starts with a dot would be
        // caught. Reversed order puts the longer name first, which is why the copy is prepended
        // above.
        QCOMPARE(QDir(racine.path())
                     .entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                QDir::Name | QDir::Reversed),
                 attendus);
        if (apres == nouvelles)
            QCOMPARE(lireDossier(racine.filePath(attendus.first())), anciennes);
        if (!arreteEnRoute)
            break;
    }
    // The last, undisturbed round gives the new data at most once. A second time proves that an
    // import killed late enough is completed by the clean-up and not only undone.
    QVERIFY(vusNouvelles >= 2);
}

    void anExportIsRefusedInsideTheStorageFolder_data()
{
    // Paths are relative to the temporary directory. The first row names a file that already
    // exists, which an export let through would overwrite with an archive.
    QTest::addColumn<QString>("cible");
    QTest::newRow("in the folder") << "permisd/sauvEcrit.xml";
    QTest::newRow("in a folder of it") << "permisd/enregistrements/s.zip";
    QTest::newRow("through a link to it") << "lien/s.zip";
}

void anExportIsRefusedInsideTheStorageFolder()
{
    QFETCH(QString, cible);
    QTemporaryDir racine;
    const QString dossier = racine.filePath(QStringLiteral("permisd"));
    const Contenu avant = donneesCandidat('e');
    QVERIFY(ecrireDossier(dossier, avant));
    // A path through this link does not start with the storage folder's own path, so comparing the
    // two as text would miss it.
    QVERIFY(QFile::link(dossier, racine.filePath(QStringLiteral("lien"))));
    const std::optional<QString> refus =
        ExportDonnees::exporter(dossier, racine.filePath(cible), QStringLiteral("0.1.0"), moment);
    QVERIFY(refus.has_value());
    QVERIFY2(refus->contains(QStringLiteral("choisissez un autre dossier")), qPrintable(*refus));
    QCOMPARE(lireDossier(dossier), avant);
}

// Only what the app stores goes out: anything else left in the folder stays at home.
void anExportCarriesOnlyTheAppsOwnFiles()
{
    QTemporaryDir racine;
    const QString dossier = racine.filePath(QStringLiteral("permisd"));
    const QString zip = racine.filePath(QStringLiteral("s.zip"));
    const Contenu propres = donneesCandidat('p');
    QVERIFY(ecrireDossier(dossier, propres));
    // Each file fails in its own way: an unknown name, a known name over its size limit, and an
    // unexpected name among the recordings. The import refuses the large one, so exporting it
    // would make a backup that cannot be restored.
    QVERIFY(ecrireDossier(dossier, {{QStringLiteral("zeros.bin"), QByteArray(1000, 0)},
                                    {QStringLiteral("sauvProgres.xml"), QByteArray(70000, 'x')},
                                    {QStringLiteral("enregistrements/en-cours.m4a"), "demi"}}));
    QCOMPARE(ExportDonnees::exporter(dossier, zip, QStringLiteral("0.1.0"), moment), std::nullopt);
    const QString cible = racine.filePath(QStringLiteral("cible"));
    ImportDonnees import(cible);
    QCOMPARE(import.preparer(zip, moment), std::nullopt);
    QCOMPARE(import.appliquer(), std::nullopt);
    QCOMPARE(lireDossier(cible), propres);
}

// A copy kept aside by a reader goes with the rest and comes back unread.
void aFileKeptAsideTravelsUnread()
{
    QTemporaryDir racine;
    const QString dossier = racine.filePath(QStringLiteral("permisd"));
    const QString zip = racine.filePath(QStringLiteral("s.zip"));
    Contenu contenu = donneesCandidat('k');
    contenu.insert(QStringLiteral("sauvProgres-illisible.xml"), "\x00\x40<data>");
    // This content is no stored document. A text without tags is refused under perc1.xml, so it is
    // the -illisible part of the name that lets it through.
    contenu.insert(QStringLiteral("phase1plus-illisible2.xml"), "abîmé");
    QVERIFY(ecrireDossier(dossier, contenu));
    QCOMPARE(ExportDonnees::exporter(dossier, zip, QStringLiteral("0.1.0"), moment), std::nullopt);
    const QString cible = racine.filePath(QStringLiteral("cible"));
    ImportDonnees import(cible);
    QCOMPARE(import.preparer(zip, moment), std::nullopt);
    QCOMPARE(import.appliquer(), std::nullopt);
    QCOMPARE(lireDossier(cible), contenu);
}

// Each import keeps the data it replaced; only the newest copy stays, for thirty days, and
// it can be put back, the data it replaces kept in turn.
void oneCopyOfThePreviousDataIsKeptOfferedBackAndRemovedInTime()
{
    QTemporaryDir racine;
    const QString dossier = racine.filePath(QStringLiteral("permisd"));
    const QString zip = racine.filePath(QStringLiteral("s.zip"));
    const Contenu importees = donneesCandidat('i');
    QVERIFY(ecrireDossier(dossier, importees));
    QCOMPARE(ExportDonnees::exporter(dossier, zip, QStringLiteral("0.1.0"), moment), std::nullopt);
    const Contenu premieres{{QStringLiteral("perc4.xml"), texteStocke("<data>1</data>")}};
    const Contenu secondes{{QStringLiteral("perc5.xml"), texteStocke("<data>2</data>")}};
    QDir(dossier).removeRecursively();
    QVERIFY(ecrireDossier(dossier, premieres));
    // The same archive is imported twice, a day apart. The folder is refilled in between, so the
    // first import sets premieres aside and the second secondes.
    for (int i = 0; i < 2; ++i) {
        ImportDonnees import(dossier);
        QCOMPARE(import.preparer(zip, moment.addDays(i)), std::nullopt);
        QCOMPARE(import.appliquer(), std::nullopt);
        if (i == 0) {
            QDir(dossier).removeRecursively();
            QVERIFY(ecrireDossier(dossier, secondes));
        }
    }
    // Only the copy dated the 26th is left: the second import removed the one from the 25th, and
    // premieres with it.
    const QStringList dossiers{QStringLiteral("permisd"),
                               QStringLiteral("permisd-avant-import-20261226-183000-000"),
                               QStringLiteral("s.zip")};
    QCOMPARE(QDir(racine.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), dossiers);

    CopieAvantImport copie(dossier);
    QVERIFY(copie.existe());
    QCOMPARE(copie.date(), moment.addDays(1));
    // Going back is a swap: secondes returns to the folder, and the imported data take its place
    // as a copy dated by the time given here, the 27th.
    QCOMPARE(copie.revenir(moment.addDays(2)), std::nullopt);
    QCOMPARE(lireDossier(dossier), secondes);
    QCOMPARE(
        lireDossier(racine.filePath(QStringLiteral("permisd-avant-import-20261227-183000-000"))),
        importees);

    // The copy dates from moment + 2 days, so here it is exactly joursGardes old and stays; one
    // day later it goes. With thirty days, it is kept on 26 January and removed on the 27th.
    RestesSauvegarde::nettoyer(dossier, moment.addDays(2 + RestesSauvegarde::joursGardes));
    QVERIFY(copie.existe());
    RestesSauvegarde::nettoyer(dossier, moment.addDays(3 + RestesSauvegarde::joursGardes));
    QVERIFY(!copie.existe());
    QCOMPARE(lireDossier(dossier), secondes);
    // With no copy left, going back must return a message instead of emptying or changing the
    // folder.
    QVERIFY(copie.revenir(moment).has_value());
}

// An export stopped before its end leaves libzip's copy beside the target: the next start
// removes it, and nothing else of the target's folder.
void anExportStoppedHalfWayIsCleanedAtTheNextStart()
{
    QTemporaryDir racine;
    const QString dossier = racine.filePath(QStringLiteral("permisd"));
    QVERIFY(ecrireDossier(dossier, donneesCandidat('x')));
    const QString lieu = racine.filePath(QStringLiteral("cles"));
    // The first two names differ from the half-written copy below only in their suffix, three
    // characters against six. A clean-up that removed everything starting with s.zip. would take
    // them too.
    const Contenu autres{{QStringLiteral("s.zip.txt"), "à garder"},
                         {QStringLiteral("s.zip.abc"), "à garder"},
                         {QStringLiteral("s.zip"), "ancienne sauvegarde"}};
    QVERIFY(ecrireDossier(lieu, autres));
    QVERIFY(ecrireDossier(lieu, {{QStringLiteral("s.zip.Ab12Cd"), "à moitié"}}));
    // Called without the export that normally follows, this leaves the journal as an interrupted
    // export would. nettoyer finds the target's folder through it, since that folder lies outside
    // the storage folder.
    RestesSauvegarde::debutExport(dossier, QDir(lieu).filePath(QStringLiteral("s.zip")));
    RestesSauvegarde::nettoyer(dossier, moment);
    QCOMPARE(lireDossier(lieu), autres);
    QVERIFY(!QFileInfo::exists(RestesSauvegarde::journalExport(dossier)));
    // A whole export leaves no journal either.
    QCOMPARE(ExportDonnees::exporter(dossier, QDir(lieu).filePath(QStringLiteral("t.zip")),
                                     QStringLiteral("0.1.0"), moment),
             std::nullopt);
    QVERIFY(!QFileInfo::exists(RestesSauvegarde::journalExport(dossier)));
}

void theSummaryNamesWhatTheBackupHolds_data()
{
    QTest::addColumn<QStringList>("noms");
    QTest::addColumn<QString>("texte");
    QTest::newRow("empty") << QStringList{} << "aucune donnée";
    // percliste.xml is in the list but adds nothing to the text: it is not counted as a bilan
    // despite its perc prefix.
    QTest::newRow("one of each") << QStringList{"perc3.xml", "percliste.xml", "phase2plus.xml",
                                                "phase2img4.jpg", "sauvEcrit.xml"}
                                 << "1 bilan, 1 page de notes, 1 photo, l'historique des scores";
    // Notes and photos are recognised by the end of the name, whatever comes first: aplus.xml is a
    // page of notes and bimg2.jpg a photo.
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

// Supplies main with a QCoreApplication, so the tests run without a display. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSauvegardeDonnees)
#include "tst_SauvegardeDonnees.moc"
