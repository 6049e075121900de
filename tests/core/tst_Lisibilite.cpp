#include "kavel/texte/CouleursTexte.h"
#include "kavel/texte/TypographieFrancaise.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace Qt::StringLiterals;

/// What makes the texts readable: contrast of the colours they are drawn in, and French
/// spacing before the double signs.
class tst_Lisibilite : public QObject
{
    Q_OBJECT

private slots:
    void contrasteCalcule();
    void couleursDeLApplication_data();
    void couleursDeLApplication();
    void couleursDuContenu();
    void espacement_data();
    void espacement();
};

void tst_Lisibilite::contrasteCalcule()
{
    QCOMPARE(CouleursTexte::contraste(0x000000, 0xFFFFFF), 21.0);
    QCOMPARE(CouleursTexte::contraste(0x777777, 0x777777), 1.0);
    QCOMPARE(CouleursTexte::contraste(0xFFFFFF, 0x000000), 21.0);
    // The old grey of headings: about 2.3:1, which is what had to go.
    QVERIFY(CouleursTexte::contraste(0xAAAAAA, 0xFFFFFF) < 2.4);
    QVERIFY(CouleursTexte::contraste(0x767676, 0xFFFFFF) > 4.5);
}

void tst_Lisibilite::couleursDeLApplication_data()
{
    QTest::addColumn<quint32>("texte");
    QTest::addColumn<quint32>("fond");
    QTest::newRow("headings and scales on white") << CouleursTexte::secondaire << 0xFFFFFFu;
    QTest::newRow("editor buttons on white") << CouleursTexte::boutonEditeur << 0xFFFFFFu;
    QTest::newRow("saved-sheet row") << 0xFFFFFFu << CouleursTexte::fondSauvegarde;
    QTest::newRow("FAVORABLE on white") << CouleursTexte::favorable << 0xFFFFFFu;
    QTest::newRow("INSUFFISANT on white") << CouleursTexte::insuffisant << 0xFFFFFFu;
    QTest::newRow("title bar") << 0xFFFFFFu << 0x006BB3u;
    QTest::newRow("buttons and tiles") << 0xFFFFFFu << 0xE02F35u;
    QTest::newRow("late time on the result panel's band") << CouleursTexte::rouge << 0xE8F1F8u;
    QTest::newRow("typed answer on white") << CouleursTexte::rouge << 0xFFFFFFu;
    QTest::newRow("notes page message") << 0xB00000u << 0xFFFFFFu;
    QTest::newRow("right typed answer, expected answer on white")
        << CouleursTexte::favorable << 0xFFFFFFu;
    QTest::newRow("late time on the time strip") << CouleursTexte::rouge << 0xFFFFFFu;
    QTest::newRow("'Compter comme juste', progress figures on white")
        << CouleursTexte::bleuAction << 0xFFFFFFu;
}

void tst_Lisibilite::couleursDeLApplication()
{
    QFETCH(quint32, texte);
    QFETCH(quint32, fond);
    const double rapport = CouleursTexte::contraste(texte, fond);
    QVERIFY2(rapport >= 4.5, qPrintable(QString::number(rapport)));
}

void tst_Lisibilite::couleursDuContenu()
{
    // Every colour a shipped page gives a text is read on the white page.
    const QDir data(QStringLiteral(PERMISD_SOURCE_DIR "/data"));
    const QRegularExpression attribut(u"color\\s*=\\s*[\"']([^\"']*)[\"']"_s);
    int vues = 0;
    for (const QString &nom : data.entryList({u"*.xml"_s}, QDir::Files)) {
        QFile fichier(data.filePath(nom));
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        const QString texte = QString::fromUtf8(fichier.readAll());
        for (const QRegularExpressionMatch &m : attribut.globalMatch(texte)) {
            const QString valeur = m.captured(1).trimmed();
            bool ok = false;
            const quint32 couleur = valeur.startsWith(u"0x"_s, Qt::CaseInsensitive)
                                        ? valeur.mid(2).toUInt(&ok, 16)
                                        : valeur.toUInt(&ok, 10);
            QVERIFY2(ok, qPrintable(nom + u": "_s + valeur));
            const double rapport = CouleursTexte::contraste(couleur, 0xFFFFFF);
            QVERIFY2(rapport >= 4.5, qPrintable(nom + u": "_s + valeur));
            ++vues;
        }
    }
    QVERIFY(vues > 0);
}

void tst_Lisibilite::espacement_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("markup");
    QTest::addColumn<QString>("attendu");
    const QString f(QChar(TypographieFrancaise::espaceFine));
    QTest::newRow("colon") << "Contact : écrire" << false << "Contact" + f + ": écrire";
    QTest::newRow("question, no-break space")
        << u"Pourquoi\u00A0?"_s << false << "Pourquoi" + f + "?";
    QTest::newRow("several spaces, two signs") << "Oui  !?" << false << "Oui" + f + "!?";
    QTest::newRow("semicolon") << "a ; b" << false << "a" + f + "; b";
    QTest::newRow("a time or an address stays")
        << "9:30 http://x.fr a?" << false << "9:30 http://x.fr a?";
    QTest::newRow("quotes with spaces")
        << u"« le tour »"_s << false << u"«"_s + f + "le tour" + f + u"»"_s;
    QTest::newRow("quotes without spaces")
        << u"«tour»"_s << false << u"«"_s + f + "tour" + f + u"»"_s;
    QTest::newRow("already right") << "a" + f + ";" << false << "a" + f + ";";
    QTest::newRow("percent and euro after their figure")
        << u"5 % de surcharge, 90 €"_s << false << "5" + f + "% de surcharge, 90" + f + u"€"_s;
    QTest::newRow("a percent written close stays") << "5%" << false << "5%";
    // In markup the narrow space is wrapped so that the rich-text reader keeps it.
    const QString g = TypographieFrancaise::espaceGardee();
    QVERIFY(g.contains(f));
    QTest::newRow("markup: tags untouched")
        << "<p><b>Contact :</b> <a href=\"mailto:x@y.fr\">x</a> ?</p>" << true
        << "<p><b>Contact" + g + ":</b> <a href=\"mailto:x@y.fr\">x</a>" + g + "?</p>";
    QTest::newRow("markup: sign after a tag")
        << "<b>Note</b> : oui" << true << "<b>Note</b>" + g + ": oui";
    QTest::newRow("empty") << "" << false << "";
}

void tst_Lisibilite::espacement()
{
    QFETCH(QString, texte);
    QFETCH(bool, markup);
    QFETCH(QString, attendu);
    QCOMPARE(markup ? TypographieFrancaise::espacerMarkup(texte)
                    : TypographieFrancaise::espacer(texte),
             attendu);
}

QTEST_APPLESS_MAIN(tst_Lisibilite)
#include "tst_Lisibilite.moc"
