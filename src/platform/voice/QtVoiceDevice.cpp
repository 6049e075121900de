#include "platform/voice/QtVoiceDevice.h"

#include <QAudioDevice>
#include <QAudioInput>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QMediaRecorder>
#include <QUrl>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#include <QPermissions>
#define PERMISD_HAVE_PERMISSIONS 1
#endif

namespace {
QMediaFormat appFormat()
{
    // AAC in an MPEG-4 file is what every platform's player reads: Android, iOS, macOS and
    // Windows natively, GStreamer and FFmpeg on Linux.
    QMediaFormat format(QMediaFormat::Mpeg4Audio);
    format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
    return format;
}
} // namespace

QtVoiceDevice::QtVoiceDevice() = default;

QtVoiceDevice::~QtVoiceDevice()
{
    m_listener = {};
    if (m_recorder && m_recording)
        m_recorder->stop();
}

void QtVoiceDevice::listen(Listener listener)
{
    m_listener = std::move(listener);
}

VoiceDevice::State QtVoiceDevice::deviceState() const
{
    if (QMediaDevices::audioInputs().isEmpty())
        return State::NoMicrophone;
    return State::Available;
}

VoiceDevice::State QtVoiceDevice::state()
{
#ifdef PERMISD_HAVE_PERMISSIONS
    switch (qApp->checkPermission(QMicrophonePermission{})) {
    case Qt::PermissionStatus::Undetermined:
        return State::Asking;
    case Qt::PermissionStatus::Denied:
        return State::AccessRefused;
    case Qt::PermissionStatus::Granted:
        break;
    }
#endif
    if (m_asking)
        return State::Asking;
    const State device = deviceState();
    if (device != State::Available)
        return device;
    if (m_formatSupported < 0) {
        QMediaFormat format = appFormat();
        m_formatSupported =
            format.supportedAudioCodecs(QMediaFormat::Encode).contains(format.audioCodec()) ? 1 : 0;
    }
    return m_formatSupported ? State::Available : State::Unsupported;
}

void QtVoiceDevice::requestAccess()
{
#ifdef PERMISD_HAVE_PERMISSIONS
    if (qApp->checkPermission(QMicrophonePermission{}) == Qt::PermissionStatus::Undetermined) {
        qApp->requestPermission(QMicrophonePermission{}, this, [this](const QPermission &) {
            if (m_listener.stateChanged)
                m_listener.stateChanged();
        });
        return;
    }
#endif
    if (m_listener.stateChanged)
        m_listener.stateChanged();
}

void QtVoiceDevice::makeRecorder()
{
    if (m_recorder)
        return;
    m_session = std::make_unique<QMediaCaptureSession>();
    m_input = std::make_unique<QAudioInput>();
    m_recorder = std::make_unique<QMediaRecorder>();
    m_session->setAudioInput(m_input.get());
    m_session->setRecorder(m_recorder.get());
    m_recorder->setMediaFormat(appFormat());
    m_recorder->setQuality(QMediaRecorder::NormalQuality);
    // A voice needs neither stereo nor music's rate: half a megabyte a minute.
    m_recorder->setEncodingMode(QMediaRecorder::ConstantBitRateEncoding);
    m_recorder->setAudioChannelCount(1);
    m_recorder->setAudioBitRate(64000);
    connect(m_recorder.get(), &QMediaRecorder::errorOccurred, this,
            [this](QMediaRecorder::Error, const QString &text) {
                m_recordingError =
                    text.isEmpty() ? QStringLiteral("erreur d'enregistrement") : text;
                // Some backends stay in their state after an error: stop for them.
                if (m_recording && m_recorder->recorderState() == QMediaRecorder::StoppedState)
                    recorderStopped();
            });
    connect(m_recorder.get(), &QMediaRecorder::recorderStateChanged, this,
            [this](QMediaRecorder::RecorderState state) {
                if (state == QMediaRecorder::StoppedState && m_recording)
                    recorderStopped();
            });
}

bool QtVoiceDevice::startRecording(const QString &filePath)
{
    if (m_recording || state() != State::Available)
        return false;
    makeRecorder();
    // The microphone of the moment: one plugged in since the last recording is taken.
    m_input->setDevice(QMediaDevices::defaultAudioInput());
    m_recordingPath = filePath;
    m_recordingError.clear();
    m_recorder->setOutputLocation(QUrl::fromLocalFile(filePath));
    m_recording = true;
    m_recorder->record();
    return true;
}

void QtVoiceDevice::recorderStopped()
{
    m_recording = false;
    const qint64 duration = m_recorder->duration();
    const QString written = m_recorder->actualLocation().isLocalFile()
                                ? m_recorder->actualLocation().toLocalFile()
                                : m_recordingPath;
    const QFileInfo file(written);
    if (m_recordingError.isEmpty() && (!file.exists() || file.size() == 0))
        m_recordingError = QStringLiteral("aucun son enregistré");
    if (!m_recordingError.isEmpty()) {
        if (m_listener.recordingFailed)
            m_listener.recordingFailed(m_recordingError);
        return;
    }
    if (m_listener.recorded)
        m_listener.recorded(written, duration);
}

void QtVoiceDevice::stopRecording()
{
    if (m_recorder && m_recording)
        m_recorder->stop();
}

bool QtVoiceDevice::isRecording() const
{
    return m_recording;
}

void QtVoiceDevice::makePlayer()
{
    if (m_player)
        return;
    m_player = std::make_unique<QMediaPlayer>();
    m_output = std::make_unique<QAudioOutput>();
    m_player->setAudioOutput(m_output.get());
    connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                if (!m_playing)
                    return;
                if (status == QMediaPlayer::EndOfMedia) {
                    m_playing = false;
                    if (m_listener.playbackFinished)
                        m_listener.playbackFinished();
                } else if (status == QMediaPlayer::InvalidMedia) {
                    m_playing = false;
                    if (m_listener.playbackFailed)
                        m_listener.playbackFailed(QStringLiteral("fichier illisible"));
                }
            });
    connect(m_player.get(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString &text) {
                if (!m_playing)
                    return;
                m_playing = false;
                m_player->stop();
                if (m_listener.playbackFailed)
                    m_listener.playbackFailed(text.isEmpty() ? QStringLiteral("lecture impossible")
                                                             : text);
            });
}

void QtVoiceDevice::play(const QString &filePath)
{
    makePlayer();
    m_playing = false;
    m_player->stop();
    m_player->setSource(QUrl::fromLocalFile(filePath));
    m_playing = true;
    m_player->play();
}

void QtVoiceDevice::stopPlaying()
{
    if (!m_player || !m_playing)
        return;
    m_playing = false;
    m_player->stop();
}

bool QtVoiceDevice::isPlaying() const
{
    return m_playing;
}
