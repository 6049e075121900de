#include "GuideTestContent.h"
#include "UiTestHarness.h"

#include "Main.h"
#include "MesClass/guide/LecturePage.h"
#include "MesClass/guide/PageIndex.h"
#include "MesClass/guide/PageOral.h"
#include "MesClass/guide/PagePhase.h"
#include "MesClass/reglages/ReglagesApp.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/bouton/boutonClass.h"
#include "kavel/singleton/MonSingleton.h"
#include "scroll/ScrollView.h"
#include "tondra/bouton/BoutonIndexCouleur.h"
#include "tondra/texte/AireDeTexte.h"

#include <QFile>
#include <QtTest>

#include <set>

/// Browses the shipped guide as a user would, from the home grid: every tile, every link and
/// every page button, each page opening with its file and going back to the page below it.
class TestParcoursDuGuide : public QObject
{
    Q_OBJECT

private slots:
    void toutLeGuide();
    void lienDesAuteurs();

private:
    void ouvrirEtRevenir(Container *cible, ExtendsClass *depuis, int profondeur);
    void explorerPage(PagePhase *page, int profondeur);
    void explorerMenu(PageOral *menu, int profondeur);
    void montrer(ExtendsClass *page, Container *cible);
    void revenir(ExtendsClass *page, ExtendsClass *dessous);

    UiTestHarness *m_harness = nullptr;
    Main *m_app = nullptr;
    std::set<QString> m_explorees;
    QStringList m_vides;
    int m_ouvertures = 0;
};

void TestParcoursDuGuide::montrer(ExtendsClass *page, Container *cible)
{
    // Bring a control that lies below the viewport into view before tapping it.
    auto *phase = qobject_cast<PagePhase *>(page);
    if (!phase || !phase->scrollView)
        return;
    phase->scrollView->setContentOffsetWithAdjustment(SizeInt(0, -(cible->y() - 20)), false);
    m_harness->frames().step(2);
}

void TestParcoursDuGuide::revenir(ExtendsClass *page, ExtendsClass *dessous)
{
    QPointer<ExtendsClass> garde(page);
    m_harness->stage().clickAt(QPointF(5, page->hauteurTitre() / 2.0));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!garde);
    QCOMPARE(m_app->pageCourante(), dessous);
    QVERIFY(dessous->isVisible());
    QVERIFY(m_app->estCoherent());
}

void TestParcoursDuGuide::ouvrirEtRevenir(Container *cible, ExtendsClass *depuis, int profondeur)
{
    montrer(depuis, cible);
    m_harness->frames().step(120);
    m_harness->clickOn(cible);
    m_harness->waitForLoads();
    ExtendsClass *ouverte = m_app->pageCourante();
    QVERIFY2(ouverte != depuis, qPrintable(depuis->titre->getTitre()));
    ++m_ouvertures;
    if (auto *page = qobject_cast<PagePhase *>(ouverte)) {
        if (!QFile::exists(UiTestHarness::sourceDataDir() + QLatin1Char('/') + page->racine +
                           QStringLiteral(".xml")))
            m_vides.append(page->racine);
        else
            QVERIFY2(page->titre->getTitre() != QStringLiteral("Nom"), qPrintable(page->racine));
        if (m_explorees.insert(page->racine).second)
            explorerPage(page, profondeur + 1);
    } else if (auto *menu = qobject_cast<PageOral *>(ouverte)) {
        explorerMenu(menu, profondeur + 1);
    } else {
        QFAIL("unexpected page");
    }
    if (QTest::currentTestFailed())
        return;
    revenir(ouverte, depuis);
}

void TestParcoursDuGuide::explorerPage(PagePhase *page, int profondeur)
{
    QVERIFY(profondeur < 20);
    QList<Container *> cibles;
    // Only the buttons that open guide pages: the others act in place or open parts of the app
    // that are not the guide.
    static const std::set<int> autresActions = {5,  6,  10, 11, 12, 13, 14, 15, 16, 30,
                                                31, 32, 33, 20, 17, 18, 19, 21, 22, 23};
    for (BoutonCouleur *bouton : childrenOf<BoutonCouleur>(page->conteneur)) {
        const std::optional<qreal> code = LecturePage::code(bouton->typePage);
        if (!code || *code != int(*code) || !autresActions.count(int(*code)))
            cibles.append(bouton);
    }
    for (boutonClass *lien : childrenOf<boutonClass>(page->conteneur))
        cibles.append(lien);
    for (Container *cible : cibles) {
        ouvrirEtRevenir(cible, page, profondeur);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestParcoursDuGuide::explorerMenu(PageOral *menu, int profondeur)
{
    const QList<BoutonIndexCouleur *> tuiles = childrenOf<BoutonIndexCouleur>(menu);
    QCOMPARE(tuiles.size(), 12);
    for (BoutonIndexCouleur *tuile : tuiles) {
        ouvrirEtRevenir(tuile, menu, profondeur);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestParcoursDuGuide::toutLeGuide()
{
    if (!QFile::exists(UiTestHarness::sourceDataDir() + QStringLiteral("/index.xml")))
        QSKIP("the guide's content files are not in data/ yet");
    UiTestHarness harness;
    m_harness = &harness;
    m_app = harness.startApp();
    harness.waitForLoads();
    auto *accueil = qobject_cast<PageIndex *>(m_app->pageCourante());
    QVERIFY(accueil);
    QCOMPARE(accueil->titre->getTitre(), QStringLiteral("Permis D"));
    const QList<BoutonIndexCouleur *> tuiles = childrenOf<BoutonIndexCouleur>(accueil);
    QCOMPARE(tuiles.size(), 12);
    for (BoutonIndexCouleur *tuile : tuiles) {
        ouvrirEtRevenir(tuile, accueil, 0);
        if (QTest::currentTestFailed())
            return;
    }
    ouvrirEtRevenir(accueil->boutonInformation, accueil, 0);
    QVERIFY2(m_vides.isEmpty(), qPrintable(m_vides.join(QStringLiteral(", "))));
    qInfo("%d pages opened, %d distinct", m_ouvertures, int(m_explorees.size()));
    // Twelve tiles, the information menu, two oral menus of twelve cards, and what they lead to.
    QVERIFY(m_explorees.size() > 60);
}

void TestParcoursDuGuide::lienDesAuteurs()
{
    if (!QFile::exists(UiTestHarness::sourceDataDir() + QStringLiteral("/information.xml")))
        QSKIP("the guide's content files are not in data/ yet");
    UiTestHarness harness;
    Main *app = harness.startApp();
    harness.waitForLoads();
    auto *page = new PagePhase(QStringLiteral("information"));
    MonSingleton::getInstance()->dispatchChangerPage.dispatch(page);
    harness.waitForLoads();

    // The inline link of the last paragraph writes to the same address as the mail button.
    for (tondra::AireDeTexte *texte : childrenOf<tondra::AireDeTexte>(page->conteneur)) {
        const TextBox *boite = texte->textBox();
        for (qreal y = 2; y < boite->boxHeight(); y += 4) {
            for (qreal x = 2; x < boite->boxWidth(); x += 4) {
                if (boite->anchorAt(QPointF(x, y)).isEmpty())
                    continue;
                page->scrollView->setContentOffsetWithAdjustment(
                    SizeInt(0, -(texte->y() + y - 100)), false);
                harness.stage().clickAt(boite->mapToScene(QPointF(x, y)));
                QCOMPARE(harness.urls().opened, QList<QUrl>{QUrl(QStringLiteral("mailto:") +
                                                                 ReglagesApp::adresseAuteurs)});
                QCOMPARE(app->pageCourante(), page);
                return;
            }
        }
    }
    QFAIL("no link in the information page");
}

QTEST_MAIN(TestParcoursDuGuide)
#include "tst_ParcoursDuGuide.moc"
