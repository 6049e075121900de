#include "ContenuDossier.h"
#include "GuideTestContent.h"
#include "UiTestHarness.h"

#include "Main.h"
#include "MesClass/reglages/AvancementSauvegarde.h"
#include "MesClass/reglages/ChargeurSauvegarde.h"
#include "MesClass/guide/PageIndex.h"
#include "MesClass/guide/PagePhase.h"
#include "MesClass/notes/FichierNotes.h"
#include "MesClass/notes/PagePlus.h"
#include "MesClass/reglages/ReglageTexte.h"
#include "MesClass/reglages/TailleTexte.h"
#include "kavel/sauvegarde/CopieAvantImport.h"
#include "MesClass/reglages/TransfertDonnees.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/BoiteDeDialogue.h"
#include "kavel/texte/BoiteMessage.h"
#include "kavel/texte/AireDeTexte.h"
#include "scroll/ScrollView.h"
#include "scroll/SizeInt.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {
using Contenu = ContenuDossier;

/// The running app on its information page, with the storage folder's neighbours (the data an
/// import keeps aside) removed at the end.
struct PageInformation
{
    UiTestHarness harness;
    QTemporaryDir ailleurs;
    Main *app = nullptr;
    QPointer<PagePhase> page;

    explicit PageInformation(int largeur = 320, int hauteur = 480) : harness(largeur, hauteur)
    {
        app = harness.startApp();
        harness.waitForLoads();
        ouvrir();
    }

    void ouvrir()
    {
        page = new PagePhase(QStringLiteral("information"));
        MonSingleton::getInstance()->dispatchChangerPage.dispatch(page);
        harness.waitForLoads();
    }

    ~PageInformation()
    {
        const QFileInfo dossier(harness.storage().path());
        for (const QString &nom : dossier.dir().entryList(
                 {dossier.fileName() + QStringLiteral("-*")}, QDir::Dirs | QDir::NoDotAndDotDot))
            QDir(dossier.dir().filePath(nom)).removeRecursively();
    }

    /// The page's button of that caption, scrolled into view.
    BoutonCouleur *bouton(const QString &texte)
    {
        for (BoutonCouleur *b : childrenOf<BoutonCouleur>(page->conteneur)) {
            if (b->getText() != texte)
                continue;
            page->scrollView->setContentOffsetWithAdjustment(SizeInt(0, -(b->y() - 60)), false);
            harness.frames().step(2);
            return b;
        }
        return nullptr;
    }

    // Questions and messages show on the top page: the information page, or the home grid
    // once the data were replaced.
    BoiteDeDialogue *question() const
    {
        return childrenOf<BoiteDeDialogue>(app->pageCourante()).value(0);
    }
    BoiteMessage *message() const { return BoiteMessage::ouverteSur(app->pageCourante()); }
    bool dialogue() const { return question() || message(); }

    QString texteDuDialogue() const
    {
        if (question())
            return question()->question()->getText();
        return message() ? message()->message()->getText() : QString();
    }

    /// "Oui" or "Non" to the question, or "OK" to the message.
    void repondre(bool oui)
    {
        QVERIFY(dialogue());
        if (question())
            harness.clickOn(oui ? question()->bt1 : question()->bt2);
        else
            harness.clickOn(message()->boutonOk());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

const QString importees =
    QStringLiteral("Vos données ont été importées. Celles d'avant sont gardées : « Revenir aux "
                   "données d'avant l'import » les remet.");

const Contenu donnees{{QStringLiteral("sauvEcrit.xml"), texteStocke("<data>scores</data>")},
                      {QStringLiteral("perc1.xml"), texteStocke("<data>bilan 1</data>")},
                      {QStringLiteral("perc2.xml"), texteStocke("<data>bilan 2</data>")},
                      {QStringLiteral("percliste.xml"), texteStocke("<data>liste</data>")},
                      {QStringLiteral("phase1plus.xml"), texteStocke("<data>notes</data>")},
                      {QStringLiteral("phase1img1.jpg"), QByteArray(5000, 'j')}};
} // namespace

class TestTransfertDonnees final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ChargeurSauvegarde::setDossiers({QStringLiteral(PERMISD_BACKUP_MODULE_DIR)});
    }

    // A long export or import runs on its own thread: the page shows how far it has gone and
    // stays drawn, a second backup is refused meanwhile, and the end is told, on the page
    // shown even when the one that asked was left.
    void aLongBackupShowsItsProgressAndRunsAlone()
    {
        PageInformation o;
        Contenu grandes = donnees;
        // Recordings of some size, so that the work has steps to tell.
        for (int i = 1; i <= 3; ++i)
            grandes.insert(QStringLiteral("enregistrements/oral%1_2026-12-20_10-00-00.m4a").arg(i),
                           QByteArray(3 * 1024 * 1024, char('a' + i)));
        QVERIFY(ecrireDossier(o.harness.storage().path(), grandes));
        const QString zip = o.ailleurs.filePath(QStringLiteral("grande.zip"));

        o.harness.clickOn(o.bouton(QStringLiteral("Exporter")));
        o.harness.backupFiles().pickWithoutWaiting(zip);
        // Back on the event loop at once: the panel shows, nothing is told yet.
        QVERIFY(TransfertDonnees::enCours());
        AvancementSauvegarde *avancement = TransfertDonnees::pour(o.page)->avancement();
        QVERIFY(avancement);
        QVERIFY(avancement->isVisible());
        QVERIFY(!o.message());
        QList<int> etapes;
        connect(avancement, &AvancementSauvegarde::avance, this,
                [&etapes](int pourCent) { etapes.append(pourCent); });

        // Another backup, from a shortcut on another page: refused, and said so.
        Container ailleurs;
        TransfertDonnees::pour(&ailleurs)->exporter();
        QVERIFY(BoiteMessage::ouverteSur(&ailleurs));
        QCOMPARE(o.harness.backupFiles().exportsAsked, 1);

        TransfertDonnees::attendre();
        QVERIFY(!TransfertDonnees::enCours());
        QVERIFY(etapes.size() >= 3);
        QVERIFY(std::is_sorted(etapes.cbegin(), etapes.cend()));
        QCOMPARE(etapes.last(), 100);
        QVERIFY(!TransfertDonnees::pour(o.page)->avancement());
        QCOMPARE(o.texteDuDialogue(),
                 QStringLiteral("Vos données sont enregistrées dans le fichier choisi."));
        o.repondre(true);

        // The import's check, then the page left before it ends: the unpacked copy goes and
        // the page shown says so.
        o.harness.clickOn(o.bouton(QStringLiteral("Importer")));
        o.harness.backupFiles().pickWithoutWaiting(zip);
        QVERIFY(TransfertDonnees::pour(o.page)->avancement());
        QCOMPARE(TransfertDonnees::pour(o.page)->avancement()->texte(),
                 AvancementSauvegarde::texte(QStringLiteral("Vérification de la sauvegarde"), 0));
        const QPointer<PagePhase> quittee = o.page;
        o.app->retourAccueil();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TransfertDonnees::attendre();
        QVERIFY2(o.texteDuDialogue().startsWith(QStringLiteral("L'import a été abandonné")),
                 qPrintable(o.texteDuDialogue()));
        QCOMPARE(lireDossier(o.harness.storage().path()), grandes);
        const QFileInfo dossier(o.harness.storage().path());
        QVERIFY(dossier.dir()
                    .entryList({dossier.fileName() + QStringLiteral("-import-*")},
                               QDir::Dirs | QDir::NoDotAndDotDot)
                    .isEmpty());
        Q_UNUSED(quittee);
    }

    void progressPanelRenders_data()
    {
        QTest::addColumn<int>("largeur");
        QTest::addColumn<int>("hauteur");
        QTest::newRow("320x480") << 320 << 480;
        QTest::newRow("1080x1920") << 1080 << 1920;
    }

    // The panel over the whole page, its figure inside it, whatever the screen.
    void progressPanelRenders()
    {
        QFETCH(int, largeur);
        QFETCH(int, hauteur);
        PageInformation o(largeur, hauteur);
        QVERIFY(ecrireDossier(o.harness.storage().path(), donnees));
        o.harness.clickOn(o.bouton(QStringLiteral("Exporter")));
        o.harness.backupFiles().pickWithoutWaiting(o.ailleurs.filePath(QStringLiteral("s.zip")));
        AvancementSauvegarde *avancement = TransfertDonnees::pour(o.page)->avancement();
        QVERIFY(avancement);
        const QRectF vu = avancement->sceneBoundingRect();
        QVERIFY(vu.contains(QRectF(0, 0, largeur, hauteur)));
        o.harness.frames().step(1);
        o.harness.saveRender(QStringLiteral("backup-progress-%1").arg(largeur));
        TransfertDonnees::attendre();
        QVERIFY(!TransfertDonnees::pour(o.page)->avancement());
    }

    void exportThenImportOnAnEmptyFolderRestoresEveryFile()
    {
        PageInformation o;
        QVERIFY(ecrireDossier(o.harness.storage().path(), donnees));
        BoutonCouleur *exporter = o.bouton(QStringLiteral("Exporter"));
        BoutonCouleur *importer = o.bouton(QStringLiteral("Importer"));
        QVERIFY(exporter && importer);

        o.harness.clickOn(exporter);
        QCOMPARE(o.harness.backupFiles().exportsAsked, 1);
        QCOMPARE(o.harness.backupFiles().suggested,
                 QStringLiteral("permisd-sauvegarde-2026-12-22.zip"));
        const QString zip = o.ailleurs.filePath(o.harness.backupFiles().suggested);
        o.harness.backupFiles().pick(zip);
        QCOMPARE(o.texteDuDialogue(),
                 QStringLiteral("Vos données sont enregistrées dans le fichier choisi."));
        QVERIFY(o.message());
        o.repondre(true);
        QVERIFY(!o.dialogue());

        // A new device: nothing stored yet.
        QDir(o.harness.storage().path()).removeRecursively();
        QDir().mkpath(o.harness.storage().path());
        o.harness.clickOn(importer);
        QCOMPARE(o.harness.backupFiles().importsAsked, 1);
        o.harness.backupFiles().pick(zip);
        QCOMPARE(o.texteDuDialogue(),
                 QStringLiteral(
                     "Remplacer vos données par la sauvegarde du 22/12/2026 (2 bilans, 1 page de "
                     "notes, 1 photo, l'historique des scores)\u202F? Vos données actuelles "
                     "seront gardées à part."));
        QVERIFY(lireDossier(o.harness.storage().path()).isEmpty());
        o.repondre(true);
        // Back on the home grid, which says what happened.
        QVERIFY(!o.page);
        QCOMPARE(o.app->tabPages.size(), 1);
        QVERIFY(qobject_cast<PageIndex *>(o.app->pageCourante()));
        QCOMPARE(o.texteDuDialogue(), importees);
        QCOMPARE(lireDossier(o.harness.storage().path()), donnees);
    }

    // A page that read a stored file before the import leaves with it: nothing it holds can
    // be written over the imported data. The text size is read again as imported.
    void anImportLeavesThePagesThatReadTheOldData()
    {
        PageInformation o;
        const QString dossier = o.harness.storage().path();
        const FichierNotes::Note importee{false, QStringLiteral("note importée"), 0};
        Contenu nouvelles = donnees;
        nouvelles[QStringLiteral("phase1plus.xml")] =
            texteStocke(FichierNotes::ecrire({importee}).toUtf8());
        ReglageTexte grand;
        grand.setFacteur(1.5);
        nouvelles[ReglageTexte::nomFichier] = texteStocke(grand.texte().toUtf8());
        QVERIFY(ecrireDossier(dossier, nouvelles));
        const QString zip = o.ailleurs.filePath(QStringLiteral("s.zip"));
        o.harness.clickOn(o.bouton(QStringLiteral("Exporter")));
        o.harness.backupFiles().pick(zip);
        o.repondre(true);

        QDir(dossier).removeRecursively();
        const FichierNotes::Note ancienne{false, QStringLiteral("note d'avant"), 0};
        const Contenu anciennes{{QStringLiteral("phase1plus.xml"),
                                 texteStocke(FichierNotes::ecrire({ancienne}).toUtf8())}};
        QVERIFY(ecrireDossier(dossier, anciennes));
        QPointer<PagePlus> notes = new PagePlus(QStringLiteral("phase1"));
        MonSingleton::getInstance()->dispatchChangerPage.dispatch(notes);
        o.harness.waitForLoads();
        QCOMPARE(o.app->pageCourante(), notes.data());

        // Ctrl+Shift+I on the notes page.
        TransfertDonnees::pour(notes)->importer();
        o.harness.backupFiles().pick(zip);
        QVERIFY(o.texteDuDialogue().startsWith(QStringLiteral("Remplacer vos données")));
        o.repondre(true);
        QVERIFY(!notes);
        QVERIFY(!o.page);
        QCOMPARE(o.app->tabPages.size(), 1);
        QVERIFY(o.app->estCoherent());
        QCOMPARE(o.texteDuDialogue(), importees);
        QCOMPARE(MonSingleton::getInstance()->echelleTexte, 1.5);
        QCOMPARE(o.app->tailleTexte()->facteur(), 1.5);
        QCoreApplication::processEvents();
        QCOMPARE(lireDossier(dossier), nouvelles);
    }

    // The data an import replaced come back on request, the imported ones kept in their
    // place; then the copy can be removed.
    void theDataBeforeTheImportComeBackOrAreRemoved()
    {
        PageInformation o;
        const QString dossier = o.harness.storage().path();
        QVERIFY(ecrireDossier(dossier, donnees));
        const QString zip = o.ailleurs.filePath(QStringLiteral("s.zip"));
        o.harness.clickOn(o.bouton(QStringLiteral("Exporter")));
        o.harness.backupFiles().pick(zip);
        o.repondre(true);

        // No import has left a copy yet: going back is not offered.
        QVERIFY(!o.bouton(QStringLiteral("Revenir aux données d'avant l'import")));
        QVERIFY(!o.bouton(QStringLiteral("Effacer les données d'avant l'import")));

        QDir(dossier).removeRecursively();
        const Contenu anciennes{{QStringLiteral("perc9.xml"), texteStocke("<data>ancien</data>")}};
        QVERIFY(ecrireDossier(dossier, anciennes));
        o.harness.clickOn(o.bouton(QStringLiteral("Importer")));
        o.harness.backupFiles().pick(zip);
        o.repondre(true);
        QCOMPARE(lireDossier(dossier), donnees);
        o.repondre(true);

        o.ouvrir();
        o.harness.clickOn(o.bouton(QStringLiteral("Revenir aux données d'avant l'import")));
        QCOMPARE(
            o.texteDuDialogue(),
            QStringLiteral("Revenir aux données d'avant l'import du 22/12/2026\u202F? Vos données "
                           "actuelles seront gardées à part à leur tour."));
        o.repondre(true);
        QVERIFY(!o.page);
        QCOMPARE(o.texteDuDialogue(),
                 QStringLiteral("Les données d'avant l'import sont revenues. Celles que vous "
                                "quittez sont gardées à leur tour."));
        QCOMPARE(lireDossier(dossier), anciennes);
        o.repondre(true);

        o.ouvrir();
        o.harness.clickOn(o.bouton(QStringLiteral("Effacer les données d'avant l'import")));
        QVERIFY(o.texteDuDialogue().startsWith(
            QStringLiteral("Effacer les données d'avant l'import du 22/12/2026\u202F?")));
        o.repondre(true);
        QCOMPARE(o.texteDuDialogue(),
                 QStringLiteral("Les données d'avant l'import sont effacées."));
        QVERIFY(!CopieAvantImport(dossier).existe());
        QCOMPARE(lireDossier(dossier), anciennes);
        o.repondre(true);
        o.ouvrir();
        QVERIFY(!o.bouton(QStringLiteral("Revenir aux données d'avant l'import")));
    }

    // System errors are told in French, whatever the process's language.
    void aSystemErrorIsToldInFrench()
    {
        PageInformation o;
        QVERIFY(ecrireDossier(o.harness.storage().path(), donnees));
        const QString fichier = o.ailleurs.filePath(QStringLiteral("un-fichier"));
        QVERIFY(ecrireDossier(o.ailleurs.path(), {{QStringLiteral("un-fichier"), "x"}}));
        o.harness.clickOn(o.bouton(QStringLiteral("Exporter")));
        o.harness.backupFiles().pick(fichier + QStringLiteral("/s.zip"));
        QVERIFY2(
            o.texteDuDialogue().startsWith(QStringLiteral("La sauvegarde n'a pas pu être écrite")),
            qPrintable(o.texteDuDialogue()));
        for (const char *anglais :
             {"Not a directory", "No such file", "File exists", "Operation not supported", "error"})
            QVERIFY2(!o.texteDuDialogue().contains(QLatin1String(anglais)),
                     qPrintable(o.texteDuDialogue()));
    }

    void noKeepsTheDataAndARefusedFileIsTold()
    {
        PageInformation o;
        const QString dossier = o.harness.storage().path();
        QVERIFY(ecrireDossier(dossier, donnees));
        const QString zip = o.ailleurs.filePath(QStringLiteral("s.zip"));
        o.harness.clickOn(o.bouton(QStringLiteral("Exporter")));
        o.harness.backupFiles().pick(zip);
        o.repondre(true);

        const Contenu autres{{QStringLiteral("perc9.xml"), texteStocke("<data>autre</data>")}};
        QDir(dossier).removeRecursively();
        QDir().mkpath(dossier);
        QVERIFY(ecrireDossier(dossier, autres));
        o.harness.clickOn(o.bouton(QStringLiteral("Importer")));
        o.harness.backupFiles().pick(zip);
        QVERIFY(o.texteDuDialogue().startsWith(QStringLiteral("Remplacer vos données")));
        o.repondre(false);
        QVERIFY(!o.dialogue());
        QCOMPARE(lireDossier(dossier), autres);
        QCOMPARE(QFileInfo(dossier).dir().entryList(
                     {QFileInfo(dossier).fileName() + QStringLiteral("-*")}, QDir::Dirs),
                 QStringList());

        QFile texte(o.ailleurs.filePath(QStringLiteral("notes.zip")));
        QVERIFY(texte.open(QIODevice::WriteOnly));
        texte.write("pas une archive");
        texte.close();
        o.harness.clickOn(o.bouton(QStringLiteral("Importer")));
        o.harness.backupFiles().pick(texte.fileName());
        QCOMPARE(o.texteDuDialogue(),
                 QStringLiteral("Ce fichier n'est pas une sauvegarde de Permis D. "
                                "Vos données n'ont pas changé."));
        o.repondre(true);
        QCOMPARE(lireDossier(dossier), autres);

        // A cancelled chooser leaves the page as it was.
        o.harness.clickOn(o.bouton(QStringLiteral("Importer")));
        o.harness.backupFiles().cancel();
        QVERIFY(!o.dialogue());
    }

    void anExportThatCannotBeWrittenIsTold()
    {
        PageInformation o;
        QVERIFY(ecrireDossier(o.harness.storage().path(), donnees));
        o.harness.clickOn(o.bouton(QStringLiteral("Exporter")));
        o.harness.backupFiles().pick(o.ailleurs.filePath(QStringLiteral("absent/s.zip")));
        QVERIFY2(
            o.texteDuDialogue().startsWith(QStringLiteral("La sauvegarde n'a pas pu être écrite")),
            qPrintable(o.texteDuDialogue()));
    }
};

QTEST_MAIN(TestTransfertDonnees)
#include "tst_TransfertDonnees.moc"
