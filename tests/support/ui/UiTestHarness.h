#pragma once

#include "FakeBackupFileChooser.h"
#include "FakeClock.h"
#include "FakeSafeArea.h"
#include "FakeSoftKeyboard.h"
#include "TempStorage.h"
#include "FakeDevicePictures.h"
#include "FakeVoiceRecorder.h"
#include "FakeSpeechEngine.h"
#include "TraceRecorder.h"

#include "platform/FrameSource.h"
#include "platform/Stage.h"
#include "platform/UrlOpener.h"

#include <QList>
#include <QUrl>

#include <memory>

class FakeTextFieldFactory;
class Main;

/// Records the addresses the app hands to the system.
class RecordingUrlOpener final : public UrlOpener
{
public:
    bool open(const QUrl &url) override
    {
        opened.append(url);
        return opens;
    }
    QList<QUrl> opened;
    /// False plays a desktop with no browser and no mail program.
    bool opens = true;
};

/// Everything a ui test needs, installed while it lives: a stage of the given logical screen
/// with a root container, the shared state reset to those metrics, a test clock, a frame source
/// stepped by hand, an empty storage folder, recorded addresses, fake text fields, a fake photo
/// library and camera, a fake microphone, and the
/// shipped content read from the source tree's data/ folder.
class UiTestHarness final
{
public:
    explicit UiTestHarness(int width = 320, int height = 480, bool tablette = false);
    ~UiTestHarness();

    Stage &stage() { return *m_stage; }
    Container *root() { return m_stage->root(); }
    FakeClock &clock() { return m_clock; }
    FrameSource &frames() { return m_frames; }
    TempStorage &storage() { return m_storage; }
    TraceRecorder &trace() { return m_trace; }
    RecordingUrlOpener &urls() { return m_urls; }
    FakeTextFieldFactory &textFields() { return *m_textFields; }
    FakePhotoLibrary &photoLibrary() { return m_library; }
    FakeCameraApp &camera() { return m_camera; }
    FakeBackupFileChooser &backupFiles() { return m_backupFiles; }
    FakeVoiceRecorder &voice() { return m_voice; }
    /// No voice unless the test says one may be there.
    FakeSpeechEngine &speech() { return m_speech; }
    FakeSoftKeyboard &keyboard() { return m_keyboard; }
    FakeSafeArea &safeArea() { return m_safeArea; }

    /// Replaces the plain root by the app's shell, as at start-up: it opens the home page.
    Main *startApp();

    /// Runs the event loop until every shipped-file load has completed.
    void waitForLoads();
    /// Press and release at the centre of an item's drawn area (scene coordinates).
    void clickOn(QGraphicsItem *item, bool touch = false);
    QPointF centreOf(QGraphicsItem *item) const;
    /// Writes the stage to <build>/renders/<name>.png and returns the path.
    QString saveRender(const QString &name);

    static QString sourceDataDir();

private:
    FakeClock m_clock;
    TempStorage m_storage;
    TraceRecorder m_trace;
    FrameSource m_frames{false, 60};
    RecordingUrlOpener m_urls;
    FakePhotoLibrary m_library;
    FakeCameraApp m_camera;
    FakeBackupFileChooser m_backupFiles;
    FakeVoiceRecorder m_voice;
    FakeSpeechEngine m_speech;
    FakeSoftKeyboard m_keyboard;
    FakeSafeArea m_safeArea;
    std::unique_ptr<FakeTextFieldFactory> m_textFields;
    std::unique_ptr<Stage> m_stage;
};
