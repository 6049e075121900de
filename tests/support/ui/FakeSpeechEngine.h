#pragma once

#include "platform/SpeechEngine.h"

#include <QStringList>

/// A voice the test controls: whether one may be there, whether the reading finds it, what it
/// was asked to read, and the end of a reading.
class FakeSpeechEngine final : public SpeechEngine
{
    Q_OBJECT
public:
    bool mayHaveVoice() override { return voicePossible; }
    bool say(const QString &text) override
    {
        if (!voiceFound)
            return false;
        said.append(text);
        speaking = true;
        emit speakingChanged(true);
        return true;
    }
    void stop() override
    {
        ++stops;
        if (speaking) {
            speaking = false;
            emit speakingChanged(false);
        }
    }
    bool isSpeaking() const override { return speaking; }
    /// The voice reaches the end of the text.
    void finish()
    {
        speaking = false;
        emit speakingChanged(false);
    }

    bool voicePossible = false;
    bool voiceFound = true;
    bool speaking = false;
    QStringList said;
    int stops = 0;
};
