/*
 * Drives the app's pages through simulated taps and typing while their storage is full, read-only
 * or damaged, then checks the message shown, the bytes left in the folder and what can still be
 * saved. Each test builds its own UiTestHarness; the full-disk tests then create a SmallDisk and
 * skip when it is not active. The usual path is to reach a normal state, take a snapshot, fill or
 * damage the storage, act as the user and compare. The helpers share the app state behind etat()
 * and the folder behind stockage(), and are called only once a harness exists.
 */
#include "ContenuEcrit.h"
#include "FakeTextField.h"
#include "OutilsEcrit.h"
#include "StorageFaults.h"
#include "UiTestHarness.h"

#include "Main.h"
#include "MesClass/ecrit/FichierErreurs.h"
#include "MesClass/notes/FichierNotes.h"
#include "MesClass/bilan/ListeBilans.h"
#include "MesClass/notes/ObjetAjout.h"
#include "MesClass/bilan/PageBilan.h"
#include "MesClass/ecrit/PageEcrit.h"
#include "MesClass/notes/PagePlus.h"
#include "MesClass/bilan/PageSauvBilan.h"
#include "MesClass/ecrit/PageTest.h"
#include "MesClass/ecrit/PageTrel1.h"
#include "tondra/bouton/BoutonIndexCouleur.h"
#include "tondra/question/BoutonResultat.h"
#include "tondra/question/ConfirmationAdmission.h"
#include "tondra/question/TexteTestTrel.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/bouton/boutonClass.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "kavel/fichier/StoredText.h"
#include "kavel/images/ImageGesture.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/AjoutObjet.h"
#include "kavel/texte/AireDeTexte.h"
#include "kavel/texte/BoiteDeDialogue.h"
#include "kavel/texte/BoiteMessage.h"
#include "kavel/texte/DemandeConfirmation.h"
#include "kavel/texte/GestionStageText.h"
#include "platform/CoreServices.h"
#include "platform/StorageFolder.h"

#include <QDir>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {
MonSingleton *etat()
{
    return MonSingleton::getInstance();
}

// Looks the folder up at each call instead of keeping a reference, so the helpers follow whatever
// CoreServices holds at that moment.
StorageFolder &stockage()
{
    return CoreServices::storage();
}

// Puts UTF-8 text into the form the storage files have, so that a hand-made file differs from a
// real one only by the damage a test wants in it.
QByteArray stocke(const QByteArray &utf8)
{
    return StoredText::encodeUtf8(utf8).value();
}

/// Every name of the storage folder with its bytes (or what stands there when it is no file).
QMap<QString, QByteArray> etatDuDossier()
{
    QMap<QString, QByteArray> etat;
    // Only regular files are read: opening a pipe could block, and /dev/zero has no end. Comparing
    // two of these maps shows a file added, removed or changed, since the names are keys and the
    // bytes are values.
    for (const QString &nom : stockage().fileNames())
        etat.insert(nom, stockage().entry(nom) == StorageFolder::Entry::RegularFile
                             ? stockage().read(nom).value_or("<illisible>")
                             : QByteArray("<pas un fichier>"));
    return etat;
}

/// Every entry of the list of sheets names a stored, readable sheet.
bool listeCoherente()
{
    LoadSaveFichierUTF fichier;
    const std::optional<QString> texte = fichier.loadFichier(QStringLiteral("percliste.xml"));
    // A list that does not load is coherent only if there is no such file; one that exists but
    // cannot be read counts as a failure.
    if (!texte)
        return !fichier.existeFichier(QStringLiteral("percliste.xml"));
    const ListeBilans liste = ListeBilans::lire(*texte);
    // The check goes one way, from the list to the sheets. A stored sheet that the list does not
    // name passes unnoticed, which is why the tests also compare the folder's contents or look for
    // given names.
    for (const EntreeBilan &entree : liste.entrees())
        if (!fichier.loadFichier(ListeBilans::nomFeuille(QStringLiteral("perc"), entree.id)))
            return false;
    return true;
}

QImage photo(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(QColor(120, 180, 235));
    return image;
}

/// While it lives the process acts as the user "nobody", for whom file modes hold (root would
/// write into a read-only folder). Does nothing for an ordinary user, who meets them anyway.
class CommeNobody
{
public:
    CommeNobody()
    {
        // The group is changed first, because once the user is no longer root the process may not
        // change its group. Only the effective ids change, so root can be taken back in the
        // destructor.
        if (geteuid() == 0)
            m_actif = setegid(65534) == 0 && seteuid(65534) == 0;
    }
    ~CommeNobody()
    {
        if (m_actif) {
            // The reverse order of the constructor: the user becomes root again first, which gives
            // back the right to restore the group. The results go into unused variables because a
            // destructor has no way to report them.
            [[maybe_unused]] const int u = seteuid(0);
            [[maybe_unused]] const int g = setegid(0);
        }
    }

private:
    bool m_actif = false;
};

/// The notes page of "phase1" on the started app, with the steps the user takes.
struct Notes
{
    // Borrowed, not owned: the harness must outlive this object, so the tests declare it first.
    UiTestHarness &h;
    PagePlus *page = nullptr;
    // Holds the pictures offered to the photo picker, outside the storage folder, so they do not
    // show up in etatDuDossier() or in the checks that the storage is empty.
    QTemporaryDir dossierPhotos;

    explicit Notes(UiTestHarness &harness) : h(harness)
    {
        h.startApp();
        h.waitForLoads();
        // This bar is built only to measure its height, then dropped. The height of the view is
        // what the screen has left below such a bar, and it has to be set before ouvrir() creates
        // the page.
        BarreHautCouleur2 barre("Mes Notes", etat()->couleurBarre);
        etat()->hauteurVue = etat()->hauteurEcran - int(barre.hauteur());
    }
    PagePlus *ouvrir()
    {
        page = new PagePlus(QStringLiteral("phase1"));
        etat()->dispatchChangerPage.dispatch(page);
        attendre();
        return page;
    }
    void attendre()
    {
        // One pass may not be enough, since a finished load can post events and an event can start
        // another load. Twenty rounds let such chains run out, while the fixed count keeps the
        // wait from going on forever.
        for (int tour = 0; tour < 20; ++tour) {
            h.waitForLoads();
            QCoreApplication::processEvents();
        }
    }
    void menu(const QString &evenement)
    {
        // The menu is opened only when it is not showing yet, so several steps in a row can call
        // this whatever the state left by the one before.
        if (!page->ajoutObjet()->isVisible())
            h.clickOn(page->bouton);
        h.clickOn(page->ajoutObjet()->bouton(evenement));
    }
    void ajouterTexte(const QString &texte)
    {
        menu(EventNames::ajoutDunTexte);
        // The menu entry comes first because it is what brings up the text field: current() is
        // asked for only after that click.
        h.textFields().current()->type(texte);
        h.clickOn(page->editeurTexte()->boutonValider());
    }
    // Stops once the picker has answered, without validating. Tests with a file that must be
    // refused call this directly, and ajouterPhoto() adds the click that accepts the framed
    // picture.
    void choisirFichier(const QString &chemin)
    {
        menu(EventNames::ajoutUnBiblio);
        h.photoLibrary().pick(chemin);
        attendre();
    }
    void ajouterPhoto(const QImage &image)
    {
        const QString chemin = dossierPhotos.filePath(QStringLiteral("choix.png"));
        image.save(chemin);
        choisirFichier(chemin);
        h.clickOn(page->editeurImage()->boutonValider());
    }
    // Reads the notes back from the stored file, not from the page, so a test sees what would
    // survive a restart. A file that does not load and a text that does not parse both give an
    // empty list; a size of 0 does not tell them apart.
    QList<FichierNotes::Note> stockees() const
    {
        return FichierNotes::lire(LoadSaveFichierUTF()
                                      .loadFichier(QStringLiteral("phase1plus.xml"))
                                      .value_or(QString()))
            .value_or(QList<FichierNotes::Note>{});
    }
};

PageBilan *ouvrirBilan(UiTestHarness &h)
{
    h.startApp();
    auto *page = new PageBilan(QStringLiteral("bilan"));
    etat()->dispatchChangerPage.dispatch(page);
    h.waitForLoads();
    return page;
}

// Saving takes two clicks, the button and then the page's dialogue. The button is found by its
// label among the children of the container, so a change of that label breaks every test that
// saves a sheet. QVERIFY returns from this helper only: the calling test goes on, already marked
// as failed.
void sauverBilan(UiTestHarness &h, PageBilan *page)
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

/// Puts something other than a stored file under the name: a link to a file outside the folder,
/// a link to /dev/zero, a named pipe or a folder; or damaged bytes.
void abimer(const QString &nom, const QString &dommage, const QString &dehors)
{
    // The system calls below need the path in the file system's own encoding, hence encodeName()
    // and not a plain conversion of the QString.
    const QByteArray chemin = QFile::encodeName(stockage().filePath(nom));
    if (dommage == u"lien") {
        QCOMPARE(symlink(QFile::encodeName(dehors).constData(), chemin.constData()), 0);
    } else if (dommage == u"zero") {
        QCOMPARE(symlink("/dev/zero", chemin.constData()), 0);
    } else if (dommage == u"tube") {
        QCOMPARE(mkfifo(chemin.constData(), 0600), 0);
    } else if (dommage == u"dossier") {
        QVERIFY(QDir(stockage().path()).mkdir(nom));
    } else {
        // Byte damage goes through the storage's own atomic write, which yields something false on
        // success. A name that matches no case leaves the array empty and so writes an empty file,
        // the same as "vide".
        QByteArray octets;
        if (dommage == u"coupe")
            octets = stocke("<?xml version=\"1.0\"?><data><fiche><point valeur=\"3\"/>").left(30);
        else if (dommage == u"longueur")
            octets = QByteArray("\xff\xff<data/>", 9);
        else if (dommage == u"utf8")
            octets = stocke("<data><question>\xc3\x28</question></data>");
        else if (dommage == u"xml")
            octets = stocke("<data><fiche>");
        else if (dommage == u"prefixe-nul")
            octets = QByteArray("\x00\x00", 2) + "<?xml version=\"1.0\"?><data/>";
        else if (dommage == u"vide")
            octets = QByteArray();
        else if (dommage == u"racine")
            octets = stocke("<liste/>");
        QVERIFY(!stockage().writeAtomically(nom, octets));
    }
}

// The CRC of a PNG chunk (its type and data).
quint32 crc32(const QByteArray &octets)
{
    // The register starts with all bits set and is inverted at the end, as the PNG format
    // requires. Each byte enters at the low end and is shifted out to the right, one bit per turn.
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : octets) {
        crc ^= quint8(c);
        // The term 0u - (crc & 1u) is a mask without a branch: a low bit of 1 gives 0xFFFFFFFF and
        // lets the polynomial through, a low bit of 0 gives 0 and leaves a plain shift.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The first seven are bad bytes in a regular file; the last four are not regular files at all. A
// new name needs a case in abimer(), or it silently becomes an empty file.
const QStringList dommages = {"coupe",  "longueur", "utf8", "xml",  "vide",   "prefixe-nul",
                              "racine", "lien",     "zero", "tube", "dossier"};
} // namespace

/// The real pages against a storage that fails them: a real full disk, a read-only folder,
/// links out of the folder, /dev/zero, named pipes, folders in place of the stored files.
class TestStorageFaultPages final : public QObject
{
    Q_OBJECT

private slots:
    void tenSheetsThenAFullDisk_data()
    {
        // The two amounts stop the save at different points. With 0 the sheet itself cannot be
        // written; with 4096 the sheet fits and the list that should name it does not, so the
        // sheet already written has to go again.
        QTest::addColumn<qint64>("placeLaissee");
        QTest::newRow("no room left") << qint64(0);
        QTest::newRow("room for the sheet, not for the list") << qint64(4096);
    }

    void tenSheetsThenAFullDisk()
    {
        QFETCH(qint64, placeLaissee);
        UiTestHarness h(320, 2600); // the whole sheet on one screen; rapportX stays 1
        SmallDisk disque(512);
        if (!disque.active())
            QSKIP(disque.skipReason());
        PageBilan *page = ouvrirBilan(h);
        for (int i = 0; i < 10; ++i)
            sauverBilan(h, page);
        // Ten sheets, perc0.xml to perc9.xml, plus percliste.xml make 11 files. The list is then
        // full, so the next save is one that has to drop the oldest sheet.
        QCOMPARE(stockage().fileNames().size(), 11);
        const QMap<QString, QByteArray> avant = etatDuDossier();

        disque.fill(placeLaissee);
        sauverBilan(h, page);
        // Nothing deleted, nothing half-listed: every stored file as it was, and the user told.
        QCOMPARE(etatDuDossier(), avant);
        QVERIFY(listeCoherente());
        BoiteMessage *message = BoiteMessage::ouverteSur(page);
        QVERIFY(message);
        // Checked twice on purpose: first against the page's own function, then against the full
        // sentence, so that a wrong text in that function cannot pass by agreeing with itself.
        QCOMPARE(message->message()->getText(),
                 PageBilan::messageEchec(StorageFolder::noSpaceReason()));
        QCOMPARE(message->message()->getText(),
                 QStringLiteral("Le bilan n'a pas pu être sauvegardé : espace disque "
                                "insuffisant. Vos notes restent affichées."));
        h.clickOn(message->boutonOk());

        // Room again: the same sheet saves, and the oldest goes only then.
        disque.unfill();
        // The eleventh sheet takes number 10 and perc0.xml makes way for it. The failed attempt
        // used up no number: otherwise the new sheet would be perc11.xml.
        sauverBilan(h, page);
        QVERIFY(listeCoherente());
        QVERIFY(!stockage().exists(QStringLiteral("perc0.xml")));
        QVERIFY(stockage().exists(QStringLiteral("perc10.xml")));
    }

    void aNoteOnAFullDiskIsToldAndStaysOnScreen()
    {
        UiTestHarness h;
        SmallDisk disque(256);
        if (!disque.active())
            QSKIP(disque.skipReason());
        Notes t(h);
        PagePlus *page = t.ouvrir();
        t.ajouterTexte(QStringLiteral("première"));
        // The first note is stored while there is room, so the failed save has an earlier file to
        // leave intact, byte for byte.
        const QByteArray avant = stockage().read(QStringLiteral("phase1plus.xml")).value();

        disque.fill();
        t.ajouterTexte(QStringLiteral("seconde, sur un disque plein"));
        QCOMPARE(page->messageAffiche(),
                 QStringLiteral("La note n'a pas pu être enregistrée : espace disque "
                                "insuffisant."));
        QCOMPARE(stockage().read(QStringLiteral("phase1plus.xml")).value(), avant);
        // What was typed stays on screen, and the next save stores it.
        QCOMPARE(page->tabObjet.size(), 2);
        QCOMPARE(page->tabObjet.at(1)->getText(), QStringLiteral("seconde, sur un disque plein"));
        disque.unfill();
        t.ajouterTexte(QStringLiteral("troisième"));
        // Three notes although only two saves succeeded: a save writes the whole list held by the
        // page, so the third one also carries the second, which the full disk had refused.
        QCOMPARE(t.stockees().size(), 3);
        QCOMPARE(t.stockees().at(1).contenu, QStringLiteral("seconde, sur un disque plein"));
    }

    void aPhotoOnAFullDiskNamesNoMissingPicture()
    {
        UiTestHarness h;
        SmallDisk disque(1024);
        if (!disque.active())
            QSKIP(disque.skipReason());
        Notes t(h);
        PagePlus *page = t.ouvrir();
        t.ajouterTexte(QStringLiteral("avant la photo"));
        // The snapshot covers the whole folder, because a photo involves two files, the picture
        // and the list of notes. Neither a picture without its note nor a note without its picture
        // may remain.
        const QMap<QString, QByteArray> avant = etatDuDossier();
        disque.fill();
        t.ajouterPhoto(photo(300, 200));
        QVERIFY2(page->messageAffiche().startsWith(
                     QStringLiteral("La photo n'a pas pu être enregistrée : espace disque")),
                 qPrintable(page->messageAffiche()));
        QCOMPARE(etatDuDossier(), avant);
        // The framed photo waits in its editor, to be validated once there is room.
        QVERIFY(page->editeurImage()->isVisible());
        disque.unfill();
        h.clickOn(page->editeurImage()->boutonValider());
        const QList<FichierNotes::Note> notes = t.stockees();
        QCOMPARE(notes.size(), 2);
        // For a picture note, contenu is the name of the stored picture file and not a text, so it
        // can be looked up in the folder directly.
        QVERIFY(notes.at(1).image);
        QCOMPARE(stockage().entry(notes.at(1).contenu), StorageFolder::Entry::RegularFile);
    }

    void theEndOfATestOnAFullDiskIsToldOnTheTestPage()
    {
        UiTestHarness h;
        ContenuEcrit contenu;
        SmallDisk disque(512);
        if (!disque.active())
            QSKIP(disque.skipReason());
        h.startApp();
        auto *menu = new PageEcrit(PageEcrit::modeTest);
        etat()->dispatchChangerPage.dispatch(menu);
        h.waitForLoads();
        const QMap<QString, QByteArray> avant = etatDuDossier();
        // Buttons count from 0 and tests from 1: bouton2.at(2) opens the test whose answers are at
        // position(3, i).
        h.clickOn(menu->bouton2.at(2));
        h.waitForLoads();
        auto *test = qobject_cast<PageTest *>(dynamic_cast<Main *>(h.root())->pageCourante());
        QVERIFY(test);
        // Two rows right: a score and eight mistakes to store, on a disk with no room left.
        for (int i = 0; i < test->question.size(); ++i)
            test->question.at(i)->setInputReponse(
                i < 2 ? ContenuEcrit::bonneReponse(ContenuEcrit::position(3, i))
                      : QStringLiteral("je ne sais pas"));
        // Filled only now, with the answers typed and the page loaded, so the marking is the first
        // thing to meet the full disk.
        disque.fill();
        OutilsEcrit::toucher(h, test, test->boutonValider);
        QCOMPARE(test->compteurBonneReponse, 2);
        // The score and the mistakes are stored separately and each failure has its own line. The
        // message is split so that both can be looked for without fixing their order.
        const QStringList lignes = test->messageAffiche().split(u'\n');
        QVERIFY2(lignes.contains(QStringLiteral(
                     "Le score n'a pas pu être enregistré : espace disque insuffisant.")),
                 qPrintable(test->messageAffiche()));
        QVERIFY(lignes.contains(PageTest::messageEchecErreurs(StorageFolder::noSpaceReason())));
        QCOMPARE(etatDuDossier(), avant);
    }

    void theScoreHistoryNotCreatedIsTold()
    {
        UiTestHarness h;
        ContenuEcrit contenu;
        SmallDisk disque(512);
        if (!disque.active())
            QSKIP(disque.skipReason());
        h.startApp();
        // The disk is filled between the start of the app and the creation of the menu, because it
        // is the menu that creates the score file when there is none.
        disque.fill();
        auto *menu = new PageEcrit(PageEcrit::modeTest);
        etat()->dispatchChangerPage.dispatch(menu);
        h.waitForLoads();
        QCOMPARE(menu->messageAffiche(),
                 QStringLiteral("Le fichier des scores n'a pas pu être créé : ") +
                     StorageFolder::noSpaceReason() +
                     QStringLiteral(". Vos scores ne seront pas gardés tant qu'il manque."));
        QVERIFY(!h.storage().exists(PageEcrit::fichierNom));
        // The menu still offers its 20 tests: a score file that cannot be created does not keep
        // the user from working.
        QCOMPARE(menu->bouton2.size(), 20);
    }

    void theFollowUpOfTheMistakesNotStoredIsTold()
    {
        UiTestHarness h;
        ContenuEcrit contenu;
        SmallDisk disque(512);
        if (!disque.active())
            QSKIP(disque.skipReason());
        h.startApp();
        auto *menu = new PageEcrit(PageEcrit::modeTest);
        etat()->dispatchChangerPage.dispatch(menu);
        h.waitForLoads();
        // Opens the third test, answers it and marks it; only row 4 (index 3) depends on the
        // argument. A lambda that returns a value cannot use QVERIFY, which expands to a bare
        // return, so a page of another type comes back as null and the caller checks it.
        const auto passer = [&](bool quatriemeJuste) {
            h.clickOn(menu->bouton2.at(2));
            h.waitForLoads();
            auto *test = qobject_cast<PageTest *>(dynamic_cast<Main *>(h.root())->pageCourante());
            for (int i = 0; test && i < test->question.size(); ++i)
                test->question.at(i)->setInputReponse(
                    i != 3 || quatriemeJuste
                        ? ContenuEcrit::bonneReponse(ContenuEcrit::position(3, i))
                        : QStringLiteral("je ne sais pas"));
            if (test)
                OutilsEcrit::toucher(h, test, test->boutonValider);
            return test;
        };
        PageTest *premier = passer(false);
        QVERIFY(premier);
        // Going back is needed before the second run, which clicks the same menu object again; the
        // test relies on that menu outliving the first test page.
        premier->cliqueBoutonRetour();
        h.waitForLoads();
        const std::optional<QByteArray> erreurs = disque.read(QStringLiteral("sauvQuestMauv.xml"));
        QVERIFY(erreurs);

        // Row 4 right once: the mistake stays, only its follow-up has to change, on a full disk.
        disque.fill();
        PageTest *second = passer(true);
        QVERIFY(second);
        QCOMPARE(second->compteurBonneReponse, 10);
        const QStringList lignes = second->messageAffiche().split(u'\n');
        QVERIFY2(lignes.contains(ResultatEcrit::messageEchecSuivi(StorageFolder::noSpaceReason())),
                 qPrintable(second->messageAffiche()));
        // Both sides are optionals, so a file that had vanished would fail here just like one with
        // other bytes.
        QCOMPARE(disque.read(QStringLiteral("sauvQuestMauv.xml")), erreurs);
    }

    void aClaimOnAFullDiskIsToldAndChangesNothing()
    {
        UiTestHarness h;
        ContenuEcrit contenu;
        SmallDisk disque(512);
        if (!disque.active())
            QSKIP(disque.skipReason());
        h.startApp();
        auto *menu = new PageEcrit(PageEcrit::modeTest);
        etat()->dispatchChangerPage.dispatch(menu);
        h.waitForLoads();
        h.clickOn(menu->bouton2.at(2));
        h.waitForLoads();
        auto *test = qobject_cast<PageTest *>(dynamic_cast<Main *>(h.root())->pageCourante());
        QVERIFY(test);
        // Nine right, row 4 refused.
        for (int i = 0; i < test->question.size(); ++i)
            test->question.at(i)->setInputReponse(
                i != 3 ? ContenuEcrit::bonneReponse(ContenuEcrit::position(3, i))
                       : QStringLiteral("je ne sais pas"));
        OutilsEcrit::toucher(h, test, test->boutonValider);
        QCOMPARE(test->compteurBonneReponse, 9);
        h.clickOn(test->boutonResultat);
        // Taken after the marking, which had room to store 9 out of 10 and the one mistake. What
        // follows can therefore only differ through the refused claim.
        const QMap<QString, QByteArray> avant = etatDuDossier();

        // "Compter comme juste" on a full disk: said, and the row, the score and the files
        // stay as they were.
        disque.fill();
        TexteTestTrel *ligne = test->question.at(3);
        OutilsEcrit::toucher(h, test, ligne->boutonAdmission());
        QVERIFY(test->confirmationAdmission);
        h.clickOn(test->confirmationAdmission->boutonOui());
        // Objects released with deleteLater() are destroyed here and not at some later turn of the
        // event loop, so the closed confirmation is gone before the page is examined and before
        // the next claim opens another.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(test->messageAffiche(),
                 ResultatEcrit::messageAdmissionImpossible(StorageFolder::noSpaceReason()));
        QVERIFY(!ligne->getCouleurCarre());
        QCOMPARE(test->compteurBonneReponse, 9);
        QCOMPARE(test->boutonResultat->texteScore(), QStringLiteral("9/10"));
        QCOMPARE(etatDuDossier(), avant);

        // Room again: the same claim is kept, and the score follows.
        disque.unfill();
        OutilsEcrit::toucher(h, test, ligne->boutonAdmission());
        h.clickOn(test->confirmationAdmission->boutonOui());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(ligne->getCouleurCarre());
        QCOMPARE(test->boutonResultat->texteScore(), QStringLiteral("10/10"));
        // Exactly one admitted answer is stored: the refused claim left no trace that the second
        // one would add to.
        QCOMPARE(ResultatEcrit::admisesStockees().nombre(), 1);
    }

    void aReadOnlyFolderIsToldOnTheNotesPage()
    {
        UiTestHarness h;
        Notes t(h);
        PagePlus *page = t.ouvrir();
        // Read and traverse rights are kept for others as well, because under CommeNobody a folder
        // made by root belongs to someone else. Without them the failure would be one of access,
        // not of writing.
        QVERIFY(QFile::setPermissions(h.storage().path(), QFile::ReadOwner | QFile::ExeOwner |
                                                              QFile::ReadOther | QFile::ExeOther));
        {
            CommeNobody nobody;
            t.ajouterTexte(QStringLiteral("dans un dossier protégé"));
        }
        // Restored outside the inner scope, once the process has its own user back, since only the
        // owner or root may change the mode. It also comes before the first check, as a failing
        // QCOMPARE returns at once and would leave the folder read-only.
        QFile::setPermissions(h.storage().path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(page->messageAffiche(),
                 QStringLiteral("La note n'a pas pu être enregistrée : le dossier de "
                                "l'application est protégé en écriture."));
        QCOMPARE(page->tabObjet.size(), 1);
        QVERIFY(stockage().fileNames().isEmpty());
    }

    void damagedStoredFilesAreKeptAsideAndToldOnce_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("dommage");
        // Four files times eleven kinds of damage give 44 rows, each with its own harness.
        for (const char *fichier :
             {"sauvEcrit.xml", "sauvQuestMauv.xml", "percliste.xml", "phase1plus.xml"})
            for (const QString &dommage : dommages)
                QTest::addRow("%s, %s", fichier, qPrintable(dommage)) << fichier << dommage;
    }

    void damagedStoredFilesAreKeptAsideAndToldOnce()
    {
        QFETCH(QString, fichier);
        QFETCH(QString, dommage);
        UiTestHarness h(320, 2600); // the whole sheet on one screen; rapportX stays 1
        // The written-test menu reads its own stand-in content; the other pages the shipped one.
        std::optional<ContenuEcrit> contenu;
        if (fichier == u"sauvEcrit.xml")
            contenu.emplace();
        QTemporaryDir ailleurs;
        const QString dehors = ailleurs.filePath(QStringLiteral("fichier-systeme"));
        // The file outside holds well-formed stored text. A page that followed the link would find
        // readable data, so neither the expected message nor the file kept aside would appear.
        const QByteArray octetsDehors = stocke("<data>ne pas toucher</data>");
        {
            // The inner scope closes the file, so its bytes are on disk before a link to it is
            // made.
            QFile f(dehors);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(octetsDehors);
        }
        abimer(fichier, dommage, dehors);
        // Kind and bytes are noted before any page runs, to be compared later with what is kept
        // aside. For anything but a readable file the bytes are simply empty.
        const StorageFolder::Entry genre = stockage().entry(fichier);
        const QByteArray octets = stockage().read(fichier).value_or(QByteArray());

        QElapsedTimer montre;
        montre.start();
        QString message;
        QString messageAttendu;
        if (fichier == u"sauvEcrit.xml") {
            h.startApp();
            auto *menu = new PageEcrit(PageEcrit::modeTest);
            etat()->dispatchChangerPage.dispatch(menu);
            h.waitForLoads();
            message = menu->messageAffiche();
            messageAttendu = QStringLiteral(
                "Le fichier des scores était abîmé ; il a été mis de côté et recommencé.");
            QCOMPARE(PageEcrit::messageMisDeCote(), messageAttendu);
            // Each branch ends by storing something new under the damaged name, because the common
            // checks below expect a regular, readable file there.
            menu->sauvegarderScore(0, 9);
        } else if (fichier == u"sauvQuestMauv.xml") {
            h.startApp();
            auto *revue = new PageTrel1(fichier, true);
            etat()->dispatchChangerPage.dispatch(revue);
            h.waitForLoads();
            message = revue->messageAffiche();
            messageAttendu = QStringLiteral(
                "Le fichier des erreurs était abîmé ; il a été mis de côté et recommencé.");
            QCOMPARE(PageTest::messageErreursMisesDeCote(), messageAttendu);
            FichierErreurs erreurs;
            erreurs.ajouterErreur({FichierErreurs::identifiant(0, 1), "Q", QString(), "R"});
            QVERIFY(LoadSaveFichierUTF().saveOctets(fichier, erreurs.octets()));
        } else if (fichier == u"percliste.xml") {
            h.startApp();
            auto *liste = new PageSauvBilan;
            etat()->dispatchChangerPage.dispatch(liste);
            h.waitForLoads();
            message = liste->messageAffiche();
            messageAttendu = PageBilan::messageListeMiseDeCote();
            auto *page = new PageBilan(QStringLiteral("bilan"));
            etat()->dispatchChangerPage.dispatch(page);
            h.waitForLoads();
            sauverBilan(h, page);
            // The list page has already told of the damage and moved the file aside, so the sheet
            // page has nothing to report.
            QCOMPARE(page->messageAffiche(), QString());
            QVERIFY(listeCoherente());
        } else {
            Notes t(h);
            PagePlus *page = t.ouvrir();
            message = page->messageAffiche();
            messageAttendu = PagePlus::messageMisDeCote();
            t.ajouterTexte(QStringLiteral("nouvelle"));
            QCOMPARE(t.stockees().size(), 1);
        }
        // Nothing blocked on a pipe or read /dev/zero without end.
        QVERIFY(montre.elapsed() < 5000);
        QCOMPARE(message, messageAttendu);

        // Kept aside as it was, the fresh file is a plain file of the folder, and nothing
        // outside the folder was read into it or written.
        const QString deCote = StorageFolder::asideName(fichier, 1);
        QCOMPARE(stockage().entry(deCote), genre);
        QCOMPARE(stockage().read(deCote).value_or(QByteArray()), octets);
        QCOMPARE(stockage().entry(fichier), StorageFolder::Entry::RegularFile);
        QVERIFY(LoadSaveFichierUTF().loadOctets(fichier).has_value());
        QFile f(dehors);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), octetsDehors);
        // The outside folder still holds its one file, so nothing was created next to the target
        // of the link either.
        QCOMPARE(QDir(ailleurs.path()).entryList(QDir::Files), QStringList{"fichier-systeme"});
    }

    void somethingElseInPlaceOfASheetOrAPhotoIsNeverOpened_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("dommage");
        // Only the four kinds that are not regular files are used here, which gives 2 x 4 = 8
        // rows. Damaged bytes would be a regular file and would fail the final check for NotAFile.
        for (const char *fichier : {"perc0.xml", "phase1img0.jpg"})
            for (const char *dommage : {"lien", "zero", "tube", "dossier"})
                QTest::addRow("%s, %s", fichier, dommage) << fichier << dommage;
    }

    void somethingElseInPlaceOfASheetOrAPhotoIsNeverOpened()
    {
        QFETCH(QString, fichier);
        // (for a sheet, the name it is kept aside under, once opened)
        QFETCH(QString, dommage);
        UiTestHarness h;
        QTemporaryDir ailleurs;
        const QString dehors = ailleurs.filePath(QStringLiteral("photo.jpg"));
        photo(40, 30).save(dehors);
        const QByteArray octetsDehors = [&dehors] {
            QFile f(dehors);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        abimer(fichier, dommage, dehors);
        QElapsedTimer montre;
        montre.start();
        if (fichier == u"perc0.xml") {
            // A saved sheet is only read: it opens empty, told, and what stood there is moved
            // aside without being followed.
            h.startApp();
            auto *page = new PageBilan(fichier);
            etat()->dispatchChangerPage.dispatch(page);
            h.waitForLoads();
            QVERIFY(!page->estConstruite());
            QCOMPARE(page->messageAffiche(), PageBilan::messageFeuilleIllisible());
            QCOMPARE(stockage().entry(fichier), StorageFolder::Entry::Missing);
            // From here on the variable names the place where the object now lies, so that the
            // checks shared with the photo case work for both. A photo's entry stays where it was
            // and keeps its name.
            fichier = StorageFolder::asideName(fichier, 1);
        } else {
            // The note shows its stand-in, not the picture the link points to.
            QVERIFY(LoadSaveFichierUTF().saveFichier(
                QStringLiteral("phase1plus.xml"),
                FichierNotes::ecrire({{true, QStringLiteral("phase1img0.jpg"), 0}})));
            Notes t(h);
            PagePlus *page = t.ouvrir();
            QCOMPARE(page->tabObjet.size(), 1);
            QCOMPARE(page->tabObjet.at(0)->getImage().width(), 256);
        }
        QVERIFY(montre.elapsed() < 5000);
        QCOMPARE(stockage().entry(fichier), StorageFolder::Entry::NotAFile);
        QFile f(dehors);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), octetsDehors);
    }

    void aSheetNumberOutOfRangeIsLeftOut()
    {
        UiTestHarness h(320, 2600); // the whole sheet on one screen; rapportX stays 1
        // Of the four numbers only 3 is usable: 2147483647 is the largest 32-bit int and leaves no
        // next number, -4 is negative and 99999999999 does not fit.
        QVERIFY(!stockage().writeAtomically(
            QStringLiteral("percliste.xml"),
            stocke("<data><bilan id=\"3\" points=\"1\"/><bilan id=\"2147483647\"/>"
                   "<bilan id=\"-4\"/><bilan id=\"99999999999\"/></data>")));
        // Entry 3 gets a sheet of its own, so that the one valid line of the list names a file
        // that exists.
        QVERIFY(LoadSaveFichierUTF().saveFichier(QStringLiteral("perc3.xml"), "<data/>"));
        PageBilan *page = ouvrirBilan(h);
        sauverBilan(h, page);
        const ListeBilans liste =
            ListeBilans::lire(LoadSaveFichierUTF().loadFichier("percliste.xml").value());
        QCOMPARE(liste.entrees().size(), 2);
        // The new sheet is 3 + 1 = 4. Had one of the rejected numbers been kept, the list would be
        // longer than two and the next number would not follow from 3.
        QCOMPARE(liste.entrees().at(1).id, 4);
        QVERIFY(stockage().exists(QStringLiteral("perc4.xml")));
    }

    void aNoteWhosePictureIsMissingShowsAStandInAndCanBeDeleted()
    {
        UiTestHarness h;
        QVERIFY(LoadSaveFichierUTF().saveFichier(
            QStringLiteral("phase1plus.xml"),
            FichierNotes::ecrire({{false, "texte", 0}, {true, "phase1img4.jpg", 4}})));
        Notes t(h);
        PagePlus *page = t.ouvrir();
        QCOMPARE(page->tabObjet.size(), 2);
        ObjetAjout *photo = page->tabObjet.at(1);
        QVERIFY(!photo->getImage().isNull());
        QVERIFY(photo->hauteurObjet() > 0);
        t.menu(EventNames::ajoutSupprimer);
        QVERIFY(photo->poubelleVisible());
        h.clickOn(photo->poubelle());
        QVERIFY(page->confirmation()->estOuverte());
        h.clickOn(page->confirmation()->dialogue()->bt1); // "Oui"
        t.attendre();
        QCOMPARE(page->tabObjet.size(), 1);
        QCOMPARE(t.stockees().size(), 1);
    }

    void theMessageShowsAcrossTheBottomAndATapHidesIt_data()
    {
        QTest::addColumn<QSize>("ecran");
        QTest::newRow("320x480") << QSize(320, 480);
        QTest::newRow("1080x1920") << QSize(1080, 1920);
    }

    void theMessageShowsAcrossTheBottomAndATapHidesIt()
    {
        QFETCH(QSize, ecran);
        UiTestHarness h(ecran.width(), ecran.height());
        Notes t(h);
        PagePlus *page = t.ouvrir();
        t.ajouterTexte(QStringLiteral("Rétroviseurs réglés avant le départ."));
        const QString message = PagePlus::messageEchec(StorageFolder::noSpaceReason());
        // Shown directly, without a full disk, since only its place on the screen and its
        // dismissal are tested here, at a small and a large screen size.
        page->afficherMessage(message);
        h.saveRender(
            QStringLiteral("storage-message-%1x%2").arg(ecran.width()).arg(ecran.height()));
        QCOMPARE(page->messageAffiche(), message);
        // Tapped away at the very bottom of the screen, where it lies.
        h.stage().clickAt(QPointF(ecran.width() / 2.0, ecran.height() - 3));
        QCOMPARE(page->messageAffiche(), QString());
    }

    void aPhotoTheAppCannotOpenIsRefusedWithAMessage_data()
    {
        QTest::addColumn<QString>("genre");
        // Only the end of the sentence, without its full stop; the test puts the common beginning
        // and the stop around it.
        QTest::addColumn<QString>("raison");
        QTest::newRow("an empty file") << "vide"
                                       << "le fichier est vide";
        QTest::newRow("not a picture") << "texte"
                                       << "ce n'est pas une image lisible, ou elle est trop grande";
        QTest::newRow("over Qt's image size limit")
            << "geante"
            << "ce n'est pas une image lisible, ou elle est trop grande";
        QTest::newRow("a named pipe") << "tube"
                                      << "ce n'est pas un fichier ordinaire";
        QTest::newRow("a folder") << "dossier"
                                  << "ce n'est pas un fichier ordinaire";
        QTest::newRow("a missing file") << "absent"
                                        << "le fichier ne peut pas être lu";
    }

    void aPhotoTheAppCannotOpenIsRefusedWithAMessage()
    {
        QFETCH(QString, genre);
        QFETCH(QString, raison);
        UiTestHarness h;
        Notes t(h);
        PagePlus *page = t.ouvrir();
        const QString chemin = t.dossierPhotos.filePath(QStringLiteral("choix.png"));
        const QByteArray natif = QFile::encodeName(chemin);
        if (genre == u"tube") {
            QCOMPARE(mkfifo(natif.constData(), 0600), 0);
        } else if (genre == u"dossier") {
            QVERIFY(QDir(t.dossierPhotos.path()).mkdir(QStringLiteral("choix.png")));
        } else if (genre != u"absent") {
            // Opening for writing already creates the file, so "vide" needs nothing more. The file
            // closes at the end of this block, before the picker is given its path.
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (genre == u"texte")
                f.write("pas une photo");
            if (genre == u"geante") {
                // A PNG header announcing 60000 x 60000 pixels: past Qt's allocation limit.
                QImage petite(1, 1, QImage::Format_RGB32);
                QByteArray png;
                QBuffer tampon(&png);
                tampon.open(QIODevice::WriteOnly);
                petite.save(&tampon, "PNG");
                // PNG stores numbers with the high byte first: 60000 is 0xEA60, so the bytes are
                // 00 00 EA 60. They contain zeros, which is why replace() is given an explicit
                // length of 4.
                const quint32 cote = qToBigEndian<quint32>(60000);
                // After the 8-byte signature come 4 bytes of length and 4 of chunk type, so the
                // width is at 16 and the height at 20. At 4 bytes a pixel, 60000 x 60000 would
                // need 14.4 billion bytes.
                png.replace(16, 4, reinterpret_cast<const char *>(&cote), 4);
                png.replace(20, 4, reinterpret_cast<const char *>(&cote), 4);
                // The checksum covers the type and the 13 bytes of data, 17 bytes from offset 12,
                // and is stored right after them at 29. It must be computed anew, or the file
                // would be refused for a bad checksum and not for its size.
                const quint32 crc = qToBigEndian<quint32>(crc32(png.mid(12, 17)));
                png.replace(29, 4, reinterpret_cast<const char *>(&crc), 4);
                f.write(png);
            }
        }
        QElapsedTimer montre;
        montre.start();
        t.choisirFichier(chemin);
        // A pipe without a writer would block a plain open for good, so the time limit is what
        // shows that it was recognised first.
        QVERIFY(montre.elapsed() < 5000);
        QCOMPARE(page->messageAffiche(),
                 QStringLiteral("Cette photo ne peut pas être ouverte : ") + raison + u'.');
        QVERIFY(!page->editeurImage()->isVisible());
        QVERIFY(stockage().fileNames().isEmpty());
    }
};

// The .moc file is included below because the Q_OBJECT class is defined in this source file and
// not in a header; without it the meta-object that lists the tests would not be linked.
QTEST_MAIN(TestStorageFaultPages)
#include "tst_StorageFaultPages.moc"
