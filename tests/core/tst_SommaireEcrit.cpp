#include <QtTest>

#include "MesClass/ecrit/SommaireEcrit.h"

using namespace Qt::StringLiterals;

class tst_SommaireEcrit : public QObject
{
    Q_OBJECT

private slots:
    void lire_data();
    void lire();
};

void tst_SommaireEcrit::lire_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("valide");
    QTest::addColumn<bool>("unique");
    QTest::addColumn<QStringList>("liens");
    QTest::addColumn<int>("avantTitre");

    QByteArray vingt = "<?xml version='1.0' encoding='utf-8'?><data><titre type='1fichier'/>";
    QStringList numeros;
    for (int n = 1; n <= 20; ++n) {
        vingt += "<bouton titre='Fiche " + QByteArray::number(n) + "' lien='" +
                 QByteArray::number(n) + "' typepage='11'/>\n";
        numeros += QString::number(n);
    }
    QTest::newRow("single bank: twenty fiches by number")
        << vingt + "</data>" << true << true << numeros << 0;
    QTest::newRow("any other type: one file per fiche")
        << QByteArray("<data><titre type='x'/><bouton lien='fiche1'/><theme/></data>") << true
        << false << QStringList{u"fiche1"_s} << 0;
    QTest::newRow("tiles before the title are counted apart")
        << QByteArray("<data><bouton lien='a'/><titre/><bouton lien='b'/></data>") << true << false
        << QStringList{u"a"_s, u"b"_s} << 1;
    QTest::newRow("unreadable file: no tile")
        << QByteArray("<data><bouton") << false << false << QStringList{} << 0;
}

void tst_SommaireEcrit::lire()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, valide);
    QFETCH(bool, unique);
    QFETCH(QStringList, liens);
    QFETCH(int, avantTitre);
    const SommaireEcrit sommaire = SommaireEcrit::lire(xml);
    QCOMPARE(sommaire.estValide(), valide);
    QCOMPARE(sommaire.fichierUnique(), unique);
    QStringList lus;
    for (const FicheSommaire &fiche : sommaire.fiches())
        lus += fiche.lien;
    QCOMPARE(lus, liens);
    QCOMPARE(sommaire.fichesAvantTitre(), avantTitre);
}

QTEST_GUILESS_MAIN(tst_SommaireEcrit)
#include "tst_SommaireEcrit.moc"
