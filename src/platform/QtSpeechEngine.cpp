#include "platform/QtSpeechEngine.h"

#include "platform/DebugTrace.h"

#include <QLocale>
#include <QStandardPaths>
#include <QTextToSpeech>

QtSpeechEngine::QtSpeechEngine() = default;
QtSpeechEngine::~QtSpeechEngine() = default;

bool QtSpeechEngine::mayHaveVoice()
{
    if (m_failed)
        return false;
    if (!m_enginesInstalled) {
        QStringList engines = QTextToSpeech::availableEngines();
        // On Linux the engine is a client of the speech-dispatcher service: without the
        // service there is no voice to be had.
        if (QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty())
            engines.removeAll(QStringLiteral("speechd"));
        m_enginesInstalled = !engines.isEmpty();
    }
    return *m_enginesInstalled;
}

bool QtSpeechEngine::start()
{
    if (m_speech)
        return true;
    if (m_failed || !mayHaveVoice())
        return false;
    m_speech = std::make_unique<QTextToSpeech>();
    if (m_speech->state() == QTextToSpeech::Error) {
        DebugTrace::write(QStringLiteral("no speech engine: ") + m_speech->errorString());
        m_speech.reset();
        m_failed = true;
        return false;
    }
    // The app is in French: a French voice or none.
    QLocale francais;
    bool trouve = false;
    for (const QLocale &locale : m_speech->availableLocales()) {
        if (locale.language() == QLocale::French) {
            francais = locale;
            trouve = true;
            if (locale.territory() == QLocale::France)
                break;
        }
    }
    if (!trouve) {
        DebugTrace::write(QStringLiteral("no French voice for reading aloud"));
        m_speech.reset();
        m_failed = true;
        return false;
    }
    m_speech->setLocale(francais);
    connect(m_speech.get(), &QTextToSpeech::stateChanged, this,
            [this](QTextToSpeech::State) { emit speakingChanged(isSpeaking()); });
    return true;
}

bool QtSpeechEngine::say(const QString &text)
{
    if (!start())
        return false;
    m_speech->stop();
    m_speech->say(text);
    return true;
}

void QtSpeechEngine::stop()
{
    if (m_speech)
        m_speech->stop();
}

bool QtSpeechEngine::isSpeaking() const
{
    return m_speech && m_speech->state() == QTextToSpeech::Speaking;
}
