#include "GuideTestContent.h"
#include "UiTestHarness.h"

#include "Main.h"
#include "MesClass/guide/PageIndex.h"
#include "MesClass/guide/PageOral.h"
#include "MesClass/guide/PagePhase.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/TextBox.h"
#include "tondra/bouton/BoutonIndexCouleur.h"

#include <QtTest>

namespace {
QString fiches(int nombre)
{
    QString xml;
    for (int i = 1; i <= nombre; ++i)
        xml += QStringLiteral("<bt1 nom='Fiche %1' lien='oral%1s'/>").arg(i);
    return xml;
}

bool proche(qreal a, qreal b)
{
    return qAbs(a - b) < 0.01;
}

struct MenuOuvert
{
    UiTestHarness harness;
    GuideTestContent contenu;
    Main *app = nullptr;
    PageOral *menu = nullptr;

    PageOral *ouvrir(const QString &corps)
    {
        contenu.page(QStringLiteral("menuEssai"), corps);
        app = harness.startApp();
        harness.waitForLoads();
        menu = new PageOral(QStringLiteral("menuEssai"));
        MonSingleton::getInstance()->dispatchChangerPage.dispatch(menu);
        harness.waitForLoads();
        return menu;
    }
};
} // namespace

class TestPageOral : public QObject
{
    Q_OBJECT

private slots:
    void grilleDeTroisSurQuatre_data();
    void grilleDeTroisSurQuatre();
    void legendeSansPrefixe();
    void tuileOuvreSaCarte_data();
    void tuileOuvreSaCarte();
    void ouvertParLeCode7();
    void indexIllisible();
};

void TestPageOral::grilleDeTroisSurQuatre_data()
{
    QTest::addColumn<int>("nombre");
    QTest::newRow("twelve tiles fill the grid") << 12;
    QTest::newRow("fewer tiles keep the 3 x 4 size") << 5;
    QTest::newRow("a thirteenth tile goes to a fifth row") << 13;
}

void TestPageOral::grilleDeTroisSurQuatre()
{
    QFETCH(int, nombre);
    MenuOuvert o;
    PageOral *menu = o.ouvrir(QStringLiteral("<titre nom='Oral'/>") + fiches(nombre));
    QCOMPARE(menu->titre->getTitre(), QStringLiteral("Oral"));
    QVERIFY(menu->titre->btRetourEstVisible());

    const qreal barre = menu->titre->hauteur();
    const int libre = int(480 - barre);
    const qreal cote = qMin(320.0 / 3, libre / 4.0) / 1.2;
    const qreal ecartX = (320 - 3 * cote) / 4;
    const qreal ecartY = (libre - 4 * cote) / 5;
    const QList<BoutonIndexCouleur *> grille = childrenOf<BoutonIndexCouleur>(menu);
    QCOMPARE(grille.size(), nombre);
    for (int n = 0; n < nombre; ++n) {
        QCOMPARE(grille.at(n)->largeurBouton(), int(cote));
        QVERIFY(proche(grille.at(n)->x(), ecartX + (ecartX + cote) * (n % 3)));
        QVERIFY(proche(grille.at(n)->y(), barre + ecartY + (ecartY + cote) * (n / 3)));
        // On the page itself: the menu does not scroll.
        QCOMPARE(grille.at(n)->parentItem(), menu);
    }
    // The same grid as the home page's for twelve tiles.
    QCOMPARE(int(cote), 88);
}

void TestPageOral::legendeSansPrefixe()
{
    MenuOuvert o;
    PageOral *menu = o.ouvrir(QStringLiteral("<titre nom='Oral'/><bt1 nom='Fiche 12' "
                                             "phase='12' lien='oral12'/><bt1 nom='Fiche 1' "
                                             "titre='' lien='oral1s'/>"));
    const QList<BoutonIndexCouleur *> grille = childrenOf<BoutonIndexCouleur>(menu);
    QCOMPARE(grille.at(0)->texte1()->plainText(), QStringLiteral("12"));
    QCOMPARE(grille.at(0)->texte2()->plainText(), QStringLiteral("Fiche 12"));
    QVERIFY(!grille.at(1)->texte1());
}

void TestPageOral::tuileOuvreSaCarte_data()
{
    QTest::addColumn<bool>("apresGlisser");
    QTest::newRow("a tap opens the card") << false;
    QTest::newRow("a tap at the end of a drag still opens it") << true;
}

void TestPageOral::tuileOuvreSaCarte()
{
    QFETCH(bool, apresGlisser);
    MenuOuvert o;
    PageOral *menu = o.ouvrir(QStringLiteral("<titre nom='Oral'/>") + fiches(12));
    o.contenu.page(QStringLiteral("oral3s"), QStringLiteral("<h0>FICHE N°3</h0>"));
    BoutonIndexCouleur *fiche3 = childrenOf<BoutonIndexCouleur>(menu).at(2);
    if (apresGlisser) {
        const QPointF centre = o.harness.centreOf(fiche3);
        o.harness.stage().press(centre);
        o.harness.clock().advance(400);
        o.harness.stage().move(centre + QPointF(3, 0));
        o.harness.stage().release(centre + QPointF(3, 0));
    } else {
        o.harness.clickOn(fiche3);
    }
    o.harness.waitForLoads();
    auto *carte = qobject_cast<PagePhase *>(o.app->pageCourante());
    QVERIFY(carte);
    QCOMPARE(carte->racine, QStringLiteral("oral3s"));
    QCOMPARE(carte->titre->getTitre(), QStringLiteral("FICHE N°3"));

    // Back to the menu, unchanged, then back to the page below it.
    o.harness.stage().clickAt(QPointF(5, 10));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(o.app->pageCourante(), menu);
    QCOMPARE(childrenOf<BoutonIndexCouleur>(menu).size(), 12);
    o.harness.stage().clickAt(QPointF(5, 10));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(qobject_cast<PageIndex *>(o.app->pageCourante()));
    QVERIFY(o.app->estCoherent());
}

void TestPageOral::ouvertParLeCode7()
{
    MenuOuvert o;
    o.app = o.harness.startApp();
    o.harness.waitForLoads();
    o.contenu.page(QStringLiteral("oral"),
                   QStringLiteral("<h0>Phase 6</h0><bt1 typepage='7' lien='menu'>Complet</bt1>"));
    auto *phase = new PagePhase(QStringLiteral("oral"));
    MonSingleton::getInstance()->dispatchChangerPage.dispatch(phase);
    o.harness.waitForLoads();
    o.harness.clickOn(childrenOf<BoutonCouleur>(phase->conteneur).first());
    o.harness.waitForLoads();
    auto *menu = qobject_cast<PageOral *>(o.app->pageCourante());
    QVERIFY(menu);
    QCOMPARE(childrenOf<BoutonIndexCouleur>(menu).size(), 12);
    QCOMPARE(childrenOf<BoutonIndexCouleur>(menu).at(0)->nomFichier, QStringLiteral("carte1"));
}

void TestPageOral::indexIllisible()
{
    MenuOuvert o;
    o.app = o.harness.startApp();
    o.harness.waitForLoads();
    auto *menu = new PageOral(QStringLiteral("absent"));
    MonSingleton::getInstance()->dispatchChangerPage.dispatch(menu);
    o.harness.waitForLoads();
    QCOMPARE(menu->titre->getTitre(), QStringLiteral("Nom"));
    QCOMPARE(childrenOf<BoutonIndexCouleur>(menu).size(), 0);
    o.harness.stage().clickAt(QPointF(5, 10));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(qobject_cast<PageIndex *>(o.app->pageCourante()));
}

QTEST_MAIN(TestPageOral)
#include "tst_PageOral.moc"
