#include <QtTest>

#include "OutilsEcrit.h"
#include "StorageFaults.h"
#include "UiTestHarness.h"

#include "Main.h"
#include "MesClass/apprendre/PageProgres.h"
#include "MesClass/apprendre/PageTestErreurs.h"
#include "MesClass/ecrit/DocumentStocke.h"
#include "MesClass/ecrit/FichierErreurs.h"
#include "MesClass/ecrit/PageEcrit.h"
#include "MesClass/ecrit/PageTest2.h"
#include "MesClass/guide/PageIndex.h"
#include "MesClass/guide/PagePhase.h"
#include "MesClass/revision/PageRevisions.h"
#include "MesClass/revision/PageSerieRevisions.h"
#include "MesClass/revision/SuiviRevisions.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/texte/BoiteDeDialogue.h"
#include "platform/StorageFolder.h"
#include "platform/TextBox.h"
#include "tondra/bouton/BoutonIndexCouleur.h"
#include "tondra/question/ActionsResultat.h"
#include "tondra/question/BoutonResultat.h"
#include "tondra/question/ConfirmationAdmission.h"
#include "tondra/question/TexteTestTrel.h"

using namespace Qt::StringLiterals;
using namespace OutilsEcrit;

namespace {
const QDateTime lundiMatin(QDate(2027, 1, 4), QTime(9, 30));
constexpr qint64 unJour = 24 * 3600 * 1000;

QString textes(const QList<TextBox *> &boites)
{
    QStringList tout;
    for (const TextBox *boite : boites)
        tout += boite->plainText();
    return tout.join(u'\n');
}

BoutonCouleur *bouton(QGraphicsItem *page, const QString &debut)
{
    return trouver<BoutonCouleur>(
        page, [&](BoutonCouleur *b) { return b->isVisible() && b->getText().startsWith(debut); });
}
} // namespace

// The daily review through the real shell: what is due, a series typed and marked as a fiche
// is, the memory of each question that every marked answer moves, the exam date, the
// estimate on the progress page, a damaged record and the reset.
class tst_RevisionsDuJour : public QObject
{
    Q_OBJECT

private slots:
    void uneJourneeDeRevisions();
    void toutesLesReponsesComptent();
    void dateDeLExamen();
    void reglageNonEnregistre();
    void carnetAbime();
    void carnetAbimeAuDemarrage();
    void pretPourLExamen();
    void remiseAZero();
    void captures_data();
    void captures();

private:
    Main *demarrer(UiTestHarness &harness);
    PageRevisions *ouvrirRevisions(UiTestHarness &harness, Main *app);
    QStringList reponses(PageTest *page, const QList<int> &fausses) const;
    void retour(UiTestHarness &harness, Main *app);
    /// Scrolls the button into view, then taps it.
    void taper(UiTestHarness &harness, PageRevisions *page, const QString &debut);
};

void tst_RevisionsDuJour::taper(UiTestHarness &harness, PageRevisions *page, const QString &debut)
{
    BoutonCouleur *cible = bouton(page, debut);
    QVERIFY2(cible, qPrintable(debut));
    const QPointF haut = cible->mapToItem(page->conteneur, QPointF(0, 0));
    page->scrollView()->setContentOffsetWithAdjustment(SizeInt(0, -int(haut.y())), false);
    harness.clickOn(cible);
}

Main *tst_RevisionsDuJour::demarrer(UiTestHarness &harness)
{
    harness.clock().setDateTime(lundiMatin);
    Main *app = harness.startApp();
    harness.waitForLoads();
    return app;
}

PageRevisions *tst_RevisionsDuJour::ouvrirRevisions(UiTestHarness &harness, Main *app)
{
    harness.clickOn(trouver<BoutonIndexCouleur>(app, [](BoutonIndexCouleur *tuile) {
        return tuile->texte2() && tuile->texte2()->plainText() == u"Écrit"_s;
    }));
    harness.waitForLoads();
    harness.clickOn(bouton(app->pageCourante(), u"Révisions du jour"_s));
    harness.waitForLoads();
    return qobject_cast<PageRevisions *>(app->pageCourante());
}

QStringList tst_RevisionsDuJour::reponses(PageTest *page, const QList<int> &fausses) const
{
    QStringList tapees;
    for (int i = 0; i < page->question.size(); ++i)
        tapees += fausses.contains(i) ? u"zzz"_s : page->question.at(i)->getReponse2();
    return tapees;
}

void tst_RevisionsDuJour::retour(UiTestHarness &harness, Main *app)
{
    harness.stage().clickAt(QPointF(20, app->pageCourante()->hauteurTitre() / 2.0));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_RevisionsDuJour::uneJourneeDeRevisions()
{
    UiTestHarness harness;
    Main *app = demarrer(harness);
    auto *accueil = qobject_cast<PageIndex *>(app->pageCourante());
    QVERIFY(accueil && accueil->tuileRevisions());
    QCOMPARE(accueil->tuileRevisions()->sujet()->plainText(), u"Révisions\u202F: 10 à revoir"_s);

    // The first day: ten new questions, the bank's first ones.
    PageRevisions *revisions = ouvrirRevisions(harness, app);
    QVERIFY(revisions);
    QCOMPARE(revisions->plan().aFaire(), 10);
    QVERIFY(textes(revisions->textes).contains(u"Aujourd'hui : 10 questions, toutes nouvelles."_s));
    harness.clickOn(revisions->boutonPrincipal);
    harness.waitForLoads();
    auto *serie = qobject_cast<PageSerieRevisions *>(app->pageCourante());
    QVERIFY(serie);
    QCOMPARE(serie->question.size(), 10);
    QCOMPARE(serie->ids().first(), u"0-1"_s);
    QCOMPARE(serie->ids().last(), u"0-10"_s);

    // Marked as a fiche: two wrong, with their corrections; the mistakes follow.
    repondre(harness, serie, reponses(serie, {2, 7}));
    QCOMPARE(serie->boutonResultat->texteScore(), u"8/10"_s);
    const FichierErreurs erreurs =
        FichierErreurs::lireOctets(lireStocke(u"sauvQuestMauv.xml"_s).toUtf8());
    QCOMPARE(erreurs.identifiants(), (QSet<QString>{u"0-3"_s, u"0-8"_s}));
    CarnetRevisions carnet = SuiviRevisions::lire();
    QCOMPARE(carnet.etats().size(), 10);
    QCOMPARE(carnet.etats().value(u"0-3"_s).premiereNote, ModeleFsrs::Encore);
    QCOMPARE(carnet.etats().value(u"0-1"_s).premiereNote, ModeleFsrs::Bien);

    // A refused answer counted as right grades "hard".
    harness.clickOn(serie->actionsResultat->boutonCorrections());
    toucher(harness, serie, serie->question.at(2)->boutonAdmission());
    harness.clickOn(serie->confirmationAdmission->boutonOui());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    carnet = SuiviRevisions::lire();
    QCOMPARE(carnet.etats().value(u"0-3"_s).premiereNote, ModeleFsrs::Difficile);
    QCOMPARE(carnet.etats().value(u"0-3"_s).memoire.stabilite,
             ModeleFsrs::premier(ModeleFsrs::Difficile).stabilite);

    // Back: nothing left today; the page says when the next come and offers a fiche.
    retour(harness, app);
    QCOMPARE(app->pageCourante(), revisions);
    QCOMPARE(revisions->plan().aFaire(), 0);
    const QString dit = textes(revisions->textes);
    QVERIFY2(dit.contains(u"Rien à revoir aujourd'hui."_s), qPrintable(dit));
    QVERIFY2(dit.contains(u"Prochaines révisions : "_s), qPrintable(dit));
    QVERIFY(revisions->boutonPrincipal->getText().startsWith(u"Faire une fiche"_s));
    // Back on the home grid, its tile says so.
    retour(harness, app);
    retour(harness, app);
    QCOMPARE(app->pageCourante(), accueil);
    QCOMPARE(accueil->tuileRevisions()->sujet()->plainText(), u"Révisions\u202F: à jour"_s);

    // The next day the wrong one comes back first, then ten new.
    harness.clock().advance(unJour);
    revisions = ouvrirRevisions(harness, app);
    QVERIFY(revisions);
    QCOMPARE(revisions->plan().dues().value(0), u"0-8"_s);
    QCOMPARE(revisions->plan().nouvelles().size(), 10);
    QCOMPARE(revisions->plan().serieSuivante().first(), u"0-8"_s);
    QVERIFY(app->estCoherent());
}

void tst_RevisionsDuJour::toutesLesReponsesComptent()
{
    // A fiche and a test of mistakes move the memory too; a fiche's own file does not.
    UiTestHarness harness;
    Main *app = demarrer(harness);
    auto *fiche = ouvrir(harness, new PageTest2(u"3"_s));
    repondre(harness, fiche, reponses(fiche, {0}));
    const CarnetRevisions carnet = SuiviRevisions::lire();
    QCOMPARE(carnet.etats().size(), 10);
    QVERIFY(carnet.etats().contains(u"9-3"_s));
    QCOMPARE(carnet.etats().value(u"0-3"_s).premiereNote, ModeleFsrs::Encore);
    QCOMPARE(carnet.journal().size(), 10);
    // Valid with every answer blank: not tried, nothing recorded.
    harness.clickOn(fiche->actionsResultat->boutonRefaire());
    fiche->cliqueBtValider();
    QCOMPARE(SuiviRevisions::lire().journal().size(), 10);

    // The test of mistakes, a day later: the mistake answered right grades "good". (The blank
    // attempt put the whole fiche in the mistakes; the test takes the first wrong one.)
    harness.clock().advance(unJour);
    const FichierErreurs erreurs =
        FichierErreurs::lireOctets(lireStocke(u"sauvQuestMauv.xml"_s).toUtf8());
    QList<EntreeErreur> premiere;
    for (const EntreeErreur &entree : erreurs.entrees())
        if (entree.id == u"0-3"_s)
            premiere.append(entree);
    QCOMPARE(premiere.size(), 1);
    auto *test = ouvrir(harness, new PageTestErreurs(premiere));
    repondre(harness, test, reponses(test, {}));
    const CarnetRevisions apres = SuiviRevisions::lire();
    QCOMPARE(apres.journal().size(), 11);
    QCOMPARE(apres.journal().last().id, u"0-3"_s);
    QCOMPARE(apres.journal().last().note, ModeleFsrs::Bien);
    QCOMPARE(apres.etats().value(u"0-3"_s).revues, 2);
    QVERIFY(app->estCoherent());
}

void tst_RevisionsDuJour::dateDeLExamen()
{
    UiTestHarness harness;
    Main *app = demarrer(harness);
    PageRevisions *revisions = ouvrirRevisions(harness, app);
    QVERIFY(textes(revisions->textes).contains(u"Aucune date saisie"_s));

    // A first date is eight weeks ahead; a week more, a day less.
    taper(harness, revisions, u"+ 7 jours"_s);
    QCOMPARE(revisions->reglage().examen(), lundiMatin.date().addDays(56));
    taper(harness, revisions, u"+ 7 jours"_s);
    taper(harness, revisions, u"− 1 jour"_s);
    const QDate examen = lundiMatin.date().addDays(62);
    QCOMPARE(revisions->reglage().examen(), examen);
    QVERIFY(revisions->plan().avecExamen());
    const QString dit = textes(revisions->textes);
    QVERIFY2(dit.contains(u"(dans 62 jours)"_s), qPrintable(dit));
    QVERIFY2(dit.contains(u"Objectif : %1 %"_s.arg(std::lround(100 * revisions->plan().cible()))),
             qPrintable(dit));
    QVERIFY(dit.contains(u"par jour."_s));
    QVERIFY2(dit.contains(u"le dimanche 7 mars"_s), qPrintable(dit));

    // Kept in the settings file beside the text size, which a change of size keeps too.
    QVERIFY(lireStocke(u"reglages.xml"_s).contains(u"examen=\"2027-03-07\""_s));
    MonSingleton::getInstance()->dispatcherEvenement.dispatch(EventNames::tailleTexte, u"+"_s);
    QVERIFY(lireStocke(u"reglages.xml"_s).contains(u"examen=\"2027-03-07\""_s));
    QVERIFY(lireStocke(u"reglages.xml"_s).contains(u"taille=\"1.1\""_s));
    MonSingleton::getInstance()->dispatcherEvenement.dispatch(EventNames::tailleTexte, u"0"_s);

    // More new questions a day, then no date again.
    revisions = qobject_cast<PageRevisions *>(app->pageCourante());
    QVERIFY(revisions);
    taper(harness, revisions, u"Plus"_s);
    QCOMPARE(revisions->reglage().nouvellesParJour(), 11);
    QCOMPARE(revisions->plan().nouvelles().size(), 11);
    taper(harness, revisions, u"Sans date"_s);
    QVERIFY(!revisions->reglage().examen().isValid());
    QCOMPARE(revisions->plan().cible(), 0.9);
    QVERIFY(!lireStocke(u"reglages.xml"_s).contains(u"examen"_s));
    QVERIFY(app->estCoherent());
}

void tst_RevisionsDuJour::reglageNonEnregistre()
{
    UiTestHarness harness;
    Main *app = demarrer(harness);
    PageRevisions *revisions = ouvrirRevisions(harness, app);
    const std::optional<QByteArray> avant = harness.storage().read(u"reglages.xml"_s);
    {
        // No file may grow: the setting cannot be stored, and the page says why.
        FullDisk plein(1);
        if (!plein.active())
            QSKIP("no file size limit on this system");
        taper(harness, revisions, u"Plus"_s);
    }
    QCOMPARE(revisions->messageAffiche(),
             PageRevisions::messageReglageNonEnregistre(StorageFolder::noSpaceReason()));
    QCOMPARE(harness.storage().read(u"reglages.xml"_s), avant);
}

void tst_RevisionsDuJour::carnetAbime()
{
    UiTestHarness harness;
    Main *app = demarrer(harness);
    const QString nom = QString::fromLatin1(CarnetRevisions::nomFichier);
    QVERIFY(LoadSaveFichierUTF().saveOctets(nom, "<data><q id=\"0-1\""));
    PageRevisions *revisions = ouvrirRevisions(harness, app);
    QVERIFY(revisions);
    QCOMPARE(revisions->messageAffiche(), SuiviRevisions::messageMisDeCote());
    QVERIFY(LoadSaveFichierUTF().existeFichier(DocumentStocke::nomDeCote(nom)));
    QCOMPARE(revisions->plan().aFaire(), 10);
    // Started afresh by the next answers.
    harness.clickOn(revisions->boutonPrincipal);
    harness.waitForLoads();
    auto *serie = qobject_cast<PageSerieRevisions *>(app->pageCourante());
    repondre(harness, serie, reponses(serie, {}));
    QCOMPARE(SuiviRevisions::lire().etats().size(), 10);
    QVERIFY(app->estCoherent());
}

void tst_RevisionsDuJour::carnetAbimeAuDemarrage()
{
    // Found damaged by the home grid's tile: kept aside, and the home page says so.
    UiTestHarness harness;
    const QString nom = QString::fromLatin1(CarnetRevisions::nomFichier);
    QVERIFY(LoadSaveFichierUTF().saveOctets(nom, "<data><q"));
    Main *app = demarrer(harness);
    QCOMPARE(app->pageCourante()->messageAffiche(), SuiviRevisions::messageMisDeCote());
    QVERIFY(LoadSaveFichierUTF().existeFichier(DocumentStocke::nomDeCote(nom)));
    QVERIFY(app->estCoherent());
}

void tst_RevisionsDuJour::pretPourLExamen()
{
    UiTestHarness harness;
    Main *app = demarrer(harness);
    auto *progres = ouvrir(harness, new PageProgres);
    QVERIFY(progres->estCharge());
    QVERIFY(textes(progres->preparation).startsWith(u"Pas encore assez de réponses"_s));
    retour(harness, app);

    // Six fiches answered, one question of each wrong: enough to say something.
    QList<SuiviRevisions::Reponse> lot;
    for (int fiche = 1; fiche <= 6; ++fiche)
        for (int ligne = 0; ligne < 10; ++ligne)
            lot.append({u"%1-%2"_s.arg(ligne).arg(fiche),
                        ligne == 4 ? ModeleFsrs::Encore : ModeleFsrs::Bien});
    QVERIFY(SuiviRevisions::enregistrer(lot, lundiMatin.date()).isEmpty());
    progres = ouvrir(harness, new PageProgres);
    QVERIFY(progres->estCharge());
    const QString dit = textes(progres->preparation);
    QVERIFY2(dit.contains(u"9 ou 10 bonnes réponses (3 points) : "_s), qPrintable(dit));
    QVERIFY(dit.contains(u"moins de 5 (éliminatoire, E) : "_s));
    QVERIFY(dit.contains(u"pas une promesse"_s));
    QVERIFY(dit.contains(u"aujourd'hui"_s));
    QVERIFY(app->estCoherent());
}

void tst_RevisionsDuJour::remiseAZero()
{
    // Wiping the written results takes the memory of the questions with them.
    UiTestHarness harness;
    Main *app = demarrer(harness);
    QVERIFY(
        SuiviRevisions::enregistrer({{u"0-1"_s, ModeleFsrs::Bien}}, lundiMatin.date()).isEmpty());
    auto *phase = ouvrir(harness, new PagePhase(u"reinitialiser"_s));
    harness.clickOn(bouton(phase, u"Sauv. Écrits"_s));
    auto *dialogue = trouver<BoiteDeDialogue>(phase, [](BoiteDeDialogue *) { return true; });
    QVERIFY(dialogue);
    harness.clickOn(dialogue->bt1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!LoadSaveFichierUTF().existeFichier(QString::fromLatin1(CarnetRevisions::nomFichier)));
    QVERIFY(app->estCoherent());
}

void tst_RevisionsDuJour::captures_data()
{
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    QTest::newRow("phone 320x480") << 320 << 480;
    QTest::newRow("tall phone 1080x1920") << 1080 << 1920;
}

// The daily review, a series and the estimate at the smallest and a large screen: every text
// and button inside the screen's width.
void tst_RevisionsDuJour::captures()
{
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    const QString taille = u"-%1x%2"_s.arg(largeur).arg(hauteur);
    UiTestHarness harness(largeur, hauteur);
    Main *app = demarrer(harness);
    // Yesterday's answers over sixty questions, some wrong: some due, some new.
    QList<SuiviRevisions::Reponse> lot;
    for (int p = 1; p <= 60; ++p)
        lot.append({PlanRevisions::identifiant(p), p % 7 ? ModeleFsrs::Bien : ModeleFsrs::Encore});
    QVERIFY(SuiviRevisions::enregistrer(lot, lundiMatin.date().addDays(-1)).isEmpty());
    MonSingleton::getInstance()->dispatcherEvenement.dispatch(EventNames::revisionsModifiees,
                                                              QString());
    QCOMPARE(qobject_cast<PageIndex *>(app->pageCourante())->tuileRevisions()->sujet()->plainText(),
             u"Révisions\u202F: 18 à revoir"_s);
    harness.frames().step(1);
    harness.saveRender(u"revisions-accueil"_s + taille);

    PageRevisions *revisions = ouvrirRevisions(harness, app);
    QVERIFY(revisions);
    taper(harness, revisions, u"+ 7 jours"_s);
    QVERIFY(revisions->plan().aFaire() > 0);
    for (const TextBox *texte : std::as_const(revisions->textes))
        QVERIFY(texte->mapToScene(texte->boundingRect()).boundingRect().right() <= largeur + 1);
    // Each caption fits its button.
    for (const BoutonCouleur *b : std::as_const(revisions->boutons)) {
        QVERIFY(b->mapToScene(b->corps()).boundingRect().right() <= largeur + 1);
        QVERIFY2(b->caption()->boundingRect().width() <= b->corps().width(),
                 qPrintable(b->getText()));
    }
    revisions->scrollView()->setContentOffsetWithAdjustment(SizeInt(0, 0), false);
    harness.frames().step(2);
    harness.saveRender(u"revisions-du-jour"_s + taille);

    taper(harness, revisions, u"Commencer"_s);
    harness.waitForLoads();
    auto *serie = qobject_cast<PageSerieRevisions *>(app->pageCourante());
    QVERIFY(serie);
    repondre(harness, serie, reponses(serie, {1}));
    harness.saveRender(u"revisions-serie"_s + taille);
    retour(harness, app);

    auto *progres = ouvrir(harness, new PageProgres);
    QVERIFY(progres->estCharge());
    QVERIFY(textes(progres->preparation).contains(u"le jour de l'examen"_s));
    const TextBox *premier = progres->preparation.first();
    const QPointF haut = premier->mapToItem(progres->conteneur, QPointF(0, 0));
    progres->scrollView->setContentOffsetWithAdjustment(SizeInt(0, -int(haut.y()) + 40), false);
    harness.frames().step(2);
    for (const TextBox *texte : std::as_const(progres->preparation))
        QVERIFY(texte->mapToScene(texte->boundingRect()).boundingRect().right() <= largeur + 1);
    harness.saveRender(u"revisions-pret"_s + taille);
}

QTEST_MAIN(tst_RevisionsDuJour)
#include "tst_RevisionsDuJour.moc"
