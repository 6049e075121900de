#include <QtTest>

#include "MesClass/ecrit/HistoriqueScores.h"
#include "MesClass/ecrit/Utile.h"
#include "kavel/fichier/StoredText.h"

using namespace Qt::StringLiterals;

class tst_HistoriqueScores : public QObject
{
    Q_OBJECT

private slots:
    void creerXml();
    void valeurPoint_data();
    void valeurPoint();
    void cinqDerniersResultats();
    void fichierAbime_data();
    void fichierAbime();
    void scoresSansFin();
    void pleinDEtrangers_data();
    void pleinDEtrangers();
    void derniersScores_data();
    void derniersScores();
};

void tst_HistoriqueScores::creerXml()
{
    QCOMPARE(Utile::creerXml(1), u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n<fiche>\n"
                                 "<point valeur='0'/>\n<point valeur='0'/>\n<point valeur='0'/>\n"
                                 "<point valeur='0'/>\n<point valeur='0'/>\n</fiche>\n</data>"_s);

    const HistoriqueScores vide = HistoriqueScores::lire(Utile::creerXml(20), 20);
    QVERIFY(vide.estLisible());
    QCOMPARE(vide.nombreFiches(), 20);
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(vide.points(i), QList<int>(5, 0));
        QVERIFY(vide.scores(i).isEmpty());
    }
}

void tst_HistoriqueScores::valeurPoint_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("valeur");
    QTest::newRow("10 correct is 3") << 10 << 3;
    QTest::newRow("9 correct is 2") << 9 << 2;
    QTest::newRow("8 correct is 1") << 8 << 1;
    QTest::newRow("0 correct is 1 too") << 0 << 1;
}

void tst_HistoriqueScores::valeurPoint()
{
    QFETCH(int, score);
    QFETCH(int, valeur);
    QCOMPARE(HistoriqueScores::valeurPoint(score), valeur);
}

void tst_HistoriqueScores::cinqDerniersResultats()
{
    QString texte = Utile::creerXml(20);
    // Each test goes through the text of the file, as a menu opened after each test reads it.
    for (int score : {10, 10, 9, 5, 0}) {
        HistoriqueScores historique = HistoriqueScores::lire(texte, 20);
        historique.enregistrerScore(3, score);
        texte = historique.texte();
    }
    HistoriqueScores historique = HistoriqueScores::lire(texte, 20);
    QCOMPARE(historique.points(3), (QList<int>{3, 3, 2, 1, 1}));
    QCOMPARE(historique.scores(3), (QList<int>{10, 10, 9, 5, 0}));

    historique.enregistrerScore(3, 9);
    historique = HistoriqueScores::lire(historique.texte(), 20);
    QCOMPARE(historique.points(3), (QList<int>{3, 2, 1, 1, 2}));
    QCOMPARE(historique.scores(3), (QList<int>{10, 10, 9, 5, 0, 9}));
    QCOMPARE(historique.points(2), QList<int>(5, 0));
    QCOMPARE(historique.points(4), QList<int>(5, 0));
    QCOMPARE(historique.nombreFiches(), 20);
}

void tst_HistoriqueScores::fichierAbime_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("lisible");
    QTest::addColumn<QList<int>>("premiere");

    const QList<int> zeros(5, 0);
    QTest::newRow("no file starts empty") << QString() << false << zeros;
    QTest::newRow("unreadable file starts empty") << u"<data><fiche>"_s << false << zeros;
    QTest::newRow("file made for fewer tiles is extended") << Utile::creerXml(12) << true << zeros;
    QTest::newRow("missing points count as the oldest")
        << u"<data><fiche><point valeur='2'/><point valeur='3'/></fiche></data>"_s << true
        << QList<int>{0, 0, 0, 2, 3};
    QTest::newRow("missing, empty, wrong or out-of-range values read 0")
        << u"<data><fiche><point/><point valeur=''/><point valeur='x'/><point valeur='7'/>"
           "<point valeur='1'/><point valeur='3'/></fiche></data>"_s
        << true << QList<int>{0, 0, 0, 0, 1};
}

void tst_HistoriqueScores::fichierAbime()
{
    QFETCH(QString, texte);
    QFETCH(bool, lisible);
    QFETCH(QList<int>, premiere);

    HistoriqueScores historique = HistoriqueScores::lire(texte, 20);
    QCOMPARE(historique.estLisible(), lisible);
    QCOMPARE(historique.nombreFiches(), 20);
    QCOMPARE(historique.points(0), premiere);
    QCOMPARE(historique.points(19), QList<int>(5, 0));

    // Saving works on every fiche of the completed history and survives the round trip.
    historique.enregistrerScore(19, 10);
    historique.enregistrerScore(0, 9);
    historique = HistoriqueScores::lire(historique.texte(), 20);
    QCOMPARE(historique.points(19), (QList<int>{0, 0, 0, 0, 3}));
    QCOMPARE(historique.points(0).last(), 2);
    QCOMPARE(historique.points(0).mid(0, 4), premiere.mid(1));
}

void tst_HistoriqueScores::scoresSansFin()
{
    HistoriqueScores historique = HistoriqueScores::lire(Utile::creerXml(20), 20);
    for (int n = 0; n < 6000; ++n)
        historique.enregistrerScore(n % 3, n % 11);
    historique.enregistrerScore(0, 10);

    HistoriqueScores::Rognage rognage = HistoriqueScores::Rognage::Rien;
    historique.octets(&rognage);
    QCOMPARE(rognage, HistoriqueScores::Rognage::AnciensScores);
    const QString texte = historique.texte();
    QVERIFY(StoredText::encode(texte).has_value());
    const HistoriqueScores relu = HistoriqueScores::lire(texte, 20);
    QCOMPARE(relu.points(0).last(), 3);
    QCOMPARE(relu.scores(0).last(), 10); // the newest scores are kept
    // Scores are dropped from the fiches that hold the most: the three keep about as many.
    QVERIFY(relu.scores(0).size() > 500);
    QVERIFY(qAbs(relu.scores(0).size() - relu.scores(2).size()) <= 1);
}

void tst_HistoriqueScores::pleinDEtrangers_data()
{
    // A well-formed file just under one stored text, filled with what the menu never reads.
    QTest::addColumn<QString>("remplissage");
    QTest::newRow("foreign elements between the fiches") << u"<autre>xxxxxxxx</autre>"_s;
    QTest::newRow("text between the fiches") << u"xxxxxxxxxxxxxxxxxxxxxxxxxx "_s;
    QTest::newRow("fiches past the menu's tiles")
        << u"<fiche><point valeur='1'/><point valeur='1'/></fiche>"_s;
}

void tst_HistoriqueScores::pleinDEtrangers()
{
    QFETCH(QString, remplissage);
    QString texte = u"<?xml version=\"1.0\" encoding=\"utf-8\"?><data>"_s;
    for (int i = 0; i < 20; ++i)
        texte += u"<fiche><point valeur='0'/><point valeur='1'/><point valeur='2'/>"
                 "<point valeur='3'/><point valeur='1'/><score>7</score><score>9</score>"
                 "<score>10</score></fiche>"_s;
    while (texte.size() < StoredText::maxBytes - 200)
        texte += remplissage;
    texte += u"</data>"_s;
    QVERIFY(StoredText::encode(texte).has_value());

    HistoriqueScores historique = HistoriqueScores::lire(texte, 20);
    historique.enregistrerScore(4, 9);
    HistoriqueScores::Rognage rognage = HistoriqueScores::Rognage::Rien;
    const QByteArray octets = historique.octets(&rognage);
    QCOMPARE(rognage, HistoriqueScores::Rognage::Etrangers);
    QVERIFY(StoredText::encodeUtf8(octets).has_value());
    // Nothing the menu reads is lost: every point and every score stays.
    const HistoriqueScores relu = HistoriqueScores::lireOctets(octets, 20);
    QCOMPARE(relu.nombreFiches(), 20);
    QCOMPARE(relu.points(4), (QList<int>{1, 2, 3, 1, 2}));
    QCOMPARE(relu.scores(4), (QList<int>{7, 9, 10, 9}));
    QCOMPARE(relu.points(0), (QList<int>{0, 1, 2, 3, 1}));
    QCOMPARE(relu.scores(19), (QList<int>{7, 9, 10}));
    // Trimmed once, the history takes the next scores as it is.
    HistoriqueScores suite = HistoriqueScores::lireOctets(octets, 20);
    suite.enregistrerScore(0, 10);
    suite.octets(&rognage);
    QCOMPARE(rognage, HistoriqueScores::Rognage::Rien);
}

void tst_HistoriqueScores::derniersScores_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("fiche");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QList<int>>("derniers");
    const QString debut = u"<?xml version=\"1.0\"?>\n<data>\n<fiche/>\n"_s;
    const QString sept = debut + u"<fiche><score>1</score><score>2</score><score>3</score>"
                                 "<score>4</score><score>5</score><score>6</score>"
                                 "<score> 7 </score></fiche></data>"_s;
    QTest::newRow("no score") << Utile::creerXml(20) << 3 << 5 << QList<int>{};
    QTest::newRow("the newest five of seven") << sept << 1 << 5 << QList<int>{3, 4, 5, 6, 7};
    QTest::newRow("the newest one") << sept << 1 << 1 << QList<int>{7};
    QTest::newRow("fewer than asked")
        << debut + u"<fiche><score>4</score><score>10</score></fiche></data>"_s << 1 << 5
        << QList<int>{4, 10};
    QTest::newRow("points edited by hand after a score")
        << debut + u"<fiche><score>8</score><point valeur='1'/></fiche></data>"_s << 1 << 5
        << QList<int>{8};
    QTest::newRow("scores of the next fiche not taken")
        << debut + u"<fiche/><fiche><score>9</score></fiche></data>"_s << 1 << 5 << QList<int>{};
    QTest::newRow("past the last fiche") << Utile::creerXml(20) << 20 << 5 << QList<int>{};
    QTest::newRow("negative index") << sept << -1 << 5 << QList<int>{};
    QTest::newRow("none asked") << sept << 1 << 0 << QList<int>{};
}

void tst_HistoriqueScores::derniersScores()
{
    // The menu shows these under each tile: they must be what the list of scores ends with.
    QFETCH(QString, texte);
    QFETCH(int, fiche);
    QFETCH(int, nombre);
    QFETCH(QList<int>, derniers);
    const HistoriqueScores historique = HistoriqueScores::lire(texte, 2);
    QCOMPARE(historique.derniersScores(fiche, nombre), derniers);
    const QList<int> scores = historique.scores(fiche);
    QCOMPARE(derniers, scores.mid(qMax<qsizetype>(0, scores.size() - qMax(0, nombre))));
}

QTEST_GUILESS_MAIN(tst_HistoriqueScores)
#include "tst_HistoriqueScores.moc"
