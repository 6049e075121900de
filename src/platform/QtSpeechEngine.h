#pragma once

#include "platform/SpeechEngine.h"

#include <memory>
#include <optional>

class QTextToSpeech;

/// @brief The system's voice through Qt TextToSpeech (speech-dispatcher on Linux, the
/// platform's engine on phones). Which engines are installed is looked up once, from the
/// plugins' descriptions; the engine itself is made on the first reading.
class QtSpeechEngine final : public SpeechEngine
{
    Q_OBJECT
public:
    QtSpeechEngine();
    ~QtSpeechEngine() override;

    bool mayHaveVoice() override;
    bool say(const QString &text) override;
    void stop() override;
    bool isSpeaking() const override;

private:
    bool start();

    std::optional<bool> m_enginesInstalled;
    std::unique_ptr<QTextToSpeech> m_speech;
    bool m_failed = false;
};
