/*
 * Drives the rehearsal page through the started app, with taps, a harness clock and a fake voice
 * recorder, and checks what the page shows against what reaches storage. A test builds a
 * Repetition, opens a page through the singleton's dispatcher, taps controls with toucher and
 * moves the clock by hand. Marks and durations are read back with FichierRepetitions::charger, and
 * recordings are looked for in the folder given by dossier(). Fake recorder settings that the page
 * reads while opening must be set before it is built. Text scale lives in a singleton that
 * outlasts a test, so a test that changes it has to put it back.
 */
#include "StorageFaults.h"
#include "UiTestHarness.h"

#include "Main.h"
#include "MesClass/repetition/DossierEnregistrements.h"
#include "MesClass/repetition/FichierRepetitions.h"
#include "MesClass/repetition/MarqueRepetition.h"
#include "MesClass/guide/PageOral.h"
#include "MesClass/guide/PagePhase.h"
#include "MesClass/repetition/PageRepetition.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/bouton/boutonClass.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/BoiteDeDialogue.h"
#include "kavel/texte/Label.h"
#include "kavel/texte/TypographieFrancaise.h"
#include "platform/StorageFolder.h"
#include "platform/TextBox.h"
#include "scroll/ScrollView.h"
#include "scroll/SizeInt.h"
#include "tondra/bouton/BoutonIndexCouleur.h"
#include "tondra/texte/AireDeTexte.h"

#include <QDir>
#include <QtTest>

namespace {
/// The app started on its home page, with a rehearsal pushed above whatever is open.
struct Repetition
{
    // The size is that of the harness's screen. Loads are awaited here so that a test starts from
    // a settled home page.
    explicit Repetition(int largeur = 320, int hauteur = 480) : harness(largeur, hauteur)
    {
        app = harness.startApp();
        harness.waitForLoads();
    }

    // Keeps the page in the fixture as well as returning it, because toucher needs it to scroll.
    // An empty hasard leaves the draw to the page, and fiche 0 opens it with no card drawn.
    PageRepetition *ouvrir(const PhaseRepetition &phase, TirageFiche::Hasard hasard = {},
                           int fiche = 0)
    {
        page = new PageRepetition(phase, fiche, false, std::move(hasard));
        MonSingleton::getInstance()->dispatchChangerPage.dispatch(page);
        harness.waitForLoads();
        // The microphone is looked at once the page is up.
        harness.clock().advance(0);
        return page;
    }

    /// Brings the control into view, then taps it.
    void toucher(Container *cible)
    {
        // Without a page set, or for a hidden control, the tap goes out with no scrolling. A test
        // that reaches the rehearsal by another route must therefore set page itself.
        if (page && page->scrollView && cible->isVisible()) {
            // Measured inside the content, so the position does not depend on how far the page is
            // already scrolled.
            const QPointF dansLaPage = cible->mapToItem(page->conteneur, QPointF(0, 0));
            // Offsets are negative going down. A control at y = 400 gives -340 and lands 60 below
            // the top of the view; one at y = 30 would give a positive offset, so it is held at 0.
            page->scrollView->setContentOffsetWithAdjustment(
                SizeInt(0, -int(qMax<qreal>(0, dansLaPage.y() - 60))), false);
            // Lets the scroll take effect before the click is aimed at the control.
            harness.frames().step(2);
        }
        harness.clickOn(cible);
        harness.waitForLoads();
    }

    // Only works out the path: QDir creates nothing, so a test that puts files there first has to
    // make the folder. The cast lets this const method call storage() on the harness.
    QDir dossier() const
    {
        return QDir(QDir(const_cast<UiTestHarness &>(harness).storage().path())
                        .filePath(DossierEnregistrements::nomDossier));
    }

    // Declared first, so it is destroyed after the two raw pointers below, which the fixture does
    // not delete. Once a test leaves the page, page must not be used again.
    UiTestHarness harness;
    Main *app = nullptr;
    PageRepetition *page = nullptr;
};

/// Everything the page's content holds, the parts of its parts included.
QList<QGraphicsItem *> elementsDuContenu(PageRepetition *page)
{
    // Walks the tree with a stack instead of recursion: an item taken from the end adds its
    // children to the stack. The container itself is left out, and the order of the result is not
    // that of the screen.
    QList<QGraphicsItem *> elements;
    QList<QGraphicsItem *> aVoir = page->conteneur->childItems();
    while (!aVoir.isEmpty()) {
        QGraphicsItem *item = aVoir.takeLast();
        aVoir += item->childItems();
        elements.append(item);
    }
    return elements;
}

QColor couleurCompteur(PageRepetition *page)
{
    // Reads the colour off the text box itself, so a test can check what is displayed apart from
    // what compteEnRouge() answers.
    return page->compteur->textBox()->defaultTextColor();
}
} // namespace

// Qt Test runs the private slots as tests, except that a slot ending in _data supplies the rows
// for the test of the same name.
class TestPageRepetition : public QObject
{
    Q_OBJECT

private slots:
    void tirageJamaisDeuxFoisLaMeme_data();
    void tirageJamaisDeuxFoisLaMeme();
    void ficheTireeMontreSaQuestion();
    void compteARebours();
    void dureeChoisieGardee();
    void dureeEntreMoinsEtPlus_data();
    void dureeEntreMoinsEtPlus();
    void noteGardeeEtMontreeSurLaTuile();
    void disquePleinDitSaRaison();
    void enregistrementNonGardeDitSaRaison();
    void quatriemeEnregistrementRetireLePlusAncien();
    void enregistrementIllisibleEcarte();
    void suppressionDemandeConfirmation();
    void sansMicro_data();
    void sansMicro();
    void microDejaConnuAvantLaPremiereImage_data();
    void microDejaConnuAvantLaPremiereImage();
    void accesAuMicroDemandeUneFois();
    void quitterPendantEnregistrementLeGarde();
    void ouvertDepuisLesPagesDuGuide();
    void rendus_data();
    void rendus();
};

void TestPageRepetition::tirageJamaisDeuxFoisLaMeme_data()
{
    QTest::addColumn<bool>("oral");
    QTest::addColumn<int>("hasard");
    QTest::newRow("oral, chance always at its lowest") << true << 0;
    QTest::newRow("oral, chance always at its highest") << true << 99;
    QTest::newRow("theme, chance always at its lowest") << false << 0;
    QTest::newRow("theme, chance always at its highest") << false << 99;
}

void TestPageRepetition::tirageJamaisDeuxFoisLaMeme()
{
    QFETCH(bool, oral);
    QFETCH(int, hasard);
    Repetition r;
    const PhaseRepetition phase = oral ? PhaseRepetition::oral() : PhaseRepetition::theme();
    // borne is an exclusive limit, so the answer must stay within 0 and borne - 1. With a limit of
    // 12, a hasard of 99 gives 11 and a hasard of 0 gives 0.
    PageRepetition *page = r.ouvrir(phase, [hasard](int borne) { return qMin(hasard, borne - 1); });
    // 0 stands for no card drawn. Cards count from 1, so precedente starting at 0 cannot clash
    // with the first draw.
    QCOMPARE(page->fiche(), 0);
    int precedente = 0;
    QSet<int> vues;
    for (int i = 0; i < 6; ++i) {
        r.toucher(page->boutonTirer);
        QVERIFY(page->fiche() >= 1 && page->fiche() <= phase.nombreFiches());
        // Together with the count of two after the loop, this proves strict alternation: six draws
        // go a, b, a, b, a, b.
        QVERIFY2(page->fiche() != precedente, qPrintable(QString::number(page->fiche())));
        precedente = page->fiche();
        vues.insert(page->fiche());
    }
    // The same chance every time still alternates between two cards.
    QCOMPARE(vues.size(), 2);
}

void TestPageRepetition::ficheTireeMontreSaQuestion()
{
    Repetition r;
    PageRepetition *page =
        r.ouvrir(PhaseRepetition::theme(), [](int) { return 1; }); // the second card
    r.toucher(page->boutonTirer);
    QCOMPARE(page->fiche(), 2);
    // Drawing a card is enough to start the countdown; no recording is needed.
    QVERIFY(page->compteEnCours());
    // The question is the heading of the theme's own page.
    bool trouve = false;
    // The question may sit at any depth in the content, so the whole tree is searched, and one
    // matching text area is enough.
    for (QGraphicsItem *enfant : elementsDuContenu(page))
        if (auto *aire = qobject_cast<tondra::AireDeTexte *>(enfant->toGraphicsObject()))
            trouve = trouve || aire->getText() == QStringLiteral("Feux, contrôles et accessoires");
    QVERIFY(trouve);

    // "Voir la fiche" opens the theme's page above the rehearsal.
    r.toucher(page->boutonVoirFiche);
    // The cast gives null if some other kind of page is on top, which the next check turns into a
    // failure.
    auto *fiche = qobject_cast<PagePhase *>(r.app->pageCourante());
    QVERIFY(fiche);
    // Card 2 of the theme leads to the page whose root is "phase52".
    QCOMPARE(fiche->racine, QStringLiteral("phase52"));
}

void TestPageRepetition::compteARebours()
{
    Repetition r;
    FakeVoiceRecorder &micro = r.harness.voice();
    // Stopping no longer completes the file by itself. The test calls finish() when it wants,
    // which lets it look at the page between the stop and the finished file.
    micro.finishOnStop = false;
    // Chance counts from 0, so 3 draws card 4, which is why the recording's name is expected to
    // begin with "oral4".
    PageRepetition *page = r.ouvrir(PhaseRepetition::oral(), [](int) { return 3; });
    QCOMPARE(page->secondesRestantes(), PhaseRepetition::dureeParDefaut);
    QCOMPARE(page->compteur->getText(), QStringLiteral("5:00"));

    r.toucher(page->boutonTirer);
    r.toucher(page->boutonEnregistrer);
    QVERIFY(page->enregistre());
    // Recording during a countdown leaves the count going: both taps take no clock time, so the
    // whole 300 seconds are still ahead.
    QCOMPARE(micro.started.size(), 1);
    QCOMPARE(page->boutonEnregistrer->getText(), QStringLiteral("Arrêter"));

    // Black down to 31 seconds, red from 30.
    r.harness.clock().advance((300 - 31) * 1000);
    // 269 of the 300 seconds have gone, which leaves 31, the last value shown in black.
    QCOMPARE(page->compteur->getText(), QStringLiteral("0:31"));
    QVERIFY(!page->compteEnRouge());
    QCOMPARE(couleurCompteur(page), QColor(Qt::black));
    r.harness.clock().advance(1000);
    QCOMPARE(page->compteur->getText(), QStringLiteral("0:30"));
    QVERIFY(page->compteEnRouge());
    QCOMPARE(couleurCompteur(page), QColor(0xD0, 0x02, 0x1B));
    // Turning red is a change of colour and nothing else; the recording goes on.
    QCOMPARE(micro.stops, 0);

    // At zero the recording stops, and only then.
    r.harness.clock().advance(29 * 1000);
    // 30 - 29 leaves one second, so the recorder must not have been told to stop yet.
    QCOMPARE(micro.stops, 0);
    r.harness.clock().advance(1000);
    QCOMPARE(page->compteur->getText(), QStringLiteral("0:00"));
    QCOMPARE(micro.stops, 1);
    QVERIFY(!page->compteEnCours());
    QVERIFY(page->etat().startsWith(QStringLiteral("Temps écoulé")));

    // The module completes the file: it takes the card's name.
    micro.finish(300000);
    // finish() reports the length in milliseconds, here the full five minutes, and only after it
    // is the recording looked for in the list.
    QVERIFY(!page->enregistre());
    QCOMPARE(page->enregistrements().size(), 1);
    // The name is made of the card's code, the date and the time on the harness clock. Minutes and
    // seconds are left out of the check, since the test has moved that clock.
    QVERIFY(QFileInfo(page->enregistrements().first().chemin)
                .fileName()
                .startsWith(QStringLiteral("oral4_2026-12-22_09-")));
    QCOMPARE(page->boutonEnregistrer->getText(), QStringLiteral("Enregistrer"));

    // "Écouter" plays it back.
    r.toucher(page->boutonEcouter);
    // first() is the newest recording, and the player must be given its exact path.
    QCOMPARE(micro.played, QStringList{page->enregistrements().first().chemin});
    QCOMPARE(page->boutonEcouter->getText(), QStringLiteral("Arrêter"));
    // Playback reaching its end by itself must restore the button, without a second tap.
    micro.endPlayback();
    QCOMPARE(page->boutonEcouter->getText(), QStringLiteral("Écouter"));

    // A new recording after the end starts a whole countdown again.
    r.toucher(page->boutonEnregistrer);
    QVERIFY(page->compteEnCours());
    // No new card is drawn here: recording alone restarts the count from the full duration once it
    // has run out.
    QCOMPARE(page->secondesRestantes(), 300);
}

void TestPageRepetition::dureeChoisieGardee()
{
    Repetition r;
    PageRepetition *page = r.ouvrir(PhaseRepetition::theme());
    r.toucher(page->boutonMoins);
    r.toucher(page->boutonMoins);
    // One tap is worth 30 seconds, so two take 300 down to 240. With no countdown started, the
    // remaining time follows the chosen duration.
    QCOMPARE(page->secondesRestantes(), 240);
    QCOMPARE(page->compteur->getText(), QStringLiteral("4:00"));
    // Loaded afresh from storage, so this proves the choice was written and not merely held by the
    // page.
    QCOMPARE(FichierRepetitions::charger(r.harness.storage()).duree(QStringLiteral("theme")), 240);
    // The oral keeps its own.
    QCOMPARE(FichierRepetitions::charger(r.harness.storage()).duree(QStringLiteral("oral")), 300);

    // Under way, the countdown gains what is added.
    r.toucher(page->boutonTirer);
    r.harness.clock().advance(10000);
    r.toucher(page->boutonPlus);
    // 240 less the 10 seconds elapsed is 230, and the added step makes 260. Restarting from the
    // new duration would give 270 instead.
    QCOMPARE(page->secondesRestantes(), 240 - 10 + 30);
}

void TestPageRepetition::dureeEntreMoinsEtPlus_data()
{
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    QTest::addColumn<qreal>("echelle");
    QTest::newRow("320 x 480") << 320 << 480 << 1.0;
    QTest::newRow("320 x 480, text at 200 %") << 320 << 480 << 2.0;
    QTest::newRow("1080 x 1920, text at 200 %") << 1080 << 1920 << 2.0;
}

// The duration never runs over the buttons that change it, whatever the text size.
void TestPageRepetition::dureeEntreMoinsEtPlus()
{
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    QFETCH(qreal, echelle);
    Repetition r(largeur, hauteur);
    // Set before the page is built, so that the page is laid out at this scale.
    MonSingleton::getInstance()->echelleTexte = echelle;
    PageRepetition *page = r.ouvrir(PhaseRepetition::theme());
    // Moves the duration off its default before the label is measured.
    for (int i = 0; i < 20; ++i)
        r.toucher(page->boutonPlus);
    // Put back before the first check: a failing QVERIFY returns at once, and the scale would
    // otherwise stay in the singleton for the following tests.
    MonSingleton::getInstance()->echelleTexte = 1;
    TextBox *texte = page->texteDuree()->textBox();
    QVERIFY(texte->plainText().startsWith(QStringLiteral("Durée")));
    // Takes the width of the text, centred on the box, rather than the box itself. A width of 100
    // around a centre of 80 covers 30 to 130, and that span is then mapped to the scene.
    const QRectF vu =
        texte->mapRectToScene(QRectF(texte->boundingRect().center().x() - texte->textWidth() / 2, 0,
                                     texte->textWidth(), texte->boxHeight()));
    // Touching edges are accepted; an overlap on either side fails.
    QVERIFY2(vu.left() >= page->boutonMoins->sceneBoundingRect().right() &&
                 vu.right() <= page->boutonPlus->sceneBoundingRect().left(),
             qPrintable(texte->plainText()));
}

void TestPageRepetition::noteGardeeEtMontreeSurLaTuile()
{
    Repetition r;
    // The full oral menu below the rehearsal, as the candidate reaches it.
    auto *menu = new PageOral(QStringLiteral("indexOral"));
    MonSingleton::getInstance()->dispatchChangerPage.dispatch(menu);
    r.harness.waitForLoads();
    QList<BoutonIndexCouleur *> tuiles;
    for (QGraphicsItem *enfant : menu->childItems())
        if (auto *tuile = qobject_cast<BoutonIndexCouleur *>(enfant->toGraphicsObject()))
            tuiles.append(tuile);
    // Tiles are indexed from 0 and cards from 1, so card 7 is the tile at index 6.
    QCOMPARE(tuiles.size(), 12);
    QVERIFY(!MarqueRepetition::de(tuiles.at(6)));

    // The menu's microphone opens the rehearsal.
    r.harness.clickOn(menu->boutonRepetition);
    r.harness.waitForLoads();
    // The menu's button created this page, not ouvrir, so the fixture is given it here for toucher
    // to scroll.
    r.page = qobject_cast<PageRepetition *>(r.app->pageCourante());
    QVERIFY(r.page);
    QCOMPARE(r.page->phase().nom(), QStringLiteral("oral"));
    // Picks the card directly, so the test needs no control over chance.
    r.page->montrerFiche(7);

    QCOMPARE(r.page->boutonsNote.size(), 4);
    QStringList codes;
    for (BoutonCouleur *b : std::as_const(r.page->boutonsNote))
        codes.append(b->getText());
    // This order gives the indexes used below their meaning: 0 is "3", 1 is "2" and 3 is "E".
    QCOMPARE(codes, (QStringList{"3", "2", "1", "E"}));
    r.toucher(r.page->boutonsNote.at(3));

    // Read from storage, so the mark has to have been saved by the tap itself, with the page still
    // open.
    const FichierRepetitions stocke = FichierRepetitions::charger(r.harness.storage());
    QVERIFY(stocke.derniereNote(QStringLiteral("oral7")));
    QCOMPARE(stocke.derniereNote(QStringLiteral("oral7"))->valeur, QStringLiteral("E"));
    QCOMPARE(stocke.derniereNote(QStringLiteral("oral7"))->date.date(), QDate(2026, 12, 22));
    QCOMPARE(r.page->derniereNote()->valeur, QStringLiteral("E"));

    // A rehearsal made meanwhile (the mock exam's theme) reads the file now.
    auto *theme = new PageRepetition(PhaseRepetition::theme(), 2);

    // The tile below already shows it, and a later mark replaces it.
    QVERIFY(MarqueRepetition::de(tuiles.at(6)));
    QCOMPARE(MarqueRepetition::de(tuiles.at(6))->note(), QStringLiteral("E"));
    // The theme page was built while the file still held "E" for this card. This change makes what
    // it read out of date, which the later check relies on.
    r.toucher(r.page->boutonsNote.at(1));
    QCOMPARE(MarqueRepetition::de(tuiles.at(6))->note(), QStringLiteral("2"));
    // The neighbouring tile, card 6, must stay without a mark.
    QVERIFY(!MarqueRepetition::de(tuiles.at(5)));

    // Marked afterwards, it keeps the oral's newer mark.
    MonSingleton::getInstance()->dispatchChangerPage.dispatch(theme);
    r.harness.waitForLoads();
    r.page = theme;
    // Saving the theme's mark must not write back the oral marks as they were when this page was
    // built: "oral7" has to remain "2" and not return to "E".
    r.toucher(theme->boutonsNote.at(0));
    QCOMPARE(FichierRepetitions::charger(r.harness.storage())
                 .derniereNote(QStringLiteral("oral7"))
                 ->valeur,
             QStringLiteral("2"));

    // A menu opened later reads it from the file.
    auto *resume = new PageOral(QStringLiteral("indexOrals"));
    MonSingleton::getInstance()->dispatchChangerPage.dispatch(resume);
    r.harness.waitForLoads();
    int marques = 0;
    for (QGraphicsItem *enfant : resume->childItems())
        if (auto *tuile = qobject_cast<BoutonIndexCouleur *>(enfant->toGraphicsObject()))
            if (MarqueRepetition *marque = MarqueRepetition::de(tuile)) {
                ++marques;
                // Tiles of this menu carry a trailing "s" in their file name, while the mark is
                // stored under "oral7". The tile must still find it.
                QCOMPARE(tuile->nomFichier, QStringLiteral("oral7s"));
                QCOMPARE(marque->note(), QStringLiteral("2"));
            }
    // Exactly one tile is marked, so the theme's own mark does not show up among the oral cards.
    QCOMPARE(marques, 1);
}

void TestPageRepetition::disquePleinDitSaRaison()
{
    Repetition r;
    PageRepetition *page = r.ouvrir(PhaseRepetition::oral(), {}, 4);
    // Makes a first mark while there is room, so that a stored file exists to be compared with
    // after the failures.
    r.toucher(page->boutonsNote.at(0));
    const std::optional<QByteArray> avant =
        r.harness.storage().read(FichierRepetitions::nomFichier);
    QVERIFY(avant);
    {
        // No file may grow: a mark refused shows as not made, with the disk's reason.
        FullDisk plein(1);
        // Where the limit cannot be imposed, the writes would succeed and the checks below would
        // mean nothing. The limit holds only for this block.
        if (!plein.active())
            QSKIP("no file size limit on this system");
        r.toucher(page->boutonsNote.at(3));
        // The page shows its messages with French spacing applied, so the expected text must go
        // through espacer too or the comparison would fail.
        QCOMPARE(page->etat(),
                 TypographieFrancaise::espacer(
                     PageRepetition::messageNoteNonEnregistree(StorageFolder::noSpaceReason())));
        // The refused "E" must not stay on display: the page keeps the mark that is really stored.
        QCOMPARE(page->derniereNote()->valeur, QStringLiteral("3"));

        // The time chosen applies now, and the page says it is not kept.
        r.toucher(page->boutonPlus);
        // Unlike a mark, a duration that could not be saved still applies: 300 + 30.
        QCOMPARE(page->secondesRestantes(), 330);
        QCOMPARE(page->etat(), TypographieFrancaise::espacer(PageRepetition::messageDureeNonGardee(
                                   StorageFolder::noSpaceReason())));
    }
    // Compared byte for byte, so a failed write may neither shorten nor empty the earlier file.
    QCOMPARE(r.harness.storage().read(FichierRepetitions::nomFichier), avant);
    // Room again: the next step goes from the time stored, and is stored.
    r.toucher(page->boutonPlus);
    // The stored time is still 300, so one step makes 330. The countdown had already taken the
    // unsaved step and goes from 330 to 360, hence the two different figures.
    QCOMPARE(FichierRepetitions::charger(r.harness.storage()).duree(QStringLiteral("oral")), 330);
    // The countdown under way kept both steps.
    QCOMPARE(page->secondesRestantes(), 360);
}

void TestPageRepetition::enregistrementNonGardeDitSaRaison()
{
    Repetition r;
    PageRepetition *page = r.ouvrir(PhaseRepetition::oral(), {}, 6);
    // Every name of this second taken (a clock set back, say): the recording cannot be named.
    QVERIFY(QDir().mkpath(r.dossier().path()));
    const QDateTime moment = r.harness.clock().localDateTime();
    // Names for one second differ by their rank. Ranks 1 to 9 are all occupied by empty files,
    // which leaves no name for the new recording.
    for (int rang = 1; rang <= 9; ++rang) {
        QFile pris(r.dossier().filePath(
            DossierEnregistrements::nomFichier(QStringLiteral("oral6"), moment, rang)));
        QVERIFY(pris.open(QIODevice::WriteOnly));
    }
    r.toucher(page->boutonEnregistrer);
    // The second tap stops the recording. The clash of names appears at this point, when the file
    // has to be given its final name.
    r.toucher(page->boutonEnregistrer);
    QVERIFY2(page->etat().startsWith(TypographieFrancaise::espacer(
                 QStringLiteral("L'enregistrement n'a pas pu être gardé : d'autres"))),
             qPrintable(page->etat()));

    // A file in place of the recordings' folder: said so, not a full memory.
    QDir(r.dossier()).removeRecursively();
    // Same path as the folder just removed, now held by a plain file.
    QFile fichier(r.dossier().path());
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    // A single tap is enough here: with no folder to record into, the refusal comes at the start.
    r.toucher(page->boutonEnregistrer);
    QCOMPARE(page->etat(), TypographieFrancaise::espacer(QStringLiteral(
                               "Enregistrement impossible : un élément qui n'est pas un dossier "
                               "occupe la place du dossier des enregistrements.")));
}

void TestPageRepetition::quatriemeEnregistrementRetireLePlusAncien()
{
    Repetition r;
    FakeVoiceRecorder &micro = r.harness.voice();
    PageRepetition *page = r.ouvrir(PhaseRepetition::oral(), {}, 5);
    QStringList gardes;
    for (int i = 0; i < 4; ++i) {
        r.toucher(page->boutonEnregistrer);
        // Moving the clock between start and stop gives the four recordings different times, and
        // so different names.
        r.harness.clock().advance(20000);
        r.toucher(page->boutonEnregistrer);
        // The sizes expected are 1, 2, 3 and 3: the fourth recording pushes one out.
        QCOMPARE(page->enregistrements().size(), qMin(i + 1, 3));
        // Paths are collected oldest first, the reverse of the page's list. At the end the page
        // holds gardes 3, 2 and 1, in that order.
        gardes.append(page->enregistrements().first().chemin);
    }
    QCOMPARE(micro.started.size(), 4);
    // Newest first; the first one made is gone from the list and from the folder.
    QCOMPARE(page->enregistrements().at(0).chemin, gardes.at(3));
    QCOMPARE(page->enregistrements().at(2).chemin, gardes.at(1));
    QVERIFY(!QFile::exists(gardes.at(0)));
    // Counting the files also shows that no working file was left beside the three kept.
    QCOMPARE(r.dossier().entryList(QDir::Files).size(), 3);
    QCOMPARE(page->boutonsEcouterEnregistrement.size(), 3);

    // A row's own "Écouter" plays that recording.
    r.toucher(page->boutonsEcouterEnregistrement.at(2));
    QCOMPARE(micro.played.last(), gardes.at(1));
}

void TestPageRepetition::enregistrementIllisibleEcarte()
{
    Repetition r;
    FakeVoiceRecorder &micro = r.harness.voice();
    PageRepetition *page = r.ouvrir(PhaseRepetition::oral(), {}, 2);
    // An empty file left under a recording's name, and one the player cannot read.
    QVERIFY(r.dossier().exists() || QDir().mkpath(r.dossier().path()));
    // The name follows the pattern for card 2, so only the lack of content can set this file apart
    // from a real recording.
    QFile vide(r.dossier().filePath(QStringLiteral("oral2_2026-01-01_10-00-00.m4a")));
    QVERIFY(vide.open(QIODevice::WriteOnly));
    vide.close();
    r.toucher(page->boutonEnregistrer);
    r.toucher(page->boutonEnregistrer);
    // Just the new recording counts; the empty file is not listed.
    QCOMPARE(page->enregistrements().size(), 1);

    r.toucher(page->boutonEcouter);
    // A playback error takes the recording off the list, tells the user and leaves a line in the
    // trace.
    micro.failPlayback(QStringLiteral("decoder error"));
    QVERIFY(page->enregistrements().isEmpty());
    QVERIFY(page->etat().contains(QStringLiteral("illisible")));
    QVERIFY(
        !r.harness.trace().lines().filter(QStringLiteral("enregistrement illisible")).isEmpty());

    // One that holds no sound is not kept.
    micro.octets = 600;
    r.toucher(page->boutonEnregistrer);
    // The file has bytes but a length of zero, and it is the length that rules it out.
    micro.finish(0);
    QVERIFY(page->enregistrements().isEmpty());
    QVERIFY(page->etat().startsWith(QStringLiteral("Rien n'a été enregistré")));
    // "en-cours.m4a" is the working name during a recording. It must go when nothing is kept.
    QVERIFY(!QFile::exists(r.dossier().filePath(QStringLiteral("en-cours.m4a"))));
    micro.octets = 4096;

    // A recording that fails leaves nothing behind.
    r.toucher(page->boutonEnregistrer);
    // The failure comes while recording, with no tap to stop, so the page has to leave its
    // recording state by itself.
    micro.failRecording(QStringLiteral("disk full"));
    QVERIFY(!page->enregistre());
    QVERIFY(page->etat().contains(QStringLiteral("a échoué")));
    QVERIFY(!QFile::exists(r.dossier().filePath(QStringLiteral("en-cours.m4a"))));
}

void TestPageRepetition::suppressionDemandeConfirmation()
{
    Repetition r;
    PageRepetition *page = r.ouvrir(PhaseRepetition::theme(), {}, 1);
    r.toucher(page->boutonEnregistrer);
    r.toucher(page->boutonEnregistrer);
    QCOMPARE(page->enregistrements().size(), 1);
    // Copied now, because the list entry disappears once the recording is deleted.
    const QString chemin = page->enregistrements().first().chemin;

    // Asks for the deletion, then answers the dialogue: bt1 is yes and bt2 is no. The dialogue is
    // found among the page's direct children, not in the scrolled content.
    auto repondre = [&](bool oui) {
        r.toucher(page->boutonsSupprimerEnregistrement.first());
        BoiteDeDialogue *dialogue = nullptr;
        for (QGraphicsItem *enfant : page->childItems())
            if (auto *d = qobject_cast<BoiteDeDialogue *>(enfant->toGraphicsObject()))
                if (d->isVisible())
                    dialogue = d;
        QVERIFY(dialogue);
        r.harness.clickOn(oui ? dialogue->bt1 : dialogue->bt2);
        // Runs pending deleteLater() calls at once, so a closed dialogue is gone before the next
        // one is looked for.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    repondre(false);
    QVERIFY(QFile::exists(chemin));
    QCOMPARE(page->enregistrements().size(), 1);

    // Escape while the question shows answers "Non" and stays on the page.
    r.toucher(page->boutonsSupprimerEnregistrement.first());
    page->demanderRetour();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The request to go back was used up by the dialogue, so the page stays current and the
    // recording is untouched.
    QCOMPARE(r.app->pageCourante(), page);
    QVERIFY(QFile::exists(chemin));
    repondre(true);
    QVERIFY(!QFile::exists(chemin));
    QVERIFY(page->enregistrements().isEmpty());
}

void TestPageRepetition::sansMicro_data()
{
    // The availability travels as an int and is cast back to the enum in sansMicro.
    QTest::addColumn<int>("etat");
    QTest::addColumn<QString>("raison");
    QTest::newRow("no microphone")
        << int(VoiceRecorder::Availability::NoMicrophone) << QStringLiteral("aucun micro");
    QTest::newRow("access refused")
        << int(VoiceRecorder::Availability::AccessRefused) << QStringLiteral("refusé");
    // The packages that bring the format are named.
    QTest::newRow("no sound module or format")
        << int(VoiceRecorder::Availability::Unsupported)
        << QStringLiteral("format de l'application. Sur Debian ou Ubuntu, installez les paquets "
                          "gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad et "
                          "gstreamer1.0-libav.");
}

void TestPageRepetition::sansMicro()
{
    QFETCH(int, etat);
    QFETCH(QString, raison);
    Repetition r;
    FakeVoiceRecorder &micro = r.harness.voice();
    // Set before opening, because the page looks at the microphone as it comes up.
    micro.state = VoiceRecorder::Availability(etat);
    PageRepetition *page = r.ouvrir(PhaseRepetition::oral());
    QVERIFY2(page->raisonSansMicro().contains(raison), qPrintable(page->raisonSansMicro()));
    QVERIFY(page->raisonSansMicro().startsWith(QStringLiteral("Enregistrement impossible")));

    // The page still draws and times; "Enregistrer" records nothing.
    r.toucher(page->boutonTirer);
    QVERIFY(page->fiche() > 0);
    QVERIFY(page->compteEnCours());
    r.toucher(page->boutonEnregistrer);
    QVERIFY(micro.started.isEmpty());
    QVERIFY(!page->enregistre());
    // One second more than the five minutes: the count must stop at 0 and not go negative.
    r.harness.clock().advance(301000);
    QCOMPARE(page->secondesRestantes(), 0);
}

void TestPageRepetition::microDejaConnuAvantLaPremiereImage_data()
{
    QTest::addColumn<bool>("connu");
    // The first opening must not load the sound module before the page is up.
    QTest::newRow("sound module not looked for yet") << false;
    QTest::newRow("sound module looked for already") << true;
}

// A state known already is laid out with the page, not one turn of the loop after its first
// frame; one not known yet waits for the page to be up.
void TestPageRepetition::microDejaConnuAvantLaPremiereImage()
{
    QFETCH(bool, connu);
    Repetition r;
    FakeVoiceRecorder &micro = r.harness.voice();
    micro.state = VoiceRecorder::Availability::NoMicrophone;
    micro.known = connu;
    // Built directly and not through ouvrir, which would show the page and run the clock's pending
    // work before the check that follows.
    auto *page = new PageRepetition(PhaseRepetition::oral(), 0, false, {});
    // When the state is known, the reason is there as soon as the constructor returns; otherwise
    // it is still empty.
    QCOMPARE(page->raisonSansMicro().isEmpty(), !connu);
    MonSingleton::getInstance()->dispatchChangerPage.dispatch(page);
    r.harness.waitForLoads();
    // Moves no time forward, but runs what was put off until the page was up. Both rows must then
    // show the reason.
    r.harness.clock().advance(0);
    QVERIFY(page->raisonSansMicro().startsWith(QStringLiteral("Enregistrement impossible")));
}

void TestPageRepetition::accesAuMicroDemandeUneFois()
{
    Repetition r;
    FakeVoiceRecorder &micro = r.harness.voice();
    micro.state = VoiceRecorder::Availability::Asking;
    PageRepetition *page = r.ouvrir(PhaseRepetition::theme(), {}, 3);
    // The system's question is asked once, whatever the page hears meanwhile.
    QCOMPARE(micro.accessRequests, 1);
    QVERIFY(page->raisonSansMicro().contains(QStringLiteral("Autorisez")));
    r.toucher(page->boutonEnregistrer);
    // Tapping while the answer is pending neither asks again nor starts a recording.
    QCOMPARE(micro.accessRequests, 1);
    QVERIFY(micro.started.isEmpty());

    // Granted: the reason goes and recording works.
    micro.state = VoiceRecorder::Availability::Available;
    // Changing the fake's state tells the page nothing; this signal is what makes it look again.
    emit micro.availabilityChanged();
    QVERIFY(page->raisonSansMicro().isEmpty());
    r.toucher(page->boutonEnregistrer);
    QCOMPARE(micro.started.size(), 1);

    // The theme is marked 3 to 0.
    QStringList codes;
    for (BoutonCouleur *b : std::as_const(page->boutonsNote))
        codes.append(b->getText());
    // The theme's lowest mark is "0", where the oral has "E".
    QCOMPARE(codes, (QStringList{"3", "2", "1", "0"}));
}

void TestPageRepetition::quitterPendantEnregistrementLeGarde()
{
    Repetition r;
    FakeVoiceRecorder &micro = r.harness.voice();
    // Keeps the file unfinished after the stop, so that the page can be gone before it completes.
    micro.finishOnStop = false;
    PageRepetition *page = r.ouvrir(PhaseRepetition::oral(), {}, 9);
    r.toucher(page->boutonEnregistrer);
    // Clicks at the left end of the title bar, halfway up, which leaves the page while it is
    // recording.
    r.harness.stage().clickAt(QPointF(5, page->hauteurTitre() / 2.0));
    // Carries out the page's deferred deletion now. From here the test must not touch page, only
    // the app, the recorder and the folder.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(r.app->estCoherent());
    // Leaving stops the recorder once, although nobody tapped "Arrêter".
    QCOMPARE(micro.stops, 1);
    // The file completes once the page is gone, and is kept under its card's name.
    micro.finish(4000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QStringList fichiers = r.dossier().entryList(QDir::Files);
    QCOMPARE(fichiers.size(), 1);
    // The prefix shows that the file was renamed from its working name even with no page left to
    // do it.
    QVERIFY(fichiers.first().startsWith(QStringLiteral("oral9_")));
}

void TestPageRepetition::ouvertDepuisLesPagesDuGuide()
{
    // The theme page and the oral phase page each have their button.
    for (const QString &nom : {QStringLiteral("phase5"), QStringLiteral("phase6")}) {
        // A new app for each name, so the second guide page does not open above the first
        // rehearsal.
        Repetition r;
        auto *guide = new PagePhase(nom);
        MonSingleton::getInstance()->dispatchChangerPage.dispatch(guide);
        r.harness.waitForLoads();
        BoutonCouleur *bouton = nullptr;
        // The button has no accessor used here, so it is recognised by its label among the
        // container's direct children.
        for (QGraphicsItem *enfant : guide->conteneur->childItems())
            if (auto *b = qobject_cast<BoutonCouleur *>(enfant->toGraphicsObject()))
                if (b->getText() == QStringLiteral("S'entraîner"))
                    bouton = b;
        QVERIFY2(bouton, qPrintable(nom));
        // The fixture's page is null here, so toucher would not scroll. The guide's own view is
        // moved instead, to leave the button 20 below its top.
        guide->scrollView->setContentOffsetWithAdjustment(SizeInt(0, -int(bouton->y() - 20)),
                                                          false);
        r.harness.frames().step(120);
        r.harness.clickOn(bouton);
        r.harness.waitForLoads();
        auto *page = qobject_cast<PageRepetition *>(r.app->pageCourante());
        QVERIFY2(page, qPrintable(nom));
        // "phase5" must lead to the theme and "phase6" to the oral.
        QCOMPARE(page->phase().nom(), nom == QStringLiteral("phase5") ? QStringLiteral("theme")
                                                                      : QStringLiteral("oral"));
        QCOMPARE(page->titre->getTitre(), page->phase().titrePage());
    }
}

void TestPageRepetition::rendus_data()
{
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    QTest::addColumn<bool>("micro");
    QTest::newRow("320x480") << 320 << 480 << true;
    QTest::newRow("1080x1920") << 1080 << 1920 << true;
    QTest::newRow("320x480 without microphone") << 320 << 480 << false;
}

void TestPageRepetition::rendus()
{
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    QFETCH(bool, micro);
    Repetition r(largeur, hauteur);
    if (!micro)
        r.harness.voice().state = VoiceRecorder::Availability::NoMicrophone;
    PageRepetition *page = r.ouvrir(PhaseRepetition::oral(), [](int) { return 3; });
    // Gives names such as "320x480-sans-micro", so the rows do not overwrite one another's images.
    const QString suffixe = QStringLiteral("%1x%2%3").arg(largeur).arg(hauteur).arg(
        micro ? QString() : QStringLiteral("-sans-micro"));
    r.harness.frames().step(2);
    r.harness.saveRender(QStringLiteral("repetition-avant-tirage-") + suffixe);
    // Before a card is drawn no text shows a placeholder.
    int textes = 0;
    for (QGraphicsItem *item : elementsDuContenu(page)) {
        if (const auto *boite = dynamic_cast<TextBox *>(item); boite && item->isVisible()) {
            ++textes;
            QVERIFY2(!boite->plainText().contains(QStringLiteral("??")),
                     qPrintable(boite->plainText()));
        }
    }
    // Guards against an empty pass: with no visible text found, the loop above would have checked
    // nothing.
    QVERIFY(textes > 0);
    r.toucher(page->boutonTirer);
    if (micro) {
        r.toucher(page->boutonEnregistrer);
        r.harness.clock().advance(42000);
        r.toucher(page->boutonEnregistrer);
        r.toucher(page->boutonsNote.at(1));
    }
    // Advances 246 seconds. Without a microphone the count is then at 300 - 246 = 54, still black;
    // with one, the clock has moved 288 seconds since the draw, counting the 42 recorded.
    r.harness.clock().advance(300000 - 42000 - 12000);
    page->scrollView->setContentOffsetWithAdjustment(SizeInt(0, 0), false);
    r.harness.frames().step(2);
    // saveRender returns the path of the image, which is checked to exist.
    QVERIFY(QFile::exists(r.harness.saveRender(QStringLiteral("repetition-") + suffixe)));
    // Every control lies within the screen's width.
    for (QGraphicsItem *enfant : elementsDuContenu(page)) {
        const QRectF cadre = enfant->sceneBoundingRect();
        // Hidden items, empty frames and those at least as wide as the screen are passed over.
        // Half a unit is allowed on both sides for rounding.
        if (enfant->isVisible() && !cadre.isEmpty() && cadre.width() < largeur)
            QVERIFY2(cadre.left() >= -0.5 && cadre.right() <= largeur + 0.5,
                     qPrintable(QStringLiteral("%1 %2").arg(cadre.left()).arg(cadre.right())));
    }
    if (micro) {
        // Scrolls to the end of the content: a container 1500 high in a view of 400 gives -1100.
        page->scrollView->setContentOffsetWithAdjustment(
            SizeInt(0, -int(page->conteneur->height() - page->scrollView->height())), false);
        r.harness.frames().step(2);
        r.harness.saveRender(QStringLiteral("repetition-bas-") + suffixe);

        // The menu below, with its mark.
        auto *menu = new PageOral(QStringLiteral("indexOral"));
        // Opened after the mark "2" was given, so this menu has it to show on the tile of card 4.
        MonSingleton::getInstance()->dispatchChangerPage.dispatch(menu);
        r.harness.waitForLoads();
        r.harness.saveRender(QStringLiteral("menu-oral-note-") + suffixe);
    }
}

// Supplies main() and runs the slots above. The include that follows brings in the moc output,
// needed here because a Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(TestPageRepetition)
#include "tst_PageRepetition.moc"
