#include "UiTestHarness.h"

#include "kavel/texte/Label.h"
#include "platform/TextBox.h"

#include <QTest>
#include <QTextDocument>

class TestLabel : public QObject
{
    Q_OBJECT
private slots:
    void originStaysPut_data();
    void originStaysPut();
    void textIsReplacedOrExtended();
};

void TestLabel::originStaysPut_data()
{
    QTest::addColumn<QString>("alignement");
    QTest::addColumn<bool>("centred");
    QTest::newRow("LEFT: box starts at the origin and grows right") << "LEFT" << false;
    QTest::newRow("CENTER: origin is the middle of the text") << "CENTER" << true;
}

void TestLabel::originStaysPut()
{
    QFETCH(QString, alignement);
    QFETCH(bool, centred);
    UiTestHarness harness;
    Label label(20, 0x000000, alignement);

    for (const QString &text : {QStringLiteral("3"), QStringLiteral("Faute éliminatoire")}) {
        label.setText(text);
        const QRectF box = label.textBox()->mapRectToParent(label.textBox()->boundingRect());
        QCOMPARE(box.top(), 0.0);
        if (centred)
            QCOMPARE(box.center().x(), 0.0);
        else
            QCOMPARE(box.left(), 0.0);
        // One line, never wrapped.
        QCOMPARE(label.textBox()->document()->lineCount(), 1);
    }
}

void TestLabel::textIsReplacedOrExtended()
{
    UiTestHarness harness;
    Label label(20, 0x000000, QStringLiteral("CENTER"));
    QCOMPARE(label.getText(), QStringLiteral("??????"));

    label.setText(QStringLiteral("Points"));
    const qreal before = label.textBox()->boundingRect().width();
    label.addText(QStringLiteral(" : 3"));

    QCOMPARE(label.getText(), QStringLiteral("Points\u202F: 3"));
    QVERIFY(label.textBox()->boundingRect().width() > before);
    QCOMPARE(label.textBox()->x(), -label.textBox()->boundingRect().width() / 2);
}

QTEST_MAIN(TestLabel)
#include "tst_Label.moc"
