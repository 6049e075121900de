/*
 * Tests the page that lists saved assessment sheets by driving the application through a
 * UiTestHarness and checking the rows, the stored files and the stack of pages. A case writes a
 * list (percliste.xml) and its sheets (perc0.xml, perc1.xml and so on), opens the page through the
 * singleton's page-change dispatcher, then clicks or drags. The order matters: the harness comes
 * first because the files go to its storage, and the files come before the page because its rows
 * are built from them. Other cases cover a damaged list, a sheet the list does not name, and a
 * list refreshed by a save made above it.
 */
#include "UiTestHarness.h"

#include "Main.h"
#include "MesClass/bilan/BoutonItem.h"
#include "MesClass/bilan/ItemBilan.h"
#include "MesClass/bilan/ItemSauvegarde.h"
#include "MesClass/bilan/ItemTotal.h"
#include "MesClass/bilan/ListeBilans.h"
#include "MesClass/bilan/PageBilan.h"
#include "MesClass/guide/PagePhase.h"
#include "MesClass/bilan/PageSauvBilan.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/BoiteDeDialogue.h"
#include "scroll/ScrollView.h"
#include "scroll/SizeInt.h"

#include <QFile>
#include <QTest>

#include <utility>

namespace {
// Builds one list entry as raw XML text. Nothing is escaped, and summaryWords depends on that when
// it passes "FAVORABLE & <b>" and expects the same characters back on the row.
QString entree(const QString &date, const QString &heure, int points, int m1, int m2,
               const QString &bilan, int id)
{
    // The first call fills %1 and %2 together; each later call fills the lowest marker left, so
    // the calls must keep the order of the attributes.
    return QStringLiteral("<bilan date=\"%1\" heure=\"%2\" points=\"%3\" m1=\"%4\" m2=\"%5\" "
                          "bilan=\"%6\" id=\"%7\"/>")
        .arg(date, heure)
        .arg(points)
        .arg(m1)
        .arg(m2)
        .arg(bilan)
        .arg(id);
}

// Builds a sheet with a single marked line whose `valeur` is the given points. With 1, the opened
// sheet shows its button 1 circled and a total of "1", as tapOpensTheSheet checks.
QString feuille(int points)
{
    return QStringLiteral("<data><h0 nomfichier=\"perc\" minipoint=\"13\">Categorie D</h0>"
                          "<phase elimatoire=\"0\" points=\"3\" valeur=\"%1\">Ligne</phase>"
                          "<total>Total</total><manoe>M1</manoe><manoe>M2</manoe>"
                          "<final>Bilan</final><bt1>Sauvegarder</bt1></data>")
        .arg(points);
}

// A list of `nombre` saved sheets 0, 1, ... whose points are their numbers.
void remplir(int nombre)
{
    LoadSaveFichierUTF fichier;
    QString liste = QStringLiteral("<data>");
    for (int id = 0; id < nombre; ++id) {
        // Points cycle through 0 to 3, so sheet 9 has 9 % 4 = 1. The manoeuvre marks are -2, shown
        // as nothing, and 0, shown as BON. The sheet file gets the same points as its entry, so a
        // row and the sheet it opens agree.
        liste += entree(QStringLiteral("%1/3/2014").arg(id + 1), QStringLiteral("9h05"), id % 4, -2,
                        0, QStringLiteral("INSUFFISANT"), id);
        fichier.saveFichier(QStringLiteral("perc%1.xml").arg(id), feuille(id % 4));
    }
    fichier.saveFichier(QStringLiteral("percliste.xml"), liste + QStringLiteral("</data>"));
}
} // namespace

// Each slot makes its own harness, so stored files and pages start afresh. A slot with a `_data`
// twin runs once for each row of that twin.
class TestPageSauvBilan final : public QObject
{
    Q_OBJECT

private:
    // Starts the application and puts a new list page on top. Stored files must be in place before
    // this call. The stack then holds two pages, which is the base for the page counts checked
    // below.
    static PageSauvBilan *ouvrir(UiTestHarness &h)
    {
        h.startApp();
        auto *page = new PageSauvBilan;
        MonSingleton::getInstance()->dispatchChangerPage.dispatch(page);
        return page;
    }

    static Main *app(UiTestHarness &h) { return dynamic_cast<Main *>(h.root()); }

    // The sheet numbers in the order of the rows, top first, so that one comparison covers both
    // which sheets are shown and their order.
    static QList<int> ids(PageSauvBilan *page)
    {
        QList<int> liste;
        for (ItemSauvegarde *item : page->tabItem)
            liste.append(item->id);
        return liste;
    }

    // Saves the open sheet as a user would: a click on its "Sauvegarder" button, then on the first
    // button of the dialogue. The button must be within the window, so a long sheet has to be
    // scrolled down first. A failed check in here leaves this helper, not the test that called it.
    static void sauver(UiTestHarness &h, PageBilan *page)
    {
        BoutonCouleur *bouton = nullptr;
        for (QGraphicsItem *enfant : page->conteneur->childItems())
            if (auto *b = dynamic_cast<BoutonCouleur *>(enfant);
                b && b->getText() == QStringLiteral("Sauvegarder"))
                bouton = b;
        QVERIFY(bouton);
        h.clickOn(bouton);
        h.clickOn(page->boiteDeDialogue->bt1);
    }

private slots:
    // A first start has no list file. That is an ordinary state and not damage, so the page is
    // empty and the trace stays silent.
    void noListeShowsNothing()
    {
        UiTestHarness h;
        PageSauvBilan *page = ouvrir(h);
        QCOMPARE(page->titre->getTitre(), QStringLiteral("Sauvegardes"));
        QVERIFY(page->tabItem.isEmpty());
        QVERIFY(h.trace().lines().isEmpty());
    }

    void rowsNewestFirst()
    {
        UiTestHarness h;
        remplir(10);
        PageSauvBilan *page = ouvrir(h);
        QCOMPARE(ids(page), (QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
        ItemSauvegarde *premiere = page->tabItem.first();
        // This is sheet 9: day 9 + 1 = 10, points 9 % 4 = 1. The stored hour "9h05" is shown with
        // narrow no-break spaces around the h, and the same space stands before each colon.
        QCOMPARE(premiere->getText(), QStringLiteral("Le 10/3/2014 à 9\u202Fh\u202F05\nNb points\u202F: 1\n"
                                                     "Manoe. 1\u202F: \nManoe. 2\u202F: BON\n"
                                                     "Bilan Final\u202F: INSUFFISANT"));
        for (int i = 0; i < page->tabItem.size(); ++i) {
            QCOMPARE(page->tabItem[i]->x(), 0.0);
            // Rows are stacked at whole-number steps of one row height plus a gap of 20; the
            // fraction of the sum is cut before it is multiplied by the row's index.
            QCOMPARE(page->tabItem[i]->y(), qreal(i * int(premiere->hauteur() + 20)));
        }
    }

    void summaryWords_data()
    {
        QTest::addColumn<int>("m1");
        QTest::addColumn<QString>("ligne");
        QTest::newRow("unmarked manoeuvre shows nothing") << -2 << "Manoe. 1\u202F: ";
        QTest::newRow("failed manoeuvre") << -1 << "Manoe. 1\u202F: ÉCHEC";
        QTest::newRow("passed manoeuvre") << 0 << "Manoe. 1\u202F: BON";
        QTest::newRow("a mark that means nothing shows nothing") << 7 << "Manoe. 1\u202F: ";
    }

    // The second manoeuvre is fixed at -1 while the first varies, which shows that the two marks
    // are read apart. No sheet file is written here: the row is made from the list entry alone.
    void summaryWords()
    {
        QFETCH(int, m1);
        QFETCH(QString, ligne);
        UiTestHarness h;
        LoadSaveFichierUTF().saveFichier(QStringLiteral("percliste.xml"),
                                         QStringLiteral("<data>") +
                                             entree(QStringLiteral("5/3/2014"),
                                                    QStringLiteral("9h05"), 14, m1, -1,
                                                    QStringLiteral("FAVORABLE & <b>"), 0) +
                                             QStringLiteral("</data>"));
        PageSauvBilan *page = ouvrir(h);
        QCOMPARE(page->tabItem.size(), 1);
        // Five lines are expected: date, points, first manoeuvre, second manoeuvre, final result.
        // `value` gives an empty string for a missing line, so a short text fails the comparison
        // instead of stopping the run.
        const QStringList lignes = page->tabItem.first()->getText().split(u'\n');
        QCOMPARE(lignes.value(2), ligne);
        QCOMPARE(lignes.value(3), QStringLiteral("Manoe. 2\u202F: ÉCHEC"));
        QCOMPARE(lignes.value(4), QStringLiteral("Bilan Final\u202F: FAVORABLE & <b>"));
    }

    void damagedListIsMadeAgainFromTheSheets_data()
    {
        QTest::addColumn<QByteArray>("octets");
        // The lengths are given explicitly because the data begins with a zero byte; without a
        // length, QByteArray would stop there and hold nothing.
        QTest::newRow("cut short") << QByteArray("\x00\x40<data><bilan id=\"0\"/>", 22);
        QTest::newRow("not XML") << QByteArray("\x00\x0B<data><bil", 13);
        QTest::newRow("another root") << QByteArray("\x00\x1A<liste><bilan id=\"0\"/></liste>"
                                                    "",
                                                    28);
    }

    // A damaged list is kept aside whole, the user told, and the list made again from the
    // sheets still stored: the readable ones are listed again, an unreadable one is not.
    void damagedListIsMadeAgainFromTheSheets()
    {
        QFETCH(QByteArray, octets);
        UiTestHarness h;
        LoadSaveFichierUTF().saveFichier(QStringLiteral("perc0.xml"), feuille(2));
        LoadSaveFichierUTF().saveFichier(QStringLiteral("perc3.xml"), feuille(1));
        LoadSaveFichierUTF().saveFichier(QStringLiteral("perc5.xml"), QStringLiteral("<data><p"));
        // Written straight to storage so that these exact bytes land in the file, without passing
        // through LoadSaveFichierUTF. The same bytes are expected in the file set aside below.
        QVERIFY(!h.storage().writeAtomically(QStringLiteral("percliste.xml"), octets));
        PageSauvBilan *page = ouvrir(h);
        QVERIFY(!h.trace().lines().isEmpty());
        QVERIFY(h.storage().exists(QStringLiteral("perc0.xml")));
        QCOMPARE(h.storage().read(QStringLiteral("percliste-illisible.xml")).value(), octets);
        QCOMPARE(page->messageAffiche(), PageBilan::messageListeMiseDeCote());
        QCOMPARE(page->tabItem.size(), 2);
        // The rebuilt file is read back as well as the rows. Its entries run from the lowest
        // number up, the reverse of the rows on screen. Sheet 5 is cut off in the middle of a tag
        // and is left out.
        QList<int> ids;
        for (const EntreeBilan &entree :
             ListeBilans::lire(
                 LoadSaveFichierUTF().loadFichier(QStringLiteral("percliste.xml")).value())
                 .entrees())
            ids << entree.id;
        QCOMPARE(ids, (QList<int>{0, 3}));
    }

    void sheetOfAStoppedSaveIsListedAgain_data()
    {
        QTest::addColumn<int>("listees");      // sheets 0, 1, ... listed
        QTest::addColumn<int>("orpheline");    // the number of a sheet file no entry names
        QTest::addColumn<int>("decalage");     // its age against the list's, in seconds
        QTest::addColumn<QList<int>>("rangs"); // the rows shown, newest first
        QTest::addColumn<int>("retiree");      // the sheet file removed with its entry, or -1
        QTest::newRow("saved after the list was: listed")
            << 3 << 3 << 60 << QList<int>{3, 2, 1, 0} << -1;
        QTest::newRow("the list full: listed, the oldest goes with its file")
            << 10 << 10 << 60 << QList<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1} << 0;
        QTest::newRow("older than the list (a reset, a list made again): left as it is")
            << 3 << 7 << -60 << QList<int>{2, 1, 0} << -1;
    }

    // A kill between a sheet and its list leaves a sheet no list names: listed at the next
    // start, as the save would have listed it.
    void sheetOfAStoppedSaveIsListedAgain()
    {
        QFETCH(int, listees);
        QFETCH(int, orpheline);
        QFETCH(int, decalage);
        QFETCH(QList<int>, rangs);
        QFETCH(int, retiree);
        UiTestHarness h;
        remplir(listees);
        const QString nom = ListeBilans::nomFeuille(QStringLiteral("perc"), orpheline);
        QVERIFY(LoadSaveFichierUTF().saveFichier(nom, feuille(3)));
        // Both dates are set by hand, because files written moments apart would not differ in a
        // dependable way. The list is put one hour back and the extra sheet 60 seconds to either
        // side of it.
        const QDateTime dateListe = QDateTime::currentDateTime().addSecs(-3600);
        for (const auto &[fichier, date] : {std::pair{QStringLiteral("percliste.xml"), dateListe},
                                            std::pair{nom, dateListe.addSecs(decalage)}}) {
            QFile f(h.storage().filePath(fichier));
            // setFileTime needs an open file. ReadWrite keeps the content, where WriteOnly would
            // empty it.
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(date, QFileDevice::FileModificationTime));
        }
        PageSauvBilan *page = ouvrir(h);
        QCOMPARE(ids(page), rangs);
        // The extra sheet has 3 points. When it is listed it is the top row and shows them; when
        // it is left out, the top row is sheet 2, with 2 points.
        QCOMPARE(page->tabItem.first()->getText().contains(QStringLiteral("Nb points\u202F: 3")),
                 decalage > 0);
        // The extra sheet's file stays in storage in every case, even when it is not listed.
        QVERIFY(h.storage().exists(nom));
        if (retiree >= 0)
            QVERIFY(!h.storage().exists(ListeBilans::nomFeuille(QStringLiteral("perc"), retiree)));
    }

    void tapOpensTheSheet()
    {
        UiTestHarness h;
        remplir(3);
        PageSauvBilan *page = ouvrir(h);
        h.clickOn(page->tabItem[1]); // sheet 1
        // The start page, the list and the opened sheet. The list stays in the stack, hidden below
        // the sheet.
        QCOMPARE(app(h)->tabPages.size(), 3);
        auto *bilan = qobject_cast<PageBilan *>(app(h)->pageCourante());
        QVERIFY(bilan);
        QVERIFY(bilan->estConstruite());
        QVERIFY(bilan->tabItemBilan.first()->bouton(1)->estCercleVisible());
        QCOMPARE(bilan->itemTotal->getTotal(), QStringLiteral("1"));
        QVERIFY(!page->isVisible());
    }

    void tapEndingADragOpensNothing_data()
    {
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("pages");
        QTest::newRow("a slow wobble within the touch distance is a tap: the sheet opens")
            << 5 << 3;
        QTest::newRow("drag beyond the touch distance") << 60 << 2;
    }

    // The pointer goes up by the distance, comes back and is released where it was pressed. Press
    // and release are on the same row in both cases, so the distance travelled in between is what
    // tells a drag from a tap.
    void tapEndingADragOpensNothing()
    {
        QFETCH(int, distance);
        QFETCH(int, pages);
        UiTestHarness h;
        remplir(10);
        PageSauvBilan *page = ouvrir(h);
        const QPointF point = h.centreOf(page->tabItem.first());
        h.stage().press(point);
        h.clock().advance(300);
        h.stage().move(point - QPointF(0, distance));
        // Back slowly, so that no glide takes the children out of the pointer.
        h.clock().advance(1000);
        h.stage().move(point);
        h.stage().release(point);
        QCOMPARE(app(h)->tabPages.size(), pages);
    }

    // The page below must follow a save made while it is hidden. Ten sheets fill the list, so the
    // new sheet 10 pushes out sheet 0 along with its file. The opened sheet 7 keeps its own file:
    // saving makes a new sheet and does not overwrite the one opened.
    void rebuildsWhileBelowASheet()
    {
        UiTestHarness h;
        remplir(10);
        PageSauvBilan *page = ouvrir(h);
        h.clickOn(page->tabItem[2]); // sheet 7
        auto *bilan = qobject_cast<PageBilan *>(app(h)->pageCourante());
        QVERIFY(bilan && bilan->estConstruite());
        h.clickOn(bilan->tabItemBilan.first()->bouton(3));
        sauver(h, bilan);
        // The list below heard the save: the new sheet on top, the oldest gone.
        QCOMPARE(ids(page), (QList<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
        QVERIFY(!h.storage().exists(QStringLiteral("perc0.xml")));
        QVERIFY(h.storage().exists(QStringLiteral("perc7.xml")));
        QVERIFY(page->tabItem.first()->getText().contains(QStringLiteral("Nb points\u202F: 3")));

        // A click in the top left corner goes back one page, to the same list object as before.
        h.stage().clickAt(QPointF(5, 5));
        QCOMPARE(app(h)->pageCourante(), page);
        QVERIFY(page->isVisible());
        QVERIFY(app(h)->estCoherent());
        QCOMPARE(ids(page).first(), 10);
    }

    // Follows the whole path from an empty storage: menu, new sheet, save, back, list. The first
    // sheet saved gets number 0, and its row shows the 2 points clicked.
    void bilanPageOpensTheSheetAndTheList()
    {
        UiTestHarness h;
        h.startApp();
        auto *menu = new PagePhase(QStringLiteral("phase11"));
        MonSingleton::getInstance()->dispatchChangerPage.dispatch(menu);
        h.waitForLoads();
        // Finds a menu button by its caption and gives null if there is none. The menu is captured
        // by pointer, so the lambda is valid as long as that page is.
        auto bouton = [menu](const QString &texte) -> BoutonCouleur * {
            for (QGraphicsItem *enfant : menu->conteneur->childItems())
                if (auto *b = dynamic_cast<BoutonCouleur *>(enfant); b && b->getText() == texte)
                    return b;
            return nullptr;
        };
        h.clickOn(bouton(QStringLiteral("Fiche bilan")));
        h.waitForLoads();
        auto *bilan = qobject_cast<PageBilan *>(app(h)->pageCourante());
        QVERIFY(bilan && bilan->estConstruite());
        h.clickOn(bilan->tabItemBilan.first()->bouton(2));
        // An offset far past the end is brought back to the bottom of the content, which puts the
        // save button within reach of the click in `sauver`.
        bilan->scrollView->setContentOffsetWithAdjustment(SizeInt(0, -10000), false);
        h.frames().step(2);
        sauver(h, bilan);
        h.stage().clickAt(QPointF(5, 5));
        QCOMPARE(app(h)->pageCourante(), menu);

        h.clock().advance(1000);
        h.clickOn(bouton(QStringLiteral("Sauvegarde(s)")));
        auto *liste = qobject_cast<PageSauvBilan *>(app(h)->pageCourante());
        QVERIFY(liste);
        QCOMPARE(ids(liste), QList<int>{0});
        QVERIFY(liste->tabItem.first()->getText().contains(QStringLiteral("Nb points\u202F: 2")));
    }

    // Saves a picture of four rows and compares it with nothing; it is there to be looked at.
    void renderList()
    {
        UiTestHarness h;
        remplir(4);
        ouvrir(h);
        h.saveRender(QStringLiteral("sauvegardes"));
    }
};

// The .moc file is included below because a class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(TestPageSauvBilan)
#include "tst_PageSauvBilan.moc"
