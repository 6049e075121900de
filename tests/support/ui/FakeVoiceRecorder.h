#pragma once

#include "platform/VoiceRecorder.h"

#include <QFile>
#include <QStringList>

/// A microphone the test answers: it records the calls, and a finished recording writes
/// `octets` bytes into the file it was given (as the sound module leaves a complete file).
class FakeVoiceRecorder final : public VoiceRecorder
{
    Q_OBJECT
public:
    Availability availability() override { return state; }
    bool availabilityIsCheap() const override { return known; }
    void requestAccess() override
    {
        ++accessRequests;
        emit availabilityChanged();
    }
    bool startRecording(const QString &filePath) override
    {
        if (state != Availability::Available || recording)
            return false;
        recording = true;
        path = filePath;
        started.append(filePath);
        return true;
    }
    void stopRecording() override
    {
        if (!recording)
            return;
        ++stops;
        if (finishOnStop)
            finish(durationMs);
    }
    bool isRecording() const override { return recording; }
    void play(const QString &filePath) override
    {
        playing = true;
        played.append(filePath);
    }
    void stopPlaying() override { playing = false; }
    bool isPlaying() const override { return playing; }

    /// The recording completes: its file is written and recorded() is raised.
    void finish(qint64 ms)
    {
        recording = false;
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(octets, 'a'));
        file.close();
        emit recorded(path, ms);
    }
    void failRecording(const QString &error)
    {
        recording = false;
        emit recordingFailed(error);
    }
    void endPlayback()
    {
        playing = false;
        emit playbackFinished();
    }
    void failPlayback(const QString &error)
    {
        playing = false;
        emit playbackFailed(error);
    }

    Availability state = Availability::Available;
    /// The sound module was looked for already: the state is known without loading it.
    bool known = false;
    bool recording = false;
    bool playing = false;
    bool finishOnStop = true;
    qint64 durationMs = 5000;
    int octets = 4096;
    int stops = 0;
    int accessRequests = 0;
    QString path;
    QStringList started;
    QStringList played;
};
