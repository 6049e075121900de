#pragma once

#include "platform/VoiceRecorder.h"

#include <QStringList>

#include <memory>

class VoiceDevice;

/// @brief The device microphone and loudspeaker, through the sound module (`permisd_voice`).
///
/// The module brings Qt Multimedia with it; it is loaded the first time a rehearsal asks for
/// the microphone, so starting the app never pays for it. Without the module recording is
/// reported as unsupported and the reason goes to the debug trace.
class QtVoiceRecorder final : public VoiceRecorder
{
    Q_OBJECT
public:
    /// The folders searched for the module: the app's own folder, then ../lib/permisd.
    static QStringList defaultModuleFolders();

    explicit QtVoiceRecorder(QStringList moduleFolders = defaultModuleFolders(),
                             QObject *parent = nullptr);
    ~QtVoiceRecorder() override;

    Availability availability() override;
    bool availabilityIsCheap() const override { return m_tried; }
    void requestAccess() override;
    bool startRecording(const QString &filePath) override;
    void stopRecording() override;
    bool isRecording() const override;
    void play(const QString &filePath) override;
    void stopPlaying() override;
    bool isPlaying() const override;

private:
    VoiceDevice *device();

    QStringList m_moduleFolders;
    VoiceDevice *m_device = nullptr;
    bool m_tried = false;
};
