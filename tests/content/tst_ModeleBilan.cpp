#include <QFile>
#include <QtTest>

#include "MesClass/bilan/FeuilleBilan.h"

using namespace Qt::StringLiterals;

namespace {
QByteArray lireModele()
{
    QFile fichier(QStringLiteral(PERMISD_SOURCE_DIR "/data/bilan.xml"));
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}
} // namespace

class tst_ModeleBilan : public QObject
{
    Q_OBJECT

private slots:
    void children_data();
    void children();
    void scoring();
    void fileForm();
};

void tst_ModeleBilan::children_data()
{
    QTest::addColumn<QString>("balise");
    QTest::addColumn<int>("elimatoire");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("texte");
    const QList<std::tuple<QString, int, int, QString>> lignes = {
        {u"h0"_s, 0, 0, u"Catégorie D"_s},
        {u"h1"_s, 0, 0, u"FICHE DE RECUEIL"_s},
        {u"phase"_s, 1, 3, u"INTERROGATION ÉCRITE"_s},
        {u"phase"_s, 0, 1,
         u"1-Contrôle de l\u2019immobilisation \u2022 2-Vérification des documents de bord "
         "\u2022 3-Vérifications générales"_s},
        {u"p"_s, 0, 0, u"4- Contrôles véhicule"_s},
        {u"phase"_s, 0, 1, u"\u2022 Feux"_s},
        {u"phase"_s, 0, 1, u"\u2022 État carrosserie/cabine/vitrage"_s},
        {u"bouton2"_s, 0, 0, QString()},
        {u"phase"_s, 0, 1, u"\u2022 Annonce dimensions/poids"_s},
        {u"phase"_s, 0, 1, u"\u2022 Roues"_s},
        {u"phase"_s, 0, 1, u"\u2022 Taches"_s},
        {u"phase"_s, 0, 1, u"\u2022 Chargement"_s},
        {u"phase"_s, 0, 3, u"5- Thème"_s},
        {u"phase"_s, 1, 3, u"6- Interrogation orale"_s},
        {u"phase"_s, 0, 1, u"7- Mise en marche moteur"_s},
        {u"phase"_s, 1, 3, u"8- Vérification des systèmes de freinage"_s},
        {u"phase"_s, 0, 1, u"Gestes et postures"_s},
        {u"total"_s, 0, 0, u"Total général"_s},
        {u"p"_s, 0, 0,
         u"Catégorie D : favorable si total > 13 points (14/21), aucune note éliminatoire et "
         "une manœuvre BON."_s},
        {u"h1"_s, 0, 0, u"Manœuvre(s)"_s},
        {u"manoe"_s, 0, 0, u"M1 :"_s},
        {u"manoe"_s, 0, 0, u"M2 :"_s},
        {u"final"_s, 0, 0, u"BILAN FINAL :"_s},
        {u"bt1"_s, 0, 0, u"Sauvegarder"_s},
        {u"bouton2"_s, 0, 0, QString()},
    };
    for (int i = 0; i < lignes.size(); ++i) {
        const auto &[balise, elimatoire, points, texte] = lignes[i];
        QTest::addRow("child %d is %s", i + 1, qPrintable(balise))
            << balise << elimatoire << points << texte;
    }
}

void tst_ModeleBilan::children()
{
    QFETCH(QString, balise);
    QFETCH(int, elimatoire);
    QFETCH(int, points);
    QFETCH(QString, texte);
    const FeuilleBilan modele = FeuilleBilan::lire(lireModele());
    QVERIFY(modele.estValide());
    QCOMPARE(modele.elements().size(), 25);
    const int index = QString::fromLatin1(QTest::currentDataTag()).section(u' ', 1, 1).toInt() - 1;
    const ElementBilan &element = modele.elements().at(index);
    QCOMPARE(element.balise, balise);
    QCOMPARE(element.elimatoire, elimatoire);
    QCOMPARE(element.points, points);
    QCOMPARE(element.valeur, -2);
    if (balise == u"bouton2")
        QVERIFY(!element.contenu.isEmpty());
    else
        QCOMPARE(element.contenu, texte);
}

void tst_ModeleBilan::scoring()
{
    // Every line at its highest mark reaches the exam's 21 points; more than 13 are needed.
    FeuilleBilan modele = FeuilleBilan::lire(lireModele());
    QCOMPARE(modele.nomFichier(), u"perc"_s);
    QCOMPARE(modele.miniPoint(), 13);
    int manoeuvres = 0;
    for (int i = 0; i < modele.elements().size(); ++i) {
        const ElementBilan &element = modele.elements().at(i);
        if (element.balise == u"phase")
            modele.setValeur(i, element.points);
        else if (element.balise == u"manoe" && manoeuvres++ == 0)
            modele.setValeur(i, 0);
    }
    QCOMPARE(modele.total(), 21);
    QCOMPARE(modele.verdict(), FeuilleBilan::favorable);
}

void tst_ModeleBilan::fileForm()
{
    const QByteArray octets = lireModele();
    QVERIFY(octets.startsWith(R"(<?xml version="1.0" encoding="utf-8"?>)"));
    QCOMPARE(octets.count("&#8226;"), 8);
    QVERIFY(!QString::fromUtf8(octets).contains(u'\u2022'));
    QVERIFY(QString::fromUtf8(octets).contains(u"l\u2019immobilisation"_s));
}

QTEST_GUILESS_MAIN(tst_ModeleBilan)
#include "tst_ModeleBilan.moc"
