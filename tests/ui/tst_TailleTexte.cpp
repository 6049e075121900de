#include "GuideTestContent.h"
#include "OutilsEcrit.h"
#include "StorageFaults.h"
#include "UiTestHarness.h"

#include "Main.h"
#include "MesClass/ecrit/AvisMiseDeCote.h"
#include "MesClass/guide/PageIndex.h"
#include "MesClass/guide/PagePhase.h"
#include "MesClass/reglages/ReglageTexte.h"
#include "MesClass/reglages/TailleTexte.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/AireDeTexte.h"
#include "kavel/texte/BoiteMessage.h"
#include "platform/StorageFolder.h"
#include "tondra/texte/AireDeTexte.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QtTest>

#include <optional>

using namespace Qt::StringLiterals;

/// The text size setting: its bounds and stored form, the keys, the page laid out again, the
/// choice kept for the next start.
class tst_TailleTexte : public QObject
{
    Q_OBJECT

private slots:
    void lecture_data();
    void lecture();
    void bornes();
    void clavierEtReflux();
    void gardeePourLeProchainDemarrage();
    void echecDit();
    void fichierAbime_data();
    void fichierAbime();
};

void tst_TailleTexte::lecture_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<qreal>("facteur"); // 0: not a settings file
    const QString modele = u"<?xml version=\"1.0\"?><data><texte taille=\"%1\"/></data>"_s;
    QTest::newRow("120 %") << modele.arg(u"1.2"_s) << 1.2;
    QTest::newRow("between steps: the nearest") << modele.arg(u"1.26"_s) << 1.3;
    QTest::newRow("above 200 %: 200 %") << modele.arg(u"5"_s) << 2.0;
    QTest::newRow("below 80 %: 80 %") << modele.arg(u"0.1"_s) << 0.8;
    QTest::newRow("not a number") << modele.arg(u"grand"_s) << 0.0;
    QTest::newRow("not a number either") << modele.arg(u"nan"_s) << 1.0;
    QTest::newRow("no setting") << u"<data/>"_s << 0.0;
    QTest::newRow("not XML") << u"taille=2"_s << 0.0;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("far too long") << modele.arg(QString(5000, u'1')) << 0.0;
}

void tst_TailleTexte::lecture()
{
    QFETCH(QString, texte);
    QFETCH(qreal, facteur);
    const std::optional<ReglageTexte> lu = ReglageTexte::lire(texte);
    QCOMPARE(lu.has_value(), facteur != 0);
    if (lu) {
        QCOMPARE(lu->facteur(), facteur);
        // What is written reads back the same.
        QCOMPARE(ReglageTexte::lire(lu->texte())->facteur(), facteur);
    }
}

void tst_TailleTexte::bornes()
{
    ReglageTexte reglage;
    QCOMPARE(reglage.facteur(), 1.0);
    int pas = 0;
    while (reglage.agrandir())
        ++pas;
    QCOMPARE(pas, 10);
    QCOMPARE(reglage.facteur(), 2.0);
    while (reglage.reduire())
        ++pas;
    QCOMPARE(pas, 22);
    QCOMPARE(reglage.facteur(), 0.8);
    reglage.normal();
    QCOMPARE(reglage.facteur(), 1.0);
}

void tst_TailleTexte::clavierEtReflux()
{
    UiTestHarness harness(320, 480);
    Main *app = harness.startApp();
    harness.waitForLoads();
    QPointer<PagePhase> avant = OutilsEcrit::ouvrir(harness, new PagePhase(u"phase4"_s));
    QPointer<ExtendsClass> accueil = app->tabPages.first().data();
    const int hauteurAvant = avant->hauteurContenu();
    const qreal texteAvant =
        childrenOf<tondra::AireDeTexte>(avant->conteneur).first()->textBox()->font().pixelSize();

    QObject fenetre;
    fenetre.installEventFilter(app->tailleTexte());
    for (int i = 0; i < 5; ++i) {
        QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::ControlModifier, u"+"_s);
        QVERIFY(QCoreApplication::sendEvent(&fenetre, &plus));
    }
    harness.waitForLoads();
    QCOMPARE(MonSingleton::getInstance()->echelleTexte, 1.5);
    QCOMPARE(app->tailleTexte()->facteur(), 1.5);

    // The content page and the home grid below it are laid out again, in the same places.
    auto *apres = qobject_cast<PagePhase *>(app->pageCourante());
    QVERIFY(apres && apres != avant);
    QCOMPARE(apres->racine, u"phase4"_s);
    QVERIFY(app->tabPages.first() != accueil);
    QVERIFY(qobject_cast<PageIndex *>(app->tabPages.first()));
    QCOMPARE(app->tabPages.size(), 2);
    QVERIFY(app->estCoherent());
    const qreal texteApres =
        childrenOf<tondra::AireDeTexte>(apres->conteneur).first()->textBox()->font().pixelSize();
    QCOMPARE(texteApres, std::round(texteAvant * 1.5));
    QVERIFY2(apres->hauteurContenu() > 1.3 * hauteurAvant, "the texts reflow on more lines");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!avant);

    // Ctrl+0 goes back to the designed size; the back key still leaves the page.
    QKeyEvent zero(QEvent::KeyPress, Qt::Key_0, Qt::ControlModifier, u"0"_s);
    QVERIFY(QCoreApplication::sendEvent(&fenetre, &zero));
    QCOMPARE(MonSingleton::getInstance()->echelleTexte, 1.0);
    harness.waitForLoads();
    QCOMPARE(qobject_cast<PagePhase *>(app->pageCourante())->hauteurContenu(), hauteurAvant);
    // Without Ctrl, + is not the setting's.
    QKeyEvent seul(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, u"+"_s);
    QVERIFY(!app->tailleTexte()->eventFilter(&fenetre, &seul));
}

void tst_TailleTexte::gardeePourLeProchainDemarrage()
{
    UiTestHarness harness(320, 480);
    Main *app = harness.startApp();
    harness.waitForLoads();
    // The buttons of the information page raise the same event.
    MonSingleton::getInstance()->dispatcherEvenement.dispatch(EventNames::tailleTexte, u"+"_s);
    MonSingleton::getInstance()->dispatcherEvenement.dispatch(EventNames::tailleTexte, u"+"_s);
    QCOMPARE(app->tailleTexte()->facteur(), 1.2);
    const std::optional<QString> stocke =
        LoadSaveFichierUTF().loadFichier(ReglageTexte::nomFichier);
    QVERIFY(stocke);
    QCOMPARE(ReglageTexte::lire(*stocke)->facteur(), 1.2);

    // The next start reads it before its first page.
    MonSingleton::getInstance()->echelleTexte = 1;
    TailleTexte suivant(nullptr);
    QCOMPARE(suivant.facteur(), 1.2);
    QCOMPARE(MonSingleton::getInstance()->echelleTexte, 1.2);
    // At a bound nothing changes and nothing is written.
    for (int i = 0; i < 20; ++i)
        suivant.changer(u"-"_s);
    QVERIFY(!suivant.changer(u"-"_s));
    QVERIFY(!suivant.changer(u"autre"_s));
    QCOMPARE(suivant.facteur(), 0.8);
}

// A choice that cannot be stored (a folder that cannot be written) applies now and is told
// once, on the page shown.
void tst_TailleTexte::echecDit()
{
    UiTestHarness harness(320, 480);
    Main *app = harness.startApp();
    harness.waitForLoads();
    UnwritableStorage bloque;
    QVERIFY(app->tailleTexte()->changer(u"+"_s));
    QCOMPARE(MonSingleton::getInstance()->echelleTexte, 1.1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BoiteMessage *message = BoiteMessage::ouverteSur(app->pageCourante());
    QVERIFY(message);
    QVERIFY2(message->message()->getText().startsWith(
                 u"La taille du texte n'a pas pu être gardée pour le prochain démarrage : "_s),
             qPrintable(message->message()->getText()));
    harness.clickOn(message->boutonOk());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(app->tailleTexte()->changer(u"+"_s));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!BoiteMessage::ouverteSur(app->pageCourante()));
}

void tst_TailleTexte::fichierAbime_data()
{
    QTest::addColumn<QString>("genre");
    QTest::newRow("a document cut short") << u"coupe"_s;
    QTest::newRow("a folder in its place") << u"dossier"_s;
    QTest::newRow("a link in its place") << u"lien"_s;
}

// A settings file the app cannot read is kept aside whole, the user is told once, and the next
// choice is stored.
void tst_TailleTexte::fichierAbime()
{
    QFETCH(QString, genre);
    UiTestHarness harness(320, 480);
    const QString cote = StorageFolder::asideName(ReglageTexte::nomFichier, 1);
    if (genre == u"coupe"_s)
        LoadSaveFichierUTF().saveFichier(ReglageTexte::nomFichier, u"<data><texte taille="_s);
    else if (genre == u"dossier"_s)
        QVERIFY(QDir(harness.storage().path()).mkdir(ReglageTexte::nomFichier));
    else
        QVERIFY(
            QFile::link(u"/etc/hostname"_s, harness.storage().filePath(ReglageTexte::nomFichier)));
    const std::optional<QByteArray> avant = harness.storage().read(ReglageTexte::nomFichier);
    Main *app = harness.startApp();
    harness.waitForLoads();
    QCOMPARE(app->tailleTexte()->facteur(), 1.0);
    QCOMPARE(MonSingleton::getInstance()->echelleTexte, 1.0);
    QVERIFY(harness.trace().contains(u"unreadable settings file"_s));
    QVERIFY(harness.storage().exists(cote));
    if (avant)
        QCOMPARE(harness.storage().read(cote), avant);
    QCoreApplication::processEvents();
    BoiteMessage *message = BoiteMessage::ouverteSur(app->pageCourante());
    QVERIFY(message);
    QCOMPARE(message->message()->getText(), AvisMiseDeCote::message(ReglageTexte::nomFichier));
    harness.clickOn(message->boutonOk());
    // A new choice writes a good file in its place.
    QVERIFY(app->tailleTexte()->changer(u"+"_s));
    QCOMPARE(
        ReglageTexte::lire(*LoadSaveFichierUTF().loadFichier(ReglageTexte::nomFichier))->facteur(),
        1.1);
}

QTEST_MAIN(tst_TailleTexte)
#include "tst_TailleTexte.moc"
