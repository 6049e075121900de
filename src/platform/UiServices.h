#pragma once

class FrameSource;
class UrlOpener;
class NativeTextFieldFactory;
class PhotoLibrary;
class CameraApp;
class SpeechEngine;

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

/// The system's voice; the real engine starts on the first reading.
SpeechEngine &speech();
void setSpeech(SpeechEngine *speech);
} // namespace UiServices
