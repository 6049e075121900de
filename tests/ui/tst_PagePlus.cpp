/*
 * Drives the notes page the way a finger would, inside an app run by a test harness, then checks
 * what shows on screen, what is stored on disk and which events went out. The Notes fixture starts
 * the app, and ouvrir pushes a page over it; the other helpers work through the page pointer, so a
 * page must be set first. Taps travel from the harness stage to the menu, then to an editor, then
 * to the stored XML and JPEG files, which the tests read back through their own file object. The
 * application state reached through etat() is shared by the page and the tests. Loads and events
 * are pumped by hand, so a test waits before it looks at the result.
 */
#include "EcouteEvenements.h"
#include "FakeTextField.h"
#include "UiTestHarness.h"

#include "Main.h"
#include "MesClass/notes/FichierNotes.h"
#include "MesClass/notes/ObjetAjout.h"
#include "MesClass/guide/PagePhase.h"
#include "MesClass/notes/EditeurNote.h"
#include "MesClass/notes/PagePlus.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/bouton/boutonClass.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "kavel/images/ImageGesture.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/AireDeTexte.h"
#include "kavel/texte/AjoutObjet.h"
#include "kavel/texte/BoiteDeDialogue.h"
#include "kavel/texte/DemandeConfirmation.h"
#include "kavel/texte/GestionStageText.h"
#include "platform/ContentLoader.h"
#include "platform/Picture.h"
#include "platform/TextBox.h"
#include "scroll/ScrollView.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QImageReader>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "kavel/fichier/StoredText.h"

using Note = FichierNotes::Note;
using namespace Qt::StringLiterals;

namespace {
// Application-wide state, not owned by any fixture. Values written here, such as the text scale,
// are not tied to a Notes object, which is why the tests that change the scale put it back to 1 at
// their end.
MonSingleton *etat()
{
    return MonSingleton::getInstance();
}

/// A photo with something to see: a sky, a road and a yellow sign.
QImage photo(int largeur, int hauteur, QColor ciel = QColor(120, 180, 235))
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(ciel);
    QPainter p(&image);
    // Shapes are placed as fractions of the size, so any size gives the same scene. For 800 x 600
    // the road starts at y = 360 and is 240 high, and the sign is centred on (600, 210) with a
    // radius of 80.
    p.fillRect(QRectF(0, hauteur * 0.6, largeur, hauteur * 0.4), QColor(90, 90, 95));
    p.fillRect(QRectF(largeur * 0.48, hauteur * 0.75, largeur * 0.04, hauteur * 0.1), Qt::white);
    p.setBrush(QColor(250, 200, 30));
    // Integer division gives 0 for widths under 100, so the outline is held at 1 at least; a width
    // of 800 gives 8.
    p.setPen(QPen(Qt::black, qMax(1, largeur / 100)));
    p.drawEllipse(QPointF(largeur * 0.75, hauteur * 0.35), largeur * 0.1, largeur * 0.1);
    return image;
}

/// The running app with a notes page pushed over the home grid.
struct Notes
{
    // Declared first, so it is built before the other members and destroyed after them: the file
    // object and the photo folder live entirely within the harness's lifetime.
    UiTestHarness harness;
    QTemporaryDir dossierPhotos;
    Main *app = nullptr;
    // Null until ouvrir or a test sets it, and null again after quitter. The helpers that use it
    // do not check, so they need an open page.
    PagePlus *page = nullptr;
    LoadSaveFichierUTF fichiers;
    int photosChoisies = 0;

    explicit Notes(bool tablette = false, int largeur = 320, int hauteur = 480)
        : harness(largeur, hauteur, tablette)
    {
        app = harness.startApp();
        harness.waitForLoads();
        // The content page that opens the notes sets the view's height under its title bar.
        BarreHautCouleur2 barre("Mes Notes", etat()->couleurBarre);
        // The bar is built just to be measured and is gone at the end of the constructor. Its
        // height is cut to whole pixels before being taken off the screen's height.
        etat()->hauteurVue = etat()->hauteurEcran - int(barre.hauteur());
    }

    PagePlus *ouvrir(const QString &nom = "phase1")
    {
        // The page is handed to the page-change channel and is never deleted here. The wait lets
        // its notes and photos load before a test looks at them.
        page = new PagePlus(nom);
        etat()->dispatchChangerPage.dispatch(page);
        attendre();
        return page;
    }

    void attendre()
    {
        // One pass is not enough: handling the events of one round can start a load that the next
        // round has to wait for. The fixed count also makes sure the wait ends.
        for (int tour = 0; tour < 20; ++tour) {
            harness.waitForLoads();
            QCoreApplication::processEvents();
        }
    }

    void quitter()
    {
        // Taps near the left edge at half the title's height, which is the back zone. The pointer
        // is cleared afterwards so that no helper goes on using the page that was left.
        harness.stage().clickAt(QPointF(5, page->hauteurTitre() / 2.0));
        attendre();
        page = nullptr;
    }

    bool menuVisible() const { return page->ajoutObjet()->isVisible(); }
    void menu(const QString &evenement)
    {
        // A page without notes opens with the menu already up, and the menu's veil takes the
        // touches, so "+" is pressed just when the menu is hidden.
        if (!menuVisible())
            harness.clickOn(page->bouton);
        harness.clickOn(page->ajoutObjet()->bouton(evenement));
    }
    FakeTextField *champ() { return harness.textFields().current(); }
    void valider(const QString &texte)
    {
        // Typing replaces what the field holds: a test that validates new text over an old note
        // gets the new text alone, not both joined.
        champ()->type(texte);
        harness.clickOn(page->editeurTexte()->boutonValider());
    }
    void ajouterTexte(const QString &texte)
    {
        menu(EventNames::ajoutDunTexte);
        valider(texte);
    }
    void choisirPhoto(const QImage &image)
    {
        menu(EventNames::ajoutUnBiblio);
        // The counter goes up before use, so the files are choix1.png, choix2.png and so on. A
        // fresh name per pick keeps one choice from overwriting the file of another. PNG is
        // lossless, so the page receives the exact pixels.
        const QString chemin = dossierPhotos.filePath(QString("choix%1.png").arg(++photosChoisies));
        image.save(chemin);
        harness.photoLibrary().pick(chemin);
        attendre();
    }
    void ajouterPhoto(const QImage &image)
    {
        // choisirPhoto stops with the framing editor open, which lets other tests cancel or adjust
        // the framing; validating here is what turns the picture into a note.
        choisirPhoto(image);
        harness.clickOn(page->editeurImage()->boutonValider());
    }
    void prendrePhoto(const QImage &image)
    {
        menu(EventNames::ajoutUnePhoto);
        harness.camera().shoot(image);
        // The captured image has to reach the framing editor before its button can be pressed.
        attendre();
        harness.clickOn(page->editeurImage()->boutonValider());
    }

    /// Answers the question on the page: "Oui" or "Non".
    void repondre(bool oui, bool touch = false)
    {
        BoiteDeDialogue *dialogue = page->confirmation()->dialogue();
        // A failing check leaves this helper but not the test that called it. The pointer is
        // tested first, since the page may have no question to show.
        QVERIFY(dialogue && dialogue->isVisible());
        harness.clickOn(oui ? dialogue->bt1 : dialogue->bt2, touch);
        attendre();
    }
    /// Taps a note's bin and confirms.
    void supprimer(int index, bool touch = false)
    {
        // The index is the note's present place in the list. Places close up after a deletion, so
        // calling this twice with 0 removes the first two notes.
        harness.clickOn(page->tabObjet.at(index)->poubelle(), touch);
        repondre(true, touch);
    }

    void glisser(QGraphicsItem *dans, const QPointF &de, const QPointF &vers)
    {
        Stage &stage = harness.stage();
        // Both points are in the item's own coordinates and are mapped at each step, so the item
        // may shift during the drag. The move at the midpoint makes it a drag and not a plain tap:
        // from (0, 0) to (30, 20) it passes through (15, 10).
        stage.press(dans->mapToScene(de));
        stage.move(dans->mapToScene((de + vers) / 2));
        stage.release(dans->mapToScene(vers));
    }

    QString texteStocke(const QString &nom = "phase1plus.xml") const
    {
        // A file that cannot be loaded reads as an empty string here, so use existe to tell a
        // missing file from an empty one.
        return fichiers.loadFichier(nom).value_or(QString());
    }
    QList<Note> notesStockees(const QString &nom = "phase1plus.xml") const
    {
        // Text that does not parse gives an empty list, the same as no notes; a test that cares
        // about the difference must look at the text or the file itself.
        return FichierNotes::lire(texteStocke(nom)).value_or(QList<Note>{});
    }
    bool existe(const QString &nom) const { return fichiers.existeFichier(nom); }
    void stocker(const QList<Note> &notes, const QString &nom = "phase1plus.xml")
    {
        // Goes through the same writer and file class that the read helpers rely on, and runs
        // before ouvrir, because the page reads its notes while it opens.
        fichiers.saveFichier(nom, FichierNotes::ecrire(notes));
    }
    // Sub-folders are left out, and QDir sorts by name by default, so two lists taken at different
    // moments can be compared directly.
    QStringList fichiersStockes() { return QDir(harness.storage().path()).entryList(QDir::Files); }
};

QList<Note> textes(int nombre, const QString &texte)
{
    QList<Note> notes;
    // The notes are identical text notes that all carry the id 0. A count of zero or less gives an
    // empty list.
    for (int i = 0; i < nombre; ++i)
        notes.append({false, texte, 0});
    return notes;
}
} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test: it fills the table of rows, and the slot of the same name runs once per row. The tests
// build their own fixture, so none relies on files left by another.
class TestPagePlus : public QObject
{
    Q_OBJECT

private slots:
    void ouverteParLePlusDUnePageDeContenu();
    void cadreDeLaPage();
    void ouvertureSansNotes();
    void menuDAjout();
    void ajouterEtModifierUnTexte();
    void photosNumeroteesDUneVisiteALAutre();
    void suppressions();
    void annulationsSansChangement_data();
    void annulationsSansChangement();
    void ajoutDefileJusquALaFin();
    void modeModificationEtGlisser();
    void modeSuppressionAvecModeModification();
    void pageQuitteeNeReagitPlus();
    void appareilSansCamera();
    void surTablette();
    void fichierIllisibleMisDeCote_data();
    void fichierIllisibleMisDeCote();
    void photosIllisiblesSautees();
    void texteTropLongRefuse();
    void photoSansPlace();
    void photoOrpheline_data();
    void photoOrpheline();
    void noteLongue_data();
    void noteLongue();
    void nomsDePageRefuses_data();
    void nomsDePageRefuses();
    void photoALaTailleDeLEcran_data();
    void photoALaTailleDeLEcran();
    void poubellesACoteDuTexte_data();
    void poubellesACoteDuTexte();
    void editeurALaTailleDuTexte_data();
    void editeurALaTailleDuTexte();
    void rendus();
};

void TestPagePlus::ouverteParLePlusDUnePageDeContenu()
{
    Notes t;
    auto *phase = new PagePhase("phase1");
    etat()->dispatchChangerPage.dispatch(phase);
    t.attendre();
    // The caption tells whether the page has notes: "+" before there are any, "N" on a content
    // page built once some are stored.
    QCOMPARE(phase->boutonPlus->getText(), "+");
    t.harness.clickOn(phase->boutonPlus);
    t.attendre();
    // This page was made by the button and not by ouvrir, so it has to be fetched from the app and
    // given to the fixture before the helpers can work on it.
    t.page = qobject_cast<PagePlus *>(t.app->pageCourante());
    QVERIFY(t.page);
    QCOMPARE(t.page->racine, "phase1");
    // The view under the title bar is the one the content page set.
    QCOMPARE(t.page->scrollView()->viewportSize().height, etat()->hauteurVue);
    t.ajouterTexte("Depuis la phase 1");
    t.quitter();
    // The very same object is current again: the content page stayed alive under the notes page
    // and was not rebuilt.
    QCOMPARE(t.app->pageCourante(), phase);
    QCOMPARE(t.notesStockees().first().contenu, "Depuis la phase 1");
    // The content page built next marks its notes button.
    auto *encore = new PagePhase("phase1");
    etat()->dispatchChangerPage.dispatch(encore);
    t.attendre();
    QCOMPARE(encore->boutonPlus->getText(), "N");
}

void TestPagePlus::cadreDeLaPage()
{
    Notes t;
    PagePlus *page = t.ouvrir();
    QCOMPARE(page->titre->getTitre(), "Mes Notes");
    const int H = page->hauteurTitre();
    QCOMPARE(page->bouton->getText(), "+");
    // The button is a square with 8 pixels left above, below and to its right. With a title 50
    // high on a screen 320 wide, its side is 34 and its x is 320 - 34 - 8 = 278.
    QCOMPARE(page->bouton->pos(), QPointF(page->largeurEcran - page->bouton->width() - 8, 8));
    QCOMPARE(page->bouton->width(), qreal(H - 16));
    // The view starts exactly where the title ends. With the height set by the fixture, title and
    // view fill the screen without overlap.
    QCOMPARE(page->scrollView()->pos(), QPointF(0, H));
    QCOMPARE(page->scrollView()->viewportSize().height, etat()->hauteurVue);
    QVERIFY(!page->scrollView()->bounceHorizontal);
    // Above the notes: the menu, then the text editor, then the image editor.
    QVERIFY(page->scrollView()->zValue() < page->ajoutObjet()->zValue());
    QVERIFY(page->ajoutObjet()->zValue() < page->editeurTexte()->zValue());
    QVERIFY(page->editeurTexte()->zValue() < page->editeurImage()->zValue());
    QVERIFY(!page->editeurTexte()->isVisible() && !page->editeurImage()->isVisible());
}

void TestPagePlus::ouvertureSansNotes()
{
    Notes t;
    PagePlus *page = t.ouvrir();
    // With nothing stored, the page offers the menu at once, without a press on "+".
    QVERIFY(t.menuVisible());
    QCOMPARE(page->idImage, 0);
    t.harness.clickOn(page->ajoutObjet()->bouton(EventNames::ajoutAnnuler));
    QVERIFY(!t.menuVisible());
    QVERIFY(page->tabObjet.isEmpty());
    // Opening and cancelling must write nothing, not even a notes file without notes, since the
    // presence of notes changes the content page's button.
    QVERIFY(t.fichiersStockes().isEmpty());
    // The back zone is reachable again.
    t.quitter();
    QCOMPARE(t.app->pageCourante()->titre->getTitre() == "Mes Notes", false);
}

void TestPagePlus::menuDAjout()
{
    Notes t;
    PagePlus *page = t.ouvrir();
    AjoutObjet *menu = page->ajoutObjet();
    const QStringList attendus{"Ajouter un texte", "Prendre une photo", "Bibliothèque",
                               "Modifier",         "Supprimer",         "Annuler"};
    // Distances from the bottom of the screen, counted in button heights. With buttons 40 high,
    // the first starts at 480 - 248 = 232 and the last at 480 - 44 = 436. The values differ by 1,
    // so the buttons touch, except before "Annuler", where 1.1 leaves a gap of a tenth of a
    // button.
    const QList<qreal> hauteurs{6.2, 5.2, 4.2, 3.2, 2.2, 1.1};
    QCOMPARE(menu->boutons().size(), 6);
    for (int i = 0; i < 6; ++i) {
        BoutonCouleur *b = menu->boutons().at(i);
        QCOMPARE(b->getText(), attendus.at(i));
        // 0.9 x 320 is 288, and the left margin of 16 leaves 16 on the right, so the buttons are
        // centred.
        QCOMPARE(b->corps().width(), qreal(int(0.9 * 320)));
        QCOMPARE(b->x(), 0.05 * 320);
        QCOMPARE(b->y(), 480 - hauteurs.at(i) * b->corps().height());
    }
    // The veil takes every touch: a tap beside the buttons reaches nothing below.
    QCOMPARE(t.harness.stage().targetAt(QPointF(5, 5)), menu);
    // Created just before the tap, so that the first event recorded is the one this tap sends and
    // not one from the opening of the page.
    EcouteEvenements ecoute;
    t.harness.clickOn(menu->bouton(EventNames::ajoutModifier));
    QCOMPARE(ecoute.recus.first(), qMakePair(EventNames::ajoutModifier, QString()));
    QVERIFY(!t.menuVisible());
}

void TestPagePlus::ajouterEtModifierUnTexte()
{
    Notes t;
    PagePlus *page = t.ouvrir();
    t.menu(EventNames::ajoutDunTexte);
    QVERIFY(page->editeurTexte()->isVisible());
    QVERIFY(t.champ()->isVisible() && t.champ()->isMultiline());
    QCOMPARE(t.champ()->text(), QString());
    t.valider("Bonjour\nà demain");
    QVERIFY(!page->editeurTexte()->isVisible());
    QCOMPARE(page->tabObjet.size(), 1);
    QCOMPARE(page->tabObjet.first()->getText(), "Bonjour\nà demain");
    QCOMPARE(page->tabObjet.first()->y(), 0.0);
    // The note is as wide as the menu's buttons, 288 pixels out of 320, which leaves 16 on either
    // side.
    QCOMPARE(page->tabObjet.first()->x(), (320 - int(0.9 * 320)) / 2.0);
    const QList<Note> stockees = t.notesStockees();
    QCOMPARE(stockees.size(), 1);
    QCOMPARE(stockees.first().contenu, "Bonjour\nà demain");
    // Looks at the raw text because the parsed list would not show a change in the element or
    // attribute names, and files already stored depend on them.
    QVERIFY(t.texteStocke().contains("<texte id=\"0\">"));

    // Edit mode: borders on, a tap opens the editor on the note's text.
    t.menu(EventNames::ajoutModifier);
    QVERIFY(page->modificationPossible);
    QVERIFY(page->tabObjet.first()->bordureVisible());
    t.harness.clickOn(page->tabObjet.first());
    QVERIFY(page->editeurTexte()->isVisible());
    QCOMPARE(t.champ()->text(), "Bonjour\nà demain");
    // These characters have a meaning in XML. If they were not escaped on writing, the note would
    // come back cut or fail to parse; if the note were shown as rich text, the tags would vanish
    // from the page.
    t.valider("<b>Bonsoir</b> & merci");
    QCOMPARE(page->tabObjet.size(), 1);
    QCOMPARE(page->tabObjet.first()->getText(), "<b>Bonsoir</b> & merci");
    QCOMPARE(t.notesStockees().first().contenu, "<b>Bonsoir</b> & merci");
    // Edit mode lasts for one edit: validating puts the page and its borders back to their normal
    // state.
    QVERIFY(!page->modificationPossible);
    QVERIFY(!page->tabObjet.first()->bordureVisible());
    QVERIFY(!t.champ()->isVisible());

    // Shown again on the next visit.
    t.quitter();
    page = t.ouvrir();
    QVERIFY(!t.menuVisible());
    QCOMPARE(page->tabObjet.size(), 1);
    QCOMPARE(page->tabObjet.first()->getText(), "<b>Bonsoir</b> & merci");
    // The next photo number is one past the ids read from the file, and text notes count too. The
    // one text note has the id 0, which gives 1 although no photo was ever added.
    QCOMPARE(page->idImage, 1);
}

void TestPagePlus::photosNumeroteesDUneVisiteALAutre()
{
    Notes t;
    PagePlus *page = t.ouvrir();
    t.ajouterPhoto(photo(800, 600));
    t.prendrePhoto(photo(640, 480, Qt::darkCyan));
    QCOMPARE(page->tabObjet.size(), 2);
    QVERIFY(!page->editeurImage()->isVisible());
    QVERIFY(t.existe("phase1img0.jpg") && t.existe("phase1img1.jpg"));
    // The note holds the framed picture, at its own pixel size.
    const QImage cadre0 = page->tabObjet.at(0)->getImage();
    // Sizes alone are compared, because JPEG is lossy and the pixels read back from the file
    // differ slightly from those in memory.
    QCOMPARE(cadre0.size(), QImage(t.harness.storage().filePath("phase1img0.jpg")).size());
    QVERIFY(cadre0.width() <= 320);
    QCOMPARE(page->tabObjet.at(0)->largeurObjet(), qreal(cadre0.width()));

    t.quitter();
    page = t.ouvrir();
    // Numbering must go on after the photos already stored. If it started again at 0, the next
    // photo would overwrite phase1img0.jpg, which an older note still shows.
    QCOMPARE(page->idImage, 2);
    QCOMPARE(page->tabObjet.size(), 2);
    for (ObjetAjout *objet : page->tabObjet)
        QVERIFY(!objet->getImage().isNull());
    QCOMPARE(page->tabObjet.at(1)->y(), page->tabObjet.at(0)->hauteurObjet());
    t.ajouterTexte("Entre deux photos");
    t.ajouterPhoto(photo(300, 900));
    QVERIFY(t.existe("phase1img2.jpg"));
    const QList<Note> stockees = t.notesStockees();
    QCOMPARE(stockees.size(), 4);
    QCOMPARE(stockees.at(0).id, 0);
    QCOMPARE(stockees.at(1).id, 1);
    QVERIFY(!stockees.at(2).image);
    // The text added in between took no photo number, so the third photo is number 2 even though
    // its note is fourth in the list.
    QCOMPARE(stockees.at(3).id, 2);
    QCOMPARE(stockees.at(3).contenu, "phase1img2.jpg");
}

void TestPagePlus::suppressions()
{
    Notes t;
    PagePlus *page = t.ouvrir();
    t.ajouterTexte("un");
    t.ajouterPhoto(photo(400, 300));
    t.ajouterTexte("trois");
    t.menu(EventNames::ajoutSupprimer);
    for (ObjetAjout *objet : page->tabObjet) {
        QVERIFY(objet->poubelleVisible() && objet->bordureVisible());
        // The bin is a square of 1.3 times the font size, flush with the note's right edge and
        // centred on its height. With a font of 20 and a note of 300 x 100, its side is 26 and its
        // corner is at (274, 37).
        const qreal cote = 1.3 * etat()->taillePolice;
        QCOMPARE(objet->poubelle()->pos(),
                 QPointF(objet->largeurObjet() - cote, objet->hauteurObjet() / 2 - cote / 2));
    }
    // Deleting the photo deletes its file; the others take their new places and indexes.
    EcouteEvenements ecoute;
    t.harness.clickOn(page->tabObjet.at(1)->poubelle());
    // The event carries the note's index as text, and it leaves as soon as the bin is tapped; the
    // note itself goes after "Oui".
    QCOMPARE(ecoute.valeurs(ObjetAjout::SUPRIMER_ELEMENT), QStringList{"1"});
    t.repondre(true);
    QVERIFY(!t.existe("phase1img0.jpg"));
    QCOMPARE(page->tabObjet.size(), 2);
    // The third note must learn its new index. If it kept 2, its bin would later name a place past
    // the end of a list of two.
    QCOMPARE(page->tabObjet.at(1)->numeroObjet, 1);
    QCOMPARE(page->tabObjet.at(1)->y(), page->tabObjet.at(0)->hauteurObjet());
    QCOMPARE(t.notesStockees().size(), 2);
    // Delete mode stays on: several deletions in a row, the last one deletes the file.
    QVERIFY(page->tabObjet.at(0)->poubelleVisible());
    t.supprimer(0);
    QCOMPARE(t.notesStockees().first().contenu, "trois");
    t.supprimer(0);
    QVERIFY(page->tabObjet.isEmpty());
    // The last deletion removes the file instead of leaving an empty one, so the next visit starts
    // like a first one.
    QVERIFY(!t.existe("phase1plus.xml"));
    QVERIFY(t.fichiersStockes().isEmpty());
}

void TestPagePlus::annulationsSansChangement_data()
{
    // The first column chooses the branch taken in the test; the second is the error message
    // expected on the event channel, empty when there must be none.
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<QString>("erreur");
    QTest::newRow("cancelling a new text drops its note") << "texte nouveau"
                                                          << "";
    QTest::newRow("cancelling an edit keeps the old text") << "texte modifie"
                                                           << "";
    QTest::newRow("a cancelled library pick raises nothing") << "bibliotheque"
                                                             << "";
    QTest::newRow("a cancelled capture says so") << "camera"
                                                 << "Prise de la photo annulée.";
    QTest::newRow("a cancelled framing adds nothing") << "cadrage"
                                                      << "";
}

void TestPagePlus::annulationsSansChangement()
{
    QFETCH(QString, chemin);
    QFETCH(QString, erreur);
    Notes t;
    // One note already on file gives every path something that must survive, and keeps the menu
    // from opening with the page.
    t.stocker({{false, "gardé", 0}});
    PagePlus *page = t.ouvrir();
    // Both snapshots are taken after the page has opened, so anything the opening itself does to
    // the files is not counted as a change.
    const QString avant = t.texteStocke();
    const QStringList fichiersAvant = t.fichiersStockes();
    EcouteEvenements ecoute;
    if (chemin == "texte nouveau") {
        t.menu(EventNames::ajoutDunTexte);
        t.champ()->type("jamais validé");
        t.harness.clickOn(page->editeurTexte()->boutonAnnuler());
        // A typed text is dropped only when the user says so.
        QCOMPARE(ecoute.valeurs(EventNames::stageTextVisible), QStringList{QString()});
        t.repondre(true);
        QVERIFY(!t.champ()->isVisible());
    } else if (chemin == "texte modifie") {
        t.menu(EventNames::ajoutModifier);
        t.harness.clickOn(page->tabObjet.first());
        t.champ()->type("autre chose");
        t.harness.clickOn(page->editeurTexte()->boutonAnnuler());
        t.repondre(true);
        QVERIFY(!page->modificationPossible);
        QVERIFY(!page->tabObjet.first()->bordureVisible());
    } else if (chemin == "bibliotheque") {
        t.menu(EventNames::ajoutUnBiblio);
        t.harness.photoLibrary().cancel();
    } else if (chemin == "camera") {
        t.menu(EventNames::ajoutUnePhoto);
        t.harness.camera().cancel();
    } else {
        // Edit mode is switched on first so that the test can see it end when the framing is
        // cancelled; opening the menu again for the photo does not end it.
        t.menu(EventNames::ajoutModifier);
        t.choisirPhoto(photo(500, 500));
        QVERIFY(page->editeurImage()->isVisible());
        t.harness.clickOn(page->editeurImage()->boutonAnnuler());
        QVERIFY(!page->modificationPossible);
    }
    // Gives a late event or a delayed write time to happen, so that it is caught by the checks
    // below.
    t.attendre();
    QVERIFY(!page->editeurTexte()->isVisible() && !page->editeurImage()->isVisible());
    QCOMPARE(page->tabObjet.size(), 1);
    QCOMPARE(page->tabObjet.first()->getText(), "gardé");
    // The whole list is compared, so an error sent twice fails as surely as one that is missing or
    // unexpected.
    QCOMPARE(ecoute.valeurs(EventNames::erreur),
             erreur.isEmpty() ? QStringList{} : QStringList{erreur});
    // A later change stores only what is on the page: no empty note shows up.
    QCOMPARE(t.texteStocke(), avant);
    QCOMPARE(t.fichiersStockes(), fichiersAvant);
    t.ajouterTexte("après");
    QCOMPARE(t.notesStockees().size(), 2);
    QCOMPARE(t.notesStockees().at(1).contenu, "après");
}

void TestPagePlus::ajoutDefileJusquALaFin()
{
    Notes t;
    t.stocker(textes(8, "Une note de trois lignes\npour remplir\nla page"));
    PagePlus *page = t.ouvrir();
    ScrollView *vue = page->scrollView();
    QCOMPARE(vue->getPosY(), 0);
    t.ajouterTexte("La dernière");
    const int hauteurContenu = vue->contentSize().height;
    QVERIFY(hauteurContenu > etat()->hauteurVue);
    // The position is an offset of the content, 0 at the top and negative further down. With a
    // view of 430 and a content of 900 the end is at 430 - 900 = -470. Opening the page left it at
    // 0; adding a note is what moves it.
    QCOMPARE(vue->getPosY(), etat()->hauteurVue - hauteurContenu);
    // The request to scroll is dropped once it has been served.
    QVERIFY(!page->unObjetAjouter);
    // The new note's bottom touches the bottom of the view.
    ObjetAjout *derniere = page->tabObjet.last();
    QCOMPARE(int(derniere->y() + derniere->hauteurObjet()), hauteurContenu);
    // The invisible ground covers the whole content, so a drag anywhere scrolls it.
    QCOMPARE(int(page->conteneur->graphics().bounds().height()), hauteurContenu);
}

void TestPagePlus::modeModificationEtGlisser()
{
    Notes t;
    PagePlus *page = t.ouvrir();
    t.ajouterTexte("texte");
    t.ajouterPhoto(photo(300, 200));
    t.menu(EventNames::ajoutModifier);
    // A tap on a photo does nothing.
    t.harness.clickOn(page->tabObjet.at(1));
    QVERIFY(!page->editeurTexte()->isVisible());
    // A tap that ends a drag opens nothing.
    Stage &stage = t.harness.stage();
    const QPointF centre = t.harness.centreOf(page->tabObjet.at(0));
    // Pressed and moved by hand because a plain click could not drag. The finger stays down for
    // 400 on the app's clock and moves by 25 pixels, which is enough to withdraw the right to
    // click before the release.
    stage.press(centre);
    t.harness.clock().advance(400);
    stage.move(centre + QPointF(0, 25));
    stage.release(centre + QPointF(0, 25));
    QVERIFY(!etat()->cliquePossible);
    QVERIFY(!page->editeurTexte()->isVisible());
    // A quick tap opens it, once the notes have sprung back.
    t.harness.clock().advance(1000);
    // The test drives the clock and the frames itself. Without these steps the notes would still
    // be displaced and the tap would not stand for a fresh, quick one.
    t.harness.frames().step(60);
    t.harness.clickOn(page->tabObjet.at(0));
    QVERIFY(page->editeurTexte()->isVisible());
}

void TestPagePlus::modeSuppressionAvecModeModification()
{
    Notes t;
    PagePlus *page = t.ouvrir();
    t.ajouterTexte("a");
    t.ajouterTexte("b");
    // Both modes are on together: a tap on a bin lies within the note, and it must delete without
    // also opening the editor as a tap on the note would.
    t.menu(EventNames::ajoutModifier);
    t.menu(EventNames::ajoutSupprimer);
    t.supprimer(0);
    QVERIFY(!page->editeurTexte()->isVisible());
    QCOMPARE(page->tabObjet.size(), 1);
    QCOMPARE(page->tabObjet.first()->getText(), "b");
    // "+" clears the icons and borders but not edit mode.
    t.harness.clickOn(page->bouton);
    QVERIFY(!page->tabObjet.first()->poubelleVisible());
    QVERIFY(!page->tabObjet.first()->bordureVisible());
    QVERIFY(page->modificationPossible);
}

void TestPagePlus::pageQuitteeNeReagitPlus()
{
    Notes t;
    t.ouvrir();
    t.ajouterTexte("avant");
    const QString avant = t.texteStocke();
    t.quitter();
    QCOMPARE(t.app->pageCourante()->titre->getTitre() == "Mes Notes", false);
    // The channel is shared by the whole app, so a page that went on listening after being left
    // would still act on these events: open an editor, add a text, delete note 0 or take in a
    // photo. Unchanged stored text shows that none of this was saved.
    auto &canal = etat()->dispatcherEvenement;
    canal.dispatch(EventNames::ajoutDunTexte, QString());
    canal.dispatch(EventNames::changerReponse, "réponse d'un test écrit");
    canal.dispatch(ObjetAjout::SUPRIMER_ELEMENT, "0");
    canal.dispatch(EventNames::imagerchargerdufile, QString());
    QCOMPARE(t.texteStocke(), avant);
    // Another notes page works on its own file.
    PagePlus *autre = t.ouvrir("phase2");
    QVERIFY(t.menuVisible());
    t.ajouterTexte("ailleurs");
    QCOMPARE(autre->tabObjet.size(), 1);
    QCOMPARE(t.notesStockees("phase2plus.xml").size(), 1);
    QCOMPARE(t.texteStocke(), avant);
}

void TestPagePlus::appareilSansCamera()
{
    Notes t;
    // Set before the page opens, because the lack of a camera is reported during the opening; the
    // listener is created first for the same reason.
    t.harness.camera().supported = false;
    EcouteEvenements ecoute;
    PagePlus *page = t.ouvrir();
    QCOMPARE(ecoute.valeurs(EventNames::erreur), QStringList{"La camera n'est pas supportée."});
    t.menu(EventNames::ajoutUnePhoto);
    t.attendre();
    QCOMPARE(t.harness.camera().launched, 0);
    QVERIFY(!page->editeurImage()->isVisible());
    QVERIFY(page->tabObjet.isEmpty());
}

void TestPagePlus::surTablette()
{
    // The shared helpers for adding text use the default kind of click, so the steps are spelled
    // out here to pass the touch flag each time.
    Notes t(true);
    PagePlus *page = t.ouvrir();
    t.harness.clickOn(page->ajoutObjet()->bouton(EventNames::ajoutDunTexte), true);
    t.champ()->type("au doigt");
    t.harness.clickOn(page->editeurTexte()->boutonValider(), true);
    QCOMPARE(t.notesStockees().size(), 1);
    t.harness.clickOn(page->bouton, true);
    t.harness.clickOn(page->ajoutObjet()->bouton(EventNames::ajoutSupprimer), true);
    t.supprimer(0, true);
    QVERIFY(!t.existe("phase1plus.xml"));
    // The back zone answers the touch tap.
    t.harness.stage().clickAt(QPointF(5, page->hauteurTitre() / 2.0), true);
    t.attendre();
    QVERIFY(!qobject_cast<PagePlus *>(t.app->pageCourante()));
}

void TestPagePlus::fichierIllisibleMisDeCote_data()
{
    QTest::addColumn<QByteArray>("octets");
    // A stored text is two length bytes, high byte first, then the content. This one has 38 bytes
    // and its length is written correctly as 0 and 38, so the length check passes and it is the
    // unclosed XML that fails.
    const QByteArray coupe = "<data><texte id=\"0\">Ma note importante";
    QByteArray stocke;
    stocke.append(char(0)).append(char(coupe.size())).append(coupe);
    QTest::newRow("a document cut short") << stocke;
    QByteArray court;
    // The length bytes 0x10 and 0 announce 4096 bytes, but just 7 follow, so the file fails before
    // its XML is looked at.
    court.append(char(0x10)).append(char(0)).append("<data/>");
    QTest::newRow("a file shorter than its length says") << court;
}

void TestPagePlus::fichierIllisibleMisDeCote()
{
    QFETCH(QByteArray, octets);
    Notes t;
    // Written straight to storage, since the file class would add a correct length of its own. The
    // call returns a value on failure, so an empty result means the bytes are in place.
    QVERIFY(!t.harness.storage().writeAtomically("phase1plus.xml", octets).has_value());
    PagePlus *page = t.ouvrir();
    QVERIFY(t.menuVisible());
    QVERIFY(page->tabObjet.isEmpty());
    QVERIFY(!t.existe("phase1plus.xml"));
    // The damaged file must be kept byte for byte under its new name: it may hold the user's text,
    // and saving over it would lose that.
    QCOMPARE(t.harness.storage().read("phase1plus-illisible.xml").value_or(QByteArray()), octets);
    QVERIFY(t.harness.trace().contains("fichier illisible mis de côté: phase1plus.xml"));
    QCOMPARE(page->messageAffiche(),
             "Le fichier des notes était abîmé ; il a été mis de côté et recommencé.");
    // New notes go to a new file; the kept copy stays as it was.
    t.ajouterTexte("nouvelle");
    QCOMPARE(t.notesStockees().size(), 1);
    QCOMPARE(t.harness.storage().read("phase1plus-illisible.xml").value_or(QByteArray()), octets);
}

void TestPagePlus::photosIllisiblesSautees()
{
    Notes t;
    t.fichiers.saveImage("phase1img2.jpg", photo(120, 80));
    // This file exists but is no image, while phase1img0.jpg is never written at all; the two
    // kinds of failure must end the same way.
    QVERIFY(!t.harness.storage().writeAtomically("phase1img1.jpg", "pas une photo").has_value());
    t.stocker({{true, "phase1img0.jpg", 0},
               {true, "phase1img1.jpg", 1},
               {false, "texte", 0},
               {true, "phase1img2.jpg", 2}});
    PagePlus *page = t.ouvrir();
    QCOMPARE(page->tabObjet.size(), 4);
    // A missing or unreadable photo shows a stand-in of its own size.
    QCOMPARE(page->tabObjet.at(0)->getImage().size(), QSize(256, 128));
    QCOMPARE(page->tabObjet.at(1)->getImage(), page->tabObjet.at(0)->getImage());
    QCOMPARE(page->tabObjet.at(3)->getImage().size(), QSize(120, 80));
    // Three notes are photos, and the two that fail count as finished too. The page can thus tell
    // that no load is pending and lay the notes out for good.
    QCOMPARE(page->photosChargees(), 3);
    QVERIFY(t.harness.trace().contains("photo illisible: phase1img0.jpg"));
    QVERIFY(t.harness.trace().contains("photo illisible: phase1img1.jpg"));
    // Drawn again with the real sizes: the photo below the text.
    QCOMPARE(page->tabObjet.at(3)->y(),
             page->tabObjet.at(2)->y() + page->tabObjet.at(2)->hauteurObjet());
    QCOMPARE(page->idImage, 3);
}

void TestPagePlus::texteTropLongRefuse()
{
    Notes t;
    // Nearly a full stored text: one more long note does not fit.
    const QString long2000(2000, QLatin1Char('a'));
    // 32 notes of 2000 letters make 64,000 characters before any markup; a thirty-third would
    // bring that to 66,000, more than the 65,535 that two length bytes can announce.
    t.stocker(textes(32, long2000));
    const QString avant = t.texteStocke();
    // Checks the starting point itself: since the stored notes fit, a refusal below can come from
    // nothing but the added note.
    QVERIFY(FichierNotes::tient(avant));
    PagePlus *page = t.ouvrir();
    t.menu(EventNames::ajoutDunTexte);
    t.valider(long2000);
    QVERIFY(page->editeurTexte()->isVisible());
    QVERIFY(page->messageTexte()->isVisible());
    QCOMPARE(page->messageTexte()->getText(), PagePlus::messageTropLong());
    t.harness.saveRender("notes-text-too-long");
    // The field is shown again with the refused text, to be shortened.
    QVERIFY(t.champ()->isVisible());
    QCOMPARE(t.champ()->text(), long2000);
    QCOMPARE(t.texteStocke(), avant);
    QVERIFY(!t.harness.trace().contains("erreur pour"));
    // A shorter text fits.
    t.valider("court");
    QVERIFY(!page->editeurTexte()->isVisible());
    QCOMPARE(t.notesStockees().size(), 33);
    QCOMPARE(t.notesStockees().last().contenu, "court");
}

void TestPagePlus::photoSansPlace()
{
    // Notes that hold one more character at most: a framed photo's note does not fit.
    Notes t;
    QList<Note> pleines = textes(31, QString(2000, QLatin1Char('a')));
    pleines.append({false, QString(), 31});
    // Fills the last note one letter at a time until the text no longer fits, then takes back the
    // letter that was too many. The result is the longest that still fits, whatever the markup
    // takes. Each letter is a single byte in UTF-8, so no step jumps over the limit.
    while (FichierNotes::tient(FichierNotes::ecrire(pleines)))
        pleines.last().contenu += QLatin1Char('b');
    pleines.last().contenu.chop(1);
    t.stocker(pleines);
    const QString avant = t.texteStocke();
    const QStringList fichiers = t.fichiersStockes();
    PagePlus *page = t.ouvrir();
    t.ajouterPhoto(photo(120, 80));
    // Told, and the framed photo is not thrown away: it stays in its editor.
    QCOMPARE(page->messageAffiche(), PagePlus::messagePhotoSansPlace());
    QVERIFY(page->editeurImage()->isVisible());
    QCOMPARE(t.texteStocke(), avant);
    // The list of files is the same as before, so no JPEG is left on disk without a note to name
    // it.
    QCOMPARE(t.fichiersStockes(), fichiers);
    QCOMPARE(page->tabObjet.size(), 32);
    t.harness.saveRender("notes-photo-sans-place");
}

void TestPagePlus::photoOrpheline_data()
{
    // A kill between a photo and its note leaves phase1img2.jpg named by no note.
    QTest::addColumn<QString>("notes"); // the notes file's text; empty: none
    QTest::addColumn<bool>("deCote");   // a damaged notes file was kept aside before
    QTest::addColumn<bool>("jpeg");
    QTest::addColumn<int>("age"); // seconds
    QTest::addColumn<bool>("retiree");
    // The notes name phase1img1.jpg and nothing else, so phase1img2.jpg is the photo without a
    // note. The rows then change one condition at a time from the first, which is the sole case
    // where it is removed.
    const QString nommeUne = u"<data><texte id=\"0\">Rétro</texte><image id=\"1\">phase1img1.jpg"
                             "</image></data>"_s;
    QTest::newRow("an hour old, named by no note: removed")
        << nommeUne << false << true << 3700 << true;
    QTest::newRow("just stored, its note may be on its way: kept")
        << nommeUne << false << true << 60 << false;
    QTest::newRow("no JPEG, so none of ours: kept") << nommeUne << false << false << 3700 << false;
    // The text stops inside a file name, so the list of photos in use cannot be known in full and
    // no photo may be called unused.
    QTest::newRow("notes unreadable: kept")
        << u"<data><image id=\"1\">phase1"_s << false << true << 3700 << false;
    QTest::newRow("notes kept aside may name it: kept")
        << nommeUne << true << true << 3700 << false;
    QTest::newRow("no notes file: kept") << QString() << false << true << 3700 << false;
}

void TestPagePlus::photoOrpheline()
{
    QFETCH(QString, notes);
    QFETCH(bool, deCote);
    QFETCH(bool, jpeg);
    QFETCH(int, age);
    QFETCH(bool, retiree);
    // The Notes fixture is not used here because it starts the app in its constructor, and the
    // files must already be in place when the app starts: the sorting out happens then.
    UiTestHarness harness;
    LoadSaveFichierUTF fichiers;
    if (!notes.isEmpty())
        QVERIFY(fichiers.saveFichier(u"phase1plus.xml"_s, notes));
    if (deCote)
        QVERIFY(fichiers.saveFichier(u"phase1plus-illisible.xml"_s, u"<data><ima"_s));
    QVERIFY(fichiers.saveImage(u"phase1img1.jpg"_s, photo(60, 40)));
    const QString orpheline = u"phase1img2.jpg"_s;
    if (jpeg)
        QVERIFY(fichiers.saveImage(orpheline, photo(60, 40)));
    else
        QVERIFY(!harness.storage().writeAtomically(orpheline, "GIF89a"));
    // Both stored long ago, as the clock of the app tells it.
    const QDateTime maintenant = harness.clock().localDateTime();
    for (const QString &nom : {u"phase1img1.jpg"_s, orpheline}) {
        QFile f(harness.storage().filePath(nom));
        // A file must be open for its time to be set. ReadWrite keeps the content, whereas
        // WriteOnly would empty the file and the photo would no longer be a JPEG.
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The named photo is given 7200 seconds, older than the orphan in every row, so its age
        // alone would condemn it and the note is what keeps it.
        QVERIFY(f.setFileTime(maintenant.addSecs(nom == orpheline ? -age : -7200),
                              QFileDevice::FileModificationTime));
    }
    harness.startApp();
    QCOMPARE(harness.storage().exists(orpheline), !retiree);
    // A photo a note names is never removed, however old.
    QVERIFY(harness.storage().exists(u"phase1img1.jpg"_s));
    // A removal leaves one line in the trace with the file's name; a photo that is kept is not
    // mentioned.
    QCOMPARE(harness.trace().lines().filter(orpheline).size(), retiree ? 1 : 0);
}

void TestPagePlus::noteLongue_data()
{
    QTest::addColumn<int>("tapes");   // characters typed
    QTest::addColumn<bool>("limite"); // the field stops and says so
    QTest::newRow("10,000 characters: kept whole") << 10000 << false;
    // Ten letters over the limit, so the message must say that 10 were left out.
    QTest::newRow("past what a stored text holds: the field stops and says so")
        << StoredText::maxBytes + 10 << true;
    QTest::newRow("5 MB pasted: the field says how much it left out") << 5 * 1024 * 1024 << true;
}

void TestPagePlus::noteLongue()
{
    // A long note is not cut silently: the field takes what a stored text can hold.
    QFETCH(int, tapes);
    QFETCH(bool, limite);
    Notes t;
    PagePlus *page = t.ouvrir();
    t.menu(EventNames::ajoutDunTexte);
    // If the field's own maximum were lower, it would cut the text before the page could count
    // what was lost and say so.
    QVERIFY(t.champ()->maxLength >= StoredText::maxBytes);
    // A plain letter takes one byte, so the number of characters typed can be compared with a
    // limit given in bytes.
    const QString texte(tapes, QLatin1Char('a'));
    t.champ()->type(texte);
    QCOMPARE(page->messageTexte()->isVisible(), limite);
    if (limite) {
        QCOMPARE(page->messageTexte()->getText(),
                 EditeurNote::messageLimite(tapes - StoredText::maxBytes, StoredText::maxBytes));
        // The number is looked for in its French form, with its digits grouped, because that is
        // how the user reads it.
        QVERIFY(page->messageTexte()->getText().contains(
            QLocale(QLocale::French).toString(tapes - StoredText::maxBytes)));
        QCOMPARE(t.champ()->text().size(), StoredText::maxBytes);
        t.harness.saveRender("notes-text-limit");
        // The limit rows stop here: what they test is the field and its message, and nothing is
        // validated or stored.
        return;
    }
    t.harness.clickOn(page->editeurTexte()->boutonValider());
    QVERIFY(!page->editeurTexte()->isVisible());
    QCOMPARE(t.notesStockees().size(), 1);
    QCOMPARE(t.notesStockees().first().contenu, texte);

    // Opened again, the page reads the whole note back.
    t.quitter();
    page = t.ouvrir();
    QCOMPARE(page->tabObjet.size(), 1);
    QCOMPARE(t.notesStockees().first().contenu.size(), tapes);
}

void TestPagePlus::nomsDePageRefuses_data()
{
    // The page's name becomes the start of its file names, as phase1 does in phase1plus.xml, so
    // separators or two dots could lead out of the storage folder. With an empty name, the files
    // could not be told apart by page.
    QTest::addColumn<QString>("nom");
    QTest::newRow("a parent folder") << "../phase1";
    QTest::newRow("a sub-folder") << "a/b";
    QTest::newRow("a backslash") << "a\\b";
    QTest::newRow("two dots") << "x..y";
    QTest::newRow("an empty name") << "";
}

void TestPagePlus::nomsDePageRefuses()
{
    QFETCH(QString, nom);
    Notes t;
    // The page still opens, but without its menu or its "+" button, so there is no way to add a
    // note and nothing is written.
    PagePlus *page = t.ouvrir(nom);
    QVERIFY(!page->nomValide());
    QVERIFY(!t.menuVisible());
    QVERIFY(!page->bouton->isVisible());
    QVERIFY(t.harness.trace().contains("Nom de page refusé pour les notes"));
    // Sent directly on the channel because no button is left to press: hiding the buttons is not
    // enough, the page must ignore the event too.
    etat()->dispatcherEvenement.dispatch(EventNames::ajoutDunTexte, QString());
    QVERIFY(!page->editeurTexte()->isVisible());
    QVERIFY(t.fichiersStockes().isEmpty());
    // Leaving must still work, or the user would be stuck on a page that does nothing.
    t.quitter();
}

void TestPagePlus::photoALaTailleDeLEcran_data()
{
    QTest::addColumn<int>("largeurCadrage"); // 0: a photo of an older version, without it
    QTest::addColumn<int>("largeurPhoto");
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    QTest::addColumn<qreal>("largeurVue");
    // Framed on a phone, the photo took 280 of its 320 pixels: so it does on a tablet.
    QTest::newRow("phone's photo on a tablet") << 320 << 280 << 1080 << 1920 << 280 * 1080 / 320.0;
    QTest::newRow("tablet's photo on a phone") << 1080 << 900 << 320 << 480 << 900 * 320 / 1080.0;
    QTest::newRow("same screen") << 320 << 200 << 320 << 480 << 200.0;
    // Without the framing screen's width: as it is, within the screen's margins.
    QTest::newRow("older photo, small") << 0 << 200 << 1080 << 1920 << 200.0;
    // 304 is the screen's 320 pixels less 16 of margins.
    QTest::newRow("older photo, wider than the screen") << 0 << 900 << 320 << 480 << 304.0;
}

// A framed photo keeps its share of the screen's width on another screen, and a photo stored
// without the framing screen's width never runs past the margins.
void TestPagePlus::photoALaTailleDeLEcran()
{
    QFETCH(int, largeurCadrage);
    QFETCH(int, largeurPhoto);
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    QFETCH(qreal, largeurVue);
    Notes t(false, largeur, hauteur);
    QImage cadre = photo(largeurPhoto, largeurPhoto / 2);
    if (largeurCadrage > 0)
        cadre.setText(ObjetAjout::cleLargeurEcran(), QString::number(largeurCadrage));
    QVERIFY(t.fichiers.saveImage("phase1img0.jpg", cadre));
    t.stocker({{false, "Avant", 0}, {true, "phase1img0.jpg", 0}});
    PagePlus *page = t.ouvrir();
    QCOMPARE(page->tabObjet.size(), 2);
    ObjetAjout *note = page->tabObjet.at(1);
    QCOMPARE(note->getImage().width(), largeurPhoto); // its pixels are kept as stored
    // One pixel of tolerance, since a width such as 266.7 may be rounded for display. The photo is
    // made twice as wide as high, so half the width is the height expected below.
    QVERIFY2(qAbs(note->largeurObjet() - largeurVue) <= 1,
             qPrintable(QString::number(note->largeurObjet())));
    QVERIFY(qAbs(note->hauteurObjet() - largeurVue / 2) <= 1);
    const QRectF vue =
        note->mapRectToScene(QRectF(0, 0, note->largeurObjet(), note->hauteurObjet()));
    QVERIFY(vue.left() >= 0 && vue.right() <= largeur);
    QCOMPARE(note->y(), page->tabObjet.at(0)->hauteurObjet());
    t.harness.saveRender(QStringLiteral("notes-photo-%1-on-%2").arg(largeurCadrage).arg(largeur));

    // A photo framed here keeps this screen's width in its file.
    t.ajouterPhoto(photo(800, 600));
    // Reads the text entry from the file on disk, not from the image in memory, so it proves that
    // the entry was saved. The new photo is number 1 because the stored ids stop at 0.
    QImageReader lecteur(t.harness.storage().filePath("phase1img1.jpg"));
    QCOMPARE(lecteur.text(ObjetAjout::cleLargeurEcran()), QString::number(largeur));
}

void TestPagePlus::poubellesACoteDuTexte_data()
{
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    QTest::addColumn<qreal>("echelle");
    QTest::newRow("320 x 480") << 320 << 480 << 1.0;
    QTest::newRow("320 x 480, text 200 %") << 320 << 480 << 2.0;
    QTest::newRow("1080 x 1920") << 1080 << 1920 << 1.0;
}

// In delete mode each text note's bin lies beside its text, over none of its letters; the
// notes, taller for it, stay one under the other, and take their width back after.
void TestPagePlus::poubellesACoteDuTexte()
{
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    QFETCH(qreal, echelle);
    Notes t(false, largeur, hauteur);
    // Set before the page opens, so that its notes are laid out at this size from the start.
    etat()->echelleTexte = echelle;
    PagePlus *page = t.ouvrir();
    t.ajouterTexte("Avant de partir : régler les rétroviseurs, puis vérifier la pression des "
                   "pneus et l'éclairage, les essuie-glaces et le lave-glace.");
    t.ajouterTexte("Ne pas oublier le gilet et le triangle, rangés à portée de main.");
    // Kept for the end of the test, to show that leaving delete mode gives the note back exactly
    // the height it had.
    const qreal hauteurAvant = page->tabObjet.first()->hauteurObjet();
    t.menu(EventNames::ajoutSupprimer);
    qreal y = 0;
    for (ObjetAjout *objet : std::as_const(page->tabObjet)) {
        QVERIFY(objet->poubelleVisible());
        // Running total of the heights: a note must start precisely where the one before it ends,
        // with neither gap nor overlap.
        QCOMPARE(objet->y(), y);
        y += objet->hauteurObjet();
        const QRectF bac = objet->poubelle()->mapRectToScene(objet->poubelle()->boundingRect());
        TextBox *texte = objet->texte()->textBox();
        QTextDocument *document = texte->document();
        for (QTextBlock bloc = document->begin(); bloc.isValid(); bloc = bloc.next()) {
            const QPointF origine = document->documentLayout()->blockBoundingRect(bloc).topLeft();
            for (int i = 0; i < bloc.layout()->lineCount(); ++i) {
                // A line's position is relative to its block, so the block's corner is added
                // before mapping to the scene. naturalTextRect spans the letters alone; the full
                // line could reach under the bin even where there is no text.
                const QRectF ligne = texte->mapRectToScene(
                    bloc.layout()->lineAt(i).naturalTextRect().translated(origine));
                QVERIFY2(!ligne.intersects(bac), qPrintable(bloc.text()));
            }
        }
        // The sides are what matter here: the height is made huge because tall notes may run below
        // the screen and be reached by scrolling.
        QVERIFY(QRectF(0, 0, largeur, 1e6).contains(bac));
    }
    t.harness.saveRender(
        QStringLiteral("notes-delete-%1x%2-%3").arg(largeur).arg(hauteur).arg(int(echelle * 100)));
    // Out of delete mode: the whole width again.
    t.harness.clickOn(page->bouton);
    QVERIFY(!page->tabObjet.first()->poubelleVisible());
    QCOMPARE(page->tabObjet.first()->hauteurObjet(), hauteurAvant);
    etat()->echelleTexte = 1;
}

void TestPagePlus::editeurALaTailleDuTexte_data()
{
    QTest::addColumn<qreal>("echelle");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("200 %") << 2.0;
}

// A note is typed at the chosen text size, and the editor's buttons keep their captions whole,
// clear of its title, at 320 px wide.
void TestPagePlus::editeurALaTailleDuTexte()
{
    QFETCH(qreal, echelle);
    Notes t;
    etat()->echelleTexte = echelle;
    PagePlus *page = t.ouvrir();
    t.menu(EventNames::ajoutDunTexte);
    QVERIFY(t.champ() && t.champ()->isMultiline());
    // The size is cut to a whole number: a base of 21 at 150 % gives 31.5, so 31.
    QCOMPARE(t.champ()->fontSize, int(etat()->taillePolice * echelle));
    GestionStageText *editeur = page->editeurTexte();
    QRectF titre;
    // The title is found among the bar's children by its text. Its rectangle is rebuilt from the
    // width of the text, centred on the item, because the item's own bounds may be wider than the
    // words and would report overlaps nobody sees.
    for (QGraphicsItem *enfant : editeur->barre()->childItems())
        if (auto *texte = dynamic_cast<TextBox *>(enfant);
            texte && texte->plainText() == editeur->barre()->titreAffiche())
            titre = texte->mapRectToScene(
                QRectF(texte->boundingRect().center().x() - texte->textWidth() / 2, 0,
                       texte->textWidth(), texte->boxHeight()));
    // An empty rectangle intersects nothing, so if the title were not found the overlap checks
    // below would pass without testing anything.
    QVERIFY(!titre.isEmpty());
    for (BoutonCouleur *bouton : {editeur->boutonAnnuler(), editeur->boutonValider()}) {
        const QRectF corps = bouton->mapRectToScene(bouton->corps());
        QVERIFY(QRectF(0, 0, 320, 480).contains(corps));
        QVERIFY2(bouton->caption()->textWidth() <= bouton->corps().width(),
                 qPrintable(bouton->caption()->plainText()));
        QVERIFY2(!corps.intersects(titre), qPrintable(bouton->caption()->plainText()));
    }
    t.harness.saveRender(QStringLiteral("notes-text-editor-%1").arg(int(echelle * 100)));
    etat()->echelleTexte = 1;
}

void TestPagePlus::rendus()
{
    Notes t;
    PagePlus *page = t.ouvrir();
    t.harness.saveRender("notes-menu");
    t.harness.clickOn(page->ajoutObjet()->bouton(EventNames::ajoutAnnuler));
    t.ajouterTexte("Avant de partir : régler les rétroviseurs, puis vérifier la pression "
                   "des pneus et l'éclairage.\nNe pas oublier le gilet.");
    t.choisirPhoto(photo(1200, 800));
    t.harness.clickOn(page->editeurImage()->boutonRota());
    // The positions are given in the editor's coordinates, and glisser maps them to the scene. The
    // corner moves by 30 to the right and 20 down, so the picture shows a framing changed by hand
    // after the rotation.
    t.glisser(page->editeurImage(), page->editeurImage()->carre1->pos(),
              page->editeurImage()->carre1->pos() + QPointF(30, 20));
    const QString editeur = t.harness.saveRender("notes-image-editor");
    t.harness.clickOn(page->editeurImage()->boutonValider());
    const QString notes = t.harness.saveRender("notes-page");
    t.menu(EventNames::ajoutSupprimer);
    t.harness.saveRender("notes-delete-mode");
    // Leaves delete mode and brings the menu back in one press, ready for the choice of edit mode.
    t.harness.clickOn(page->bouton);
    t.harness.clickOn(page->ajoutObjet()->bouton(EventNames::ajoutModifier));
    t.harness.clickOn(page->tabObjet.first());
    QVERIFY(page->editeurTexte()->isVisible());
    t.harness.saveRender("notes-text-editor");
    // Just the existence of two pictures is checked; their content is meant to be looked at, not
    // compared.
    QVERIFY(QFile::exists(editeur) && QFile::exists(notes));
}

// Supplies main, which creates the application object and runs the test class. The generated moc
// file has to be included after it because the Q_OBJECT class is defined in a source file and not
// in a header.
QTEST_MAIN(TestPagePlus)
#include "tst_PagePlus.moc"
