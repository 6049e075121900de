#include "platform/UiServices.h"

#include "platform/DesktopUrlOpener.h"
#include "platform/FileDialogBackupFileChooser.h"
#include "platform/FileDialogPhotoLibrary.h"
#include "platform/QtCameraApp.h"
#include "platform/FrameSource.h"
#include "platform/QtSafeArea.h"
#include "platform/QtSoftKeyboard.h"
#include "platform/QtSpeechEngine.h"
#include "platform/QtTextFieldFactory.h"
#include "platform/QtVoiceRecorder.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
FrameSource *g_frames = nullptr;
UrlOpener *g_opener = nullptr;
NativeTextFieldFactory *g_textFields = nullptr;
PhotoLibrary *g_library = nullptr;
CameraApp *g_camera = nullptr;
BackupFileChooser *g_backupFiles = nullptr;
VoiceRecorder *g_voiceRecorder = nullptr;
SpeechEngine *g_speech = nullptr;
SoftKeyboard *g_keyboard = nullptr;
SafeArea *g_safeArea = nullptr;
} // namespace

namespace UiServices {
FrameSource &frames()
{
    if (!g_frames) {
        static FrameSource device(true, 60);
        return device;
    }
    return *g_frames;
}

void setFrames(FrameSource *frames)
{
    g_frames = frames;
}

UrlOpener &urlOpener()
{
    static DesktopUrlOpener desktop;
    return g_opener ? *g_opener : desktop;
}

void setUrlOpener(UrlOpener *opener)
{
    g_opener = opener;
}

NativeTextFieldFactory &textFields()
{
    static QtTextFieldFactory device;
    return g_textFields ? *g_textFields : device;
}

void setTextFields(NativeTextFieldFactory *factory)
{
    g_textFields = factory;
}

PhotoLibrary &photoLibrary()
{
    static FileDialogPhotoLibrary device;
    return g_library ? *g_library : device;
}

void setPhotoLibrary(PhotoLibrary *library)
{
    g_library = library;
}

CameraApp &camera()
{
    static QtCameraApp device;
    return g_camera ? *g_camera : device;
}

void setCamera(CameraApp *camera)
{
    g_camera = camera;
}

BackupFileChooser &backupFiles()
{
    static FileDialogBackupFileChooser device;
    return g_backupFiles ? *g_backupFiles : device;
}

void setBackupFiles(BackupFileChooser *chooser)
{
    g_backupFiles = chooser;
}

VoiceRecorder &voiceRecorder()
{
    static QtVoiceRecorder device;
    return g_voiceRecorder ? *g_voiceRecorder : device;
}

void setVoiceRecorder(VoiceRecorder *recorder)
{
    g_voiceRecorder = recorder;
}

SpeechEngine &speech()
{
    if (g_speech)
        return *g_speech;
    // Made on first use and gone with the application, before Qt's own ends.
    static QPointer<QtSpeechEngine> device;
    if (!device) {
        device = new QtSpeechEngine;
        device->setParent(QCoreApplication::instance());
    }
    return *device;
}

void setSpeech(SpeechEngine *speech)
{
    g_speech = speech;
}

SoftKeyboard &softKeyboard()
{
    if (g_keyboard)
        return *g_keyboard;
    // Made on first use (it needs the application) and gone with it.
    static QPointer<QtSoftKeyboard> device;
    if (!device)
        device = new QtSoftKeyboard(QCoreApplication::instance());
    return *device;
}

void setSoftKeyboard(SoftKeyboard *keyboard)
{
    g_keyboard = keyboard;
}

SafeArea &safeArea()
{
    if (g_safeArea)
        return *g_safeArea;
    static QPointer<QtSafeArea> device;
    if (!device)
        device = new QtSafeArea(QCoreApplication::instance());
    return *device;
}

void setSafeArea(SafeArea *area)
{
    g_safeArea = area;
}
} // namespace UiServices
