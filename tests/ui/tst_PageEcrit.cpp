/*
 * Checks the menu of written tests end to end: its grid of twenty tiles, the page each tile opens,
 * and the score history it stores and draws as dots. Apart from the XML builder check, each test
 * builds its own harness, starts the app, opens a PageEcrit and usually taps a tile so that a test
 * page lies on top. Scores then go in through the score helper, which speaks for that top page, so
 * a tile has to be tapped before a score can count. Results are read in two places, the dots on
 * the tiles and the file sauvEcrit.xml, because the menu also holds a history in memory that could
 * differ from the file.
 */
#include <QtTest>

#include "ContenuEcrit.h"
#include "EcouteEvenements.h"
#include "OutilsEcrit.h"
#include "UiTestHarness.h"

#include "Main.h"
#include "MesClass/apprendre/JournalProgres.h"
#include "MesClass/ecrit/HistoriqueScores.h"
#include "MesClass/ecrit/PageEcrit.h"
#include "MesClass/ecrit/PageTest.h"
#include "MesClass/ecrit/PageTest1.h"
#include "MesClass/ecrit/PageTest2.h"
#include "MesClass/ecrit/PageTrel1.h"
#include "MesClass/ecrit/PageTrel2.h"
#include "MesClass/ecrit/Utile.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/CoreServices.h"
#include "platform/StorageFolder.h"
#include "platform/TextBox.h"
#include "tondra/bouton/BoutonIndexCouleur.h"

using namespace Qt::StringLiterals;
using namespace OutilsEcrit;

namespace {
// The test page on top reports a marking, as its "Valider" makes it; with none on top, only
// the event goes out, which no menu takes as a score.
void score(Main *app, int valeur)
{
    // Emitting the signal directly lets a test choose any mark without typing answers. The cast
    // gives null when the top page is not a PageTest, and that selects the event branch.
    if (auto *test = qobject_cast<PageTest *>(app->pageCourante()))
        emit test->scoreMarque(valeur);
    else
        MonSingleton::getInstance()->dispatcherEvenement.dispatch(EventNames::sauvegardeScoreEcrit,
                                                                  QString::number(valeur));
}

// Parses the stored file again at each call, so a comparison sees what was really written and not
// what the menu remembers. The 20 is the number of fiches expected: a file holding fewer still
// reads as twenty.
HistoriqueScores historiqueStocke()
{
    return HistoriqueScores::lire(lireStocke(u"sauvEcrit.xml"_s), 20);
}

// A table of contents of type "fichiers", which makes the menu open one file per fiche:
// fichierxml1 comes out false with it.
QString sommaireParFichier()
{
    return u"<data><titre type=\"fichiers\"/>"
           "<bouton titre=\"Fiche A\" lien=\"ficheA\" typepage=\"0\"/>"
           "<bouton titre=\"Fiche B\" lien=\"ficheB\" typepage=\"0\"/></data>"_s;
}
} // namespace

// Qt Test runs the private slots in declaration order, and a slot named like another plus _data
// supplies the rows for it. A new test needs its declaration here, and its data slot must keep the
// matching name.
class tst_PageEcrit : public QObject
{
    Q_OBJECT

private slots:
    void creerXml();
    void grille_data();
    void grille();
    void premiereOuverture();
    void historique_data();
    void historique();
    void pointsRedessines();
    void seulLeMenuQuiOuvre();
    void huitSurDix_data();
    void huitSurDix();
    void ouvrirFiche_data();
    void ouvrirFiche();
    void apprentissageNeTouchePasAuxFichiers();
    void historiqueCourt();
    void historiqueAbime();
    void historiqueChangeAilleurs_data();
    void historiqueChangeAilleurs();
    void pleinDEtrangers_data();
    void pleinDEtrangers();
    void sommaireAbsent();
    void quitter();
    void rendu();
};

// A blank history has five zero points per fiche, oldest to newest, and no score elements. Asking
// for zero fiches still gives a well-formed document with an empty root.
void tst_PageEcrit::creerXml()
{
    QCOMPARE(Utile::creerXml(2),
             u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n"
             "<fiche>\n<point valeur='0'/>\n<point valeur='0'/>\n<point valeur='0'/>\n"
             "<point valeur='0'/>\n<point valeur='0'/>\n</fiche>\n"
             "<fiche>\n<point valeur='0'/>\n<point valeur='0'/>\n<point valeur='0'/>\n"
             "<point valeur='0'/>\n<point valeur='0'/>\n</fiche>\n</data>"_s);
    QCOMPARE(Utile::creerXml(0), u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n</data>"_s);
}

// The tile side is the smaller of what the width and the height allow, so the rows need a screen
// for both cases. At 900 by 600 the width would allow 900 / 4 = 225 per column, but the height at
// most 600 / 5 = 120 per row.
void tst_PageEcrit::grille_data()
{
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    QTest::newRow("design screen, side from the width") << 320 << 480;
    QTest::newRow("tablet, scale 2") << 640 << 960;
    QTest::newRow("wide screen, side from the height") << 900 << 600;
}

// Recomputes the layout from the screen size and the title height, then compares it with the
// page's own figures and with the position of each tile.
void tst_PageEcrit::grille()
{
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    UiTestHarness harness(largeur, hauteur);
    harness.startApp();
    auto *page = ouvrir(harness, new PageEcrit(u"Test"_s));
    QCOMPARE(page->titre->getTitre(), u"Tests écrits"_s);
    QVERIFY(page->fichierxml1);
    QCOMPARE(page->bouton2.size(), 20);

    const qreal hUtile = hauteur - page->hauteurTitre();
    // A cell is a quarter of the width or a fifth of the height below the title, and dividing by
    // 1.2 leaves room for the gaps. When a width of 320 decides, the cell is 80 and the side about
    // 66.7.
    const qreal cote = qMin(largeur / 4.0, hUtile / 5.0) / 1.2;
    QCOMPARE(page->largeurBouton, cote);
    // Four columns have five gaps, counting both edges, and five rows have six. With a side of
    // 66.7 on a width of 320, each horizontal gap is about 10.7.
    QCOMPARE(page->ecarX, (largeur - 4 * cote) / 5);
    QCOMPARE(page->ecarY, (hUtile - 5 * cote) / 6);
    for (int k = 0; k < 20; ++k) {
        BoutonIndexCouleur *tuile = page->bouton2.at(k);
        QCOMPARE(tuile->texte1()->plainText(), u"Fiche"_s);
        QCOMPARE(tuile->texte2()->plainText(), u"N°"_s + QString::number(k + 1));
        QCOMPARE(tuile->nomFichier, QString::number(k + 1));
        QCOMPARE(tuile->numeroBouton, k);
        // The tile holds a whole number of pixels, cut and not rounded: 66.7 gives 66. Positions
        // below are still computed from the uncut side.
        QCOMPARE(tuile->largeurBouton(), int(cote));
        // Tiles fill row by row: k % 4 is the column and k / 4, an integer division, the row. Tile
        // 6 is thus in column 2 of row 1. The vertical position also adds the title height, since
        // the grid starts under the title.
        QCOMPARE(tuile->x(), page->ecarX + (page->ecarX + cote) * (k % 4));
        QCOMPARE(tuile->y(), page->ecarY + (page->ecarY + cote) * (k / 4) + page->hauteurTitre());
    }
    // Tile 5 starts the second row, and the twenty tiles fill one screen.
    QCOMPARE(page->bouton2.at(4)->x(), page->bouton2.at(0)->x());
    QVERIFY(page->bouton2.at(4)->y() > page->bouton2.at(3)->y());
    QVERIFY(page->bouton2.at(19)->y() + cote <= hauteur);
    QVERIFY(page->bouton2.at(19)->x() + cote <= largeur);
}

// Opening the menu in test mode is enough to create the history file, before any score. Its zero
// points mean "no test yet" and must not show as dots.
void tst_PageEcrit::premiereOuverture()
{
    UiTestHarness harness;
    harness.startApp();
    auto *page = ouvrir(harness, new PageEcrit(u"Test"_s));
    QCOMPARE(lireStocke(u"sauvEcrit.xml"_s), Utile::creerXml(20));
    for (BoutonIndexCouleur *tuile : std::as_const(page->bouton2))
        QVERIFY(tuile->pointsDessines().isEmpty());
}

// A score becomes a point: 10 gives 3, 9 gives 2, anything lower gives 1, while 0 marks a free
// place. The list has five places with the newest last, so {8, 0} is stored as {0, 0, 0, 1, 1}.
void tst_PageEcrit::historique_data()
{
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<QList<int>>("points");
    QTest::newRow("10, 10, 9, 5, 0 gives 3, 3, 2, 1, 1")
        << QList<int>{10, 10, 9, 5, 0} << QList<int>{3, 3, 2, 1, 1};
    QTest::newRow("a sixth test of 9 drops the oldest")
        << QList<int>{10, 10, 9, 5, 0, 9} << QList<int>{3, 2, 1, 1, 2};
    QTest::newRow("8 is stored as 1, like 0") << QList<int>{8, 0} << QList<int>{0, 0, 0, 1, 1};
}

void tst_PageEcrit::historique()
{
    QFETCH(QList<int>, scores);
    QFETCH(QList<int>, points);
    UiTestHarness harness;
    ContenuEcrit contenu;
    Main *app = harness.startApp();
    auto *page = ouvrir(harness, new PageEcrit(u"Test"_s));
    // Tiles and the history share an index from zero, so tile 3, labelled N°4, is fiche 3 in both.
    harness.clickOn(page->bouton2.at(3));
    QCOMPARE(page->numeroFiche, 3);
    for (int s : scores)
        score(app, s);
    QCOMPARE(historiqueStocke().points(3), points);
    // The raw scores are kept beside the points and are not cut to five: the row with six tests
    // expects six scores but only the last five points.
    QCOMPARE(historiqueStocke().scores(3), scores);
    for (int i = 0; i < 20; ++i)
        if (i != 3)
            QCOMPARE(historiqueStocke().points(i), (QList<int>{0, 0, 0, 0, 0}));
}

// The open menu must redraw the tapped tile as scores arrive, without being opened again, and
// leave its neighbour alone.
void tst_PageEcrit::pointsRedessines()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    Main *app = harness.startApp();
    auto *page = ouvrir(harness, new PageEcrit(u"Test"_s));
    harness.clickOn(page->bouton2.at(6));
    score(app, 10);
    score(app, 4);
    QCOMPARE(page->bouton2.at(6)->pointsDessines().size(), 2);
    QVERIFY(page->bouton2.at(5)->pointsDessines().isEmpty());

    // A menu opened later draws the same dots from the file.
    auto *autre = ouvrir(harness, new PageEcrit(u"Test"_s));
    QCOMPARE(autre->bouton2.at(6)->pointsDessines().size(), 2);
}

void tst_PageEcrit::seulLeMenuQuiOuvre()
{
    // A test page the menu did not open (a mock exam's, one stacked from elsewhere) is no
    // score of the menu's fiches, whichever tile was tapped last.
    UiTestHarness harness;
    ContenuEcrit contenu;
    Main *app = harness.startApp();
    auto *page = ouvrir(harness, new PageEcrit(u"Test"_s));
    harness.clickOn(page->bouton2.at(3));
    auto *ouvert = qobject_cast<PageTest *>(app->pageCourante());
    // QVERIFY leaves the test function on failure, so the null pointer of a failed cast is never
    // used further down.
    QVERIFY(ouvert);
    auto *ailleurs = ouvrir(harness, new PageTest2(u"8"_s));
    repondre(harness, ailleurs, {u"zzz"_s});
    // This page was stacked by the test and not by a tile, so its marking must reach no fiche,
    // although tile 3 was the last one tapped.
    ailleurs->cliqueBtValider();
    for (int i = 0; i < 20; ++i)
        QVERIFY(historiqueStocke().scores(i).isEmpty());
    // The menu's own page still reports to it.
    ailleurs->cliqueBoutonRetour();
    QCOMPARE(app->pageCourante(), ouvert);
    harness.waitForLoads();
    repondre(harness, ouvert, {u"zzz"_s});
    ouvert->cliqueBtValider();
    // One wrong answer scores 0, and a list holding 0 differs from the empty list checked earlier,
    // so this proves the test was recorded.
    QCOMPARE(historiqueStocke().scores(3), QList<int>{0});
}

void tst_PageEcrit::huitSurDix_data()
{
    // A fiche's last scores, oldest first, and the colours of its dots, newest first.
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<QList<quint32>>("couleurs");
    const quint32 rouge = 0xFF0000, orange = 0xFFA500, vert = 0x00FF00;
    QTest::newRow("8/10 counts the fiche as known: not a red dot")
        << QList<int>{8} << QList<quint32>{orange};
    QTest::newRow("7/10 is a failure") << QList<int>{7} << QList<quint32>{rouge};
    // The scores run oldest first and the dots newest first, so the colours read backwards: 8
    // orange, 9 orange, 10 green, 8 orange, 0 red.
    QTest::newRow("each dot its own score")
        << QList<int>{0, 8, 10, 9, 8} << QList<quint32>{orange, orange, vert, orange, rouge};
}

// The dot colour has to come from the raw score, not the point: 8 and 7 are both stored as point
// 1, yet one is drawn orange and the other red.
void tst_PageEcrit::huitSurDix()
{
    QFETCH(QList<int>, scores);
    QFETCH(QList<quint32>, couleurs);
    UiTestHarness harness;
    ContenuEcrit contenu;
    Main *app = harness.startApp();
    auto *page = ouvrir(harness, new PageEcrit(u"Test"_s));
    harness.clickOn(page->bouton2.at(5));
    for (int s : scores)
        score(app, s);
    QList<quint32> dessinees;
    for (const BoutonIndexCouleur::Point &point : page->bouton2.at(5)->pointsDessines())
        dessinees.append(point.couleur);
    QCOMPARE(dessinees, couleurs);
    // The history keeps its values: an 8 is stored as 1, like any failure.
    QCOMPARE(historiqueStocke().points(5).last(), scores.last() >= 9 ? 2 : 1);
}

// Two choices decide the page class: the mode given to the menu, and whether the table of contents
// describes a single bank or one file per fiche. The four rows cover the four combinations.
void tst_PageEcrit::ouvrirFiche_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("unFichier");
    QTest::addColumn<QString>("classe");
    QTest::newRow("learning, single bank: PageTrel2")
        << u"Apprentissage"_s << true << u"PageTrel2"_s;
    QTest::newRow("learning, one file per fiche: PageTrel1")
        << u"Apprentissage"_s << false << u"PageTrel1"_s;
    QTest::newRow("test, single bank: PageTest2") << u"Test"_s << true << u"PageTest2"_s;
    QTest::newRow("test, one file per fiche: PageTest1") << u"Test"_s << false << u"PageTest1"_s;
}

void tst_PageEcrit::ouvrirFiche()
{
    QFETCH(QString, mode);
    QFETCH(bool, unFichier);
    QFETCH(QString, classe);
    UiTestHarness harness;
    ContenuEcrit contenu;
    // The replacement table of contents has to be in place before the menu opens, because the menu
    // takes its kind and its tiles from it.
    if (!unFichier)
        contenu.ecrire(u"sommaire.xml"_s, sommaireParFichier());
    Main *app = harness.startApp();
    auto *page = ouvrir(harness, new PageEcrit(mode));
    QCOMPARE(page->fichierxml1, unFichier);
    harness.clickOn(page->bouton2.at(1));
    ExtendsClass *ouverte = app->pageCourante();
    QCOMPARE(QString::fromLatin1(ouverte->metaObject()->className()), classe);
    // The number handed over depends on the page: from tile index 1, PageTest2 and PageTrel2
    // receive 2, counted from one, while PageTest1 receives 1, counted from zero.
    if (auto *test2 = qobject_cast<PageTest2 *>(ouverte))
        QCOMPARE(test2->numeroFiche, 2);
    if (auto *test1 = qobject_cast<PageTest1 *>(ouverte))
        QCOMPARE(test1->numeroFiche, 1);
    if (auto *trel2 = qobject_cast<PageTrel2 *>(ouverte))
        QCOMPARE(trel2->numeroFiche, 2);
}

// Learning mode must leave storage alone: neither opening the menu, nor visiting a fiche, nor a
// score event may create the history or the file of missed questions.
void tst_PageEcrit::apprentissageNeTouchePasAuxFichiers()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    Main *app = harness.startApp();
    auto *page = ouvrir(harness, new PageEcrit(u"Apprentissage"_s));
    QCOMPARE(page->bouton2.size(), 20);
    QVERIFY(!harness.storage().exists(u"sauvEcrit.xml"_s));
    harness.clickOn(page->bouton2.at(0));
    harness.waitForLoads();
    app->pageCourante()->cliqueBoutonRetour();
    // The fiche has been left, so no test page is on top and only the event goes out. A menu in
    // learning mode must ignore it.
    score(app, 10);
    QVERIFY(!harness.storage().exists(u"sauvEcrit.xml"_s));
    QVERIFY(!harness.storage().exists(u"sauvQuestMauv.xml"_s));
    for (BoutonIndexCouleur *tuile : std::as_const(page->bouton2))
        QVERIFY(tuile->pointsDessines().isEmpty());
}

// A history shorter than the menu must be completed and not rejected, and the scores already in it
// must survive the next save.
void tst_PageEcrit::historiqueCourt()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    // Made for a menu of two tiles, the second fiche short of points.
    LoadSaveFichierUTF().saveFichier(
        u"sauvEcrit.xml"_s,
        u"<data><fiche><point valeur='1'/><point valeur='1'/><point valeur='2'/>"
        "<point valeur='3'/><point valeur='3'/></fiche><fiche><point valeur='2'/></fiche></data>"_s);
    Main *app = harness.startApp();
    auto *page = ouvrir(harness, new PageEcrit(u"Test"_s));
    QCOMPARE(page->bouton2.at(0)->pointsDessines().size(), 5);
    QCOMPARE(page->bouton2.at(1)->pointsDessines().size(), 1);
    harness.clickOn(page->bouton2.at(19));
    score(app, 9);
    QCOMPARE(historiqueStocke().nombreFiches(), 20);
    QCOMPARE(historiqueStocke().points(19), (QList<int>{0, 0, 0, 0, 2}));
    // Missing points are filled in at the old end, so the single 2 stays the newest: {0, 0, 0, 0,
    // 2}.
    QCOMPARE(historiqueStocke().points(1), (QList<int>{0, 0, 0, 0, 2}));
    QCOMPARE(historiqueStocke().points(0), (QList<int>{1, 1, 2, 3, 3}));
}

// A history cut off in the middle of a tag must not stop the menu. It opens with its twenty tiles,
// reports the problem in the trace, and the next score writes a readable file again.
void tst_PageEcrit::historiqueAbime()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    LoadSaveFichierUTF().saveFichier(u"sauvEcrit.xml"_s, u"<data><fiche><point"_s);
    Main *app = harness.startApp();
    auto *page = ouvrir(harness, new PageEcrit(u"Test"_s));
    QCOMPARE(page->bouton2.size(), 20);
    QVERIFY(harness.trace().contains(u"unreadable score history"_s));
    harness.clickOn(page->bouton2.at(2));
    score(app, 10);
    QVERIFY(historiqueStocke().estLisible());
    QCOMPARE(historiqueStocke().points(2), (QList<int>{0, 0, 0, 0, 3}));
    QCOMPARE(page->bouton2.at(2)->pointsDessines().size(), 1);
}

void tst_PageEcrit::historiqueChangeAilleurs_data()
{
    QTest::addColumn<QString>("fichier"); // empty: the file is deleted
    QTest::addColumn<QList<int>>("points2");
    QTest::addColumn<QList<int>>("scores2");
    QTest::addColumn<QList<int>>("points5");
    QTest::addColumn<bool>("trace");
    const QList<int> vide{0, 0, 0, 0, 0};
    QTest::newRow("deleted (the phase page's reset): the new score starts a new history")
        << QString() << QList<int>{0, 0, 0, 0, 1} << QList<int>{4} << vide << false;
    // The file holds a 3 for fiche 2, and the new score of 4 adds a 1 behind it: {0, 0, 0, 3, 1}.
    // The 2 of fiche 5 exists only in the file, so finding it afterwards shows that the whole file
    // was read again, not just the fiche being scored.
    QTest::newRow("rewritten: the score joins what the file now holds")
        << u"<data><fiche/><fiche/><fiche><point valeur='3'/><score>10</score></fiche>"
           "<fiche/><fiche/><fiche><point valeur='2'/><score>9</score></fiche></data>"_s
        << QList<int>{0, 0, 0, 3, 1} << QList<int>{10, 4} << QList<int>{0, 0, 0, 0, 2} << false;
    QTest::newRow("damaged: started again, and said so")
        << u"<data><fiche><point"_s << QList<int>{0, 0, 0, 0, 1} << QList<int>{4} << vide << true;
}

void tst_PageEcrit::historiqueChangeAilleurs()
{
    // The menu keeps the history it read; a file changed behind it since must win.
    QFETCH(QString, fichier);
    QFETCH(QList<int>, points2);
    QFETCH(QList<int>, scores2);
    QFETCH(QList<int>, points5);
    QFETCH(bool, trace);
    UiTestHarness harness;
    ContenuEcrit contenu;
    Main *app = harness.startApp();
    auto *page = ouvrir(harness, new PageEcrit(u"Test"_s));
    harness.clickOn(page->bouton2.at(2));
    score(app, 10);
    score(app, 9);
    QCOMPARE(historiqueStocke().scores(2), (QList<int>{10, 9}));

    if (fichier.isEmpty())
        LoadSaveFichierUTF().deleteFichier(u"sauvEcrit.xml"_s);
    else
        LoadSaveFichierUTF().saveFichier(u"sauvEcrit.xml"_s, fichier);
    // Emptied so that a message found below can only come from the next score, not from the
    // opening of the menu.
    harness.trace().clear();
    score(app, 4);
    QCOMPARE(historiqueStocke().points(2), points2);
    QCOMPARE(historiqueStocke().scores(2), scores2);
    QCOMPARE(historiqueStocke().points(5), points5);
    QCOMPARE(historiqueStocke().nombreFiches(), 20);
    QCOMPARE(harness.trace().contains(u"unreadable score history"_s), trace);
    // One dot is drawn per point that is not zero: {0, 0, 0, 3, 1} has five places and three
    // zeros, which leaves two dots.
    QCOMPARE(page->bouton2.at(2)->pointsDessines().size(), points2.size() - points2.count(0));
}

void tst_PageEcrit::pleinDEtrangers_data()
{
    // A well-formed file, one stored text long, filled with what the app never reads.
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("debut");
    QTest::addColumn<QString>("message");
    QTest::newRow("score history")
        << u"sauvEcrit.xml"_s
        << u"<fiche><point valeur='0'/><point valeur='0'/><point valeur='0'/>"
           "<point valeur='0'/><point valeur='3'/><score>10</score></fiche>"_s
        << PageEcrit::messageHistoriqueRogne(true);
    QTest::newRow("journal of tests")
        << u"sauvProgres.xml"_s << u"<test quand='2026-01-02T10:00:00' fiche='0' score='10'/>"_s
        << PageEcrit::messageJournalRogne();
}

// A file nearly full of foreign elements leaves no room for a new result. The menu must then drop
// the foreign part, keep its own entries, tell the user on the test page and set the former file
// aside. The rows do this for the score history and for the journal, since one test writes to
// both.
void tst_PageEcrit::pleinDEtrangers()
{
    QFETCH(QString, nom);
    QFETCH(QString, debut);
    QFETCH(QString, message);
    UiTestHarness harness;
    ContenuEcrit contenu;
    QString texte = u"<?xml version=\"1.0\" encoding=\"utf-8\"?><data>"_s + debut;
    // The loop stops once the text reaches 65435 characters. An element is under 30 characters, so
    // the result stays below 65465, and the closing tag still fits under 65535.
    while (texte.size() < 65535 - 100)
        texte += u"<autre>xxxxxxxxxxxx</autre>"_s;
    texte += u"</data>"_s;
    QVERIFY(LoadSaveFichierUTF().saveFichier(nom, texte));
    // The exact bytes are taken before the app starts, as the copy set aside must match them and
    // not merely hold the same entries.
    const QByteArray avant = *CoreServices::storage().read(nom);
    Main *app = harness.startApp();
    auto *page = ouvrir(harness, new PageEcrit(u"Test"_s));
    harness.clickOn(page->bouton2.at(0));
    auto *test = qobject_cast<PageTest *>(app->pageCourante());
    QVERIFY(test);
    score(app, 9);
    QCOMPARE(test->messageAffiche(), message);
    // The test is stored, with what was there before it; the file as it was is kept aside.
    QCOMPARE(historiqueStocke().scores(0),
             nom == u"sauvEcrit.xml"_s ? (QList<int>{10, 9}) : (QList<int>{9}));
    const JournalProgres journal =
        JournalProgres::lireOctets(lireStocke(u"sauvProgres.xml"_s).toUtf8());
    QCOMPARE(journal.tests().last().score, 9);
    // Copies are numbered from 1. Number 2 must still be absent after the second score, which
    // shows that the first save freed enough room.
    const QString copie = StorageFolder::asideName(nom, 1);
    QCOMPARE(CoreServices::storage().read(copie), avant);
    // Said once: the next test finds room.
    score(app, 8);
    QCOMPARE(test->messageAffiche(), message);
    QVERIFY(!CoreServices::storage().exists(StorageFolder::asideName(nom, 2)));
    QCOMPARE(historiqueStocke().scores(0).last(), 8);
}

// Without a table of contents the menu still opens with its title, but has no tiles.
void tst_PageEcrit::sommaireAbsent()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    harness.startApp();
    auto *page = ouvrir(harness, new PageEcrit(u"Test"_s, u"absent"_s));
    QVERIFY(page->bouton2.isEmpty());
    QCOMPARE(page->titre->getTitre(), u"Tests écrits"_s);
}

// Once closed, a menu must no longer record anything: a score sent afterwards leaves the file
// exactly as it was.
void tst_PageEcrit::quitter()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    Main *app = harness.startApp();
    auto *page = ouvrir(harness, new PageEcrit(u"Test"_s));
    const int pages = int(app->tabPages.size());
    page->cliqueBoutonRetour();
    QCOMPARE(app->tabPages.size(), pages - 1);
    const QString avant = lireStocke(u"sauvEcrit.xml"_s);
    score(app, 10);
    QCOMPARE(lireStocke(u"sauvEcrit.xml"_s), avant);
}

// Produces a picture of the dots and compares nothing, so its result has to be judged by eye.
void tst_PageEcrit::rendu()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    harness.startApp();
    auto *page = ouvrir(harness, new PageEcrit(u"Test"_s));
    const QList<QList<int>> series{
        {10, 9, 5}, {10, 10, 10, 10, 10}, {2}, {9, 9}, {0, 10, 9, 8, 10}};
    for (int i = 0; i < series.size(); ++i) {
        // Scores go straight to the menu by fiche index, with no test page needed. The factor 3
        // spreads the five series over tiles 0, 3, 6, 9 and 12.
        for (int s : series.at(i))
            page->sauvegarderScore(i * 3, s);
    }
    harness.saveRender(u"menu-ecrit-points"_s);
}

// Generates the main function that runs the slots. The moc include after it is needed because a
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_PageEcrit)
#include "tst_PageEcrit.moc"
