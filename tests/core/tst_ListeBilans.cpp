/*
 * Checks the list kept of saved sheets: how each new entry is numbered, when old ones go and how
 * an entry reads as summary lines. The numbering cases go through text, as sauvegarder parses the
 * list, adds one entry and writes it back for each save. Their rows give a starting text and a
 * number of saves, then compare the ids left in the list and the ids whose sheets are to be
 * deleted.
 */
#include <QtTest>

#include "MesClass/bilan/ListeBilans.h"

using namespace Qt::StringLiterals;

namespace {
EntreeBilan entree(int points)
{
    // m1 is left at its default, which the first-save test pins to -2, the value for an unmarked
    // manoeuvre.
    EntreeBilan e;
    e.date = u"5/3/2014"_s;
    e.heure = u"9h05"_s;
    e.points = points;
    e.m2 = 0;
    e.bilan = u"INSUFFISANT"_s;
    return e;
}

QList<int> ids(const ListeBilans &liste)
{
    QList<int> numeros;
    for (const EntreeBilan &e : liste.entrees())
        numeros.append(e.id);
    return numeros;
}

// Saves `nombre` sheets in a row, each through the list file's text.
QString sauvegarder(QString texte, int nombre, QList<int> *supprimes = nullptr)
{
    // Parsing afresh on each turn means nothing but the text carries over from one save to the
    // next, so a number lost in writing would show.
    for (int n = 0; n < nombre; ++n) {
        ListeBilans liste = ListeBilans::lire(texte);
        const QList<int> aSupprimer = liste.ajouter(entree(n));
        if (supprimes)
            *supprimes += aSupprimer;
        texte = liste.texte();
    }
    return texte;
}
} // namespace

class tst_ListeBilans : public QObject
{
    Q_OBJECT

private slots:
    void premiereSauvegarde();
    void numerotation_data();
    void numerotation();
    void resume_data();
    void resume();
};

void tst_ListeBilans::premiereSauvegarde()
{
    ListeBilans liste = ListeBilans::lire(QString());
    QCOMPARE(liste.prochainId(), 0);
    QVERIFY(liste.ajouter(entree(6)).isEmpty());
    QCOMPARE(liste.texte(), u"<data>\n  <bilan date=\"5/3/2014\" heure=\"9h05\" points=\"6\" "
                            "m1=\"-2\" m2=\"0\" bilan=\"INSUFFISANT\" id=\"0\" />\n</data>\n"_s);
    QCOMPARE(ListeBilans::nomListe(u"perc"_s), u"percliste.xml"_s);
    QCOMPARE(ListeBilans::nomFeuille(u"perc"_s, liste.entrees().first().id), u"perc0.xml"_s);
}

void tst_ListeBilans::numerotation_data()
{
    QTest::addColumn<QString>("avant");
    QTest::addColumn<int>("sauvegardes");
    QTest::addColumn<QList<int>>("idsApres");
    QTest::addColumn<QList<int>>("supprimes");

    const QString dix = sauvegarder({}, 10);
    QTest::newRow("ten saves fill the list")
        << QString() << 10 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << QList<int>{};
    QTest::newRow("the eleventh drops the oldest and its sheet")
        << dix << 1 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << QList<int>{0};
    QTest::newRow("a deleted list starts again at 0")
        << QString() << 1 << QList<int>{0} << QList<int>{};
    QTest::newRow("an unreadable list starts again at 0")
        << u"<data><bilan id='4'"_s << 1 << QList<int>{0} << QList<int>{};
    // The entry with id x is dropped on reading and takes no part: the highest of 7 and 3 is 7, so
    // the save gets 8 and goes last.
    QTest::newRow("the next number is above every listed one")
        << u"<data><bilan id='7'/><bilan id='3'/><bilan id='x'/></data>"_s << 1
        << QList<int>{7, 3, 8} << QList<int>{};
    // The last number taken: the next ones are the lowest no entry names, and saving goes on.
    QTest::newRow("after the last number, the lowest free ones")
        << u"<data><bilan id='999999'/><bilan id='0'/></data>"_s << 2 << QList<int>{999999, 0, 1, 2}
        << QList<int>{};
    // Twelve entries numbered 0 to 10 and then 0 again. The save takes 11, making thirteen, and
    // the three oldest go: 0, 1 and 2. A later entry still names 0, so only sheets 1 and 2 may be
    // deleted.
    QString douze = u"<data>"_s;
    for (int id = 0; id < 12; ++id)
        douze += u"<bilan id='%1'/>"_s.arg(id == 11 ? 0 : id);
    QTest::newRow("an overlong list is cut back to ten, keeping sheets still named")
        << douze + u"</data>"_s << 1 << QList<int>{3, 4, 5, 6, 7, 8, 9, 10, 0, 11}
        << QList<int>{1, 2};
}

void tst_ListeBilans::numerotation()
{
    QFETCH(QString, avant);
    QFETCH(int, sauvegardes);
    QFETCH(QList<int>, idsApres);
    QFETCH(QList<int>, supprimes);
    QList<int> obtenus;
    const QString apres = sauvegarder(avant, sauvegardes, &obtenus);
    QCOMPARE(ids(ListeBilans::lire(apres)), idsApres);
    QCOMPARE(obtenus, supprimes);
}

void tst_ListeBilans::resume_data()
{
    QTest::addColumn<int>("m1");
    QTest::addColumn<QString>("ligne");
    QTest::newRow("unmarked manoeuvre shows nothing") << -2 << u"Manoe. 1 : "_s;
    QTest::newRow("failed manoeuvre") << -1 << u"Manoe. 1 : ÉCHEC"_s;
    QTest::newRow("passed manoeuvre") << 0 << u"Manoe. 1 : BON"_s;
}

void tst_ListeBilans::resume()
{
    QFETCH(int, m1);
    QFETCH(QString, ligne);
    EntreeBilan e = entree(14);
    e.m1 = m1;
    // The stored 9h05 is shown with a narrow no-break space (U+202F) on each side of the h, so an
    // ordinary space here would fail.
    QCOMPARE(ListeBilans::resume(e),
             (QStringList{u"Le 5/3/2014 à 9\u202Fh\u202F05"_s, u"Nb points : 14"_s, ligne,
                          u"Manoe. 2 : BON"_s, u"Bilan Final : INSUFFISANT"_s}));
}

QTEST_GUILESS_MAIN(tst_ListeBilans)
#include "tst_ListeBilans.moc"
