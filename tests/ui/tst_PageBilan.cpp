#include "UiTestHarness.h"

#include "Main.h"
#include "MesClass/bilan/BoutonItem.h"
#include "MesClass/bilan/ItemBilan.h"
#include "MesClass/bilan/ItemFinal.h"
#include "MesClass/bilan/ItemManoe.h"
#include "MesClass/bilan/ItemTotal.h"
#include "MesClass/bilan/ListeBilans.h"
#include "MesClass/bilan/PageBilan.h"
#include "kavel/texte/CouleursTexte.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/AireDeTexte.h"
#include "kavel/texte/AvisTemporaire.h"
#include "kavel/texte/BoiteDeDialogue.h"
#include "kavel/texte/BoiteMessage.h"
#include "scroll/ScrollView.h"
#include "scroll/SizeInt.h"
#include "tondra/texte/AireDeTexte.h"

#include <QTest>

#include <cmath>

namespace {
// Phase lines of the shipped template, in order.
enum Ligne
{
    Ecrite,
    Phases123,
    Feux,
    Carrosserie,
    Dimensions,
    Roues,
    Taches,
    Chargement,
    Theme,
    Orale,
    MiseEnMarche,
    Freinage,
    Gestes,
    NombreLignes
};

const QList<int> pointsMax = {3, 1, 1, 1, 1, 1, 1, 1, 3, 3, 1, 3, 1};

// Marks for the thirteen phase lines; -2 leaves a line unmarked.
QList<int> notes(std::initializer_list<std::pair<int, int>> marques)
{
    QList<int> liste(NombreLignes, -2);
    for (const auto &[ligne, valeur] : marques)
        liste[ligne] = valeur;
    return liste;
}

QList<int> toutAuMaximum()
{
    return pointsMax;
}

QByteArray stocke(const QString &texte)
{
    const QByteArray utf8 = texte.toUtf8();
    QByteArray octets;
    octets.append(char(utf8.size() >> 8)).append(char(utf8.size() & 0xFF));
    return octets + utf8;
}
} // namespace

class TestPageBilan final : public QObject
{
    Q_OBJECT

private:
    // A tall screen shows the whole sheet without scrolling; rapportX stays 1.
    static constexpr int largeur = 320;
    static constexpr int hauteur = 2600;

    static PageBilan *ouvrir(UiTestHarness &h, const QString &nom = QStringLiteral("bilan"))
    {
        h.startApp();
        auto *page = new PageBilan(nom);
        MonSingleton::getInstance()->dispatchChangerPage.dispatch(page);
        h.waitForLoads();
        return page;
    }

    static void choisir(UiTestHarness &h, QGraphicsItem *bouton)
    {
        QVERIFY(bouton);
        h.clickOn(bouton);
    }

    static void noter(UiTestHarness &h, PageBilan *page, const QList<int> &phases,
                      const QList<int> &manoeuvres)
    {
        for (int i = 0; i < phases.size(); ++i)
            if (phases[i] != -2)
                choisir(h, page->tabItemBilan[i]->bouton(phases[i]));
        for (int i = 0; i < manoeuvres.size(); ++i)
            if (manoeuvres[i] != -2)
                choisir(h, page->tabItemManoe[i]->bouton(manoeuvres[i]));
    }

    static BoutonCouleur *boutonSauver(PageBilan *page)
    {
        for (QGraphicsItem *enfant : page->conteneur->childItems())
            if (auto *b = dynamic_cast<BoutonCouleur *>(enfant);
                b && b->getText() == QStringLiteral("Sauvegarder"))
                return b;
        return nullptr;
    }

    static void sauver(UiTestHarness &h, PageBilan *page, bool oui = true)
    {
        h.clickOn(boutonSauver(page));
        QVERIFY(page->boiteDeDialogue->isVisible());
        h.clickOn(oui ? page->boiteDeDialogue->bt1 : page->boiteDeDialogue->bt2);
        QVERIFY(!page->boiteDeDialogue->isVisible());
    }

    static BoiteMessage *trouverMessage(PageBilan *page)
    {
        for (QGraphicsItem *enfant : page->childItems())
            if (auto *m = dynamic_cast<BoiteMessage *>(enfant); m && m->isVisible())
                return m;
        return nullptr;
    }

    static QList<int> idsListe()
    {
        LoadSaveFichierUTF fichier;
        QList<int> ids;
        // The list must outlive the loop: entrees() refers into it.
        const ListeBilans liste = ListeBilans::lire(
            fichier.loadFichier(QStringLiteral("percliste.xml")).value_or(QString()));
        for (const EntreeBilan &e : liste.entrees())
            ids.append(e.id);
        return ids;
    }

private slots:
    void newSheetFollowsTheTemplate()
    {
        UiTestHarness h(largeur, hauteur);
        PageBilan *page = ouvrir(h);
        QVERIFY(page->estConstruite());
        QCOMPARE(page->titre->getTitre(), QStringLiteral("Catégorie D"));
        QCOMPARE(page->tabBalise.size(), 25);
        QCOMPARE(page->tabItemBilan.size(), int(NombreLignes));
        QCOMPARE(page->tabItemManoe.size(), 2);
        QCOMPARE(page->nomListe, QStringLiteral("percliste.xml"));
        QCOMPARE(page->miniPoint, 13);
        QCOMPARE(page->tabItemBilan[Phases123]->label()->getText(),
                 QStringLiteral("1-Contrôle de l’immobilisation \u2022 2-Vérification des "
                                "documents de bord \u2022 3-Vérifications générales"));
        for (int i = 0; i < NombreLignes; ++i) {
            ItemBilan *ligne = page->tabItemBilan[i];
            QCOMPARE(ligne->valeur, -2);
            QCOMPARE(ligne->points, pointsMax[i]);
            for (BoutonItem *b : ligne->boutons())
                QVERIFY(!b->estCercleVisible());
        }
        QCOMPARE(page->itemTotal->getTotal(), QStringLiteral("0"));
        QCOMPARE(page->itemFinal->getText(), QStringLiteral("INSUFFISANT"));
        QVERIFY(!page->boiteDeDialogue->isVisible());
        // Everything is laid out one below the other.
        for (int i = 1; i < NombreLignes; ++i)
            QVERIFY(page->tabItemBilan[i]->y() >=
                    page->tabItemBilan[i - 1]->y() + page->tabItemBilan[i - 1]->hauteur() - 1);
    }

    void columnsOffered_data()
    {
        QTest::addColumn<int>("eliminatoire");
        QTest::addColumn<int>("points");
        QTest::addColumn<QStringList>("colonnes");
        QTest::newRow("eliminatory with no points offers E and 0 only")
            << 1 << 0 << QStringList{"E", "0", "", "", ""};
        QTest::newRow("one point offers 0 and 1") << 0 << 1 << QStringList{"", "0", "1", "", ""};
        QTest::newRow("eliminatory with three points offers every column")
            << 1 << 3 << QStringList{"E", "0", "1", "2", "3"};
    }

    void columnsOffered()
    {
        QFETCH(int, eliminatoire);
        QFETCH(int, points);
        QFETCH(QStringList, colonnes);
        UiTestHarness h;
        ItemBilan ligne(QStringLiteral("Ligne"), eliminatoire, points, QString());
        const qreal w = BoutonItem(QStringLiteral("E"), 1, -1).largeur();
        QVERIFY(w >= BoutonItem::cibleMinimale);
        // Five columns leave the label too little room on a phone: it goes above them.
        const qreal debut = int(320 - 5 * w - 4);
        QVERIFY(ligne.label()->largeur > 300);
        QVERIFY(ligne.label()->textBox()->font().pixelSize() >= 20);
        for (int k = 0; k < 5; ++k) {
            BoutonItem *b = ligne.bouton(k - 1);
            QCOMPARE(b ? b->getText() : QString(), colonnes[k]);
            if (b) {
                // Targets a finger can hit, captions at the app's text size.
                QVERIFY(b->hauteur() >= BoutonItem::cibleMinimale);
                QCOMPARE(b->largeur(), w);
                QCOMPARE(b->x(), debut + k * w);
                QCOMPARE(b->y(), ligne.label()->y() + ligne.label()->textBox()->boxHeight());
                QVERIFY(b->x() + b->largeur() <= 320);
            }
        }
    }

    void verdict_data()
    {
        QTest::addColumn<QList<int>>("phases");
        QTest::addColumn<QList<int>>("manoeuvres");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("raison");
        const QList<int> treize =
            notes({{Ecrite, 3}, {Phases123, 1}, {Theme, 3}, {Orale, 3}, {Freinage, 3}});
        QList<int> quatorze = treize;
        quatorze[Gestes] = 1;
        QList<int> elimine = toutAuMaximum();
        elimine[Orale] = -1;
        QTest::newRow("13 points are not enough")
            << treize << QList<int>{0, -2} << "13"
            << "INSUFFISANT" << QString::fromUtf8("Moins de 14 points");
        QTest::newRow("14 points, no E, first manoeuvre BON pass")
            << quatorze << QList<int>{0, -2} << "14"
            << "FAVORABLE" << QString::fromUtf8("");
        QTest::newRow("14 points with both manoeuvres unmarked fail")
            << quatorze << QList<int>{-2, -2} << "14"
            << "INSUFFISANT" << QString::fromUtf8("Aucune manœuvre notée BON");
        QTest::newRow("one ECHEC and one BON pass") << quatorze << QList<int>{-1, 0} << "14"
                                                    << "FAVORABLE" << QString::fromUtf8("");
        QTest::newRow("both manoeuvres ECHEC fail")
            << quatorze << QList<int>{-1, -1} << "14"
            << "INSUFFISANT" << QString::fromUtf8("Aucune manœuvre notée BON");
        QTest::newRow("an E fails whatever the total and adds nothing")
            << elimine << QList<int>{0, 0} << "18"
            << "INSUFFISANT" << QString::fromUtf8("Une phase notée E");
        QTest::newRow("a good run reaches the full 21 points")
            << toutAuMaximum() << QList<int>{0, 0} << "21"
            << "FAVORABLE" << QString::fromUtf8("");
    }

    void verdict()
    {
        QFETCH(QList<int>, phases);
        QFETCH(QList<int>, manoeuvres);
        UiTestHarness h(largeur, hauteur);
        PageBilan *page = ouvrir(h);
        noter(h, page, phases, manoeuvres);
        QTEST(page->itemTotal->getTotal(), "total");
        QTEST(page->itemFinal->getText(), "verdict");
        // Shown out of the sheet's most, the verdict in its colour with the reason for a fail.
        QFETCH(QString, total);
        QFETCH(QString, verdict);
        QCOMPARE(page->itemTotal->texteAffiche(), total + QStringLiteral(" / 21"));
        const bool favorable = verdict == QStringLiteral("FAVORABLE");
        QCOMPARE(page->itemFinal->couleurValeur(),
                 favorable ? CouleursTexte::favorable : CouleursTexte::insuffisant);
        QTEST(page->itemFinal->note(), "raison");
    }

    void verdictReasonPushesWhatFollows()
    {
        UiTestHarness h(largeur, hauteur);
        PageBilan *page = ouvrir(h);
        BoutonCouleur *sauver = boutonSauver(page);
        QVERIFY(sauver);
        // A new sheet fails for all three reasons, written under the verdict.
        QVERIFY(!page->itemFinal->note().isEmpty());
        const qreal bas = page->itemFinal->y() + page->itemFinal->hauteur();
        QVERIFY(sauver->y() >= bas);
        const qreal avant = sauver->y();
        const int contenu = page->hauteurContenu();
        noter(h, page, toutAuMaximum(), {0, 0});
        QCOMPARE(page->itemFinal->getText(), QStringLiteral("FAVORABLE"));
        QVERIFY(page->itemFinal->note().isEmpty());
        // The reason has gone: the buttons move up with the line's bottom, and so does the end.
        QVERIFY(sauver->y() < avant);
        QVERIFY(sauver->y() >= page->itemFinal->y() + page->itemFinal->hauteur());
        QCOMPARE(page->hauteurContenu() - contenu, int(std::round(sauver->y() - avant)));
        QCOMPARE(page->scrollView->contentSize().height, page->hauteurContenu());
    }

    void changingAMarkMovesTheCircle()
    {
        UiTestHarness h(largeur, hauteur);
        PageBilan *page = ouvrir(h);
        ItemBilan *theme = page->tabItemBilan[Theme];
        choisir(h, theme->bouton(2));
        QCOMPARE(page->itemTotal->getTotal(), QStringLiteral("2"));
        choisir(h, theme->bouton(1));
        QCOMPARE(theme->valeur, 1);
        for (BoutonItem *b : theme->boutons())
            QCOMPARE(b->estCercleVisible(), b->valeur == 1);
        QCOMPARE(page->itemTotal->getTotal(), QStringLiteral("1"));
        choisir(h, theme->bouton(1)); // the chosen one again: nothing changes
        QCOMPARE(theme->valeur, 1);
        QVERIFY(theme->bouton(1)->estCercleVisible());
    }

    void tapEndingADragChangesNothing_data()
    {
        QTest::addColumn<int>("distance");
        // Within 20 pixels of the press a gesture is a tap, however slow.
        QTest::newRow("slow move just past a touch closes the gate") << 25;
        QTest::newRow("drag beyond the touch distance") << 40;
    }

    void tapEndingADragChangesNothing()
    {
        QFETCH(int, distance);
        UiTestHarness h(largeur, hauteur);
        PageBilan *page = ouvrir(h);
        ItemBilan *ecrite = page->tabItemBilan[Ecrite];
        const QPointF point = h.centreOf(ecrite->bouton(3));
        h.stage().press(point);
        h.clock().advance(300);
        h.stage().move(point + QPointF(0, distance));
        // Back slowly, so that no glide takes the children out of the pointer.
        h.clock().advance(1000);
        h.stage().move(point);
        h.stage().release(point);
        QCOMPARE(ecrite->valeur, -2);
        QVERIFY(!ecrite->bouton(3)->estCercleVisible());
        QCOMPARE(page->itemTotal->getTotal(), QStringLiteral("0"));
        for (int i = 0; i < 60; ++i)
            h.frames().step();
        // The next quick tap counts again.
        h.clock().advance(1000);
        choisir(h, ecrite->bouton(3));
        QCOMPARE(ecrite->valeur, 3);
    }

    void savedTextIsExact()
    {
        UiTestHarness h(largeur, hauteur);
        h.clock().setDateTime(QDateTime(QDate(2014, 3, 5), QTime(9, 5)));
        PageBilan *page = ouvrir(h);
        noter(h, page, notes({{Ecrite, 3}, {Feux, 1}, {Orale, -1}}), {0, -2});
        sauver(h, page);
        const QString attendu = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><data><p>Sauvegarde du 5/3/2014 à "
            "9h05 :</p>"
            "<h0 nomfichier=\"perc\" minipoint=\"13\">Catégorie D</h0>\n"
            "<h1 >FICHE DE RECUEIL</h1>\n"
            "<phase valeur=\"3\" elimatoire=\"1\" points=\"3\">INTERROGATION ÉCRITE</phase>\n"
            "<phase valeur=\"-2\" elimatoire=\"0\" points=\"1\">1-Contrôle de l’immobilisation "
            "\u2022 2-Vérification des documents de bord \u2022 3-Vérifications "
            "générales</phase>\n"
            "<p >4- Contrôles véhicule</p>\n"
            "<phase valeur=\"1\" elimatoire=\"0\" points=\"1\">\u2022 Feux</phase>\n"
            "<phase valeur=\"-2\" elimatoire=\"0\" points=\"1\">\u2022 État "
            "carrosserie/cabine/vitrage</phase>\n"
            "<bouton2 >Sécurité routière</bouton2>\n"
            "<phase valeur=\"-2\" elimatoire=\"0\" points=\"1\">\u2022 Annonce "
            "dimensions/poids</phase>\n"
            "<phase valeur=\"-2\" elimatoire=\"0\" points=\"1\">\u2022 Roues</phase>\n"
            "<phase valeur=\"-2\" elimatoire=\"0\" points=\"1\">\u2022 Taches</phase>\n"
            "<phase valeur=\"-2\" elimatoire=\"0\" points=\"1\">\u2022 Chargement</phase>\n"
            "<phase valeur=\"-2\" elimatoire=\"0\" points=\"3\">5- Thème</phase>\n"
            "<phase valeur=\"-1\" elimatoire=\"1\" points=\"3\">6- Interrogation orale</phase>\n"
            "<phase valeur=\"-2\" elimatoire=\"0\" points=\"1\">7- Mise en marche "
            "moteur</phase>\n"
            "<phase valeur=\"-2\" elimatoire=\"1\" points=\"3\">8- Vérification des systèmes "
            "de freinage</phase>\n"
            "<phase valeur=\"-2\" elimatoire=\"0\" points=\"1\">Gestes et postures</phase>\n"
            "<total valeur=\"4\">Total général</total>\n"
            "<p >Catégorie D : favorable si total &gt; 13 points (14/21), aucune note "
            "éliminatoire et une manœuvre BON.</p>\n"
            "<h1 >Manœuvre(s)</h1>\n"
            "<manoe valeur=\"0\">M1 :</manoe>\n"
            "<manoe valeur=\"-2\">M2 :</manoe>\n"
            "<final valeur=\"INSUFFISANT\">BILAN FINAL :</final>\n"
            "<bt1 >Sauvegarder</bt1>\n"
            "<bouton2 >Sécurité routière</bouton2>\n"
            "</data>");
        QCOMPARE(h.storage().read(QStringLiteral("perc0.xml")).value_or(QByteArray()),
                 stocke(attendu));

        LoadSaveFichierUTF fichier;
        const ListeBilans liste =
            ListeBilans::lire(fichier.loadFichier(QStringLiteral("percliste.xml")).value());
        QCOMPARE(liste.entrees().size(), 1);
        const EntreeBilan &entree = liste.entrees().first();
        QCOMPARE(entree.date, QStringLiteral("5/3/2014"));
        QCOMPARE(entree.heure, QStringLiteral("9h05"));
        QCOMPARE(entree.points, 4);
        QCOMPARE(entree.m1, 0);
        QCOMPARE(entree.m2, -2);
        QCOMPARE(entree.bilan, QStringLiteral("INSUFFISANT"));
        QCOMPARE(entree.id, 0);
        // The page stays open with its marks.
        QCOMPARE(page->tabItemBilan[Feux]->valeur, 1);
    }

    void answeringNoWritesNothing()
    {
        UiTestHarness h(largeur, hauteur);
        PageBilan *page = ouvrir(h);
        QObject ecoute;
        int recharges = 0;
        MonSingleton::getInstance()->dispatcherEvenement.add(
            &ecoute, [&](const QString &e, const QString &) {
                recharges += e == EventNames::rechargeSauvegardeBilan;
            });
        sauver(h, page, false);
        QVERIFY(!h.storage().exists(QStringLiteral("percliste.xml")));
        QVERIFY(!h.storage().exists(QStringLiteral("perc0.xml")));
        QCOMPARE(recharges, 0);
        sauver(h, page, true);
        QCOMPARE(recharges, 1);
    }

    void eleventhSaveDropsTheOldest()
    {
        UiTestHarness h(largeur, hauteur);
        PageBilan *page = ouvrir(h);
        for (int i = 0; i < 10; ++i)
            sauver(h, page);
        QCOMPARE(idsListe(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        sauver(h, page);
        QCOMPARE(idsListe(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        QVERIFY(!h.storage().exists(QStringLiteral("perc0.xml")));
        for (int id = 1; id <= 10; ++id)
            QVERIFY(h.storage().exists(QStringLiteral("perc%1.xml").arg(id)));
    }

    // A list that names the last number does not stop every later save: they take the lowest
    // numbers free, over no sheet file.
    void theLastNumberTakenDoesNotBlockLaterSaves()
    {
        UiTestHarness h(largeur, hauteur);
        QVERIFY(LoadSaveFichierUTF().saveFichier(
            QStringLiteral("percliste.xml"),
            QStringLiteral("<data><bilan date=\"1/1/2026\" heure=\"9h00\" points=\"0\" "
                           "id=\"999999\"/></data>")));
        QVERIFY(LoadSaveFichierUTF().saveFichier(QStringLiteral("perc0.xml"),
                                                 QStringLiteral("<data>orpheline</data>")));
        PageBilan *page = ouvrir(h);
        sauver(h, page);
        sauver(h, page);
        QCOMPARE(idsListe(), (QList<int>{999999, 1, 2}));
        QCOMPARE(LoadSaveFichierUTF().loadFichier(QStringLiteral("perc0.xml")),
                 std::optional<QString>(QStringLiteral("<data>orpheline</data>")));
    }

    void numberingRestartsAfterTheListIsDeleted()
    {
        UiTestHarness h(largeur, hauteur);
        PageBilan *page = ouvrir(h);
        sauver(h, page);
        sauver(h, page);
        LoadSaveFichierUTF().deleteFichier(QStringLiteral("percliste.xml"));
        choisir(h, page->tabItemBilan[Theme]->bouton(3));
        sauver(h, page);
        QCOMPARE(idsListe(), QList<int>{0});
        const QString feuille =
            LoadSaveFichierUTF().loadFichier(QStringLiteral("perc0.xml")).value();
        QVERIFY(feuille.contains(QStringLiteral("<total valeur=\"3\">")));
    }

    void reopenedSheetShowsItsMarksAndSavesAsNew()
    {
        UiTestHarness h(largeur, hauteur);
        h.clock().setDateTime(QDateTime(QDate(2014, 3, 5), QTime(9, 5)));
        PageBilan *page = ouvrir(h);
        noter(h, page, notes({{Ecrite, 2}, {Theme, 3}, {Freinage, -1}}), {-1, 0});
        sauver(h, page);
        Main *app = dynamic_cast<Main *>(h.root());
        h.stage().clickAt(QPointF(5, 5));
        QCOMPARE(app->tabPages.size(), 1);

        // The stored total and verdict are not read: the marks are counted again.
        LoadSaveFichierUTF fichier;
        QString texte = fichier.loadFichier(QStringLiteral("perc0.xml")).value();
        QVERIFY(texte.contains(QStringLiteral("<total valeur=\"5\">")));
        texte.replace(QStringLiteral("<total valeur=\"5\">"),
                      QStringLiteral("<total valeur=\"99\">"));
        texte.replace(QStringLiteral("<final valeur=\"INSUFFISANT\">"),
                      QStringLiteral("<final valeur=\"FAVORABLE\">"));
        fichier.saveFichier(QStringLiteral("perc0.xml"), texte);

        h.clock().advance((24 * 3600 + 5 * 3600 + 25 * 60) * 1000LL);
        auto *rouverte = new PageBilan(QStringLiteral("perc0.xml"));
        QVERIFY(rouverte->estConstruite());
        MonSingleton::getInstance()->dispatchChangerPage.dispatch(rouverte);
        QCOMPARE(rouverte->tabItemBilan[Ecrite]->valeur, 2);
        QVERIFY(rouverte->tabItemBilan[Ecrite]->bouton(2)->estCercleVisible());
        QVERIFY(rouverte->tabItemBilan[Freinage]->bouton(-1)->estCercleVisible());
        QVERIFY(rouverte->tabItemManoe[0]->bouton(-1)->estCercleVisible());
        QVERIFY(rouverte->tabItemManoe[1]->bouton(0)->estCercleVisible());
        QCOMPARE(rouverte->itemTotal->getTotal(), QStringLiteral("5"));
        QCOMPARE(rouverte->itemFinal->getText(), QStringLiteral("INSUFFISANT"));
        // Its save line shows the time spaced; the file keeps "9h05".
        QStringList lignes;
        for (QGraphicsItem *enfant : rouverte->conteneur->childItems())
            if (auto *aire = dynamic_cast<tondra::AireDeTexte *>(enfant))
                lignes.append(aire->getText());
        QVERIFY2(
            lignes.contains(QStringLiteral("Sauvegarde du 5/3/2014 à 9\u202Fh\u202F05\u202F:")),
            qPrintable(lignes.join(QLatin1Char('|'))));

        sauver(h, rouverte);
        QCOMPARE(idsListe(), (QList<int>{0, 1}));
        QCOMPARE(fichier.loadFichier(QStringLiteral("perc0.xml")).value(), texte);
        const QString nouvelle = fichier.loadFichier(QStringLiteral("perc1.xml")).value();
        QVERIFY2(nouvelle.startsWith(QStringLiteral(
                     "<?xml version=\"1.0\" encoding=\"utf-8\"?><data><p>Sauvegarde du "
                     "6/3/2014 à 14h30 :</p><p >Sauvegarde du 5/3/2014 à 9h05 :</p>\n")),
                 qPrintable(nouvelle.left(200)));
        QVERIFY(!nouvelle.contains(QStringLiteral("align")));
        QVERIFY(nouvelle.contains(QStringLiteral("<total valeur=\"5\">")));
    }

    void damagedFilesNeverCrashNorLoseSheets_data()
    {
        QTest::addColumn<QString>("nomListe");
        QTest::addColumn<QByteArray>("liste");
        QTest::addColumn<QByteArray>("feuille");
        QTest::addColumn<QString>("ouvrir");
        QTest::addColumn<bool>("construite");
        QTest::addColumn<bool>("listeRecommencee");
        const QByteArray bonneFeuille = stocke(QStringLiteral(
            "<data><h0 nomfichier=\"perc\" minipoint=\"13\">T</h0><phase valeur=\"1\" "
            "elimatoire=\"0\" points=\"1\">L</phase><total>T</total><manoe>M1</manoe>"
            "<manoe>M2</manoe><final>F</final><bt1>Sauvegarder</bt1></data>"));
        const QByteArray bonneListe = stocke(QStringLiteral(
            "<data><bilan date=\"1/1/2024\" heure=\"9h00\" points=\"1\" m1=\"-2\" m2=\"-2\" "
            "bilan=\"INSUFFISANT\" id=\"0\"/></data>"));
        QTest::newRow("a sheet cut short is told and kept aside")
            << "percliste.xml" << bonneListe << bonneFeuille.left(40) << "perc0.xml" << false
            << false;
        QTest::newRow("a sheet that is not XML is told and kept aside")
            << "percliste.xml" << bonneListe << stocke("<data><phase>") << "perc0.xml" << false
            << false;
        QTest::newRow("a sheet name that leaves the storage folder is refused")
            << "percliste.xml" << bonneListe << bonneFeuille << "../perc0.xml" << false << false;
        QTest::newRow("a list cut short is kept aside, sheet 0 stays")
            << "percliste.xml" << bonneListe.left(30) << bonneFeuille << "perc0.xml" << true
            << true;
        QTest::newRow("a list that is not XML is kept aside, sheet 0 stays")
            << "percliste.xml" << stocke("<data><bilan id=") << bonneFeuille << "perc0.xml" << true
            << true;
        QTest::newRow("a prefix that would make a path is refused")
            << "percliste.xml" << bonneListe
            << stocke(QStringLiteral("<data><h0 nomfichier=\"../perc\" minipoint=\"13\">T</h0>"
                                     "<total>T</total><manoe>M1</manoe><manoe>M2</manoe>"
                                     "<final>F</final><bt1>Sauvegarder</bt1></data>"))
            << "perc0.xml" << true << false;
    }

    void damagedFilesNeverCrashNorLoseSheets()
    {
        QFETCH(QString, nomListe);
        QFETCH(QByteArray, liste);
        QFETCH(QByteArray, feuille);
        QFETCH(QString, ouvrir);
        QFETCH(bool, construite);
        UiTestHarness h(largeur, hauteur);
        QVERIFY(!h.storage().writeAtomically(nomListe, liste));
        QVERIFY(!h.storage().writeAtomically(QStringLiteral("perc0.xml"), feuille));
        PageBilan *page = TestPageBilan::ouvrir(h, ouvrir);
        QCOMPARE(page->estConstruite(), construite);
        QFETCH(bool, listeRecommencee);
        if (construite && listeRecommencee) {
            // Saved on a fresh list; the damaged one is told below.
            sauver(h, page);
            QVERIFY(!h.trace().lines().isEmpty());
            QVERIFY(!trouverMessage(page));
            QVERIFY(page->avis() && page->avis()->isVisible());
        } else if (construite) {
            sauver(h, page);
            QVERIFY(!h.trace().lines().isEmpty());
            // The failure is told; "OK" takes the message away.
            BoiteMessage *message = trouverMessage(page);
            QVERIFY(message && message->isVisible());
            QCOMPARE(message->message()->getText(), PageBilan::texteEchec());
            QVERIFY(!page->avis() || !page->avis()->isVisible());
            h.clickOn(message->boutonOk());
        } else {
            QVERIFY(page->tabItemBilan.isEmpty());
            QVERIFY(!page->boiteDeDialogue);
            QVERIFY(!h.trace().lines().isEmpty());
        }
        // A sheet that opened is untouched; one that could not be read is kept whole aside,
        // and the user is told.
        if (construite || ouvrir != QStringLiteral("perc0.xml")) {
            QCOMPARE(h.storage().read(QStringLiteral("perc0.xml")).value(), feuille);
        } else {
            QCOMPARE(h.storage().read(QStringLiteral("perc0-illisible.xml")).value(), feuille);
            QCOMPARE(page->messageAffiche(), PageBilan::messageFeuilleIllisible());
        }
        if (listeRecommencee) {
            // The damaged list is kept whole under a name of its own; the list made again from
            // the sheets still stored names them and the new sheet, numbered past them. The user
            // is told once.
            QCOMPARE(h.storage().read(QStringLiteral("percliste-illisible.xml")).value(), liste);
            QCOMPARE(idsListe(), (QList<int>{0, 1}));
            QVERIFY(h.storage().exists(QStringLiteral("perc1.xml")));
            QCOMPARE(page->messageAffiche(), PageBilan::messageListeMiseDeCote());
            QCOMPARE(PageBilan::messageListeMiseDeCote(),
                     QStringLiteral("La liste des bilans était abîmée ; elle a été mise de côté "
                                    "et recommencée."));
        } else {
            QCOMPARE(h.storage().read(nomListe).value(), liste);
            QVERIFY(!h.storage().exists(QStringLiteral("perc1.xml")));
        }
        // The page still leaves through its back zone.
        Main *app = dynamic_cast<Main *>(h.root());
        h.stage().clickAt(QPointF(5, 5));
        QCOMPARE(app->tabPages.size(), 1);
    }

    void externalButtonNeverCoversALine_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<bool>("milieu");
        QTest::newRow("first in a short sheet: bottom edge at mid-screen")
            << "<data><bouton2>Lien</bouton2><h1>A</h1><h1>B</h1><total>T</total></data>" << true;
        QTest::newRow("last in a short sheet: bottom edge at mid-screen")
            << "<data><h1>A</h1><h1>B</h1><total>T</total><bouton2>Lien</bouton2></data>" << true;
        QTest::newRow("after lines reaching lower: in the flow")
            << "<data><h1>A</h1><h1>B</h1><h1>C</h1><h1>D</h1><h1>E</h1><h1>F</h1><h1>G</h1>"
               "<total>T</total><bouton2>Lien</bouton2><h1>H</h1></data>"
            << false;
    }

    void externalButtonNeverCoversALine()
    {
        QFETCH(QString, document);
        QFETCH(bool, milieu);
        UiTestHarness h(largeur, 480);
        LoadSaveFichierUTF().saveFichier(QStringLiteral("perc4.xml"), document);
        PageBilan *page = ouvrir(h, QStringLiteral("perc4.xml"));
        BoutonCouleur *lien = nullptr;
        for (QGraphicsItem *enfant : page->conteneur->childItems())
            if (auto *b = dynamic_cast<BoutonCouleur *>(enfant))
                lien = b;
        QVERIFY(lien);
        const qreal haut = lien->y();
        const qreal bas = haut + lien->corps().height();
        if (milieu)
            QCOMPARE(haut, qreal(int(240 - page->hauteurTitre() - lien->corps().height())));
        for (QGraphicsItem *enfant : page->conteneur->childItems()) {
            if (enfant == lien)
                continue;
            const QRectF autre = enfant->mapRectToParent(enfant->childrenBoundingRect());
            QVERIFY(autre.bottom() <= haut + 1 || autre.top() >= bas - 1);
        }
        h.clickOn(lien);
        QCOMPARE(h.urls().opened.size(), 1);
    }

    void renderScreen()
    {
        UiTestHarness h(largeur, 480);
        PageBilan *page = ouvrir(h);
        h.saveRender(QStringLiteral("bilan-vierge"));
        noter(h, page, notes({{Ecrite, 3}, {Phases123, 1}, {Feux, 1}}), {});
        h.saveRender(QStringLiteral("bilan-note-haut"));
    }

    void renderScreenBottom()
    {
        // One picture only: a stage picture taken after an earlier one may miss texts that
        // changed in between (the cached items of the scroll view), which the window shows.
        UiTestHarness h(largeur, 480);
        PageBilan *page = ouvrir(h);
        noter(h, page, notes({{Ecrite, 3}, {Phases123, 1}, {Feux, 1}}), {});
        page->scrollView->setContentOffsetWithAdjustment(SizeInt(0, -10000), false);
        h.frames().step(2);
        noter(h, page, {}, {-1, 0});
        QCOMPARE(page->itemTotal->getTotal(), QStringLiteral("5"));
        QCOMPARE(page->itemFinal->getText(), QStringLiteral("INSUFFISANT"));
        h.saveRender(QStringLiteral("bilan-note-bas"));
    }

    void renderWholeSheet()
    {
        UiTestHarness h(largeur, hauteur);
        PageBilan *page = ouvrir(h);
        noter(h, page, toutAuMaximum(), {-1, 0});
        choisir(h, page->tabItemBilan[Theme]->bouton(2));
        h.saveRender(QStringLiteral("bilan-note-entier"));
        h.clickOn(boutonSauver(page));
        h.saveRender(QStringLiteral("bilan-question"));
    }
};

QTEST_MAIN(TestPageBilan)
#include "tst_PageBilan.moc"
