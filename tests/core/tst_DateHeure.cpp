#include <QtTest>

#include "FakeClock.h"
#include "kavel/DateHeure/DateHeure.h"

using namespace Qt::StringLiterals;

class tst_DateHeure : public QObject
{
    Q_OBJECT

private slots:
    void texte_data();
    void texte();
    void horlogeLueAChaqueAppel();
    void heureLisible_data();
    void heureLisible();
};

void tst_DateHeure::texte_data()
{
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("heure");
    QTest::newRow("day and month unpadded, one-digit hour, two-digit minutes")
        << QDateTime(QDate(2014, 3, 5), QTime(9, 5)) << u"5/3/2014"_s << u"9h05"_s;
    QTest::newRow("afternoon hours count to 23")
        << QDateTime(QDate(2025, 12, 31), QTime(14, 30)) << u"31/12/2025"_s << u"14h30"_s;
    QTest::newRow("just after midnight")
        << QDateTime(QDate(2026, 1, 1), QTime(0, 7)) << u"1/1/2026"_s << u"0h07"_s;
}

void tst_DateHeure::texte()
{
    QFETCH(QDateTime, moment);
    QFETCH(QString, date);
    QFETCH(QString, heure);
    FakeClock horloge;
    horloge.setDateTime(moment);
    QCOMPARE(DateHeure::date(), date);
    QCOMPARE(DateHeure::heure(), heure);
}

void tst_DateHeure::horlogeLueAChaqueAppel()
{
    FakeClock horloge;
    horloge.setDateTime(QDateTime(QDate(2026, 6, 30), QTime(23, 59, 30)));
    QCOMPARE(DateHeure::heure(), u"23h59"_s);
    horloge.advance(40 * 1000);
    QCOMPARE(DateHeure::heure(), u"0h00"_s);
    QCOMPARE(DateHeure::date(), u"1/7/2026"_s);
}

void tst_DateHeure::heureLisible_data()
{
    QTest::addColumn<QString>("stockee");
    QTest::addColumn<QString>("montree");
    QTest::newRow("one-digit hour") << u"9h05"_s << u"9\u202Fh\u202F05"_s;
    QTest::newRow("two-digit hour") << u"14h30"_s << u"14\u202Fh\u202F30"_s;
    QTest::newRow("midnight") << u"0h07"_s << u"0\u202Fh\u202F07"_s;
    QTest::newRow("already spaced") << u"9 h 05"_s << u"9\u202Fh\u202F05"_s;
    // What is not a stored time is shown as it is.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("not a time") << u"midi"_s << u"midi"_s;
    QTest::newRow("minutes on one digit") << u"9h5"_s << u"9h5"_s;
}

// A stored time ("9h05", as the saved sheets' list keeps it) is shown spaced the French way;
// the stored form itself does not change.
void tst_DateHeure::heureLisible()
{
    QFETCH(QString, stockee);
    QFETCH(QString, montree);
    QCOMPARE(DateHeure::heureLisible(stockee), montree);
}

QTEST_GUILESS_MAIN(tst_DateHeure)
#include "tst_DateHeure.moc"
