#include "GuideTestContent.h"
#include "UiTestHarness.h"

#include "Main.h"
#include "MesClass/guide/PageIndex.h"
#include "MesClass/guide/PagePhase.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/boutonClass.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/Picture.h"
#include "platform/TextBox.h"
#include "tondra/bouton/BoutonIndexCouleur.h"

#include <QtTest>

#include <set>

namespace {
QString tuiles(int nombre, int debut = 1)
{
    QString xml;
    for (int i = debut; i < debut + nombre; ++i)
        xml += QStringLiteral("<bt1 nom='T%1' phase='%1' lien='page%1' point='3' echec='1'>"
                              "Nom complet</bt1>")
                   .arg(i);
    return xml;
}

/// Tiles are placed at real positions; compare them to a pixel's fraction.
bool proche(qreal a, qreal b)
{
    return qAbs(a - b) < 0.01;
}
} // namespace

class TestPageIndex : public QObject
{
    Q_OBJECT

private slots:
    void grille_data();
    void grille();
    void exempleDuPetitEcran();
    void tuilesAvantLeTitre();
    void legendes();
    void sansTuiles();
    void boutonInformation();
    void tuileOuvreSaPage_data();
    void tuileOuvreSaPage();
    void indexIllisible_data();
    void indexIllisible();
};

void TestPageIndex::grille_data()
{
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<int>("colonnes");
    QTest::addColumn<int>("lignes");
    QTest::newRow("12 tiles: 3 columns, 4 rows") << 320 << 480 << 12 << 3 << 4;
    QTest::newRow("13 tiles: 4 columns, 4 rows") << 320 << 480 << 13 << 4 << 4;
    QTest::newRow("17 tiles: 4 columns, 5 rows") << 320 << 480 << 17 << 4 << 5;
    QTest::newRow("2 tiles: 3 columns, 1 centred row") << 320 << 480 << 2 << 3 << 1;
    QTest::newRow("12 tiles on a tall phone") << 1080 << 1920 << 12 << 3 << 4;
    QTest::newRow("wider than high: the side follows the height") << 480 << 320 << 12 << 3 << 4;
}

void TestPageIndex::grille()
{
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    QFETCH(int, nombre);
    QFETCH(int, colonnes);
    QFETCH(int, lignes);

    UiTestHarness harness(largeur, hauteur);
    GuideTestContent contenu;
    contenu.page(QStringLiteral("grille"),
                 QStringLiteral("<titre nom='Permis D'/>") + tuiles(nombre));
    auto *page = new PageIndex(QStringLiteral("grille"));
    harness.root()->addChild(page);
    harness.waitForLoads();

    const QList<BoutonIndexCouleur *> grille = childrenOf<BoutonIndexCouleur>(page);
    QCOMPARE(grille.size(), nombre);
    const qreal barre = page->titre->hauteur();
    const int libre = int(hauteur - barre);
    QCOMPARE(page->hauteurEcran, libre);

    // The side: the smaller cell dimension over 1.2; tiles drawn at its whole part.
    const qreal cote = qMin(qreal(largeur) / colonnes, qreal(libre) / lignes) / 1.2;
    QVERIFY(proche(page->largeurBouton, cote));
    for (BoutonIndexCouleur *tuile : grille)
        QCOMPARE(tuile->largeurBouton(), int(cote));

    std::set<qreal> xs;
    std::set<qreal> ys;
    for (BoutonIndexCouleur *tuile : grille) {
        xs.insert(tuile->x());
        ys.insert(tuile->y());
    }
    QCOMPARE(int(xs.size()), qMin(nombre, colonnes));
    QCOMPARE(int(ys.size()), lignes);

    // Equal gaps between the tiles and at both edges, in each direction.
    const qreal ecartX = (largeur - colonnes * cote) / (colonnes + 1);
    const qreal ecartY = (libre - lignes * cote) / (lignes + 1);
    for (int n = 0; n < nombre; ++n) {
        const int i = n % colonnes;
        const int j = n / colonnes;
        QVERIFY(proche(grille.at(n)->x(), ecartX + (ecartX + cote) * i));
        QVERIFY(proche(grille.at(n)->y(), barre + ecartY + (ecartY + cote) * j));
    }
    QVERIFY(proche(*ys.rbegin() + cote + ecartY, hauteur));
    QVERIFY(proche(page->ecarX, ecartX) && proche(page->ecarY, ecartY));
}

void TestPageIndex::exempleDuPetitEcran()
{
    UiTestHarness harness;
    GuideTestContent contenu;
    auto *page = new PageIndex;
    harness.root()->addChild(page);
    harness.waitForLoads();
    const QList<BoutonIndexCouleur *> grille = childrenOf<BoutonIndexCouleur>(page);
    QCOMPARE(grille.size(), 12);
    QCOMPARE(page->titre->getTitre(), QStringLiteral("Permis D"));
    QVERIFY(!page->titre->btRetourEstVisible());
    // 320 x 480: tiles of 88 pixels, 13.33 from the sides.
    QCOMPARE(grille.first()->largeurBouton(), 88);
    QVERIFY(qAbs(grille.at(1)->x() - 115.56) < 0.01);
    QVERIFY(qAbs(grille.at(3)->y() - grille.at(0)->y() - (88.89 + page->ecarY)) < 0.01);
}

void TestPageIndex::tuilesAvantLeTitre()
{
    UiTestHarness harness;
    GuideTestContent contenu;
    contenu.page(QStringLiteral("desordre"),
                 tuiles(2) + QStringLiteral("<titre nom='Tard'/>") + tuiles(3, 3));
    auto *page = new PageIndex(QStringLiteral("desordre"));
    harness.root()->addChild(page);
    harness.waitForLoads();
    const QList<BoutonIndexCouleur *> grille = childrenOf<BoutonIndexCouleur>(page);
    QCOMPARE(grille.size(), 5);
    // Under the title bar as it was then, with its initial text and back mark.
    const BarreHautCouleur2 barreInitiale(QStringLiteral("Nom"), 0x006BB3);
    for (int n = 0; n < 2; ++n) {
        QCOMPARE(grille.at(n)->largeurBouton(), 0);
        QCOMPARE(grille.at(n)->pos(), QPointF(0, barreInitiale.hauteur()));
    }
    // The later tiles continue the counting: the third stands in the third column.
    QCOMPARE(grille.at(2)->largeurBouton(), int(page->largeurBouton));
    QVERIFY(proche(grille.at(2)->x(), page->ecarX + (page->ecarX + page->largeurBouton) * 2));
    QVERIFY(proche(grille.at(3)->x(), page->ecarX));
    QVERIFY(grille.at(3)->y() > grille.at(2)->y());
}

void TestPageIndex::legendes()
{
    UiTestHarness harness;
    GuideTestContent contenu;
    contenu.page(QStringLiteral("legendes"),
                 QStringLiteral("<titre nom='Permis D'/><h0>Ignoré</h0>"
                                "<bt1 nom='Immo.' phase='1' lien='phase1'/>"
                                "<bt1 nom='Ecrit' lien='phase0'/><fiche id='1'/>"
                                "<bt1 nom='Gestes' phase='' lien='phase9'/>"));
    auto *page = new PageIndex(QStringLiteral("legendes"));
    harness.root()->addChild(page);
    harness.waitForLoads();
    const QList<BoutonIndexCouleur *> grille = childrenOf<BoutonIndexCouleur>(page);
    QCOMPARE(grille.size(), 3);
    QCOMPARE(page->titre->getTitre(), QStringLiteral("Permis D"));
    QCOMPARE(grille.at(0)->texte1()->plainText(), QStringLiteral("Phase 1"));
    QCOMPARE(grille.at(0)->texte2()->plainText(), QStringLiteral("Immo."));
    QVERIFY(!grille.at(1)->texte1());
    QVERIFY(!grille.at(2)->texte1());
    QCOMPARE(grille.at(2)->nomFichier, QStringLiteral("phase9"));
    QCOMPARE(grille.at(2)->typePage, QStringLiteral("phase9"));
}

void TestPageIndex::sansTuiles()
{
    UiTestHarness harness;
    GuideTestContent contenu;
    contenu.page(QStringLiteral("seul"), QStringLiteral("<titre nom='Permis D'/>"));
    auto *page = new PageIndex(QStringLiteral("seul"));
    harness.root()->addChild(page);
    harness.waitForLoads();
    QCOMPARE(childrenOf<BoutonIndexCouleur>(page).size(), 0);
    QCOMPARE(page->titre->getTitre(), QStringLiteral("Permis D"));
    QVERIFY(page->boutonInformation->isVisible());
}

void TestPageIndex::boutonInformation()
{
    UiTestHarness harness;
    GuideTestContent contenu;
    Main *app = harness.startApp();
    auto *accueil = qobject_cast<PageIndex *>(app->pageCourante());
    QVERIFY(accueil);
    boutonClass *info = accueil->boutonInformation;
    QCOMPARE(info->getText(), QStringLiteral("i"));
    QCOMPARE(info->typePage, QStringLiteral("info"));
    QCOMPARE(qRound(info->x() + info->width()), 320 - 8);
    QCOMPARE(info->y(), 8.0);
    QCOMPARE(qRound(info->picture()->width()), accueil->hauteurTitre() - 16);

    // Usable before the index file has arrived.
    harness.clickOn(info);
    harness.waitForLoads();
    auto *pageInfo = qobject_cast<PagePhase *>(app->pageCourante());
    QVERIFY(pageInfo);
    QCOMPARE(pageInfo->racine, QStringLiteral("pageinfo"));
    QCOMPARE(pageInfo->titre->getTitre(), QStringLiteral("Informations"));
    QVERIFY(!accueil->isVisible());

    harness.stage().clickAt(QPointF(5, 10));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(app->pageCourante(), accueil);
    QVERIFY(accueil->isVisible());
    QCOMPARE(childrenOf<BoutonIndexCouleur>(accueil).size(), 12);
}

void TestPageIndex::tuileOuvreSaPage_data()
{
    QTest::addColumn<QString>("lien");
    QTest::addColumn<QString>("racine");
    QTest::addColumn<bool>("apresGlisser");
    QTest::newRow("a tile opens its page") << "methode"
                                           << "methode" << false;
    QTest::newRow("a tile opens its page even after a drag") << "methode"
                                                             << "methode" << true;
    QTest::newRow("a tile named info opens pageinfo") << "info"
                                                      << "pageinfo" << false;
}

void TestPageIndex::tuileOuvreSaPage()
{
    QFETCH(QString, lien);
    QFETCH(QString, racine);
    QFETCH(bool, apresGlisser);

    UiTestHarness harness;
    GuideTestContent contenu;
    contenu.page(QStringLiteral("index"),
                 QStringLiteral("<titre nom='Permis D'/><bt1 nom='Aller' lien='%1'/>").arg(lien));
    Main *app = harness.startApp();
    harness.waitForLoads();
    ExtendsClass *accueil = app->pageCourante();
    BoutonIndexCouleur *tuile = childrenOf<BoutonIndexCouleur>(accueil).first();
    if (apresGlisser) {
        const QPointF centre = harness.centreOf(tuile);
        harness.stage().press(centre);
        harness.clock().advance(400);
        harness.stage().move(centre + QPointF(0, 25));
        harness.stage().release(centre + QPointF(0, 25));
        QVERIFY(!MonSingleton::getInstance()->cliquePossible);
    } else {
        harness.clickOn(tuile);
    }
    harness.waitForLoads();
    auto *ouverte = qobject_cast<PagePhase *>(app->pageCourante());
    QVERIFY(ouverte);
    QCOMPARE(ouverte->racine, racine);
}

void TestPageIndex::indexIllisible_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("trace");
    QTest::newRow("missing index file") << "absent" << false;
    QTest::newRow("malformed index file") << "casse" << false;
    QTest::newRow("a path is not an index name") << "../index" << true;
}

void TestPageIndex::indexIllisible()
{
    QFETCH(QString, nom);
    QFETCH(bool, trace);
    UiTestHarness harness;
    GuideTestContent contenu;
    contenu.raw(QStringLiteral("casse.xml"), QStringLiteral("<data><titre nom='X'><bt1/></data>"));
    auto *page = new PageIndex(nom);
    harness.root()->addChild(page);
    harness.waitForLoads();
    QCOMPARE(page->titre->getTitre(), QStringLiteral("Nom"));
    QCOMPARE(childrenOf<BoutonIndexCouleur>(page).size(), 0);
    QVERIFY(page->boutonInformation->isVisible());
    QCOMPARE(harness.trace().contains(QStringLiteral("Unable to load URL: ")), trace);
}

QTEST_MAIN(TestPageIndex)
#include "tst_PageIndex.moc"
