#include <QtTest>

#include "OutilsEcrit.h"
#include "OutilsParcours.h"
#include "UiTestHarness.h"

#include "Main.h"
#include "MesClass/bilan/ItemBilan.h"
#include "MesClass/bilan/ItemFinal.h"
#include "MesClass/bilan/ItemTotal.h"
#include "MesClass/bilan/PageBilan.h"
#include "MesClass/ecrit/PageEcrit.h"
#include "MesClass/examen/PageExamenBlanc.h"
#include "MesClass/guide/PagePhase.h"
#include "MesClass/examen/PagePhaseExamen.h"
#include "kavel/texte/TypographieFrancaise.h"
#include "platform/TextBox.h"

#include <pugixml.hpp>
#include "MesClass/repetition/PageRepetition.h"
#include "MesClass/apprendre/PageProgres.h"
#include "MesClass/ecrit/PageTest2.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "platform/TextBox.h"
#include "tondra/bouton/BoutonIndexCouleur.h"
#include "tondra/progres/GraphiqueScores.h"
#include "tondra/progres/LigneFicheProgres.h"
#include "tondra/question/BoutonResultat.h"
#include "tondra/question/ChronoEpreuve.h"

using namespace Qt::StringLiterals;
using namespace OutilsEcrit;
using namespace OutilsParcours;

// The progress page and the mock exam, reached from the guide's written-test page and driven
// through the real shell.
class tst_ExamenEtProgres : public QObject
{
    Q_OBJECT

private slots:
    void progres();
    void examenBlanc_data();
    void examenBlanc();
    void pointsDeChaqueFiche();
    void captures_data();
    void captures();

private:
    void toucherBouton(UiTestHarness &harness, Main *app, const QString &texte);
};

namespace {
pugi::xml_document lirePage(const QString &page)
{
    pugi::xml_document document;
    QFile fichier(UiTestHarness::sourceDataDir() + u"/"_s + page + u".xml"_s);
    if (fichier.open(QIODevice::ReadOnly))
        document.load_buffer(fichier.readAll().constData(), size_t(fichier.size()));
    return document;
}

/// Scrolls the phase page to the button, as the candidate would, then taps it.
void toucherPhase(UiTestHarness &harness, PagePhaseExamen *page, QGraphicsItem *bouton)
{
    QVERIFY(page && bouton);
    const QPointF haut = bouton->mapToItem(page->conteneur, QPointF(0, 0));
    page->scrollView->setContentOffsetWithAdjustment(SizeInt(0, -int(haut.y())), false);
    harness.clickOn(bouton);
}

QString sujetDeLaPage(const QString &page)
{
    return QString::fromUtf8(lirePage(page).child("data").child("h1").text().get()).trimmed();
}

QStringList paragraphesDeLaPage(const QString &page)
{
    QStringList paragraphes;
    const pugi::xml_document document = lirePage(page);
    for (const pugi::xml_node &p : document.child("data").children("p"))
        if (const QString texte = QString::fromUtf8(p.text().get()).trimmed(); texte.size() > 12)
            paragraphes.append(texte);
    return paragraphes;
}
} // namespace

void tst_ExamenEtProgres::toucherBouton(UiTestHarness &harness, Main *app, const QString &texte)
{
    auto *page = qobject_cast<PagePhase *>(app->pageCourante());
    QVERIFY(page);
    BoutonCouleur *bouton =
        trouver<BoutonCouleur>(page, [&](BoutonCouleur *b) { return b->getText() == texte; });
    QVERIFY(bouton);
    page->scrollView->setContentOffsetWithAdjustment(SizeInt(0, -int(bouton->y())), false);
    harness.clickOn(bouton);
    harness.waitForLoads();
}

void tst_ExamenEtProgres::progres()
{
    UiTestHarness harness;
    Main *app = harness.startApp();
    harness.waitForLoads();
    PagePhase *ecrit = ouvrirEcrit(harness, app);
    QVERIFY(ecrit);

    // Fiche 3 at 7/10, fiche 5 at 9/10 then 10/10.
    toucherBouton(harness, app, u"Test"_s);
    auto *menu = qobject_cast<PageEcrit *>(app->pageCourante());
    QVERIFY(menu);
    for (const auto &[tuile, justes] : {std::pair{2, 7}, std::pair{4, 9}, std::pair{4, 10}}) {
        harness.clickOn(menu->bouton2.at(tuile));
        harness.waitForLoads();
        auto *page = qobject_cast<PageTest2 *>(app->pageCourante());
        QVERIFY(page);
        harness.clock().advance(60000);
        repondre(harness, page, premieresJustes(page, justes));
        retour(harness, app);
    }
    // The tiles show their newest score beside the dots.
    QCOMPARE(menu->bouton2.at(4)->texteDernierScore()->plainText(), u"10"_s);
    QCOMPARE(menu->bouton2.at(2)->texteDernierScore()->plainText(), u"7"_s);
    QVERIFY(!menu->bouton2.at(0)->texteDernierScore());
    harness.saveRender(u"progres-menu"_s);
    retour(harness, app);

    toucherBouton(harness, app, u"Progrès"_s);
    auto *progres = qobject_cast<PageProgres *>(app->pageCourante());
    QVERIFY(progres);
    QVERIFY(progres->estCharge());
    QCOMPARE(progres->titre->getTitre(), u"Progrès"_s);
    QCOMPARE(progres->statistiques.fichesPassees(), 2);
    QCOMPARE(progres->statistiques.fichesPretes(), 1);
    QCOMPARE(progres->statistiques.pourcentPretes(), 5);
    QVERIFY(progres->resume->plainText().contains(u"Fiches passées : 2 sur 20"_s));
    QVERIFY(progres->resume->plainText().contains(u"1 sur 20, soit 5 %"_s));
    QCOMPARE(progres->lignes.size(), 20);
    QCOMPARE(progres->lignes.at(2)->texteScores()->plainText(), u"dernier 7/10 · meilleur 7/10"_s);
    QCOMPARE(progres->lignes.at(4)->texteScores()->plainText(),
             u"dernier 10/10 · meilleur 10/10"_s);
    QCOMPARE(progres->lignes.at(4)->nombrePoints(), 2);
    QCOMPARE(progres->lignes.at(0)->texteScores()->plainText(), u"jamais passée"_s);
    QCOMPARE(progres->graphique->scoresDessines(), (QList<int>{7, 9, 10}));
    QVERIFY(progres->graphique->points().at(2).y() < progres->graphique->points().at(0).y());
    QVERIFY(
        progres->jamaisPassees->plainText().startsWith(u"Jamais passées (18) : N°1, N°2, N°4"_s));
    // Three mistakes of fiche 3 and the one of fiche 5, answered right once since.
    int erreurs = 0;
    for (const auto &[theme, nombre] : std::as_const(progres->erreursParTheme)) {
        QVERIFY(!theme.isEmpty());
        erreurs += nombre;
    }
    QCOMPARE(erreurs, 4);
    QCOMPARE(progres->parTheme.size(), progres->erreursParTheme.size());
    QCOMPARE(progres->parTheme.first()->plainText(),
             u"%1 : %2"_s.arg(progres->erreursParTheme.first().first)
                 .arg(progres->erreursParTheme.first().second));
    harness.saveRender(u"progres"_s);
    QVERIFY(app->estCoherent());
}

void tst_ExamenEtProgres::examenBlanc_data()
{
    QTest::addColumn<int>("justes");
    QTest::addColumn<int>("note");
    QTest::newRow("7 right: 2 points, the run goes on") << 7 << 2;
    QTest::newRow("9 right: 3 points") << 9 << 3;
    QTest::newRow("5 right: 0 points") << 5 << 0;
    QTest::newRow("4 right: eliminatory, the run stops") << 4 << -1;
}

void tst_ExamenEtProgres::examenBlanc()
{
    QFETCH(int, justes);
    QFETCH(int, note);
    UiTestHarness harness;
    Main *app = harness.startApp();
    harness.waitForLoads();
    QVERIFY(ouvrirEcrit(harness, app));
    toucherBouton(harness, app, u"Examen blanc"_s);
    auto *examen = qobject_cast<PageExamenBlanc *>(app->pageCourante());
    QVERIFY(examen);
    const int fiche = examen->examen.fiche();
    QVERIFY(fiche >= 1 && fiche <= 20);
    if (justes == 7)
        harness.saveRender(u"examen-blanc"_s);

    // The written test: the drawn fiche, its six minutes counting down.
    harness.clickOn(examen->boutonSuite);
    harness.waitForLoads();
    auto *test = qobject_cast<PageTest2 *>(app->pageCourante());
    QVERIFY(test);
    QCOMPARE(test->numeroFiche, fiche);
    QCOMPARE(test->chrono->texteAffiche(), u"Reste\u202F: 6:00"_s);
    harness.clock().advance(75000);
    QCOMPARE(test->chrono->texteAffiche(), u"Reste\u202F: 4:45"_s);
    repondre(harness, test, premieresJustes(test, justes));
    QCOMPARE(test->boutonResultat->texteScore(), u"%1/10"_s.arg(justes));
    retour(harness, app);
    QCOMPARE(app->pageCourante(), examen);
    QCOMPARE(examen->examen.scoreEcrit(), justes);
    // Not a fiche of the menu's history: no menu was there to keep it.
    QVERIFY(!harness.storage().exists(u"sauvEcrit.xml"_s));

    if (note >= 0) {
        // The thème, then the oral card, each with its time.
        QCOMPARE(examen->examen.etape(), ExamenBlanc::Etape::Theme);
        harness.clickOn(examen->boutonSuite);
        harness.waitForLoads();
        auto *theme = qobject_cast<PagePhaseExamen *>(app->pageCourante());
        QVERIFY(theme);
        QCOMPARE(theme->texteTirage->plainText(), u"Thème N°%1"_s.arg(examen->examen.theme()));
        // The subject is on the page, not only its number.
        QCOMPARE(theme->sujet(), sujetDeLaPage(u"phase5%1"_s.arg(examen->examen.theme())));
        QVERIFY(!theme->sujet().isEmpty());
        QCOMPARE(theme->texteSujet->plainText(), TypographieFrancaise::espacer(theme->sujet()));
        QVERIFY(theme->texteSujet->isVisible());
        QCOMPARE(theme->chrono->texteAffiche(), u"Reste\u202F: 5:00"_s);
        harness.clock().advance(301000);
        QCOMPARE(theme->chrono->texteAffiche(), u"Dépassé\u202F: 0:01"_s);
        if (justes == 7)
            harness.saveRender(u"examen-blanc-theme"_s);
        toucherPhase(harness, theme, theme->boutonGuide);
        harness.waitForLoads();
        auto *guide = qobject_cast<PagePhase *>(app->pageCourante());
        QVERIFY(guide);
        QCOMPARE(guide->racine, u"phase5%1"_s.arg(examen->examen.theme()));
        retour(harness, app);
        toucherPhase(harness, theme, theme->boutonTerminer);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(app->pageCourante(), examen);
        QCOMPARE(examen->examen.etape(), ExamenBlanc::Etape::Oral);
        harness.clickOn(examen->boutonSuite);
        harness.waitForLoads();
        auto *oral = qobject_cast<PagePhaseExamen *>(app->pageCourante());
        QVERIFY(oral);
        QCOMPARE(oral->texteTirage->plainText(), u"Fiche orale N°%1"_s.arg(examen->examen.oral()));
        // The card's subject and what the examiner asks about, without the answers.
        const QString carte = u"oral%1"_s.arg(examen->examen.oral());
        QCOMPARE(oral->sujet(), sujetDeLaPage(carte));
        QVERIFY(!oral->points().isEmpty());
        // Compared whatever the kind of space the French spacing put before a colon.
        const auto espaces = [](QString texte) {
            texte.replace(QChar(TypographieFrancaise::espaceFine), u' ');
            texte.replace(QChar(0x00A0), u' ');
            return texte;
        };
        const QString points = espaces(oral->textePoints->plainText());
        for (const QString &point : oral->points())
            QVERIFY2(points.contains(espaces(point)), qPrintable(point));
        for (const QString &paragraphe : paragraphesDeLaPage(carte))
            QVERIFY2(!points.contains(espaces(paragraphe)), qPrintable(paragraphe));
        if (justes == 7)
            harness.saveRender(u"examen-blanc-oral"_s);
        // The card drawn can be rehearsed aloud: recorded, played back and rated.
        QVERIFY(oral->boutonRepetition);
        harness.clock().advance(20000);
        toucherPhase(harness, oral, oral->boutonRepetition);
        harness.waitForLoads();
        auto *repetition = qobject_cast<PageRepetition *>(app->pageCourante());
        QVERIFY(repetition);
        QCOMPARE(repetition->phase().nom(), u"oral"_s);
        QCOMPARE(repetition->fiche(), examen->examen.oral());
        QVERIFY(repetition->compteEnCours());
        // Recording runs within the exam's own countdown, not a new one of the stored time.
        QVERIFY(repetition->suitEpreuve());
        QCOMPARE(repetition->secondesRestantes(), ExamenBlanc::dureeOral - 20);
        QVERIFY(!repetition->boutonTirer->isVisible());
        QVERIFY(!repetition->boutonPlus->isVisible());
        harness.clock().advance(5000);
        QCOMPARE(repetition->secondesRestantes(), ExamenBlanc::dureeOral - 25);
        retour(harness, app);
        QCOMPARE(app->pageCourante(), oral);
        toucherPhase(harness, oral, oral->boutonTerminer);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(examen->examen.etape(), ExamenBlanc::Etape::Bilan);
        // At the end of the run the sheet opens by itself.
        QCoreApplication::processEvents();
        harness.waitForLoads();
    } else {
        // Stopped at the written test: the sheet is one tap away.
        QCOMPARE(examen->examen.etape(), ExamenBlanc::Etape::Arrete);
        harness.clickOn(examen->boutonSuite);
        harness.waitForLoads();
    }

    // The sheet opens with the written test's line marked by the scale.
    auto *feuille = qobject_cast<PageBilan *>(app->pageCourante());
    QVERIFY(feuille);
    QVERIFY(feuille->estConstruite());
    QCOMPARE(feuille->tabItemBilan.first()->valeur, note);
    for (int i = 1; i < feuille->tabItemBilan.size(); ++i)
        QCOMPARE(feuille->tabItemBilan.at(i)->valeur, -2);
    QCOMPARE(feuille->itemTotal->getTotal(), QString::number(qMax(0, note)));
    QCOMPARE(feuille->itemFinal->getText(), u"INSUFFISANT"_s);
    if (justes == 7)
        harness.saveRender(u"examen-blanc-bilan"_s);
    QVERIFY(app->estCoherent());
}

void tst_ExamenEtProgres::pointsDeChaqueFiche()
{
    // Every oral card drawn shows its subject and what the examiner asks about, no answer.
    UiTestHarness harness;
    harness.startApp();
    harness.waitForLoads();
    const auto espaces = [](QString texte) {
        texte.replace(QChar(TypographieFrancaise::espaceFine), u' ');
        texte.replace(QChar(0x00A0), u' ');
        return texte;
    };
    for (int carte = 1; carte <= 12; ++carte) {
        const QString page = u"oral%1"_s.arg(carte);
        auto *oral = ouvrir(harness, new PagePhaseExamen(PagePhaseExamen::phaseOral, u"Oral"_s,
                                                         u"Fiche orale N°%1"_s.arg(carte),
                                                         QString(), page, 300, carte));
        QCOMPARE(oral->sujet(), sujetDeLaPage(page));
        QVERIFY2(!oral->points().isEmpty(), qPrintable(page));
        const QString points = espaces(oral->textePoints->plainText());
        for (const QString &point : oral->points())
            QVERIFY2(points.contains(espaces(point)), qPrintable(point));
        for (const QString &paragraphe : paragraphesDeLaPage(page))
            QVERIFY2(!points.contains(espaces(paragraphe)), qPrintable(paragraphe));
        oral->cliqueBoutonRetour();
    }
}

void tst_ExamenEtProgres::captures_data()
{
    ecransDeCaptures();
}

// The progress page, the mock exam and its sheet at the smallest and a large screen, for the
// user guide.
void tst_ExamenEtProgres::captures()
{
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    const QString taille = u"-%1x%2"_s.arg(largeur).arg(hauteur);
    UiTestHarness harness(largeur, hauteur);
    Main *app = harness.startApp();
    harness.waitForLoads();
    QVERIFY(ouvrirEcrit(harness, app));
    toucherBouton(harness, app, u"Test"_s);
    auto *menu = qobject_cast<PageEcrit *>(app->pageCourante());
    QVERIFY(menu);
    const QList<std::pair<int, int>> tests{{0, 6},  {0, 8}, {1, 9}, {2, 7},
                                           {2, 10}, {5, 4}, {0, 10}};
    for (const auto &[tuile, justes] : tests) {
        harness.clickOn(menu->bouton2.at(tuile));
        harness.waitForLoads();
        auto *page = qobject_cast<PageTest2 *>(app->pageCourante());
        QVERIFY(page);
        repondre(harness, page, premieresJustes(page, justes));
        retour(harness, app);
    }
    harness.saveRender(u"guide-menu-scores"_s + taille);
    retour(harness, app);
    toucherBouton(harness, app, u"Progrès"_s);
    auto *progres = qobject_cast<PageProgres *>(app->pageCourante());
    QVERIFY(progres);
    QCOMPARE(progres->statistiques.fichesPassees(), 4);
    harness.saveRender(u"guide-progres"_s + taille);
    progres->scrollView->setContentOffsetWithAdjustment(
        SizeInt(0, -int(progres->jamaisPassees->y()) + hauteur / 2), false);
    harness.frames().step(2);
    harness.saveRender(u"guide-progres-bas"_s + taille);
    retour(harness, app);

    toucherBouton(harness, app, u"Examen blanc"_s);
    auto *examen = qobject_cast<PageExamenBlanc *>(app->pageCourante());
    QVERIFY(examen);
    harness.saveRender(u"guide-examen-blanc"_s + taille);
    harness.clickOn(examen->boutonSuite);
    harness.waitForLoads();
    auto *test = qobject_cast<PageTest2 *>(app->pageCourante());
    QVERIFY(test);
    harness.clock().advance(134000);
    harness.saveRender(u"guide-examen-ecrit"_s + taille);
    repondre(harness, test, premieresJustes(test, 8));
    retour(harness, app);
    harness.saveRender(u"guide-examen-suite"_s + taille);
    harness.clickOn(examen->boutonSuite);
    harness.clock().advance(42000);
    harness.saveRender(u"guide-examen-theme"_s + taille);
    toucherPhase(harness, qobject_cast<PagePhaseExamen *>(app->pageCourante()),
                 qobject_cast<PagePhaseExamen *>(app->pageCourante())->boutonTerminer);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    harness.clickOn(examen->boutonSuite);
    toucherPhase(harness, qobject_cast<PagePhaseExamen *>(app->pageCourante()),
                 qobject_cast<PagePhaseExamen *>(app->pageCourante())->boutonTerminer);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    harness.waitForLoads();
    auto *feuille = qobject_cast<PageBilan *>(app->pageCourante());
    QVERIFY(feuille);
    QCOMPARE(feuille->tabItemBilan.first()->valeur, 2);
    harness.saveRender(u"guide-examen-bilan"_s + taille);
}

QTEST_MAIN(tst_ExamenEtProgres)
#include "tst_ExamenEtProgres.moc"
