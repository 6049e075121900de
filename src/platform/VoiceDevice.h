#pragma once

#include <QString>
#include <QtPlugin>

#include <functional>

/// @brief What the sound module offers: recording from the microphone and playing back, through
/// Qt Multimedia. The module is loaded only when a rehearsal first needs it, so starting the
/// app never pays for Qt Multimedia. The interface is header-only so the module and the app
/// share no symbols.
class VoiceDevice
{
public:
    /// The values of VoiceRecorder::Availability.
    enum class State
    {
        Available,
        Asking,
        NoMicrophone,
        AccessRefused,
        Unsupported
    };

    struct Listener
    {
        std::function<void()> stateChanged;
        std::function<void(const QString &, qint64)> recorded;
        std::function<void(const QString &)> recordingFailed;
        std::function<void()> playbackFinished;
        std::function<void(const QString &)> playbackFailed;
    };

    virtual ~VoiceDevice() = default;
    /// Replaces the one listener of the module's outcomes.
    virtual void listen(Listener listener) = 0;
    virtual State state() = 0;
    virtual void requestAccess() = 0;
    virtual bool startRecording(const QString &filePath) = 0;
    virtual void stopRecording() = 0;
    virtual bool isRecording() const = 0;
    virtual void play(const QString &filePath) = 0;
    virtual void stopPlaying() = 0;
    virtual bool isPlaying() const = 0;
};

#define PermisdVoiceDevice_iid "fr.permisd.PermisD.VoiceDevice/1"
Q_DECLARE_INTERFACE(VoiceDevice, PermisdVoiceDevice_iid)
