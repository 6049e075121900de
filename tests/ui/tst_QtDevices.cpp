#include "UiTestHarness.h"

#include "platform/QtCameraApp.h"
#include "platform/QtTextField.h"
#include "platform/QtVoiceRecorder.h"

#include <QDir>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The real device classes, on the offscreen platform.
class TestQtDevices final : public QObject
{
    Q_OBJECT

private:
    template <typename Widget> static QList<Widget *> widgetsOver(QGraphicsView &view)
    {
        return view.viewport()->findChildren<Widget *>(Qt::FindDirectChildrenOnly);
    }

private slots:
    // The shell keeps a hidden field from its start: no widget until it is shown, and what was
    // set meanwhile reaches the widget.
    void fieldIsMadeWhenFirstShown()
    {
        UiTestHarness h;
        QGraphicsView view(h.stage().scene());
        view.setFrameShape(QFrame::NoFrame);
        view.resize(320, 480);

        QtTextField field(false, nullptr);
        field.setMaxLength(5);
        field.setTextStyle(20, 0xFF0000, true, Qt::AlignHCenter);
        field.setGeometry(QRect(30, 40, 100, 30));
        field.setText(QStringLiteral("abcdefgh"));
        field.setVisible(false);
        QVERIFY(widgetsOver<QLineEdit>(view).isEmpty());
        QCOMPARE(field.text(), QStringLiteral("abcde"));
        QVERIFY(!field.isVisible());

        field.setVisible(true);
        const QList<QLineEdit *> lines = widgetsOver<QLineEdit>(view);
        QCOMPARE(lines.size(), 1);
        QLineEdit *line = lines.first();
        QCOMPARE(line->text(), QStringLiteral("abcde"));
        QCOMPARE(line->maxLength(), 5);
        QCOMPARE(line->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(line->font().pixelSize(), 20);
        QVERIFY(line->font().bold());
        QCOMPARE(line->geometry().topLeft(), view.mapFromScene(QPointF(30, 40)));

        line->setText(QStringLiteral("xyz"));
        QCOMPARE(field.text(), QStringLiteral("xyz"));
        field.setVisible(false);
        field.setVisible(true);
        QCOMPARE(widgetsOver<QLineEdit>(view).size(), 1);
    }

    void notesFieldIsMadeOnFocusAndKeepsItsBound()
    {
        UiTestHarness h;
        QGraphicsView view(h.stage().scene());
        QtTextField field(true, nullptr);
        field.setMaxLength(10);
        field.setText(QStringLiteral("une note"));
        QVERIFY(widgetsOver<QPlainTextEdit>(view).isEmpty());
        field.setFocus();
        const QList<QPlainTextEdit *> editors = widgetsOver<QPlainTextEdit>(view);
        QCOMPARE(editors.size(), 1);
        QCOMPARE(editors.first()->toPlainText(), QStringLiteral("une note"));
        editors.first()->setPlainText(QStringLiteral("une note bien trop longue"));
        QCOMPARE(field.text(), QStringLiteral("une note b"));
    }

    void notesFieldShortensWhatIsPastedNotTheNote_data()
    {
        QTest::addColumn<int>("position"); // where the paste goes in "une note"
        QTest::addColumn<QString>("colle");
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<int>("nonPris");
        QTest::newRow("at the end") << 8 << u"abcdefghij"_s << u"une noteab"_s << 8;
        QTest::newRow("at the start: the note's end stays")
            << 0 << u"abcdefghij"_s << u"abune note"_s << 8;
        QTest::newRow("in the middle") << 4 << u"abcdefghij"_s << u"une abnote"_s << 8;
        // 🚌 is two code units: never half of it.
        QTest::newRow("a character in two halves at the cut")
            << 8 << u"a\U0001F68Ebc"_s << u"une notea"_s << 4;
    }

    void notesFieldShortensWhatIsPastedNotTheNote()
    {
        QFETCH(int, position);
        QFETCH(QString, colle);
        QFETCH(QString, attendu);
        QFETCH(int, nonPris);
        UiTestHarness h;
        QGraphicsView view(h.stage().scene());
        QtTextField field(true, nullptr);
        field.setMaxLength(10);
        field.setText(u"une note"_s);
        field.setFocus();
        QPlainTextEdit *editeur = widgetsOver<QPlainTextEdit>(view).value(0);
        QVERIFY(editeur);
        QSignalSpy limite(&field, &NativeTextField::maxLengthReached);
        QTextCursor curseur = editeur->textCursor();
        curseur.setPosition(position);
        editeur->setTextCursor(curseur);
        editeur->insertPlainText(colle);
        QCOMPARE(field.text(), attendu);
        QCOMPARE(limite.size(), 1);
        QCOMPARE(limite.first().first().value<qsizetype>(), qsizetype(nonPris));
        // Typing goes on where the paste stopped.
        QCOMPARE(editeur->textCursor().position(), position + (attendu.size() - 8));
    }

    void cameraWithoutItsModuleIsNotSupported()
    {
        UiTestHarness h;
        QTemporaryDir empty;
        QtCameraApp camera({empty.path()});
        QVERIFY(!camera.isSupported());
        camera.launch();
        QCOMPARE(h.trace().lines().filter(QStringLiteral("camera module not loaded")).size(), 1);
        // Looked for once: the next page to ask gets the same answer without a new search.
        QVERIFY(!camera.isSupported());
        QCOMPARE(h.trace().lines().filter(QStringLiteral("camera module not loaded")).size(), 1);
    }

    void cameraModuleLoadsFromTheBuild()
    {
        UiTestHarness h;
        QtCameraApp camera({QStringLiteral(PERMISD_CAMERA_MODULE_DIR)});
        // Whether this machine has a camera is its own business; the module must load.
        camera.isSupported();
        QVERIFY2(h.trace().lines().filter(QStringLiteral("camera module")).isEmpty(),
                 qPrintable(h.trace().lines().join(QLatin1Char('\n'))));
    }

    void voiceWithoutItsModuleIsUnsupported()
    {
        UiTestHarness h;
        QTemporaryDir empty;
        QtVoiceRecorder voice({empty.path()});
        QCOMPARE(voice.availability(), VoiceRecorder::Availability::Unsupported);
        QVERIFY(!voice.startRecording(QDir(empty.path()).filePath(QStringLiteral("a.m4a"))));
        QVERIFY(!voice.isRecording());
        QCOMPARE(h.trace().lines().filter(QStringLiteral("sound module not loaded")).size(), 1);
    }

    void voiceModuleLoadsFromTheBuild()
    {
        UiTestHarness h;
        QtVoiceRecorder voice({QStringLiteral(PERMISD_VOICE_MODULE_DIR)});
        // Whether this machine has a microphone is its own business; the module must load and
        // refuse to record without one.
        const VoiceRecorder::Availability availability = voice.availability();
        QVERIFY2(h.trace().lines().filter(QStringLiteral("sound module")).isEmpty(),
                 qPrintable(h.trace().lines().join(QLatin1Char('\n'))));
        if (availability != VoiceRecorder::Availability::Available) {
            QTemporaryDir folder;
            QVERIFY(!voice.startRecording(QDir(folder.path()).filePath(QStringLiteral("a.m4a"))));
        }
    }
};

QTEST_MAIN(TestQtDevices)
#include "tst_QtDevices.moc"
