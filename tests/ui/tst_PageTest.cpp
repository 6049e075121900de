/*
 * Tests the written test page from its layout to its stored results. ContenuEcrit supplies a small
 * question bank, `ouvrir` puts a page on screen, answers are typed in a fake text field or set on
 * the rows, and EcouteEvenements records what passes on the singleton's event channel. Rows and
 * the text field talk through that channel: an event names a row, the page sends back the field's
 * position and text, and a key moves on to the next row. Marking then fills the result panel,
 * reports the score and writes the wrong rows to sauvQuestMauv.xml, which most checks read back. A
 * listener has to be created before the action whose events it should catch.
 */
#include <QtTest>

#include "ContenuEcrit.h"
#include "EcouteEvenements.h"
#include "FakeTextField.h"
#include "OutilsEcrit.h"
#include "UiTestHarness.h"

#include "Main.h"
#include "MesClass/ecrit/FichierErreurs.h"
#include "MesClass/ecrit/PageTest1.h"
#include "MesClass/ecrit/PageTest2.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/BoiteDeDialogue.h"
#include "kavel/texte/DemandeConfirmation.h"
#include "platform/TextBox.h"
#include "scroll/ScrollView.h"
#include "tondra/question/ActionsResultat.h"
#include "tondra/question/BoutonResultat.h"
#include "tondra/question/CarreCouleur.h"
#include "tondra/question/ChronoEpreuve.h"
#include "tondra/question/CreerSprite2.h"
#include "tondra/question/InputTexteTrel.h"
#include "tondra/question/TexteTestTrel.h"

using namespace Qt::StringLiterals;
using namespace OutilsEcrit;

namespace {
// Typed answers for a fiche of the fixture bank: right where `justes` says so, else "zzz".
QStringList reponsesPour(int fiche, const QList<bool> &justes)
{
    // "zzz" is wrong but not blank. Blank rows would make the page ask for confirmation before
    // marking, so a wrong answer has to contain something.
    QStringList liste;
    for (int i = 0; i < justes.size(); ++i)
        liste +=
            justes.at(i) ? ContenuEcrit::bonneReponse(ContenuEcrit::position(fiche, i)) : u"zzz"_s;
    return liste;
}

// Ten flags, all right except the given rows. Rows count from 0, so the indexes must lie between 0
// and 9.
QList<bool> justesSauf(const QList<int> &fausses)
{
    QList<bool> justes(10, true);
    for (int i : fausses)
        justes[i] = false;
    return justes;
}

// Answers the question open on the page: "Oui" or "Non".
void repondreQuestion(UiTestHarness &harness, PageTest *page, bool oui)
{
    BoiteDeDialogue *dialogue = page->confirmation()->dialogue();
    QVERIFY(dialogue && dialogue->isVisible());
    harness.clickOn(oui ? dialogue->bt1 : dialogue->bt2);
}

// Reads the ids from storage and not from the page, in the order of the file, newest mistake
// first. An id is the row counted from 0, a dash, then the number of the fiche: "6-5" is the
// seventh row of fiche 5.
QStringList idsErreurs()
{
    QStringList ids;
    for (const EntreeErreur &e : FichierErreurs::lire(lireStocke(u"sauvQuestMauv.xml"_s)).entrees())
        ids += e.id;
    return ids;
}
} // namespace

// Each slot makes its own harness, and with it a fresh storage and a clock moved by hand. The
// slots that need known questions also create a ContenuEcrit, before the page is opened.
class tst_PageTest : public QObject
{
    Q_OBJECT

private slots:
    void leChampTapeResteALEcran_data();
    void leChampTapeResteALEcran();
    void disposition();
    void ouvertureDuChamp();
    void questionSuivanteDefile();
    void dixiemeQuestionMarque();
    void marquage_data();
    void marquage();
    void erreurRemplaceeEtAvancee();
    void imageGardeeDansErreurs();
    void temps_data();
    void temps();
    void modeRevelation();
    void panneauALaTailleDuTexte_data();
    void panneauALaTailleDuTexte();
    void ficheIncomplete();
    void ficheSansNumero();
    void fichierAbsent();
    void reponseTropLongue();
    void fichierErreursAbime();
    void fichierErreursPlein();
    void pageTest1();
    void quitter();
    void rendu();
};

void tst_PageTest::disposition()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    harness.startApp();
    // Created before the page, because the height and mode events checked below are sent while the
    // page opens.
    EcouteEvenements ecoute;
    auto *page = ouvrir(harness, new PageTest2(u"3"_s));
    const int f = MonSingleton::getInstance()->taillePolice;

    QCOMPARE(page->titre->getTitre(), u"Fiche N°3"_s);
    QCOMPARE(page->numeroFiche, 3);
    QCOMPARE(ecoute.valeurs(EventNames::hauteurInputQuestion),
             QStringList{QString::number(f + 10)});
    QCOMPARE(ecoute.valeurs(EventNames::modeStageText), QStringList{u"0"_s});
    QCOMPARE(page->question.size(), 10);
    int y = 0;
    for (int i = 0; i < 10; ++i) {
        TexteTestTrel *ligne = page->question.at(i);
        const int k = ContenuEcrit::position(3, i);
        QCOMPARE(ligne->getQuestion(), ContenuEcrit::question(k));
        QCOMPARE(ligne->numeroQuestion(), i + 1);
        QCOMPARE(ligne->getReponse2(), ContenuEcrit::reponse(k));
        QCOMPARE(ligne->getImage(), ContenuEcrit::image(k));
        QCOMPARE(ligne->y(), qreal(y));
        // `posiY` is where the row's answer field stands on screen while the page is unscrolled:
        // the row's place in the list, plus what lies above the list, plus the field's place
        // within the row. Later tests add the scroll offset to it.
        QCOMPARE(ligne->posiY, y + page->hautDesLignes() + ligne->inputReponseY);
        // Expected answers are held in lower case for marking, while the row keeps the text as
        // written in the bank.
        QCOMPARE(page->reponse1.at(i), ContenuEcrit::reponse(k).toLower());
        y += ligne->hauteur();
    }
    QCOMPARE(page->boutonValider->y(), qreal(y));
    QCOMPARE(page->boutonValider->x() + page->boutonValider->corps().width() / 2, 160.0);
    const int hauteurContenu = y + int(page->boutonValider->corps().height());
    // Half a window height of empty space follows the button, so that the last rows can still be
    // scrolled well up the window.
    QCOMPARE(page->scrollView->contentSize().height, hauteurContenu + 480 / 2);
    QCOMPARE(page->scrollView->contentSize().width, 320);
    QCOMPARE(page->scrollView->viewportSize().height, 480 - page->hautDesLignes());
    QVERIFY(!page->boutonResultat->isVisible());
    QCOMPARE(page->boutonResultat->width(), 0.9 * 320);
    // Centred under the title bar and the time strip, sized from the smaller side of what
    // they leave.
    const qreal barre = page->hautDesLignes();
    // The panel is 0.9 * 320 = 288 wide, so its left edge is at 160 - 144 = 16. Its height on
    // screen is taken as the same 288 when it is centred below the bars.
    QCOMPARE(page->boutonResultat->pos(),
             QPointF(160 - 0.45 * 320, barre + (480 - barre) / 2 - 0.45 * 320));
}

// Opening a field takes the text out of the row and gives it to the field, so that it is not drawn
// twice; losing focus puts it back. The event carries the row number counted from 1, while
// `numeroQuestion` counts from 0: "2" opens row 1.
void tst_PageTest::ouvertureDuChamp()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    harness.startApp();
    auto *page = ouvrir(harness, new PageTest2(u"3"_s));
    TexteTestTrel *ligne = page->question.at(1);
    ligne->setInputReponse(u"déjà"_s);
    EcouteEvenements ecoute;
    // The offset is negative when the content is scrolled up. At -40 the field must open 40 higher
    // than `posiY`, on the row as it is seen.
    page->scrollView->setContentOffsetWithAdjustment(SizeInt(0, -40), false);
    MonSingleton::getInstance()->dispatcherEvenement.dispatch(EventNames::stageText, u"2"_s);

    QCOMPARE(page->numeroQuestion, 1);
    QCOMPARE(ecoute.valeurs(EventNames::posiInputQuestion),
             QStringList{QString::number(ligne->posiY - 40)});
    QCOMPARE(ecoute.valeurs(EventNames::stageTextSuite), QStringList{u"déjà"_s});
    QCOMPARE(ligne->getReponse(), QString());
    FakeTextField *champ = harness.textFields().current();
    QCOMPARE(champ->geometry(),
             QRect(55, ligne->posiY - 40, 260, MonSingleton::getInstance()->taillePolice + 10));
    QCOMPARE(champ->text(), u"déjà"_s);

    // Leaving the field hands the text back to the row.
    champ->type(u"vrai"_s);
    champ->loseFocus();
    QCOMPARE(ligne->getReponse(), u"vrai"_s);
    // Leaving the field does not mark the fiche.
    QVERIFY(!page->boutonResultat->isVisible());
}

void tst_PageTest::questionSuivanteDefile()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    harness.startApp();
    auto *page = ouvrir(harness, new PageTest2(u"3"_s));
    // The next row already has an answer. It must appear in the field when the row is reached, and
    // the text just typed must not replace it.
    page->question.at(5)->setInputReponse(u"ancienne"_s);
    MonSingleton::getInstance()->dispatcherEvenement.dispatch(EventNames::stageText, u"5"_s);
    EcouteEvenements ecoute;
    FakeTextField *champ = harness.textFields().current();
    champ->type(u"5 ans"_s);
    // The page moves to the next row when this key is released. Code 13, used further down, has
    // the same effect, and so does the one in dixiemeQuestionMarque.
    champ->releaseKey(16777230);

    QCOMPARE(page->question.at(4)->getReponse(), u"5 ans"_s);
    QCOMPARE(page->numeroQuestion, 5);
    TexteTestTrel *sixieme = page->question.at(5);
    // The next row is scrolled to the top of the list, so its field opens at `posiY` less the
    // row's own place in the list.
    QCOMPARE(page->scrollView->getPosY(), -int(sixieme->y()));
    QCOMPARE(ecoute.valeurs(EventNames::posiInputQuestion),
             QStringList{QString::number(sixieme->posiY - int(sixieme->y()))});
    QCOMPARE(ecoute.valeurs(EventNames::stageTextSuite), QStringList{u"ancienne"_s});
    QCOMPARE(harness.textFields().current()->text(), u"ancienne"_s);
    QCOMPARE(sixieme->getReponse(), QString());
    QVERIFY(page->scrollView->estCoherent());

    // Near the end the scroll view holds the offset in its range.
    MonSingleton::getInstance()->dispatcherEvenement.dispatch(EventNames::stageText, u"9"_s);
    harness.textFields().current()->releaseKey(13);
    // The lowest offset allowed, a negative number: viewport height less content height. The tenth
    // row cannot be scrolled further than that, so the larger of the two values is expected.
    const int bas =
        page->scrollView->viewportSize().height - page->scrollView->contentSize().height;
    QCOMPARE(page->scrollView->getPosY(), qMax(bas, -int(page->question.at(9)->y())));
}

// There is no next row after the tenth, so the same key starts the marking instead of moving on.
// Only that row has an answer, which gives a score of 1.
void tst_PageTest::dixiemeQuestionMarque()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    harness.startApp();
    auto *page = ouvrir(harness, new PageTest2(u"3"_s));
    MonSingleton::getInstance()->dispatcherEvenement.dispatch(EventNames::stageText, u"10"_s);
    // Created after the field was opened, so the two visibility events counted below leave out
    // those sent at opening.
    EcouteEvenements ecoute;
    FakeTextField *champ = harness.textFields().current();
    champ->type(ContenuEcrit::bonneReponse(ContenuEcrit::position(3, 9)));
    champ->releaseKey(16777238);
    // Nine answers are blank: marked once the user says so.
    repondreQuestion(harness, page, true);
    QCOMPARE(ecoute.valeurs(EventNames::stageTextVisible).size(), 2);
    QVERIFY(!champ->isVisible());
    QVERIFY(page->boutonResultat->isVisible());
    QCOMPARE(ecoute.valeurs(EventNames::sauvegardeScoreEcrit), QStringList{u"1"_s});
    QVERIFY(page->question.at(9)->getCouleurCarre());
}

void tst_PageTest::marquage_data()
{
    QTest::addColumn<QList<int>>("fausses");
    QTest::addColumn<QStringList>("idsAttendus");
    QTest::newRow("10/10 records no mistake") << QList<int>{} << QStringList{};
    QTest::newRow("0/10 records the ten wrong rows")
        << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}
        << QStringList{u"9-3"_s, u"8-3"_s, u"7-3"_s, u"6-3"_s, u"5-3"_s,
                       u"4-3"_s, u"3-3"_s, u"2-3"_s, u"1-3"_s, u"0-3"_s};
    QTest::newRow("7/10 records the three wrong rows, highest first")
        << QList<int>{1, 4, 8} << QStringList{u"8-3"_s, u"4-3"_s, u"1-3"_s};
    QTest::newRow("9/10 records the one wrong row") << QList<int>{0} << QStringList{u"0-3"_s};
}

void tst_PageTest::marquage()
{
    QFETCH(QList<int>, fausses);
    QFETCH(QStringList, idsAttendus);
    UiTestHarness harness;
    ContenuEcrit contenu;
    harness.startApp();
    auto *page = ouvrir(harness, new PageTest2(u"3"_s));
    EcouteEvenements ecoute;
    repondre(harness, page, reponsesPour(3, justesSauf(fausses)));

    const int score = 10 - int(fausses.size());
    QCOMPARE(page->compteurBonneReponse, score);
    QCOMPARE(page->boutonResultat->texteScore(), QString::number(score) + u"/10"_s);
    QCOMPARE(ecoute.valeurs(EventNames::sauvegardeScoreEcrit), QStringList{QString::number(score)});
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(page->question.at(i)->getCouleurCarre(), !fausses.contains(i));
        QCOMPARE(page->question.at(i)->carre()->estVert(), !fausses.contains(i));
    }
    // A perfect score must not create the file at all, not even an empty one.
    QCOMPARE(harness.storage().exists(u"sauvQuestMauv.xml"_s), !idsAttendus.isEmpty());
    QCOMPARE(idsErreurs(), idsAttendus);
}

void tst_PageTest::erreurRemplaceeEtAvancee()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    harness.startApp();
    auto *premier = ouvrir(harness, new PageTest2(u"5"_s));
    // Rows 3 and 6 are recorded in that order, which leaves "6-5" ahead of "3-5".
    repondre(harness, premier, reponsesPour(5, justesSauf({3, 6})));
    QCOMPARE(idsErreurs(), (QStringList{u"6-5"_s, u"3-5"_s}));
    premier->cliqueBoutonRetour();
    // The closed page is deleted later, through the event loop. Sending the pending deletions now
    // makes sure that the first page is gone before the second one opens and listens to the same
    // channel.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    auto *second = ouvrir(harness, new PageTest2(u"5"_s));
    // Row 1 is recorded first, then row 3. "3-5" is already in the file, so its old entry is
    // dropped and the new one goes to the front: 3-5, 1-5, then the older 6-5.
    repondre(harness, second, reponsesPour(5, justesSauf({1, 3})));
    // One entry for «3-5», among the second test's entries at the front; «6-5» keeps its place.
    QCOMPARE(idsErreurs(), (QStringList{u"3-5"_s, u"1-5"_s, u"6-5"_s}));
}

// Checks the exact text of the file. A question with a picture has an `image` attribute, one
// without has no such attribute, and the later test's mistake stands first.
void tst_PageTest::imageGardeeDansErreurs()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    harness.startApp();
    auto *avecImages = ouvrir(harness, new PageTest2(u"3"_s));
    repondre(harness, avecImages, reponsesPour(3, justesSauf({2})));
    avecImages->cliqueBoutonRetour();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto *sansImage = ouvrir(harness, new PageTest2(u"5"_s));
    repondre(harness, sansImage, reponsesPour(5, justesSauf({0})));

    const int k3 = ContenuEcrit::position(3, 2);
    const int k5 = ContenuEcrit::position(5, 0);
    // The five values are filled in by one call, so a percent sign within a question cannot be
    // taken for a marker.
    const QString attendu =
        u"<?xml version=\"1.0\"?>\n<data>\n"
        "  <question id=\"0-5\">%1</question>\n  <reponse id=\"0-5\">%2</reponse>\n"
        "  <question id=\"2-3\" image=\"%3\">%4</question>\n"
        "  <reponse id=\"2-3\">%5</reponse>\n</data>\n"_s.arg(
            echapper(ContenuEcrit::question(k5)), echapper(ContenuEcrit::reponse(k5)),
            ContenuEcrit::image(k3), echapper(ContenuEcrit::question(k3)),
            echapper(ContenuEcrit::reponse(k3)));
    QCOMPARE(lireStocke(u"sauvQuestMauv.xml"_s), attendu);
}

void tst_PageTest::temps_data()
{
    QTest::addColumn<int>("secondes");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<quint32>("couleur");
    QTest::newRow("125 s") << 125 << u"Temps\u202F: 2\u202Fmin 5\u202Fs"_s << 0x000000u;
    // The limit itself still counts as in time: 360 s is black and red begins at 361 s.
    QTest::newRow("exactly 360 s: black") << 360 << u"Temps\u202F: 6\u202Fmin 0\u202Fs"_s << 0x000000u;
    QTest::newRow("361 s: red") << 361 << u"Temps\u202F: 6\u202Fmin 1\u202Fs"_s << 0xC00000u;
    QTest::newRow("under a minute") << 59 << u"Temps\u202F: 0\u202Fmin 59\u202Fs"_s << 0x000000u;
}

void tst_PageTest::temps()
{
    QFETCH(int, secondes);
    QFETCH(QString, texte);
    QFETCH(quint32, couleur);
    UiTestHarness harness;
    ContenuEcrit contenu;
    // The clock does not start at zero, so the page has to subtract its own start time. Reading
    // the clock alone would give 130 s instead of 125 s.
    harness.clock().setNow(5000);
    harness.startApp();
    auto *page = ouvrir(harness, new PageTest2(u"3"_s));
    // Whole seconds: the milliseconds after them do not count.
    harness.clock().advance(qint64(secondes) * 1000 + 999);
    toucher(harness, page, page->boutonValider);
    // Nothing has been answered, so the page asks before it marks.
    repondreQuestion(harness, page, true);
    QCOMPARE(page->finEpreuve, secondes);
    QCOMPARE(page->boutonResultat->texteTemps(), texte);
    QCOMPARE(page->boutonResultat->couleurTemps(), couleur);
}

void tst_PageTest::panneauALaTailleDuTexte_data()
{
    QTest::addColumn<QSize>("fenetre");
    QTest::newRow("320 x 480") << QSize(320, 480);
    QTest::newRow("480 x 800") << QSize(480, 800);
    QTest::newRow("800 x 600") << QSize(800, 600);
    QTest::newRow("1080 x 1920") << QSize(1080, 1920);
}

// The result panel's score, time and captions grow with the chosen text size, each whole in
// the panel (a caption in its own button), none over another, the panel whole on the screen
// under the time strip.
void tst_PageTest::panneauALaTailleDuTexte()
{
    QFETCH(QSize, fenetre);
    struct Tailles
    {
        qreal temps = 0;
        qreal boutons = 0;
        qreal texteDeLaPage = 0;
    };
    // Opens, marks and measures one page at the given text size. The harness lives within the
    // call, so the two sizes are measured on separate applications.
    auto marquer = [&](qreal echelle) {
        UiTestHarness harness(fenetre.width(), fenetre.height());
        ContenuEcrit contenu;
        harness.startApp();
        MonSingleton::getInstance()->echelleTexte = echelle;
        auto *page = ouvrir(harness, new PageTest2(u"3"_s));
        // The size is put back as soon as the page is built. The panel is therefore checked with
        // the size the page took when it was made.
        MonSingleton::getInstance()->echelleTexte = 1;
        // 83 s must read as 1 min 23 s in the panel.
        harness.clock().advance(83 * 1000);
        toucher(harness, page, page->boutonValider);
        repondreQuestion(harness, page, true);
        BoutonResultat *panneau = page->boutonResultat;
        ActionsResultat *actions = page->actionsResultat;
        // The checks sit in an inner lambda because QVERIFY and QCOMPARE leave with a plain
        // `return`, which a lambda returning Tailles cannot do. After a failure the outer lambda
        // carries on, which is why the caller asks currentTestFailed after each call.
        [&] {
            QVERIFY(panneau->isVisible());
            QCOMPARE(panneau->texteTemps(), u"Temps\u202F: 1\u202Fmin 23\u202Fs"_s);
            const QRectF cadre =
                panneau->mapRectToScene(QRectF(0, 0, BoutonResultat::cote, panneau->hauteur()));
            QVERIFY2(QRectF(QPointF(0, page->hautDesLignes()), fenetre).contains(cadre),
                     qPrintable(u"%1 %2"_s.arg(cadre.top()).arg(cadre.bottom())));
            // The areas already taken, in scene coordinates. Each button is compared with those
            // before it and then added, so the buttons are checked against one another as well as
            // against the two texts.
            QList<QRectF> occupe;
            for (QGraphicsItem *enfant : panneau->childItems())
                if (auto *texte = dynamic_cast<TextBox *>(enfant)) {
                    // The box can be wider than its text, so the rectangle is made from the
                    // measured text width around the middle of the box.
                    const QRectF r = texte->mapRectToScene(
                        QRectF(texte->boundingRect().center().x() - texte->textWidth() / 2, 0,
                               texte->textWidth(), texte->boxHeight()));
                    QVERIFY2(cadre.contains(r), qPrintable(texte->plainText()));
                    occupe.append(r);
                }
            QCOMPARE(occupe.size(), 2);
            for (BoutonCouleur *b : {actions->boutonCorrections(), actions->boutonRefaire(),
                                     actions->boutonMesErreurs()}) {
                const QRectF corps = b->mapRectToScene(b->corps());
                QVERIFY2(cadre.contains(corps), qPrintable(b->getText()));
                QVERIFY2(b->caption()->textWidth() <= b->corps().width(), qPrintable(b->getText()));
                // The button is shrunk by half a unit on each side, so that edges which merely
                // touch are not counted as an overlap.
                for (const QRectF &autre : occupe)
                    QVERIFY2(!autre.intersects(corps.adjusted(0.5, 0.5, -0.5, -0.5)),
                             qPrintable(b->getText()));
                occupe.append(corps);
            }
        }();
        harness.saveRender(u"resultat_%1x%2_%3"_s.arg(fenetre.width())
                               .arg(fenetre.height())
                               .arg(int(echelle * 100)));
        // Font sizes are in the panel's own units. Multiplied by the panel's scale on screen they
        // become window pixels, which can be compared from one text size to another.
        const qreal aLEcran = panneau->sceneTransform().m11();
        return Tailles{panneau->temps()->font().pixelSize() * aLEcran,
                       actions->boutonRefaire()->caption()->font().pixelSize() * aLEcran,
                       echelle * MonSingleton::getInstance()->taillePolice};
    };
    const Tailles normale = marquer(1);
    if (QTest::currentTestFailed())
        return;
    const Tailles grande = marquer(2);
    if (QTest::currentTestFailed())
        return;
    // Grown by nearly half, or as large as the page's own text at 200 %. A landscape window's
    // height holds the panel back: there the texts only stay whole and apart.
    if (fenetre.width() > fenetre.height())
        return;
    const qreal texteDeLaPage = grande.texteDeLaPage;
    // The smaller of the two limits is enough. If the time were 20 px high at normal size and the
    // page text 28 px at 200 %, the limit would be the lesser of 28 and 26.6.
    QVERIFY2(grande.temps >= qMin(1.4 * normale.temps, 0.95 * texteDeLaPage),
             qPrintable(u"%1 -> %2"_s.arg(normale.temps).arg(grande.temps)));
    QVERIFY2(grande.boutons >= qMin(1.4 * normale.boutons, 0.7 * texteDeLaPage),
             qPrintable(u"%1 -> %2"_s.arg(normale.boutons).arg(grande.boutons)));
}

// Follows a marked fiche through its states: panel shown, panel closed with rows that can be
// turned over, panel called back, and a new attempt. One wrong row gives the score of 9/10 that
// must survive all of these but the last.
void tst_PageTest::modeRevelation()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    harness.startApp();
    auto *page = ouvrir(harness, new PageTest2(u"3"_s));
    repondre(harness, page, reponsesPour(3, justesSauf({4})));
    // Kept for comparison: calling the panel back must leave the mistakes file exactly as the
    // marking wrote it.
    const QString erreurs = lireStocke(u"sauvQuestMauv.xml"_s);
    TexteTestTrel *ligne = page->question.at(2);

    // While the panel shows, a tap beside it, on a row, closes it as a tap on it does and
    // turns nothing over.
    toucher(harness, page, ligne->imageQuestion());
    // Time enough for a row to turn if the tap had reached it. The stage is still 1, so the tap
    // was spent on closing the panel.
    harness.clock().advance(30 * 25);
    QCOMPARE(ligne->etape(), 1);
    QVERIFY(!page->boutonResultat->isVisible());
    QVERIFY(page->afficherReponse);
    // The tap closed the panel and did not leave the page.
    QCOMPARE(dynamic_cast<Main *>(harness.root())->pageCourante(), page);
    toucher(harness, page, ligne->imageNumero());
    harness.clock().advance(30 * 20);
    // With the panel gone, the same row does react: after 600 ms it has reached stage 3, the
    // answer side.
    QCOMPARE(ligne->etape(), 3);

    // Marked once, the fiche stays marked: the button brings the panel back with the same
    // score and time, and nothing is reported or recorded again.
    EcouteEvenements ecoute;
    QCOMPARE(page->boutonValider->getText(), PageTest::texteVoirResultat());
    const QString temps = page->boutonResultat->texteTemps();
    // The time shown was fixed at the marking. Another 23 s on the clock must not be added to it.
    harness.clock().advance(23'000);
    toucher(harness, page, page->boutonValider);
    QVERIFY(page->boutonResultat->isVisible());
    QCOMPARE(page->boutonResultat->texteScore(), u"9/10"_s);
    QCOMPARE(page->boutonResultat->texteTemps(), temps);
    QVERIFY(ecoute.valeurs(EventNames::sauvegardeScoreEcrit).isEmpty());
    QCOMPARE(lireStocke(u"sauvQuestMauv.xml"_s), erreurs);
    // While the panel is back, rows can no longer be turned over; `afficherReponse` returns to
    // true when the panel is closed.
    QVERIFY(!page->afficherReponse);

    // The panel tapped away again, beside it at the bottom corner this time, a third marking
    // stays silent as well.
    harness.stage().clickAt(QPointF(3, 477));
    QVERIFY(!page->boutonResultat->isVisible());
    toucher(harness, page, page->boutonValider);
    QVERIFY(ecoute.valeurs(EventNames::sauvegardeScoreEcrit).isEmpty());
    QCOMPARE(page->boutonResultat->texteScore(), u"9/10"_s);

    // "Refaire" gives "Valider" back.
    harness.clickOn(page->actionsResultat->boutonRefaire());
    QCOMPARE(page->boutonValider->getText(), u"Valider"_s);
}

void tst_PageTest::leChampTapeResteALEcran_data()
{
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    QTest::addColumn<qreal>("echelle");
    QTest::newRow("320 x 480") << 320 << 480 << 1.0;
    QTest::newRow("320 x 480, text at 200 %") << 320 << 480 << 2.0;
    QTest::newRow("1080 x 1920, text at 200 %") << 1080 << 1920 << 2.0;
}

// Whatever the text size, the field typed in is wholly on screen, under the time strip: the
// first one when tapped, each next one after Enter.
void tst_PageTest::leChampTapeResteALEcran()
{
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    QFETCH(qreal, echelle);
    // The shipped bank: its long questions fill a phone's window at large text sizes.
    UiTestHarness harness(largeur, hauteur);
    harness.startApp();
    MonSingleton::getInstance()->echelleTexte = echelle;
    auto *page = ouvrir(harness, new PageTest2(u"7"_s));
    QCOMPARE(page->question.size(), 10);
    // The bottom edge of the time strip, in window coordinates. A field above it would be partly
    // covered.
    const qreal haut = page->chrono->mapRectToScene(page->chrono->boundingRect()).bottom();
    // Checks the open field against row `i`, counted from 0: the right row is active, the field is
    // wholly visible, and it lies on the row's own answer line. One or two pixels are allowed for
    // rounding.
    auto verifier = [&](int i) {
        FakeTextField *champ = harness.textFields().current();
        QVERIFY(champ && champ->isVisible());
        QCOMPARE(page->numeroQuestion, i);
        const QRect g = champ->geometry();
        QVERIFY2(g.top() >= haut - 1 && g.bottom() <= hauteur,
                 qPrintable(u"row %1: %2..%3"_s.arg(i + 1).arg(g.top()).arg(g.bottom())));
        // Where the row's own line is.
        const QRectF ligne = page->question.at(i)->champReponse()->sceneBoundingRect();
        QVERIFY(qAbs(ligne.top() - g.top()) <= 2);
    };
    // The first field tapped where it shows, half under the bottom edge.
    InputTexteTrel *premier = page->question.at(0)->champReponse();
    const QRectF vu = premier->sceneBoundingRect();
    if (vu.bottom() > hauteur) {
        // How far to scroll so that the field's upper half stays in the window. With a window 480
        // high and a field 40 high at 700, its top should be at 460, so the offset is lowered by
        // 240.
        const int decalage = int(vu.top() - (hauteur - vu.height() / 2));
        page->scrollView->setContentOffsetWithAdjustment(
            SizeInt(0, page->scrollView->getPosY() - decalage), false);
    }
    // The rectangle is read again because the scroll has moved it. The click falls 2 below the
    // field's top edge, in the half that is visible.
    harness.stage().clickAt(
        QPointF(premier->sceneBoundingRect().center().x(), premier->sceneBoundingRect().top() + 2));
    verifier(0);
    for (int i = 1; i < page->question.size(); ++i) {
        harness.textFields().current()->type(u"r%1"_s.arg(i));
        // Sends the page on to the next row; the text typed just before goes to the row being
        // left.
        harness.textFields().current()->releaseKey(13);
        verifier(i);
    }
    MonSingleton::getInstance()->echelleTexte = 1;
}

// A bank of 25 questions is too short to fill fiche 3, which gets two rows. The first expects
// "r3", so one answer is right and the second row is recorded as "1-3".
void tst_PageTest::ficheIncomplete()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    QString banque = u"<data>"_s;
    for (int k = 1; k <= 25; ++k)
        banque += u"<question>Q%1</question><reponse>r%1</reponse>"_s.arg(k);
    contenu.ecrire(u"permis.xml"_s, banque + u"</data>"_s);
    harness.startApp();
    auto *page = ouvrir(harness, new PageTest2(u"3"_s));
    QCOMPARE(page->question.size(), 2);
    EcouteEvenements ecoute;
    repondre(harness, page, {u"r3"_s, u"faux"_s});
    // The rows present are marked; the count stays out of ten.
    QCOMPARE(page->boutonResultat->texteScore(), u"1/10"_s);
    QCOMPARE(ecoute.valeurs(EventNames::sauvegardeScoreEcrit), QStringList{u"1"_s});
    QCOMPARE(idsErreurs(), QStringList{u"1-3"_s});
}

// Text that is not a number gives fiche 0, which has no questions. The page opens empty, and
// "Valider" is given no parent item, so there is nothing to mark.
void tst_PageTest::ficheSansNumero()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    harness.startApp();
    auto *page = ouvrir(harness, new PageTest2(u"abc"_s));
    QCOMPARE(page->numeroFiche, 0);
    QCOMPARE(page->titre->getTitre(), u"Fiche N°0"_s);
    QVERIFY(page->question.isEmpty());
    QVERIFY(!page->boutonValider->parentItem());
}

void tst_PageTest::fichierAbsent()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    // Removed before the page is opened, which then has no bank to read. The title still shows the
    // number asked for, as it comes from the argument and not from the file.
    QFile::remove(contenu.chemin() + u"/permis.xml"_s);
    harness.startApp();
    auto *page = ouvrir(harness, new PageTest2(u"3"_s));
    QVERIFY(page->question.isEmpty());
    QVERIFY(!page->boutonValider->parentItem());
    QCOMPARE(page->titre->getTitre(), u"Fiche N°3"_s);
}

void tst_PageTest::reponseTropLongue()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    harness.startApp();
    auto *page = ouvrir(harness, new PageTest2(u"1"_s));
    // Whatever reaches a row, even past the field's bound, is marked without harm.
    page->question.at(0)->setInputReponse(QString(60000, u'a'));
    page->question.at(1)->setInputReponse(u"("_s.repeated(5000));
    toucher(harness, page, page->boutonValider);
    // The eight other rows are blank, so the question appears here too.
    repondreQuestion(harness, page, true);
    QVERIFY(page->boutonResultat->isVisible());
    QCOMPARE(page->compteurBonneReponse, 0);
}

void tst_PageTest::fichierErreursAbime()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    // The file is stored correctly, but its XML stops in the middle of a tag. It is the parsing
    // that must fail, not the loading.
    LoadSaveFichierUTF().saveFichier(u"sauvQuestMauv.xml"_s, u"<data><question id="_s);
    harness.startApp();
    auto *page = ouvrir(harness, new PageTest2(u"3"_s));
    repondre(harness, page, reponsesPour(3, justesSauf({7})));
    // The new file holds the new mistake and nothing recovered from the damaged one.
    QCOMPARE(idsErreurs(), QStringList{u"7-3"_s});
    QVERIFY(harness.trace().contains(u"unreadable mistakes file"_s));
    // Kept aside whole before the fresh file was written, and the user told on the page.
    QCOMPARE(LoadSaveFichierUTF().loadFichier(u"sauvQuestMauv-illisible.xml"_s),
             std::optional<QString>(u"<data><question id="_s));
    QCOMPARE(page->messageAffiche(), PageTest::messageErreursMisesDeCote());
}

void tst_PageTest::fichierErreursPlein()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    // Old mistakes of per-file fiches, long texts, the file just under one stored text.
    FichierErreurs plein;
    const QString longue = u"Une question très longue sur le temps de conduite. "_s.repeated(8);
    // The size is counted in UTF-8 bytes, not characters: each accented letter takes two. The loop
    // stops at 65,300, close enough to the limit of 65,535 that three more mistakes cannot fit
    // without dropping some.
    for (int n = 0; plein.texte().toUtf8().size() < 65300; ++n)
        plein.ajouterErreur(
            {FichierErreurs::identifiant(n % 10, 100 + n / 10), longue, {}, u"réponse"_s});
    const QString avant = plein.texte();
    LoadSaveFichierUTF().saveFichier(u"sauvQuestMauv.xml"_s, avant);
    QVERIFY(harness.storage().exists(u"sauvQuestMauv.xml"_s));

    harness.startApp();
    auto *page = ouvrir(harness, new PageTest2(u"3"_s));
    repondre(harness, page, reponsesPour(3, justesSauf({0, 5, 9})));
    const QString texte = lireStocke(u"sauvQuestMauv.xml"_s);
    QVERIFY(!texte.isEmpty());
    QVERIFY(texte.toUtf8().size() <= 65535);
    // The new entries come first; room was made by dropping the oldest.
    const QStringList ids = idsErreurs();
    QCOMPARE(ids.mid(0, 3), (QStringList{u"9-3"_s, u"5-3"_s, u"0-3"_s}));
    const QList<EntreeErreur> anciennes = FichierErreurs::lire(avant).entrees();
    // At least one old entry has gone. The newest old one follows directly after the three new
    // ones, and the oldest, last in the file, is no longer there.
    QVERIFY(ids.size() < anciennes.size() + 3);
    QCOMPARE(ids.at(3), anciennes.first().id);
    QVERIFY(!ids.contains(anciennes.last().id));
}

// This page reads one file per fiche, named without its extension, and the second argument is the
// number used in the mistake ids: the third row of fiche 6 is "2-6".
void tst_PageTest::pageTest1()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    contenu.ecrire(u"fiche7.xml"_s,
                   u"<data><titre nom=\"Ma fiche\"/><question>Un ?</question><reponse>1</reponse>"
                   "<question>Deux ?</question><reponse>2 ans</reponse><solution>2&an</solution>"
                   "<question>Trois ?</question><reponse>trois</reponse></data>"_s);
    harness.startApp();
    auto *page = ouvrir(harness, new PageTest1(u"fiche7"_s, 6));
    QCOMPARE(page->titre->getTitre(), u"Ma fiche"_s);
    QCOMPARE(page->question.size(), 3);
    // Solutions stay aligned with the questions: a question without one holds an empty place, so
    // the second solution is not shifted onto the first row.
    QCOMPARE(page->solution, (QStringList{QString(), u"2&an"_s, QString()}));
    repondre(harness, page, {u"1"_s, u"2 années"_s, u"quatre"_s});
    // "2 années" differs from the answer "2 ans" but is accepted through the solution "2&an". Two
    // right out of three questions still reads as a score out of ten.
    QCOMPARE(page->boutonResultat->texteScore(), u"2/10"_s);
    QCOMPARE(idsErreurs(), QStringList{u"2-6"_s});

    // Without a title of its own, the page keeps the base title.
    contenu.ecrire(u"fiche8.xml"_s, u"<data><question>Un ?</question></data>"_s);
    auto *sansTitre = ouvrir(harness, new PageTest1(u"fiche8"_s, 7));
    QCOMPARE(sansTitre->titre->getTitre(), u"Nom"_s);
}

void tst_PageTest::quitter()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    harness.startApp();
    // A QPointer turns null when the page is deleted, which is how the deletion is checked below
    // without touching a dead object.
    QPointer<PageTest2> page = ouvrir(harness, new PageTest2(u"3"_s));
    MonSingleton::getInstance()->dispatcherEvenement.dispatch(EventNames::stageText, u"1"_s);
    FakeTextField *champ = harness.textFields().current();
    QVERIFY(champ->isVisible());

    page->cliqueBoutonRetour();
    // The field is hidden as soon as the page is left, before the page itself is deleted.
    QVERIFY(!champ->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!page);
    // Nothing of the page hears the channel any more.
    EcouteEvenements ecoute;
    MonSingleton::getInstance()->dispatcherEvenement.dispatch(EventNames::stageText, u"1"_s);
    // The listener hears the event just sent and nothing else. A page still subscribed would have
    // replied with the field's position and text.
    QCOMPARE(ecoute.noms(), QStringList{EventNames::stageText});
}

// Saves pictures of the page at several moments, for a person to look at; none is compared with a
// reference.
void tst_PageTest::rendu()
{
    UiTestHarness harness;
    ContenuEcrit contenu;
    harness.startApp();
    auto *page = ouvrir(harness, new PageTest2(u"3"_s));
    harness.waitForLoads();
    page->question.at(0)->setInputReponse(ContenuEcrit::bonneReponse(3));
    page->question.at(1)->setInputReponse(u"zzz"_s);
    harness.saveRender(u"test-avant-marquage"_s);
    harness.clock().advance(125000);
    toucher(harness, page, page->boutonValider);
    harness.saveRender(u"test-apres-marquage"_s);
    harness.clickOn(page->boutonResultat);
    page->scrollView->setContentOffsetWithAdjustment(SizeInt(0, 0), false);
    harness.frames().step(30);
    harness.clickOn(page->question.at(0)->imageNumero());
    harness.clickOn(page->question.at(1)->imageNumero());
    // 420 ms is less than the 600 ms that modeRevelation allows for a row to turn, so this picture
    // falls during the turn. The 300 ms added afterwards bring the total to 720 ms, past its end.
    harness.clock().advance(30 * 14);
    harness.saveRender(u"test-mi-retournement"_s);
    harness.clock().advance(30 * 10);
    harness.saveRender(u"test-reponses"_s);
}

QTEST_MAIN(tst_PageTest)
#include "tst_PageTest.moc"
