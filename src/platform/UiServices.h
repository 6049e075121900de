#pragma once

class FrameSource;
class UrlOpener;
class NativeTextFieldFactory;
class PhotoLibrary;
class CameraApp;
class BackupFileChooser;
class VoiceRecorder;
class SpeechEngine;
class SoftKeyboard;
class SafeArea;

/// @brief Where the ui finds the device services: the frame tick, the address opener and the
/// native text field, the photo library and the camera. The app installs the real ones; tests
/// install fakes.
namespace UiServices {
FrameSource &frames();
void setFrames(FrameSource *frames);

UrlOpener &urlOpener();
void setUrlOpener(UrlOpener *opener);

NativeTextFieldFactory &textFields();
void setTextFields(NativeTextFieldFactory *factory);

PhotoLibrary &photoLibrary();
void setPhotoLibrary(PhotoLibrary *library);

CameraApp &camera();
void setCamera(CameraApp *camera);

BackupFileChooser &backupFiles();
void setBackupFiles(BackupFileChooser *chooser);

/// The microphone and loudspeaker of the rehearsals.
VoiceRecorder &voiceRecorder();
void setVoiceRecorder(VoiceRecorder *recorder);

/// The system's voice; the real engine starts on the first reading.
SpeechEngine &speech();
void setSpeech(SpeechEngine *speech);

/// The on-screen keyboard: what part of the screen it covers.
SoftKeyboard &softKeyboard();
void setSoftKeyboard(SoftKeyboard *keyboard);

/// The notch and rounded corners the window must keep clear of.
SafeArea &safeArea();
void setSafeArea(SafeArea *area);
} // namespace UiServices
