#include <QtTest>

#include "MesClass/bilan/FeuilleBilan.h"

using namespace Qt::StringLiterals;

namespace {
const QByteArray modele = R"(<?xml version="1.0" encoding="utf-8"?>
<data>
<h0 minipoint="13" nomfichier="perc">Categorie D</h0>
<h1 align="center">FICHE DE RECUEIL</h1>
<phase elimatoire="1" points="3">INTERROGATION ECRITE</phase>
<phase elimatoire="0" points="1">&#8226; Feux &amp; signaux</phase>
<fiche>kept though never shown</fiche>
<total>Total général</total>
<manoe>M1 : </manoe>
<manoe>M2 : </manoe>
<final>BILAN FINAL:</final>
<bt1>Sauvegarder</bt1>
</data>)";

// Six phase lines of three points (the first eliminatory) and three manoeuvres.
QByteArray feuilleNotee(const QList<int> &phases, const QList<int> &manoeuvres)
{
    QByteArray xml = "<data><h0 minipoint='13' nomfichier='perc'>T</h0>";
    for (int i = 0; i < 6; ++i)
        xml += "<phase elimatoire='" + QByteArray(i == 0 ? "1" : "0") + "' points='3' valeur='" +
               QByteArray::number(phases.value(i, -2)) + "'>P</phase>";
    for (int i = 0; i < 3; ++i)
        xml += "<manoe valeur='" + QByteArray::number(manoeuvres.value(i, -2)) + "'>M</manoe>";
    return xml + "<total/><final/></data>";
}

int indexDe(const FeuilleBilan &feuille, const QString &balise, int rang)
{
    for (int i = 0; i < feuille.elements().size(); ++i)
        if (feuille.elements()[i].balise == balise && rang-- == 0)
            return i;
    return -1;
}
} // namespace

class tst_FeuilleBilan : public QObject
{
    Q_OBJECT

private slots:
    void lireModele();
    void texteSauvegarde();
    void resauvegarde();
    void verdict_data();
    void verdict();
    void feuilleAbimee_data();
    void feuilleAbimee();
    void texteMontre_data();
    void texteMontre();
};

void tst_FeuilleBilan::lireModele()
{
    const FeuilleBilan feuille = FeuilleBilan::lire(modele);
    QVERIFY(feuille.estValide());
    QCOMPARE(feuille.elements().size(), 10);
    QCOMPARE(feuille.titre(), u"Categorie D"_s);
    QCOMPARE(feuille.nomListe(), u"percliste.xml"_s);
    QCOMPARE(feuille.nomFichierFeuille(4), u"perc4.xml"_s);
    QCOMPARE(feuille.miniPoint(), 13);
    const ElementBilan &feux = feuille.elements()[3];
    QCOMPARE(feux.contenu, u"\u2022 Feux & signaux"_s);
    QCOMPARE(feux.points, 1);
    QCOMPARE(feux.valeur, -2);
    QCOMPARE(feuille.elements()[1].attributs,
             (QList<QPair<QString, QString>>{{u"align"_s, u"center"_s}}));
    QCOMPARE(feuille.total(), 0);
    QCOMPARE(feuille.verdict(), u"INSUFFISANT"_s);
}

void tst_FeuilleBilan::texteSauvegarde()
{
    FeuilleBilan feuille = FeuilleBilan::lire(modele);
    feuille.setValeur(indexDe(feuille, u"phase"_s, 0), 3);
    feuille.setValeur(indexDe(feuille, u"manoe"_s, 0), 0);
    QCOMPARE(
        feuille.texteSauvegarde(u"5/3/2014"_s, u"9h05"_s),
        u"<?xml version=\"1.0\" encoding=\"utf-8\"?><data>"
        "<p>Sauvegarde du 5/3/2014 à 9h05 :</p>"
        "<h0 nomfichier=\"perc\" minipoint=\"13\">Categorie D</h0>\n"
        "<h1 >FICHE DE RECUEIL</h1>\n"
        "<phase valeur=\"3\" elimatoire=\"1\" points=\"3\">INTERROGATION ECRITE</phase>\n"
        "<phase valeur=\"-2\" elimatoire=\"0\" points=\"1\">\u2022 Feux &amp; signaux</phase>\n"
        "<fiche >kept though never shown</fiche>\n"
        "<total valeur=\"3\">Total général</total>\n"
        "<manoe valeur=\"0\">M1 :</manoe>\n"
        "<manoe valeur=\"-2\">M2 :</manoe>\n"
        "<final valeur=\"INSUFFISANT\">BILAN FINAL:</final>\n"
        "<bt1 >Sauvegarder</bt1>\n"
        "</data>"_s);

    const EntreeBilan entree = feuille.entreeListe(u"5/3/2014"_s, u"9h05"_s);
    QCOMPARE(entree.points, 3);
    QCOMPARE(entree.m1, 0);
    QCOMPARE(entree.m2, -2);
    QCOMPARE(entree.bilan, u"INSUFFISANT"_s);
}

void tst_FeuilleBilan::resauvegarde()
{
    FeuilleBilan feuille = FeuilleBilan::lire(modele);
    feuille.setValeur(indexDe(feuille, u"phase"_s, 1), 1);
    feuille.setValeur(indexDe(feuille, u"manoe"_s, 1), -1);
    const QString premiere = feuille.texteSauvegarde(u"5/3/2014"_s, u"9h05"_s);

    FeuilleBilan rouverte = FeuilleBilan::lire(premiere.toUtf8());
    QVERIFY(rouverte.estValide());
    QCOMPARE(rouverte.total(), 1);
    QCOMPARE(rouverte.manoeuvre(1), -1);
    QCOMPARE(rouverte.nomFichier(), u"perc"_s);
    const QString seconde = rouverte.texteSauvegarde(u"6/3/2014"_s, u"14h30"_s);
    QVERIFY(seconde.contains(u"<data><p>Sauvegarde du 6/3/2014 à 14h30 :</p>"
                             "<p >Sauvegarde du 5/3/2014 à 9h05 :</p>\n"_s));
    QVERIFY(!seconde.contains(u"align"_s));
    QCOMPARE(FeuilleBilan::lire(seconde.toUtf8()).elements().size(), 12);
}

void tst_FeuilleBilan::verdict_data()
{
    QTest::addColumn<QList<int>>("phases");
    QTest::addColumn<QList<int>>("manoeuvres");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("verdict");

    const QString ok = u"FAVORABLE"_s, ko = u"INSUFFISANT"_s;
    QTest::newRow("13 points are not enough")
        << QList<int>{3, 3, 3, 3, 1} << QList<int>{0} << 13 << ko;
    QTest::newRow("14 points with a passed manoeuvre")
        << QList<int>{3, 3, 3, 3, 2} << QList<int>{0} << 14 << ok;
    QTest::newRow("both manoeuvres unmarked")
        << QList<int>{3, 3, 3, 3, 2} << QList<int>{} << 14 << ko;
    QTest::newRow("one passed manoeuvre is enough")
        << QList<int>{3, 3, 3, 3, 2} << QList<int>{-1, 0} << 14 << ok;
    QTest::newRow("a third manoeuvre does not count")
        << QList<int>{3, 3, 3, 3, 2} << QList<int>{-1, -1, 0} << 14 << ko;
    QTest::newRow("an eliminatory mark adds nothing and fails the sheet")
        << QList<int>{-1, 3, 3, 3, 3, 3} << QList<int>{0} << 15 << ko;
    QTest::newRow("unmarked lines add nothing")
        << QList<int>{-2, 3, 3, 3, 3, 3} << QList<int>{0, 0} << 15 << ok;
}

void tst_FeuilleBilan::verdict()
{
    QFETCH(QList<int>, phases);
    QFETCH(QList<int>, manoeuvres);
    QFETCH(int, total);
    QFETCH(QString, verdict);
    const FeuilleBilan feuille = FeuilleBilan::lire(feuilleNotee(phases, manoeuvres));
    QCOMPARE(feuille.total(), total);
    QCOMPARE(feuille.verdict(), verdict);
}

void tst_FeuilleBilan::feuilleAbimee_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("valide");
    QTest::newRow("cut off") << modele.left(200) << false;
    QTest::newRow("no manoeuvre, total or verdict line")
        << QByteArray("<data><phase points='3' valeur='2'>P</phase></data>") << true;
    QTest::newRow("marks a line cannot carry read as unmarked")
        << QByteArray("<data><phase valeur='9'/><phase valeur='x'/><manoe valeur='2'/></data>")
        << true;
}

void tst_FeuilleBilan::feuilleAbimee()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, valide);
    const FeuilleBilan feuille = FeuilleBilan::lire(xml);
    QCOMPARE(feuille.estValide(), valide);
    QVERIFY(feuille.total() <= 2);
    QCOMPARE(feuille.manoeuvre(0), -2);
    QCOMPARE(feuille.manoeuvre(1), -2);
    QCOMPARE(feuille.verdict(), u"INSUFFISANT"_s);
    QVERIFY(
        FeuilleBilan::lire(feuille.texteSauvegarde(u"1/1/2026"_s, u"0h00"_s).toUtf8()).estValide());
}

void tst_FeuilleBilan::texteMontre_data()
{
    QTest::addColumn<QString>("paragraphe");
    QTest::addColumn<QString>("montre");
    const QString f(QChar(0x202F));
    QTest::newRow("a save paragraph")
        << u"Sauvegarde du 5/3/2014 à 9h05 :"_s
        << u"Sauvegarde du 5/3/2014 à 9"_s + f + u"h"_s + f + u"05 :"_s;
    QTest::newRow("two-digit hour")
        << u"Sauvegarde du 6/3/2014 à 14h30 :"_s
        << u"Sauvegarde du 6/3/2014 à 14"_s + f + u"h"_s + f + u"30 :"_s;
    QTest::newRow("another paragraph")
        << u"Le rendez-vous est à 9h05 :"_s << u"Le rendez-vous est à 9h05 :"_s;
    QTest::newRow("a save paragraph with more after it")
        << u"Sauvegarde du 5/3/2014 à 9h05 : suite"_s << u"Sauvegarde du 5/3/2014 à 9h05 : suite"_s;
}

// A reopened sheet shows its save line's time spaced, while the file keeps "9h05" (the list is
// rebuilt from it).
void tst_FeuilleBilan::texteMontre()
{
    QFETCH(QString, paragraphe);
    QFETCH(QString, montre);
    QCOMPARE(FeuilleBilan::texteMontre(paragraphe), montre);
}

QTEST_GUILESS_MAIN(tst_FeuilleBilan)
#include "tst_FeuilleBilan.moc"
