#include "platform/QtVoiceRecorder.h"

#include "platform/DebugTrace.h"
#include "platform/ModuleLoader.h"
#include "platform/VoiceDevice.h"

#include <QPointer>

namespace {
const QString moduleName = QStringLiteral("permisd_voice");
}

QStringList QtVoiceRecorder::defaultModuleFolders()
{
    return ModuleLoader::defaultFolders();
}

QtVoiceRecorder::QtVoiceRecorder(QStringList moduleFolders, QObject *parent)
    : VoiceRecorder(parent), m_moduleFolders(std::move(moduleFolders))
{}

// The module stays loaded until the process ends: a recording may still be closing its file.
QtVoiceRecorder::~QtVoiceRecorder()
{
    if (m_device)
        m_device->listen({});
}

VoiceDevice *QtVoiceRecorder::device()
{
    if (m_tried)
        return m_device;
    m_tried = true;
    QStringList errors;
    QObject *root = ModuleLoader::load(
        moduleName, m_moduleFolders,
        [](QObject *object) { return qobject_cast<VoiceDevice *>(object) != nullptr; }, &errors);
    m_device = qobject_cast<VoiceDevice *>(root);
    if (!m_device) {
        DebugTrace::write(QStringLiteral("sound module not loaded: ") +
                          errors.join(QStringLiteral("; ")));
        return nullptr;
    }
    // The module may report after this handle is gone (the app closing): the guard drops it.
    QPointer<QtVoiceRecorder> self(this);
    m_device->listen({[self] {
                          if (self)
                              emit self->availabilityChanged();
                      },
                      [self](const QString &path, qint64 ms) {
                          if (self)
                              emit self->recorded(path, ms);
                      },
                      [self](const QString &error) {
                          if (self)
                              emit self->recordingFailed(error);
                      },
                      [self] {
                          if (self)
                              emit self->playbackFinished();
                      },
                      [self](const QString &error) {
                          if (self)
                              emit self->playbackFailed(error);
                      }});
    return m_device;
}

VoiceRecorder::Availability QtVoiceRecorder::availability()
{
    VoiceDevice *voice = device();
    if (!voice)
        return Availability::Unsupported;
    return Availability(int(voice->state()));
}

void QtVoiceRecorder::requestAccess()
{
    if (VoiceDevice *voice = device())
        voice->requestAccess();
}

bool QtVoiceRecorder::startRecording(const QString &filePath)
{
    VoiceDevice *voice = device();
    return voice && voice->startRecording(filePath);
}

void QtVoiceRecorder::stopRecording()
{
    if (m_device)
        m_device->stopRecording();
}

bool QtVoiceRecorder::isRecording() const
{
    return m_device && m_device->isRecording();
}

void QtVoiceRecorder::play(const QString &filePath)
{
    if (VoiceDevice *voice = device())
        voice->play(filePath);
    else
        emit playbackFailed(QStringLiteral("module son absent"));
}

void QtVoiceRecorder::stopPlaying()
{
    if (m_device)
        m_device->stopPlaying();
}

bool QtVoiceRecorder::isPlaying() const
{
    return m_device && m_device->isPlaying();
}
