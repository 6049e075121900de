#include <QtTest>

#include "MesClass/examen/ExamenBlanc.h"
#include "MesClass/ecrit/FichierErreurs.h"
#include "MesClass/ecrit/HistoriqueScores.h"
#include "MesClass/apprendre/JournalProgres.h"
#include "MesClass/apprendre/ReponsesAdmises.h"
#include "MesClass/apprendre/StatistiquesProgres.h"
#include "MesClass/apprendre/SuiviErreurs.h"
#include "MesClass/ecrit/Utile.h"
#include "kavel/fichier/StoredText.h"

using namespace Qt::StringLiterals;

namespace {
SuiviErreurs::Resultat resultat(const QString &id, bool juste, const QString &tapee = u"x"_s)
{
    return {{id, u"Question "_s + id, QString(), u"Réponse "_s + id}, juste, tapee};
}

QStringList ids(const FichierErreurs &erreurs)
{
    QStringList liste;
    for (const EntreeErreur &entree : erreurs.entrees())
        liste += entree.id;
    return liste;
}
} // namespace

// The stored files that learning from the tests keeps beside the score history and the
// mistakes file, and the rules they follow.
class tst_ApprentissageFichiers : public QObject
{
    Q_OBJECT

private slots:
    void erreursQuiSortent_data();
    void erreursQuiSortent();
    void suiviRelu();
    void reponsesAdmises_data();
    void reponsesAdmises();
    void journalBorne();
    void fichiersAbimes_data();
    void fichiersAbimes();
    void statistiques();
    void erreursParTheme();
    void baremeEcrit_data();
    void baremeEcrit();
    void examenQuiSArrete();
};

void tst_ApprentissageFichiers::erreursQuiSortent_data()
{
    // Each test is a string of rows for the one question "0-1": 'f' wrong, 'j' right.
    QTest::addColumn<QString>("tests");
    QTest::addColumn<bool>("reste");
    QTest::addColumn<int>("justes");
    QTest::newRow("wrong once stays") << u"f"_s << true << 0;
    QTest::newRow("right once since stays") << u"fj"_s << true << 1;
    QTest::newRow("right twice since leaves") << u"fjj"_s << false << 0;
    QTest::newRow("wrong again starts the count over") << u"fjfj"_s << true << 1;
    QTest::newRow("right twice after a second mistake leaves") << u"fjfjj"_s << false << 0;
    QTest::newRow("right answers before any mistake count nothing") << u"jjf"_s << true << 0;
}

void tst_ApprentissageFichiers::erreursQuiSortent()
{
    QFETCH(QString, tests);
    QFETCH(bool, reste);
    QFETCH(int, justes);
    FichierErreurs erreurs;
    SuiviErreurs suivi;
    for (const QChar c : tests) {
        // A second question stays wrong all along: only the first one may leave.
        suivi.appliquer(erreurs, {resultat(u"0-1"_s, c == u'j'), resultat(u"1-1"_s, false)}, true);
        // The files as they would be written and read again between the tests.
        erreurs = FichierErreurs::lireOctets(erreurs.octets());
        suivi = SuiviErreurs::lireOctets(suivi.octets());
    }
    QCOMPARE(erreurs.contient(u"0-1"_s), reste);
    QCOMPARE(suivi.justes(u"0-1"_s), justes);
    QVERIFY(erreurs.contient(u"1-1"_s));
    // A mistake made again goes back to the top, with that test's other mistakes (the highest
    // row first).
    if (reste && tests.endsWith(u'f'))
        QCOMPARE(ids(erreurs), (QStringList{u"1-1"_s, u"0-1"_s}));
}

void tst_ApprentissageFichiers::suiviRelu()
{
    FichierErreurs erreurs;
    SuiviErreurs suivi;
    const QString longue(500, u'a');
    suivi.appliquer(erreurs,
                    {resultat(u"2-4"_s, false, u"ma <réponse> & \"la\" tienne"_s),
                     resultat(u"3-4"_s, false, longue)},
                    true);
    const SuiviErreurs relu = SuiviErreurs::lireOctets(suivi.octets());
    QVERIFY(relu.estLisible());
    QCOMPARE(relu.derniereTapee(u"2-4"_s), u"ma <réponse> & \"la\" tienne"_s);
    QCOMPARE(relu.derniereTapee(u"3-4"_s).size(), SuiviErreurs::longueurTapeeMax);
    // Taken off the list at once, the mistake leaves both files.
    SuiviErreurs apres = SuiviErreurs::lireOctets(suivi.octets());
    apres.retirer(erreurs, u"2-4"_s);
    QVERIFY(!erreurs.contient(u"2-4"_s));
    QVERIFY(apres.derniereTapee(u"2-4"_s).isEmpty());
    // Without a recording (a 0/10 test), a wrong answer is still followed but adds no entry.
    FichierErreurs vide;
    SuiviErreurs suiviVide;
    suiviVide.appliquer(vide, {resultat(u"0-9"_s, false)}, false);
    QVERIFY(!vide.contient(u"0-9"_s));
}

void tst_ApprentissageFichiers::reponsesAdmises_data()
{
    QTest::addColumn<QString>("admise");
    QTest::addColumn<QString>("tapee");
    QTest::addColumn<bool>("acceptee");
    QTest::newRow("same form") << u"cent km/h"_s << u"cent km/h"_s << true;
    QTest::newRow("case and spaces do not count, as in marking")
        << u"cent km/h"_s << u"  CENT  Km/H"_s << true;
    QTest::newRow("another form is not") << u"cent km/h"_s << u"cent kmh"_s << false;
    QTest::newRow("accents count, as in marking") << u"été"_s << u"ete"_s << false;
    QTest::newRow("a blank answer is never kept") << u"   "_s << u""_s << false;
}

void tst_ApprentissageFichiers::reponsesAdmises()
{
    QFETCH(QString, admise);
    QFETCH(QString, tapee);
    QFETCH(bool, acceptee);
    ReponsesAdmises admises;
    admises.ajouter(u"Vitesse sur autoroute ?"_s, admise);
    const ReponsesAdmises relues = ReponsesAdmises::lireOctets(admises.octets());
    QCOMPARE(relues.estAdmise(u"Vitesse sur autoroute ?"_s, tapee), acceptee);
    // Only for that question.
    QVERIFY(!relues.estAdmise(u"Une autre question ?"_s, tapee));
}

void tst_ApprentissageFichiers::journalBorne()
{
    JournalProgres journal;
    const QDateTime debut(QDate(2026, 3, 1), QTime(9, 0));
    for (int n = 0; n < JournalProgres::nombreMax + 50; ++n)
        journal.ajouter(debut.addSecs(60 * n), n % 20, n % 11);
    journal.corrigerDernier(3, 10);
    const JournalProgres relu = JournalProgres::lireOctets(journal.octets());
    const QList<JournalProgres::Test> tests = relu.tests();
    QCOMPARE(tests.size(), JournalProgres::nombreMax);
    QCOMPARE(tests.first().quand, debut.addSecs(60 * 50));
    QCOMPARE(tests.last().fiche, (JournalProgres::nombreMax + 49) % 20);
    QVERIFY(journal.octets().size() < StoredText::maxBytes);
    // The newest test of fiche 3 was corrected, not the newest test overall.
    for (qsizetype i = tests.size() - 1; i >= 0; --i) {
        if (tests.at(i).fiche == 3) {
            QCOMPARE(tests.at(i).score, 10);
            break;
        }
    }
}

void tst_ApprentissageFichiers::fichiersAbimes_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut short") << QByteArray("<?xml version=\"1.0\"?><data><suivi id=\"0-1\" ju");
    QTest::newRow("another root") << QByteArray("<notes><suivi id=\"0-1\"/></notes>");
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe\x01", 4);
}

void tst_ApprentissageFichiers::fichiersAbimes()
{
    QFETCH(QByteArray, octets);
    // Every new file reads as empty and is written afresh, never crashing.
    SuiviErreurs suivi = SuiviErreurs::lireOctets(octets);
    QVERIFY(!suivi.estLisible());
    FichierErreurs erreurs;
    suivi.appliquer(erreurs, {resultat(u"0-1"_s, false)}, true);
    QVERIFY(SuiviErreurs::lireOctets(suivi.octets()).estLisible());
    ReponsesAdmises admises = ReponsesAdmises::lireOctets(octets);
    QVERIFY(!admises.estLisible());
    QCOMPARE(admises.nombre(), 0);
    JournalProgres journal = JournalProgres::lireOctets(octets);
    QVERIFY(!journal.estLisible());
    QVERIFY(journal.tests().isEmpty());
}

void tst_ApprentissageFichiers::statistiques()
{
    HistoriqueScores historique = HistoriqueScores::lire(Utile::creerXml(20), 20);
    for (const auto &[fiche, score] :
         {std::pair{0, 10}, std::pair{0, 6}, std::pair{2, 8}, std::pair{5, 3}, std::pair{5, 9}})
        historique.enregistrerScore(fiche, score);
    const StatistiquesProgres stats = StatistiquesProgres::calculer(historique, 20);
    QCOMPARE(stats.fichesPassees(), 3);
    // Last scores 6, 8 and 9: two fiches known, 10 % of twenty.
    QCOMPARE(stats.fichesPretes(), 2);
    QCOMPARE(stats.pourcentPretes(), 10);
    QCOMPARE(stats.fiches().at(0).dernier, 6);
    QCOMPARE(stats.fiches().at(0).meilleur, 10);
    QCOMPARE(stats.fiches().at(1).dernier, -1);
    QCOMPARE(stats.jamaisPassees().size(), 17);
    QCOMPARE(stats.jamaisPassees().first(), 2);
}

void tst_ApprentissageFichiers::erreursParTheme()
{
    QByteArray banque = "<?xml version=\"1.0\"?><data><theme>A</theme>";
    for (int k = 1; k <= 40; ++k) {
        if (k == 21)
            banque += "<theme>B</theme>";
        banque += "<question>Q" + QByteArray::number(k) + "</question><reponse>r</reponse>";
    }
    banque += "</data>";
    const QStringList themes = StatistiquesProgres::themesDeLaBanque(banque);
    QCOMPARE(themes.size(), 41);
    // "0-3" is position 3 (theme A), "1-3" and "1-20" positions 23 and 40 (theme B); the others
    // name no question of this bank.
    const auto parTheme = StatistiquesProgres::erreursParTheme(
        themes, {u"0-3"_s, u"1-3"_s, u"1-20"_s, u"5-2"_s, u"0-0"_s, u"abc"_s, u"2-1-1"_s});
    QCOMPARE(parTheme.size(), 2);
    QCOMPARE(parTheme.at(0), (QPair<QString, int>{u"A"_s, 1}));
    QCOMPARE(parTheme.at(1), (QPair<QString, int>{u"B"_s, 2}));
}

void tst_ApprentissageFichiers::baremeEcrit_data()
{
    QTest::addColumn<int>("justes");
    QTest::addColumn<int>("points");
    QTest::newRow("10 right: 3") << 10 << 3;
    QTest::newRow("9 right: 3") << 9 << 3;
    QTest::newRow("8 right: 2") << 8 << 2;
    QTest::newRow("7 right: 2") << 7 << 2;
    QTest::newRow("6 right: 1") << 6 << 1;
    QTest::newRow("5 right: 0") << 5 << 0;
    QTest::newRow("4 right: eliminatory") << 4 << ExamenBlanc::eliminatoire;
    QTest::newRow("0 right: eliminatory") << 0 << ExamenBlanc::eliminatoire;
}

void tst_ApprentissageFichiers::baremeEcrit()
{
    QFETCH(int, justes);
    QFETCH(int, points);
    QCOMPARE(ExamenBlanc::pointsEcrit(justes), points);
}

void tst_ApprentissageFichiers::examenQuiSArrete()
{
    ExamenBlanc examen(42);
    QVERIFY(examen.fiche() >= 1 && examen.fiche() <= 20);
    QVERIFY(examen.theme() >= 1 && examen.theme() <= 6);
    QVERIFY(examen.oral() >= 1 && examen.oral() <= 12);
    // The same seed draws the same exam.
    QCOMPARE(ExamenBlanc(42).fiche(), examen.fiche());
    examen.themeTermine();
    QCOMPARE(examen.etape(), ExamenBlanc::Etape::Ecrit);
    examen.ecritTermine(4);
    QCOMPARE(examen.etape(), ExamenBlanc::Etape::Arrete);
    QCOMPARE(ExamenBlanc::texteNote(examen.pointsDeLEcrit()), u"E"_s);
    // A second marking of the same test changes nothing; an answer counted as right after
    // marking does, and may let the run go on.
    examen.ecritTermine(10);
    QCOMPARE(examen.scoreEcrit(), 4);
    examen.ecritCorrige(5);
    QCOMPARE(examen.etape(), ExamenBlanc::Etape::Theme);
    QCOMPARE(examen.pointsDeLEcrit(), 0);
    examen.themeTermine();
    examen.ecritCorrige(9);
    QCOMPARE(examen.scoreEcrit(), 5);
    ExamenBlanc suite(7);
    suite.ecritTermine(7);
    suite.themeTermine();
    suite.oralTermine();
    QCOMPARE(suite.etape(), ExamenBlanc::Etape::Bilan);
}

QTEST_MAIN(tst_ApprentissageFichiers)
#include "tst_ApprentissageFichiers.moc"
