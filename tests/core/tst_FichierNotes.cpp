#include "MesClass/notes/FichierNotes.h"

#include <QtTest>

using Note = FichierNotes::Note;
Q_DECLARE_METATYPE(QList<FichierNotes::Note>)

namespace {
bool memes(const QList<Note> &a, const QList<Note> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].image != b[i].image || a[i].contenu != b[i].contenu ||
            (a[i].image && a[i].id != b[i].id))
            return false;
    return true;
}
} // namespace

class TestFichierNotes : public QObject
{
    Q_OBJECT

private slots:
    void ecritUnEnfantParNote();
    void relitCeQuIlEcrit_data();
    void relitCeQuIlEcrit();
    void lecture_data();
    void lecture();
    void documentIllisible_data();
    void documentIllisible();
    void tailleDUnTexteStocke();
    void caracteresSansPlaceDansLeXml();
    void nomsDesPhotosDeLaPage_data();
    void nomsDesPhotosDeLaPage();
};

void TestFichierNotes::ecritUnEnfantParNote()
{
    const QString doc = FichierNotes::ecrire(
        {{false, "Premier", 0}, {true, "phase1img3.jpg", 3}, {false, "Second", 0}});
    QVERIFY(!doc.startsWith("<?xml"));
    const QString sansBlancs = QString(doc).remove('\n').remove(' ');
    QCOMPARE(sansBlancs, "<data><texteid=\"0\">Premier</texte><imageid=\"3\">phase1img3.jpg"
                         "</image><texteid=\"1\">Second</texte></data>");
}

void TestFichierNotes::relitCeQuIlEcrit_data()
{
    QTest::addColumn<QList<Note>>("notes");
    QTest::newRow("texts keep their line breaks and spaces")
        << QList<Note>{{false, "  deux lignes\npuis une autre  ", 0}};
    QTest::newRow("markup characters stay plain text")
        << QList<Note>{{false, "<b>gras</b> & 1&an < 3 > 2 \"q\"", 0}};
    QTest::newRow("accents and symbols")
        << QList<Note>{{false, "Rétroviseur réglé — œil à 90°, 😀", 0}};
    QTest::newRow("photos keep their numbers")
        << QList<Note>{{true, "p2img0.jpg", 0}, {false, "x", 0}, {true, "p2img7.jpg", 7}};
    QTest::newRow("an empty text stays an empty text") << QList<Note>{{false, "", 0}};
    QTest::newRow("a text starting with an invisible no-break space keeps it")
        << QList<Note>{{false, QString(QChar(0xFEFF)) + "note", 0}, {false, QChar(0xFEFF), 0}};
}

void TestFichierNotes::relitCeQuIlEcrit()
{
    QFETCH(QList<Note>, notes);
    const auto lues = FichierNotes::lire(FichierNotes::ecrire(notes));
    QVERIFY(lues.has_value());
    QVERIFY(memes(*lues, notes));
}

void TestFichierNotes::lecture_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QList<Note>>("notes");
    QTest::newRow("other elements and loose text are skipped")
        << "<data>perdu<autre>x</autre><texte id=\"9\">t</texte><!-- c --></data>"
        << QList<Note>{{false, "t", 0}};
    QTest::newRow("a photo without number takes 0")
        << "<data><image>a.jpg</image><image id=\"x\">b.jpg</image></data>"
        << QList<Note>{{true, "a.jpg", 0}, {true, "b.jpg", 0}};
    QTest::newRow("a bare ampersand reads as a literal")
        << "<data><texte>1&an</texte></data>" << QList<Note>{{false, "1&an", 0}};
    QTest::newRow("an empty data holds no note") << "<data/>" << QList<Note>{};
}

void TestFichierNotes::lecture()
{
    QFETCH(QString, document);
    QFETCH(QList<Note>, notes);
    const auto lues = FichierNotes::lire(document);
    QVERIFY(lues.has_value());
    QVERIFY(memes(*lues, notes));
}

void TestFichierNotes::documentIllisible_data()
{
    QTest::addColumn<QString>("document");
    QTest::newRow("cut short") << "<data><texte>abc";
    QTest::newRow("another root") << "<notes><texte>abc</texte></notes>";
    QTest::newRow("empty") << "";
    QTest::newRow("not xml") << "Bonjour";
}

void TestFichierNotes::documentIllisible()
{
    QFETCH(QString, document);
    QVERIFY(!FichierNotes::lire(document).has_value());
}

void TestFichierNotes::tailleDUnTexteStocke()
{
    const QString uneLettre = FichierNotes::ecrire({{false, "a", 0}});
    const int place = 65535 - int(uneLettre.toUtf8().size()) + 1;
    QVERIFY(FichierNotes::tient(FichierNotes::ecrire({{false, QString(place, 'a'), 0}})));
    QVERIFY(!FichierNotes::tient(FichierNotes::ecrire({{false, QString(place + 1, 'a'), 0}})));
    // An escaped character counts with its whole reference.
    QVERIFY(!FichierNotes::tient(FichierNotes::ecrire({{false, QString(place / 4, '&'), 0}})));
}

void TestFichierNotes::caracteresSansPlaceDansLeXml()
{
    const QString texte =
        QString("a") + QChar(0x01) + "b\tc\nd" + QChar(0xFFFF) + QChar(0xD800) + "e";
    QCOMPARE(FichierNotes::texteStockable(texte), QString("ab\tc\nde"));
    const auto lues = FichierNotes::lire(FichierNotes::ecrire({{false, texte, 0}}));
    QVERIFY(lues.has_value());
    QCOMPARE(lues->at(0).contenu, QString("ab\tc\nde"));
}

void TestFichierNotes::nomsDesPhotosDeLaPage_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("photo");
    QTest::newRow("the page's photo") << "phase1img12.jpg" << true;
    QTest::newRow("another page's photo") << "phase2img1.jpg" << false;
    QTest::newRow("a stored document") << "sauvEcrit.xml" << false;
    QTest::newRow("no number") << "phase1img.jpg" << false;
    QTest::newRow("a path") << "phase1img1.jpg/../../x" << false;
}

void TestFichierNotes::nomsDesPhotosDeLaPage()
{
    QFETCH(QString, nom);
    QFETCH(bool, photo);
    QCOMPARE(FichierNotes::estNomImage("phase1", nom), photo);
}

QTEST_GUILESS_MAIN(TestFichierNotes)
#include "tst_FichierNotes.moc"
