#include "UiTestHarness.h"

#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/AireDeTexte.h"
#include "kavel/texte/BoiteDeDialogue.h"
#include "platform/TextBox.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {
using Event = QPair<QString, QString>;

// Records every event raised on the general channel while it lives.
class EventLog final : public QObject
{
public:
    EventLog()
    {
        MonSingleton::getInstance()->dispatcherEvenement.add(
            this, [this](const QString &name, const QString &value) {
                events.append({name, value});
            });
    }
    QList<Event> events;
};

const QString kUneLigne = QStringLiteral("Supprimer ?");
const QString kDeuxLignes = QStringLiteral("Sauvegarder le bilan final?");

int lineCount(const TextBox *box)
{
    int lines = 0;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
        lines += block.layout()->lineCount();
    return lines;
}
} // namespace

class TestBoiteDeDialogue : public QObject
{
    Q_OBJECT
private slots:
    void answerRaisesNomWithTheButtonsCaption_data();
    void answerRaisesNomWithTheButtonsCaption();
    void layoutCentresTheQuestion_data();
    void layoutCentresTheQuestion();
    void twoLineQuestionMovesTheButtonsDown();
    void veilCatchesEveryTap();
    void largeTextKeepsTheQuestionAndButtonsReadable_data();
    void largeTextKeepsTheQuestionAndButtonsReadable();
    void afterReleaseTapsRaiseNothing();
};

void TestBoiteDeDialogue::answerRaisesNomWithTheButtonsCaption_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("oui");
    QTest::addColumn<QString>("value");

    QTest::newRow("default name, Oui") << QString() << true << "Oui";
    QTest::newRow("default name, Non") << QString() << false << "Non";
    QTest::newRow("name set by the owner before the tap, Oui")
        << EventNames::eveSupSauvEcrits << true << "Oui";
    QTest::newRow("name set by the owner before the tap, Non")
        << EventNames::eveSupSauvBilans << false << "Non";
}

void TestBoiteDeDialogue::answerRaisesNomWithTheButtonsCaption()
{
    QFETCH(QString, nom);
    QFETCH(bool, oui);
    QFETCH(QString, value);
    UiTestHarness harness;
    auto *dialogue = new BoiteDeDialogue(kDeuxLignes);
    harness.root()->addChild(dialogue);
    QCOMPARE(dialogue->nom, EventNames::boitededialogue);
    if (!nom.isEmpty())
        dialogue->nom = nom;
    EventLog log;

    harness.clickOn(oui ? dialogue->bt1 : dialogue->bt2);

    const QString expectedName = nom.isEmpty() ? QStringLiteral("boitededialogue") : nom;
    QCOMPARE(log.events, QList<Event>{Event(expectedName, value)});

    // It keeps no state: the same dialog answers again.
    harness.clickOn(oui ? dialogue->bt1 : dialogue->bt2);
    QCOMPARE(log.events.size(), 2);
}

void TestBoiteDeDialogue::layoutCentresTheQuestion_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::newRow("320 x 480, scale 1") << 320 << 480;
    QTest::newRow("640 x 960, scale 2") << 640 << 960;
    QTest::newRow("1280 x 800, scale 1.67") << 1280 << 800;
}

void TestBoiteDeDialogue::layoutCentresTheQuestion()
{
    QFETCH(int, W);
    QFETCH(int, H);
    UiTestHarness harness(W, H);
    const MonSingleton *s = MonSingleton::getInstance();
    const qreal r = s->rapportX;
    const int w = int(0.6 * W);

    BoiteDeDialogue dialogue(kDeuxLignes);
    const qreal q = dialogue.question()->textBox()->boxHeight();

    QCOMPARE(dialogue.graphics().bounds(), QRectF(0, 0, W, H));
    QCOMPARE(dialogue.panneau()->pos(), QPointF(W / 2.0 - w / 2.0, H / 2.0 - q / 2));
    QCOMPARE(dialogue.question()->pos(), QPointF(0, 0));
    QCOMPARE(dialogue.question()->textBox()->boundingRect().width(), qreal(w));
    QCOMPARE(dialogue.question()->textBox()->textFormat().alignment, Qt::AlignHCenter);
    QCOMPARE(dialogue.question()->textBox()->textFormat().size, qreal(s->taillePolice));
    QCOMPARE(dialogue.bt1->pos(), QPointF(0.1 * w, q + 10 * r));
    QCOMPARE(dialogue.bt2->pos(), QPointF(0.6 * w, q + 10 * r));
    QCOMPARE(dialogue.bt1->corps().width(), qreal(w / 3));
    QCOMPARE(dialogue.bt2->corps().width(), qreal(w / 3));
    QCOMPARE(dialogue.bt1->getText(), QStringLiteral("Oui"));
    QCOMPARE(dialogue.bt2->getText(), QStringLiteral("Non"));
    const qreal bas = q + 10 * r + dialogue.bt1->corps().height();
    QCOMPARE(dialogue.panneau()->graphics().bounds(),
             QRectF(-10 * r, -10 * r, w + 20 * r, bas + 20 * r));
}

void TestBoiteDeDialogue::twoLineQuestionMovesTheButtonsDown()
{
    UiTestHarness harness;
    BoiteDeDialogue court(kUneLigne);
    BoiteDeDialogue long_(kDeuxLignes);
    const qreal q1 = court.question()->textBox()->boxHeight();
    const qreal q2 = long_.question()->textBox()->boxHeight();
    QCOMPARE(lineCount(court.question()->textBox()), 1);
    QCOMPARE(lineCount(long_.question()->textBox()), 2);

    QVERIFY(q2 > q1);
    QCOMPARE(long_.bt1->y() - court.bt1->y(), q2 - q1);
    QCOMPARE(long_.bt2->y() - court.bt2->y(), q2 - q1);
    // The panel follows the question's middle, not the whole panel's.
    QCOMPARE(long_.panneau()->y() + q2 / 2, 240.0);
    QCOMPARE(court.panneau()->y() + q1 / 2, 240.0);
}

void TestBoiteDeDialogue::largeTextKeepsTheQuestionAndButtonsReadable_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<qreal>("echelle");
    QTest::newRow("320 x 480, 200 %") << 320 << 480 << 2.0;
    QTest::newRow("320 x 480, 150 %") << 320 << 480 << 1.5;
    QTest::newRow("1080 x 1920, 200 %") << 1080 << 1920 << 2.0;
}

void TestBoiteDeDialogue::largeTextKeepsTheQuestionAndButtonsReadable()
{
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(qreal, echelle);
    UiTestHarness harness(W, H);
    MonSingleton::getInstance()->echelleTexte = echelle;
    const QString question = QStringLiteral("Voulez-vous sauvegarder le bilan final ?");
    BoiteDeDialogue dialogue(question);
    MonSingleton::getInstance()->echelleTexte = 1;

    // Several words a line, the question mark never alone on its line.
    const int lignes = lineCount(dialogue.question()->textBox());
    QVERIFY2(lignes <= 3, qPrintable(QString::number(lignes)));
    QVERIFY(dialogue.question()->getText().endsWith(u"final\u202F?"));
    // Each caption inside its button, the panel on the screen.
    for (BoutonCouleur *bouton : {dialogue.bt1, dialogue.bt2})
        QVERIFY(bouton->caption()->textWidth() <= bouton->corps().width());
    const QRectF panneau =
        dialogue.panneau()->mapRectToScene(dialogue.panneau()->graphics().bounds());
    QVERIFY(QRectF(0, 0, W, H).contains(panneau));
}

void TestBoiteDeDialogue::veilCatchesEveryTap()
{
    UiTestHarness harness;
    auto *dessous = new BoutonCouleur(QStringLiteral("Valider"), 256);
    dessous->setPosition(32, 20);
    harness.root()->addChild(dessous);
    QSignalSpy dessousClicks(dessous, &Container::clicked);
    auto *dialogue = new BoiteDeDialogue(kUneLigne);
    harness.root()->addChild(dialogue);
    EventLog log;

    const QPointF surLeBouton = harness.centreOf(dessous);
    QVERIFY(!dialogue->panneau()->sceneBoundingRect().contains(surLeBouton));
    harness.stage().clickAt(surLeBouton, true);
    // The question and the panel's margin take taps without answering.
    harness.clickOn(dialogue->question());
    const QRectF fond =
        dialogue->panneau()->mapRectToScene(dialogue->panneau()->graphics().bounds());
    harness.stage().clickAt(fond.topLeft() + QPointF(2, 2));

    QCOMPARE(dessousClicks.size(), 0);
    QCOMPARE(harness.stage().targetAt(surLeBouton), dialogue);
    QVERIFY(log.events.isEmpty());
}

void TestBoiteDeDialogue::afterReleaseTapsRaiseNothing()
{
    UiTestHarness harness;
    auto *dialogue = new BoiteDeDialogue(kUneLigne);
    harness.root()->addChild(dialogue);
    EventLog log;

    dialogue->release();
    harness.clickOn(dialogue->bt1);
    harness.clickOn(dialogue->bt2, true);

    QVERIFY(log.events.isEmpty());
}

QTEST_MAIN(TestBoiteDeDialogue)
#include "tst_BoiteDeDialogue.moc"
