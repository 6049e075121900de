/*
 * Tests drawing a card, recognising an oral card's page, the file of marks and durations, and the
 * folder of recordings. Marks go in through ajouterNote, are written by enregistrer and read back
 * by charger, which also moves an unusable file out of the way. A recording is first written at
 * the path cheminEnCours gives, then garder turns it into a dated file for its card, which liste
 * returns and supprimer deletes. The storage cases work on a TempStorage, where damaged files,
 * folders and links are put by hand before the class under test looks at them.
 */
#include "TempStorage.h"
#include "TraceRecorder.h"

#include "MesClass/repetition/DossierEnregistrements.h"
#include "MesClass/repetition/FichierRepetitions.h"
#include "MesClass/repetition/PhaseRepetition.h"
#include "MesClass/examen/TirageFiche.h"
#include "kavel/fichier/StoredText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The single digits and the seconds make the padding in file names visible: three minutes later
// gives 09-08-03.
const QDateTime matin(QDate(2026, 12, 22), QTime(9, 5, 3));

void ecrireEnCours(DossierEnregistrements &dossier, int octets)
{
    // The path is asked for again on each call because that is when a leftover link at this place
    // is cleared. The folder must be usable, as the optional is dereferenced.
    QFile fichier(*dossier.cheminEnCours());
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write(QByteArray(octets, 'a'));
}
} // namespace

class TestRepetitions : public QObject
{
    Q_OBJECT

private slots:
    void tirage_data();
    void tirage();
    void numeroDeLaFicheOrale_data();
    void numeroDeLaFicheOrale();
    void fichierRelu();
    void fichierBorne();
    void fichierIllisibleMisDeCote();
    void troisDerniersGardes();
    void enregistrementsAbimesIgnores();
    void dossierQuiNEstPasUnDossier();
    void liensJamaisSuivis_data();
    void liensJamaisSuivis();
};

void TestRepetitions::tirage_data()
{
    // hasard is the value the chance function returns, counted from 0. With a previous card it
    // picks among the others: the draw is hasard + 1, and one more from the previous card on. With
    // 12 cards and 5 before, 4 gives 5 and shifts to 6, while 3 gives 4 and stays.
    QTest::addColumn<int>("nombre");
    QTest::addColumn<int>("precedent");
    QTest::addColumn<int>("hasard");
    QTest::addColumn<int>("attendu");
    QTest::newRow("first draw takes any card") << 12 << 0 << 0 << 1;
    QTest::newRow("the lowest chance skips the previous card 1") << 12 << 1 << 0 << 2;
    QTest::newRow("cards after the previous one shift up") << 12 << 5 << 4 << 6;
    QTest::newRow("cards before the previous one stay") << 12 << 5 << 3 << 4;
    QTest::newRow("the highest chance reaches the last card") << 6 << 2 << 4 << 6;
    QTest::newRow("the last card never follows itself") << 6 << 6 << 4 << 5;
    // With 6 cards and one excluded, the useful chances are 0 to 4; 99 counts as 4, giving 5, then
    // 6 after the shift past 3.
    QTest::newRow("a chance out of range stays in range") << 6 << 3 << 99 << 6;
    // Excluding the previous card would leave nothing to draw, so the no-repeat rule gives way.
    QTest::newRow("a single card is drawn again") << 1 << 1 << 0 << 1;
}

void TestRepetitions::tirage()
{
    QFETCH(int, nombre);
    QFETCH(int, precedent);
    QFETCH(int, hasard);
    QFETCH(int, attendu);
    TirageFiche tirage([hasard](int) { return hasard; });
    tirage.setPrecedent(precedent);
    QCOMPARE(tirage.tirer(nombre), attendu);
    QCOMPARE(tirage.precedent(), attendu);

    // With the system's chance, a long run never repeats a card twice in a row.
    TirageFiche hasardReel;
    // 0 is no card, so the first draw passes the comparison.
    int avant = 0;
    for (int i = 0; i < 500; ++i) {
        const int numero = hasardReel.tirer(12);
        QVERIFY(numero >= 1 && numero <= 12 && numero != avant);
        avant = numero;
    }
}

void TestRepetitions::numeroDeLaFicheOrale_data()
{
    // A name counts only as oral, then 1 to 12 with no leading zero, then at most one s; the whole
    // name has to match, in lower case.
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("numero"); // 0: not an oral card's page
    QTest::newRow("a card") << QStringLiteral("oral1") << 1;
    QTest::newRow("its summary") << QStringLiteral("oral9s") << 9;
    QTest::newRow("the last card") << QStringLiteral("oral12") << 12;
    QTest::newRow("the last card's summary") << QStringLiteral("oral12s") << 12;
    QTest::newRow("past the last card") << QStringLiteral("oral13") << 0;
    QTest::newRow("a card's sub-page") << QStringLiteral("oral9-2") << 0;
    QTest::newRow("a sub-page's summary") << QStringLiteral("oral2-4s") << 0;
    QTest::newRow("no number") << QStringLiteral("oral") << 0;
    QTest::newRow("no number, a summary") << QStringLiteral("orals") << 0;
    QTest::newRow("a number from 0") << QStringLiteral("oral01") << 0;
    QTest::newRow("card 0") << QStringLiteral("oral0") << 0;
    QTest::newRow("three digits") << QStringLiteral("oral100") << 0;
    QTest::newRow("two summaries") << QStringLiteral("oral1ss") << 0;
    QTest::newRow("a theme's page") << QStringLiteral("phase51") << 0;
    QTest::newRow("in capitals") << QStringLiteral("ORAL1") << 0;
}

void TestRepetitions::numeroDeLaFicheOrale()
{
    QFETCH(QString, page);
    QFETCH(int, numero);
    QCOMPARE(PhaseRepetition::numeroOralDePage(page).value_or(0), numero);
}

void TestRepetitions::fichierRelu()
{
    TempStorage stockage;
    FichierRepetitions fichier = FichierRepetitions::charger(stockage);
    QVERIFY(!fichier.derniereNote(QStringLiteral("oral4")));
    QCOMPARE(fichier.duree(QStringLiteral("oral")), PhaseRepetition::dureeParDefaut);
    // The two kinds of card have different scales: E is accepted for an oral card and refused for
    // a theme, 0 the other way round.
    QVERIFY(fichier.ajouterNote(QStringLiteral("oral4"), QStringLiteral("E"), matin));
    QVERIFY(fichier.ajouterNote(QStringLiteral("oral4"), QStringLiteral("2"), matin.addDays(1)));
    QVERIFY(fichier.ajouterNote(QStringLiteral("theme6"), QStringLiteral("0"), matin));
    // Marks off the phase's scale and cards that do not exist are refused.
    QVERIFY(!fichier.ajouterNote(QStringLiteral("oral4"), QStringLiteral("0"), matin));
    QVERIFY(!fichier.ajouterNote(QStringLiteral("theme2"), QStringLiteral("E"), matin));
    QVERIFY(!fichier.ajouterNote(QStringLiteral("oral13"), QStringLiteral("3"), matin));
    fichier.setDuree(QStringLiteral("theme"), 200); // kept on the 30-second steps
    fichier.setDuree(QStringLiteral("oral"), 5);    // and within the range
    // enregistrer, like writeAtomically, gives a result that is false when all went well, the
    // reverse of ajouterNote.
    QVERIFY(!fichier.enregistrer(stockage));

    const FichierRepetitions relu = FichierRepetitions::charger(stockage);
    QCOMPARE(relu.notes(QStringLiteral("oral4")).size(), 2);
    QCOMPARE(relu.derniereNote(QStringLiteral("oral4"))->valeur, QStringLiteral("2"));
    QCOMPARE(relu.derniereNote(QStringLiteral("oral4"))->date, matin.addDays(1));
    QCOMPARE(relu.derniereNote(QStringLiteral("theme6"))->valeur, QStringLiteral("0"));
    // 200 lies between the steps 180 and 210 and goes to the nearer one.
    QCOMPARE(relu.duree(QStringLiteral("theme")), 210);
    QCOMPARE(relu.duree(QStringLiteral("oral")), PhaseRepetition::dureeMinimale);

    // A document edited by hand keeps what it can.
    const std::optional<FichierRepetitions> abime = FichierRepetitions::lire(
        "<data><fiche id='oral2'><note valeur='9' date='x'/><note valeur='1'/></fiche>"
        "<fiche id='../x'><note valeur='3'/></fiche><autre/></data>");
    QVERIFY(abime);
    // The mark 9 is off the oral scale and goes; the mark 1 stays although it has no date.
    QCOMPARE(abime->notes(QStringLiteral("oral2")).size(), 1);
    QCOMPARE(abime->derniereNote(QStringLiteral("oral2"))->valeur, QStringLiteral("1"));
}

void TestRepetitions::fichierBorne()
{
    TempStorage stockage;
    FichierRepetitions fichier;
    const PhaseRepetition oral = PhaseRepetition::oral();
    const PhaseRepetition theme = PhaseRepetition::theme();
    // Eighteen cards get a hundred marks each, one second apart, so both the bound per card and
    // the size of the whole file are put to the test.
    for (int i = 0; i < 100; ++i) {
        for (int n = 1; n <= 12; ++n)
            fichier.ajouterNote(oral.cle(n), QStringLiteral("3"), matin.addSecs(i));
        for (int n = 1; n <= 6; ++n)
            fichier.ajouterNote(theme.cle(n), QStringLiteral("1"), matin.addSecs(i));
    }
    QCOMPARE(fichier.notes(oral.cle(1)).size(), FichierRepetitions::notesParFiche);
    // The oldest marks go first: with marks at 0 to 99 seconds, a first one at 80 means the twenty
    // from 80 to 99 are kept.
    QCOMPARE(fichier.notes(oral.cle(1)).first().date, matin.addSecs(80));
    QVERIFY(fichier.octets().size() < StoredText::maxBytes);
    QVERIFY(!fichier.enregistrer(stockage));
}

void TestRepetitions::fichierIllisibleMisDeCote()
{
    TempStorage stockage;
    TraceRecorder trace;
    const QByteArray abime = *StoredText::encodeUtf8("<data><fiche id='oral1'");
    QVERIFY(!stockage.writeAtomically(FichierRepetitions::nomFichier, abime));
    // charger itself moves the unreadable file aside, byte for byte, and hands back an empty
    // record that may be saved. Were the file left in place, the next save would overwrite the
    // only copy.
    FichierRepetitions fichier = FichierRepetitions::charger(stockage);
    QVERIFY(fichier.estInscriptible());
    QVERIFY(!fichier.derniereNote(QStringLiteral("oral1")));
    QCOMPARE(*stockage.read(QStringLiteral("sauvRepetitions-illisible.xml")), abime);
    QVERIFY(trace.contains(QStringLiteral("répétitions illisibles mises de côté")));

    // The next save starts afresh; a second damaged file takes the next name.
    fichier.ajouterNote(QStringLiteral("oral1"), QStringLiteral("3"), matin);
    QVERIFY(!fichier.enregistrer(stockage));
    QVERIFY(!stockage.writeAtomically(FichierRepetitions::nomFichier, QByteArray("\xff")));
    FichierRepetitions::charger(stockage);
    QVERIFY(stockage.exists(QStringLiteral("sauvRepetitions-illisible2.xml")));

    // A folder in its place is kept aside too, and the next save is stored.
    stockage.remove(FichierRepetitions::nomFichier);
    QVERIFY(QDir(stockage.path()).mkdir(FichierRepetitions::nomFichier));
    FichierRepetitions neuf = FichierRepetitions::charger(stockage);
    QVERIFY(neuf.estInscriptible());
    QVERIFY(
        QFileInfo(QDir(stockage.path()).filePath(QStringLiteral("sauvRepetitions-illisible3.xml")))
            .isDir());
    neuf.ajouterNote(QStringLiteral("oral1"), QStringLiteral("2"), matin);
    QVERIFY(!neuf.enregistrer(stockage));
    QCOMPARE(FichierRepetitions::charger(stockage).derniereNote(QStringLiteral("oral1"))->valeur,
             QStringLiteral("2"));
}

void TestRepetitions::troisDerniersGardes()
{
    TempStorage stockage;
    DossierEnregistrements dossier(stockage);
    QList<DossierEnregistrements::Enregistrement> gardes;
    for (int i = 0; i < 4; ++i) {
        // garder refuses when there is no recording in progress, so one is written before each
        // call. 4096 bytes is long enough not to be taken for a cut recording.
        ecrireEnCours(dossier, 4096);
        const auto garde = dossier.garder(QStringLiteral("oral4"), matin.addSecs(60 * i));
        QVERIFY(garde);
        gardes.append(*garde);
    }
    // Another card's recording is never counted with these.
    ecrireEnCours(dossier, 4096);
    // Dated before all the oral4 ones, it would be the first to go if the limit of three were
    // counted over the whole folder.
    QVERIFY(dossier.garder(QStringLiteral("oral12"), matin.addSecs(-60)));

    const QList<DossierEnregistrements::Enregistrement> liste =
        dossier.liste(QStringLiteral("oral4"));
    QCOMPARE(liste.size(), 3);
    // Newest first: the four were taken at 0, 60, 120 and 180 seconds, and keeping three drops the
    // one at 0, file included.
    QCOMPARE(liste.first().moment, matin.addSecs(180));
    QCOMPARE(liste.last().moment, matin.addSecs(60));
    QVERIFY(!QFile::exists(gardes.first().chemin));
    QCOMPARE(QFileInfo(liste.first().chemin).fileName(),
             QStringLiteral("oral4_2026-12-22_09-08-03.m4a"));
    QCOMPARE(dossier.liste(QStringLiteral("oral12")).size(), 1);
    // oral12 begins with oral1, so matching on the bare prefix would list it here.
    QCOMPARE(dossier.liste(QStringLiteral("oral1")).size(), 0);

    // Two in the same second both stay.
    ecrireEnCours(dossier, 4096);
    QVERIFY(dossier.garder(QStringLiteral("theme1"), matin));
    ecrireEnCours(dossier, 4096);
    // Names are dated to the second, so both would get the same one; the second has to take
    // another instead of replacing the first.
    QVERIFY(dossier.garder(QStringLiteral("theme1"), matin));
    QCOMPARE(dossier.liste(QStringLiteral("theme1")).size(), 2);

    // Deleting takes only a recording of the folder.
    QVERIFY(dossier.supprimer(liste.first()));
    QCOMPARE(dossier.liste(QStringLiteral("oral4")).size(), 2);
    QVERIFY(!QFile::exists(liste.first().chemin));
    QVERIFY(!stockage.writeAtomically(QStringLiteral("sauvEcrit.xml"), "x"));
    // A path built by hand: the file is in the storage but outside the recordings folder, so it is
    // refused and left alone.
    QVERIFY(!dossier.supprimer({stockage.filePath(QStringLiteral("sauvEcrit.xml")), {}, {}}));
    QVERIFY(stockage.exists(QStringLiteral("sauvEcrit.xml")));
}

void TestRepetitions::enregistrementsAbimesIgnores()
{
    TempStorage stockage;
    TraceRecorder trace;
    DossierEnregistrements dossier(stockage);
    const QDir ici(*dossier.dossier());
    auto creer = [&](const QString &nom, int octets) {
        QFile fichier(ici.filePath(nom));
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write(QByteArray(octets, 'a'));
    };
    creer(QStringLiteral("oral3_2026-12-20_10-00-00.m4a"), 10);   // cut at its start
    creer(QStringLiteral("oral3_2026-13-40_10-00-00.m4a"), 4096); // no date
    creer(QStringLiteral("oral3_notes.m4a"), 4096);               // not one of ours
    creer(QStringLiteral("oral3_2026-12-21_10-00-00.m4a"), 4096);
    const QList<DossierEnregistrements::Enregistrement> liste =
        dossier.liste(QStringLiteral("oral3"));
    QCOMPARE(liste.size(), 1);
    QCOMPARE(liste.first().moment, QDateTime(QDate(2026, 12, 21), QTime(10, 0)));
    QVERIFY(trace.contains(QStringLiteral("enregistrement ignoré")));

    // A recording left unfinished is removed, and never kept without one.
    ecrireEnCours(dossier, 100);
    dossier.nettoyer();
    QVERIFY(!QFile::exists(*dossier.cheminEnCours()));
    QVERIFY(!dossier.garder(QStringLiteral("oral3"), matin));
}

void TestRepetitions::dossierQuiNEstPasUnDossier()
{
    TempStorage stockage;
    TraceRecorder trace;
    // A plain file holds the folder's name, so no folder can be made there. The calls below then
    // answer with empty results.
    QVERIFY(!stockage.writeAtomically(DossierEnregistrements::nomDossier, "pas un dossier"));
    DossierEnregistrements dossier(stockage);
    QVERIFY(!dossier.dossier());
    QVERIFY(!dossier.cheminEnCours());
    QVERIFY(dossier.liste(QStringLiteral("oral1")).isEmpty());
    QVERIFY(trace.contains(QStringLiteral("dossier des enregistrements refusé")));

    // A link to somewhere else is refused too.
    TempStorage autre;
    QTemporaryDir ailleurs;
    // The target is a real directory, so checking only that the path leads to a folder would
    // accept it.
    QVERIFY(QFile::link(ailleurs.path(),
                        QDir(autre.path()).filePath(DossierEnregistrements::nomDossier)));
    QVERIFY(!DossierEnregistrements(autre).dossier());
}

void TestRepetitions::liensJamaisSuivis_data()
{
    QTest::addColumn<bool>("pendant");
    QTest::newRow("a link to nowhere") << true;
    QTest::newRow("a link to a file outside") << false;
}

// A link in place of the recording being made, or of a recording, is never followed: the
// recording lands in the folder, or is not kept, and nothing outside is written or listed.
void TestRepetitions::liensJamaisSuivis()
{
    QFETCH(bool, pendant);
    TempStorage stockage;
    TraceRecorder trace;
    QTemporaryDir ailleurs;
    const QString dehors = QDir(ailleurs.path()).filePath(QStringLiteral("dehors.m4a"));
    // In the first row the outside file is never created, so the links below dangle.
    if (!pendant) {
        QFile fichier(dehors);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write(QByteArray(4096, 'd'));
    }
    DossierEnregistrements dossier(stockage);
    const QDir ici(*dossier.dossier());
    QVERIFY(QFile::link(dehors, ici.filePath(QStringLiteral("en-cours.m4a"))));
    QVERIFY(QFile::link(dehors, ici.filePath(QStringLiteral("oral2_2026-12-21_10-00-00.m4a"))));

    // Kept with no recording made: the link is no recording.
    QVERIFY(!dossier.garder(QStringLiteral("oral2"), matin));
    // isSymLink looks at the link itself; exists() would follow it and answer false for a dangling
    // link still in place. The name must also be free for the next link to be made.
    QVERIFY(!QFileInfo(ici.filePath(QStringLiteral("en-cours.m4a"))).isSymLink());

    // The place of the recording is free before each one.
    QVERIFY(QFile::link(dehors, ici.filePath(QStringLiteral("en-cours.m4a"))));
    ecrireEnCours(dossier, 4096);
    // Writing through a dangling link would create its target, so in the first row dehors must
    // still be absent.
    QCOMPARE(QFileInfo::exists(dehors), !pendant);
    if (!pendant)
        QCOMPARE(QFileInfo(dehors).size(), 4096);
    const std::optional<DossierEnregistrements::Enregistrement> garde =
        dossier.garder(QStringLiteral("oral2"), matin);
    QVERIFY(garde);
    QVERIFY(!QFileInfo(garde->chemin).isSymLink());
    QCOMPARE(QFileInfo(garde->chemin).dir().canonicalPath(), ici.canonicalPath());
    const QList<DossierEnregistrements::Enregistrement> liste =
        dossier.liste(QStringLiteral("oral2"));
    // Only the new file is listed: the dated link planted above has a valid name but is passed
    // over.
    QCOMPARE(liste.size(), 1);
    QCOMPARE(liste.first().chemin, garde->chemin);
}

QTEST_GUILESS_MAIN(TestRepetitions)
#include "tst_Repetitions.moc"
