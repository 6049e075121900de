#include <QtTest>

#include "MesClass/apprendre/SuiviErreurs.h"
#include "MesClass/ecrit/FichierErreurs.h"
#include "kavel/fichier/StoredText.h"

using namespace Qt::StringLiterals;

namespace {
EntreeErreur erreur(int ligne, int fiche, const QString &image = {})
{
    const QString id = FichierErreurs::identifiant(ligne, fiche);
    return {id, u"Question "_s + id, image, u"Réponse "_s + id};
}

// One test's recording: wrong rows in page order, into the file's text as it stood.
QString enregistrer(const QString &texte, int fiche, const QList<int> &lignesFausses)
{
    FichierErreurs fichier = FichierErreurs::lire(texte);
    for (int ligne : lignesFausses)
        fichier.ajouterErreur(erreur(ligne, fiche));
    return fichier.texte();
}

QStringList ids(const QString &texte)
{
    QStringList liste;
    for (const EntreeErreur &entree : FichierErreurs::lire(texte).entrees())
        liste += entree.id;
    return liste;
}
} // namespace

class tst_FichierErreurs : public QObject
{
    Q_OBJECT

private slots:
    void identifiant_data();
    void identifiant();
    void ordre_data();
    void ordre();
    void contenuEntree();
    void recherches_data();
    void recherches();
    void suiviDesDoublons();
    void fichierAbime_data();
    void fichierAbime();
    void fichierTropLong();
};

void tst_FichierErreurs::identifiant_data()
{
    QTest::addColumn<int>("ligne");
    QTest::addColumn<int>("fiche");
    QTest::addColumn<QString>("id");
    QTest::newRow("first question of fiche 1") << 0 << 1 << u"0-1"_s;
    QTest::newRow("last question of fiche 20") << 9 << 20 << u"9-20"_s;
    QTest::newRow("per-file fiche counted from 0") << 4 << 0 << u"4-0"_s;
}

void tst_FichierErreurs::identifiant()
{
    QFETCH(int, ligne);
    QFETCH(int, fiche);
    QFETCH(QString, id);
    QCOMPARE(FichierErreurs::identifiant(ligne, fiche), id);
}

void tst_FichierErreurs::ordre_data()
{
    QTest::addColumn<QStringList>("obtenus");
    QTest::addColumn<QStringList>("attendus");
    const QString premier = enregistrer({}, 5, {1, 3, 8});
    QTest::newRow("a test's highest wrong row comes first")
        << ids(premier) << QStringList{u"8-5"_s, u"3-5"_s, u"1-5"_s};
    QTest::newRow("the latest test comes before older ones")
        << ids(enregistrer(premier, 2, {0})) << QStringList{u"0-2"_s, u"8-5"_s, u"3-5"_s, u"1-5"_s};
    QTest::newRow("wrong again: one entry, moved among the latest test's")
        << ids(enregistrer(premier, 5, {2, 3}))
        << QStringList{u"3-5"_s, u"2-5"_s, u"8-5"_s, u"1-5"_s};
}

void tst_FichierErreurs::ordre()
{
    QFETCH(QStringList, obtenus);
    QFETCH(QStringList, attendus);
    QCOMPARE(obtenus, attendus);
}

void tst_FichierErreurs::recherches_data()
{
    // Steps: "?id" looks the id up first, "+id" records it wrong, "-id" removes it. The ids
    // left, in file order, and each one still found.
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("etapes");
    QTest::addColumn<QStringList>("restants");
    const QString deux = u"<data><question id='1-1'>A</question><reponse id='1-1'>a</reponse>"
                         "<question id='2-1'>B</question><reponse id='2-1'>b</reponse></data>"_s;
    // A file written by hand or by an older version may hold an id twice.
    const QString doublon = u"<data><question id='1-1'>A</question><reponse id='1-1'>a</reponse>"
                            "<question id='2-1'>B</question><reponse id='2-1'>b</reponse>"
                            "<question id='1-1'>C</question><reponse id='1-1'>c</reponse></data>"_s;
    QTest::newRow("removed after a lookup")
        << deux << QStringList{u"?1-1"_s, u"-1-1"_s, u"?1-1"_s} << QStringList{u"2-1"_s};
    QTest::newRow("recorded again after a lookup: one entry, first")
        << deux << QStringList{u"?2-1"_s, u"+2-1"_s} << QStringList{u"2-1"_s, u"1-1"_s};
    QTest::newRow("recorded, removed, recorded")
        << deux << QStringList{u"?1-1"_s, u"+3-1"_s, u"-3-1"_s, u"+3-1"_s}
        << QStringList{u"3-1"_s, u"1-1"_s, u"2-1"_s};
    QTest::newRow("an id twice: the first goes, the second stays")
        << doublon << QStringList{u"?1-1"_s, u"-1-1"_s} << QStringList{u"2-1"_s, u"1-1"_s};
    QTest::newRow("an id twice, removed twice")
        << doublon << QStringList{u"-1-1"_s, u"-1-1"_s, u"?1-1"_s} << QStringList{u"2-1"_s};
    QTest::newRow("an id twice, recorded again")
        << doublon << QStringList{u"+1-1"_s} << QStringList{u"1-1"_s, u"2-1"_s, u"1-1"_s};
}

void tst_FichierErreurs::recherches()
{
    QFETCH(QString, texte);
    QFETCH(QStringList, etapes);
    QFETCH(QStringList, restants);
    FichierErreurs fichier = FichierErreurs::lire(texte);
    for (const QString &etape : etapes) {
        const QString id = etape.mid(1);
        if (etape.startsWith(u'?'))
            fichier.contient(id);
        else if (etape.startsWith(u'+'))
            fichier.ajouterErreur({id, u"Q "_s + id, {}, u"R "_s + id});
        else
            fichier.retirer(id);
    }
    QStringList obtenus;
    for (const EntreeErreur &entree : fichier.entrees())
        obtenus += entree.id;
    QCOMPARE(obtenus, restants);
    for (const QString &id : restants)
        QVERIFY2(fichier.contient(id), qPrintable(id));
    for (const QString &etape : etapes)
        if (!restants.contains(etape.mid(1)))
            QVERIFY2(!fichier.contient(etape.mid(1)), qPrintable(etape));
    // Read again from its own text, the file is the same.
    QCOMPARE(FichierErreurs::lireOctets(fichier.octets()).octets(), fichier.octets());
}

void tst_FichierErreurs::suiviDesDoublons()
{
    // The follow-up of a mistake kept twice counts from its first entry; once that one goes,
    // from the next.
    FichierErreurs erreurs = FichierErreurs::lire(
        u"<data><question id='1-1'>A</question><reponse id='1-1'>a</reponse></data>"_s);
    SuiviErreurs suivi = SuiviErreurs::lireOctets(
        "<data><suivi id='1-1' justes='1'>x</suivi><suivi id='2-1' justes='0'>y</suivi>"
        "<suivi id='1-1' justes='0'>z</suivi></data>");
    QCOMPARE(suivi.justes(u"1-1"_s), 1);
    QCOMPARE(suivi.derniereTapee(u"1-1"_s), u"x"_s);
    suivi.retirer(erreurs, u"1-1"_s);
    QCOMPARE(suivi.derniereTapee(u"1-1"_s), u"z"_s);
    suivi.retirer(erreurs, u"1-1"_s);
    QCOMPARE(suivi.derniereTapee(u"1-1"_s), QString());
    QCOMPARE(suivi.derniereTapee(u"2-1"_s), u"y"_s);

    // Without a double: a right answer counts on the entry found, and one that goes is gone.
    SuiviErreurs simple =
        SuiviErreurs::lireOctets("<data><suivi id='1-1' justes='0'>x</suivi></data>");
    QCOMPARE(simple.justes(u"1-1"_s), 0);
    erreurs = FichierErreurs::lire(
        u"<data><question id='1-1'>A</question><reponse id='1-1'>a</reponse></data>"_s);
    simple.appliquer(erreurs, {{{u"1-1"_s, u"A"_s, {}, u"a"_s}, true, u"a"_s}}, true);
    QCOMPARE(simple.justes(u"1-1"_s), 1);
    simple.retirer(erreurs, u"1-1"_s);
    QCOMPARE(simple.justes(u"1-1"_s), 0);
    QCOMPARE(simple.derniereTapee(u"1-1"_s), QString());
}

void tst_FichierErreurs::contenuEntree()
{
    FichierErreurs fichier;
    fichier.ajouterErreur({u"2-7"_s, u"Vitesse & distance < 50 m ?"_s, u"car.png"_s, u"0,2 g/l"_s});
    fichier.ajouterErreur({u"3-7"_s, u"Sans image"_s, {}, u"FIMO"_s});
    const QString texte = fichier.texte();
    QVERIFY(!texte.contains(u"image=\"\""_s)); // no picture, no attribute
    QVERIFY(texte.contains(u"&amp;"_s));

    const QList<EntreeErreur> entrees = FichierErreurs::lire(texte).entrees();
    QCOMPARE(entrees.size(), 2);
    QCOMPARE(entrees[0].id, u"3-7"_s);
    QVERIFY(entrees[0].image.isEmpty());
    QCOMPARE(entrees[1].question, u"Vitesse & distance < 50 m ?"_s);
    QCOMPARE(entrees[1].image, u"car.png"_s);
    QCOMPARE(entrees[1].reponse, u"0,2 g/l"_s); // case and comma kept
}

void tst_FichierErreurs::fichierAbime_data()
{
    QTest::addColumn<QString>("texte");
    QTest::newRow("no file") << QString();
    QTest::newRow("cut off") << u"<data><question id='0-1'>Q"_s;
    QTest::newRow("other root") << u"<page/>"_s;
}

void tst_FichierErreurs::fichierAbime()
{
    QFETCH(QString, texte);
    FichierErreurs fichier = FichierErreurs::lire(texte);
    QVERIFY(fichier.entrees().isEmpty());
    fichier.ajouterErreur(erreur(0, 1));
    QCOMPARE(ids(fichier.texte()), QStringList{u"0-1"_s});
}

void tst_FichierErreurs::fichierTropLong()
{
    FichierErreurs fichier;
    const QString longue(400, u'é'); // 800 bytes of UTF-8
    for (int fiche = 1; fiche <= 20; ++fiche)
        for (int ligne = 0; ligne < 10; ++ligne)
            fichier.ajouterErreur({FichierErreurs::identifiant(ligne, fiche), longue, {}, longue});
    const QString texte = fichier.texte();
    QVERIFY(StoredText::encode(texte).has_value());
    const QList<EntreeErreur> gardees = FichierErreurs::lire(texte).entrees();
    QVERIFY(gardees.size() > 10);
    QCOMPARE(gardees.first().id, u"9-20"_s);  // the newest are kept
    QCOMPARE(gardees.last().reponse, longue); // whole pairs are dropped
}

QTEST_GUILESS_MAIN(tst_FichierErreurs)
#include "tst_FichierErreurs.moc"
