#pragma once

#include <QObject>
#include <QString>

/// @brief The microphone and the loudspeaker for rehearsing aloud: records the candidate's
/// voice into a file and plays a recording back. One recording or one playback at a time.
class VoiceRecorder : public QObject
{
    Q_OBJECT
public:
    enum class Availability
    {
        Available,
        /// Asked the user for the microphone; availabilityChanged() tells the answer.
        Asking,
        NoMicrophone,
        AccessRefused,
        /// The device cannot record in the app's format, or the sound module is missing.
        Unsupported,
    };

    using QObject::QObject;

    virtual Availability availability() = 0;
    /// True once availability() answers without loading anything (the sound module looked
    /// for already): a page may then ask before its first frame.
    virtual bool availabilityIsCheap() const { return false; }
    /// Asks for the microphone where the system wants a permission (phones); elsewhere it
    /// only looks again for a microphone. Reports through availabilityChanged().
    virtual void requestAccess() = 0;

    /// Starts recording into the file (the app's format: AAC in an MPEG-4 file); false when
    /// it cannot start. The outcome is recorded() or recordingFailed().
    virtual bool startRecording(const QString &filePath) = 0;
    virtual void stopRecording() = 0;
    virtual bool isRecording() const = 0;

    /// Plays a recording from its start; the end is playbackFinished() or playbackFailed().
    virtual void play(const QString &filePath) = 0;
    virtual void stopPlaying() = 0;
    virtual bool isPlaying() const = 0;

signals:
    void availabilityChanged();
    /// The recording is complete in its file.
    void recorded(const QString &filePath, qint64 durationMs);
    void recordingFailed(const QString &error);
    void playbackFinished();
    void playbackFailed(const QString &error);
};
