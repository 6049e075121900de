#pragma once

#include "platform/VoiceDevice.h"

#include <QObject>

#include <memory>

class QAudioInput;
class QAudioOutput;
class QMediaCaptureSession;
class QMediaPlayer;
class QMediaRecorder;

/// @brief The sound module's entry: the microphone through QMediaCaptureSession, QAudioInput
/// and QMediaRecorder (AAC in an MPEG-4 file, which Qt plays on every platform it builds for),
/// and playback through QMediaPlayer and QAudioOutput.
class QtVoiceDevice final : public QObject, public VoiceDevice
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PermisdVoiceDevice_iid)
    Q_INTERFACES(VoiceDevice)
public:
    QtVoiceDevice();
    ~QtVoiceDevice() override;

    void listen(Listener listener) override;
    State state() override;
    void requestAccess() override;
    bool startRecording(const QString &filePath) override;
    void stopRecording() override;
    bool isRecording() const override;
    void play(const QString &filePath) override;
    void stopPlaying() override;
    bool isPlaying() const override;

private:
    State deviceState() const;
    void makeRecorder();
    void makePlayer();
    void recorderStopped();

    Listener m_listener;
    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QAudioInput> m_input;
    std::unique_ptr<QMediaRecorder> m_recorder;
    std::unique_ptr<QMediaPlayer> m_player;
    std::unique_ptr<QAudioOutput> m_output;
    QString m_recordingPath;
    QString m_recordingError;
    bool m_recording = false;
    bool m_playing = false;
    bool m_asking = false;
    /// Whether this device can encode the app's format; looked up once.
    int m_formatSupported = -1;
};
