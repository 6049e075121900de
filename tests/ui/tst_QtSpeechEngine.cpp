#include "platform/QtSpeechEngine.h"

#include <QStandardPaths>
#include <QTextToSpeech>
#include <QtTest>

/// The system's voice as this machine has it: never made before the first reading, and a
/// reading where no voice can be had says so rather than failing silently.
class tst_QtSpeechEngine : public QObject
{
    Q_OBJECT

private slots:
    void withoutAVoiceNothingIsRead()
    {
        QtSpeechEngine voix;
        QVERIFY(!voix.isSpeaking());
        // Stopping before anything was read is harmless.
        voix.stop();
        const bool possible = voix.mayHaveVoice();
        if (QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty() &&
            QTextToSpeech::availableEngines() == QStringList{QStringLiteral("speechd")})
            QVERIFY(!possible);
        if (!possible) {
            QVERIFY(!voix.say(QStringLiteral("Bonjour")));
            QVERIFY(!voix.isSpeaking());
            return;
        }
        // A voice may be there: a reading either starts or finds no French voice, and then
        // the engine says no more.
        if (!voix.say(QStringLiteral("Bonjour"))) {
            QVERIFY(!voix.mayHaveVoice());
            QVERIFY(!voix.say(QStringLiteral("Bonjour")));
        } else {
            voix.stop();
        }
    }
};

QTEST_MAIN(tst_QtSpeechEngine)
#include "tst_QtSpeechEngine.moc"
