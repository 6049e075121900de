#include "OutilsEcrit.h"
#include "UiTestHarness.h"

#include "MesClass/reglages/PaquetsConseilles.h"
#include "kavel/texte/AireDeTexte.h"
#include "kavel/texte/BoiteMessage.h"

#include "Main.h"
#include "MesClass/reglages/LectureAVoixHaute.h"
#include "MesClass/guide/PagePhase.h"
#include "MesClass/ecrit/PageTest2.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/boutonClass.h"
#include "platform/TextBox.h"

#include <QtTest>

using namespace Qt::StringLiterals;

/// The read-aloud button of content pages, oral cards and test questions, with a fake voice.
class tst_LectureAVoixHaute : public QObject
{
    Q_OBJECT

private slots:
    void sansVoixPasDeBouton();
    void lireEtArreter_data();
    void lireEtArreter();
    void voixIntrouvable();
    void questionDuTest();
    void quitterArreteLaLecture();
};

namespace {
QString legende(boutonClass *bouton)
{
    return bouton->caption()->plainText();
}
} // namespace

void tst_LectureAVoixHaute::sansVoixPasDeBouton()
{
    UiTestHarness harness(320, 480);
    harness.startApp();
    harness.waitForLoads();
    auto *page = OutilsEcrit::ouvrir(harness, new PagePhase(u"phase4"_s));
    QVERIFY(!page->lecture() || !page->lecture()->bouton());
    QVERIFY(harness.speech().said.isEmpty());
}

void tst_LectureAVoixHaute::lireEtArreter_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("debut"); // what the reading starts with
    QTest::addColumn<QString>("contient");
    QTest::newRow("content page") << "phase4"
                                  << "Phase 4"
                                  << "Contrôles du véhicule";
    QTest::newRow("oral card") << "oral1"
                               << "FICHE N°1"
                               << "nuit";
}

void tst_LectureAVoixHaute::lireEtArreter()
{
    QFETCH(QString, nom);
    QFETCH(QString, debut);
    QFETCH(QString, contient);
    UiTestHarness harness(320, 480);
    harness.speech().voicePossible = true;
    harness.startApp();
    harness.waitForLoads();
    auto *page = OutilsEcrit::ouvrir(harness, new PagePhase(nom));
    QVERIFY(page->lecture());
    boutonClass *bouton = page->lecture()->bouton();
    QVERIFY(bouton && bouton->isVisible());
    // In the title bar, left of the notes button, clear of the title.
    QVERIFY(bouton->x() + bouton->width() <= page->boutonPlus->x());
    QCOMPARE(legende(bouton), u"\u25B6"_s);

    harness.clickOn(bouton);
    QCOMPARE(harness.speech().said.size(), 1);
    const QString lu = harness.speech().said.first();
    QVERIFY2(lu.startsWith(debut), qPrintable(lu.left(60)));
    QVERIFY2(lu.contains(contient, Qt::CaseInsensitive), qPrintable(lu.left(200)));
    QVERIFY(!lu.contains(u'<'));
    QCOMPARE(legende(bouton), u"\u25A0"_s);

    // A second tap stops; the end of a reading shows the play mark again.
    harness.clickOn(bouton);
    QVERIFY(!harness.speech().isSpeaking());
    QCOMPARE(legende(bouton), u"\u25B6"_s);
    harness.clickOn(bouton);
    harness.speech().finish();
    QCOMPARE(legende(bouton), u"\u25B6"_s);
    QCOMPARE(harness.speech().said.size(), 2);
}

void tst_LectureAVoixHaute::voixIntrouvable()
{
    UiTestHarness harness(320, 480);
    harness.speech().voicePossible = true;
    harness.speech().voiceFound = false;
    harness.startApp();
    harness.waitForLoads();
    auto *page = OutilsEcrit::ouvrir(harness, new PagePhase(u"phase4"_s));
    boutonClass *bouton = page->lecture()->bouton();
    harness.clickOn(bouton);
    QVERIFY(!bouton->isVisible());
    QVERIFY(harness.speech().said.isEmpty());
    // The user is told why, and what to install where the app cannot bring it itself.
    BoiteMessage *message = BoiteMessage::ouverteSur(page);
    QVERIFY(message);
    QCOMPARE(message->message()->getText(),
             u"La lecture à voix haute ne peut pas démarrer : aucune voix française n'est "
             u"installée."_s +
                 PaquetsConseilles::pourLireAVoixHaute());
    QVERIFY(PaquetsConseilles::pourLireAVoixHaute().contains(u"speech-dispatcher-espeak-ng"_s));
}

void tst_LectureAVoixHaute::questionDuTest()
{
    UiTestHarness harness(320, 480);
    harness.speech().voicePossible = true;
    harness.startApp();
    harness.waitForLoads();
    auto *page = OutilsEcrit::ouvrir(harness, new PageTest2(u"3"_s));
    boutonClass *bouton = page->lecture()->bouton();
    QVERIFY(bouton && bouton->isVisible());
    // The title keeps clear of it.
    QVERIFY(page->titre->titreAffiche() == page->titre->getTitre());
    harness.clickOn(bouton);
    QCOMPARE(harness.speech().said.last(),
             u"Question 1. "_s + page->question.first()->getQuestion().simplified());
    // Two answers on, the third question is the one read.
    OutilsEcrit::repondre(harness, page, {u"a"_s, u"b"_s});
    QCOMPARE(page->numeroQuestion, 2);
    harness.clickOn(bouton); // stops the first reading
    harness.clickOn(bouton);
    QVERIFY(harness.speech().said.last().startsWith(u"Question 3. "_s));
}

void tst_LectureAVoixHaute::quitterArreteLaLecture()
{
    UiTestHarness harness(320, 480);
    harness.speech().voicePossible = true;
    Main *app = harness.startApp();
    harness.waitForLoads();
    auto *page = OutilsEcrit::ouvrir(harness, new PagePhase(u"phase4"_s));
    harness.clickOn(page->lecture()->bouton());
    QVERIFY(harness.speech().isSpeaking());
    page->cliqueBoutonRetour();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!harness.speech().isSpeaking());
    QVERIFY(app->estCoherent());
}

QTEST_MAIN(tst_LectureAVoixHaute)
#include "tst_LectureAVoixHaute.moc"
