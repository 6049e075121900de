#pragma once

#include <QObject>
#include <QString>

/// @brief Reading a text aloud in French, with the system's voice. The real engine is made on
/// the first request, never at start; tests install a fake.
class SpeechEngine : public QObject
{
    Q_OBJECT
public:
    ~SpeechEngine() override = default;

    /// Whether a voice may be there, found without starting any engine: a page asks it to
    /// decide whether to show its read-aloud button.
    virtual bool mayHaveVoice() = 0;
    /// Starts reading the text (stopping what was being read); false when no French voice
    /// could be found after all, and the button should go.
    virtual bool say(const QString &text) = 0;
    virtual void stop() = 0;
    virtual bool isSpeaking() const = 0;

signals:
    /// The reading started or ended (on its own or stopped).
    void speakingChanged(bool speaking);
};
