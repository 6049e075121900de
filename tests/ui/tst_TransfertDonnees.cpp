#include "ContenuDossier.h"
#include "GuideTestContent.h"
#include "UiTestHarness.h"

#include "Main.h"
#include "MesClass/reglages/ChargeurSauvegarde.h"
#include "MesClass/guide/PagePhase.h"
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
#include <QTemporaryDir>
#include <QtTest>

namespace {
using Contenu = ContenuDossier;

/// The running app on its information page, with the storage folder's neighbours (the data an
/// import keeps aside) removed at the end.
struct PageInformation
{
    UiTestHarness harness;
    QTemporaryDir ailleurs;
    PagePhase *page = nullptr;

    PageInformation()
    {
        harness.startApp();
        harness.waitForLoads();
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

    BoiteDeDialogue *question() const { return childrenOf<BoiteDeDialogue>(page).value(0); }
    BoiteMessage *message() const { return BoiteMessage::ouverteSur(page); }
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

const Contenu donnees{{QStringLiteral("sauvEcrit.xml"), "scores"},
                      {QStringLiteral("perc1.xml"), "bilan 1"},
                      {QStringLiteral("perc2.xml"), "bilan 2"},
                      {QStringLiteral("percliste.xml"), "liste"},
                      {QStringLiteral("phase1plus.xml"), "notes"},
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
        QCOMPARE(o.texteDuDialogue(), QStringLiteral("Vos données ont été importées."));
        QCOMPARE(lireDossier(o.harness.storage().path()), donnees);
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

        const Contenu autres{{QStringLiteral("perc9.xml"), "autre"}};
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
