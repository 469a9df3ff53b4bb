// DemoVideoHelper: video frames, screenshots and the logo fader, keyed by function keys.
#include "toolkit/demo/DemoVideoHelper.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/app/Application.h"
#include "platform/app/ScreenCapture.h"
#include "platform/app/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/time/Time.h"

namespace fs = std::filesystem;

// Polls keys each frame to drive a hand pointer, a recording made of numbered pictures, single
// screenshots and a logo fade. While videoRecordingF2 is set, RecordFrame captures one picture per
// Update into the folder that StartRecording made. A single screenshot finishes later, when
// OnScreenCaptured receives the path kept in pendingScreenshot.
bool DemoVideoHelper::RunsInDevelopmentEnvironment() {
  return Application::isDevelopmentBuild() && !Application::isMobilePlatform();
}

void DemoVideoHelper::Awake() {
  EnsureNotNull(Hand, FullScreenLogo, FullScreenLogoBlackFader);
  // The returned handle is kept so that OnDestroy can remove the listener before this object is
  // gone.
  capturedListener = ScreenCapture::OnCaptured().AddListener(this, &DemoVideoHelper::OnScreenCaptured);
}

void DemoVideoHelper::OnDestroy() {
  if (capturedListener) ScreenCapture::OnCaptured().RemoveListener(capturedListener);
  capturedListener = 0;
}

void DemoVideoHelper::Start() {
  Mydebug::Log(
      "DemoVideoHelper Started.  H = Toggle Hand on/off. R = Right handed.  F2 = start/stop recording video.  F3 = "
      "screen capture.  F10 = Start/stop full screen logo animation.");
  std::error_code ec;
  // With an error code the check returns false instead of throwing; a missing folder is only
  // logged.
  if (!fs::is_directory(SavePath, ec)) Mydebug::LogErrorFormat("DemoVideoHelper cannot find path: {0}", SavePath);
}

void DemoVideoHelper::Update() {
  if (!DevelopmentEnvironment) return;
  UpdateHand();
  UpdateVideo();
  if (Input::GetKeyDown(KeyCode::F3)) SaveScreenshot();
  UpdateLogo();
}

void DemoVideoHelper::UpdateHand() {
  HandController* hand = Hand;
  if (!hand) return;
  hand->Down = Input::GetMouseButton(0);
  if (AllowKeyH && Input::GetKeyDown(KeyCode::H)) ShowHand = !ShowHand;
  if (AllowKeyR && Input::GetKeyDown(KeyCode::R)) hand->Right = !hand->Right;
  // Compares with the object's real state, so SetActive runs only when the two differ.
  if (hand->gameObject()->activeSelf() != ShowHand) hand->gameObject()->SetActive(ShowHand);
  const Vector2 mouse = Input::mousePosition();
  hand->transform()->SetPosition({mouse.x, mouse.y, 0});
}

void DemoVideoHelper::UpdateVideo() {
  if (Input::GetKeyDown(KeyCode::F2)) {
    if (videoRecordingF2)
      StopRecording();
    else
      StartRecording();
  }
  // Tested after the key, so the frame that starts a recording is captured and the one that stops
  // it is not.
  if (videoRecordingF2) RecordFrame();
}

void DemoVideoHelper::StopRecording() {
  videoRecordingF2 = false;
  // Undoes the scale that RecordFrame sets; the result is 1, whatever the scale was before
  // recording.
  Time::SetTimeScale(1);
  Mydebug::Log("Video recording STOPPED.");
}

void DemoVideoHelper::StartRecording() {
  videoRecordingF2 = true;
  videoRecordingFolder = FormatComposite("{0:yyyyMMdd_HHmmss}", {MakeFormatArg(Now())});
  videoFrameCount = 0;
  const std::string folder = PathIn(videoRecordingFolder);
  std::error_code ec;
  // Creates only the last level, so SavePath must already exist. A folder that is already there is
  // not an error.
  fs::create_directory(folder, ec);
  if (ec || !fs::is_directory(folder, ec)) {
    // Update tests this flag right after the call, so it must be cleared for no frame to be
    // recorded.
    videoRecordingF2 = false;
    Mydebug::LogErrorFormat("Can't start recording, because can't create dir: {0}", folder);
    return;
  }
  Mydebug::Log("Video recording STARTED. Folder: " + folder);
}

void DemoVideoHelper::RecordFrame() {
  // Zero padding keeps the files in frame order when sorted by name: frame 12 ends in "00012.png".
  const std::string name = FormatComposite("{0}{1:00000}.png", {MakeFormatArg(FilenamePrefix), MakeFormatArg(videoFrameCount)});
  ScreenCapture::CaptureScreenshot(PathIn(videoRecordingFolder, name));
  ++videoFrameCount;
  // Set again on every recorded frame, so a scale changed elsewhere does not last during a
  // recording.
  Time::SetTimeScale(TimeScaleVideoRecording);
  // A running average that moves by a fixed fraction toward the newest frame time. Unscaled time
  // keeps the slowed clock out of the measurement.
  videoDeltaTime += (Time::unscaledDeltaTime() - videoDeltaTime) * FRAME_TIME_SMOOTHING;
  const float speed = Time::timeScale();
  // Pictures per second of game time: 0.1 s per frame at scale 0.5 gives 10 / 0.5 = 20. Tiny frame
  // times and a stopped clock give 0 instead of a division by zero.
  VideoFps = videoDeltaTime < 0.001f || speed <= 0 ? 0 : 1 / videoDeltaTime / speed;
  VideoFrame = static_cast<float>(videoFrameCount);
  if (videoFrameCount % LOG_EVERY_FRAMES == 0)
    Mydebug::LogFormat("Video recording... Frame #{0} VideoFPS: {1}", videoFrameCount, VideoFps);
}

std::string DemoVideoHelper::GetScreenshotFilename() {
  // The table is filled on the first screenshot; a screen size without an entry is named "Other".
  if (dicResolutionNames.empty()) {
    dicResolutionNames = {{GetDicKey(1080, 1920), "Phone1920"}, {GetDicKey(800, 1024), "Tablet-07"},
                          {GetDicKey(1200, 1920), "Tablet-10"}, {GetDicKey(1242, 2208), "iPhone5.5"},
                          {GetDicKey(1242, 2688), "iPhone6.5"}, {GetDicKey(2048, 2732), "iPad-12.9"}};
  }
  const auto found = dicResolutionNames.find(GetDicKey(Screen::width(), Screen::height()));
  const std::string format = found == dicResolutionNames.end() ? "Other" : found->second;
  return FormatComposite("{0}{1}_{2:HHmmss}.png",
                         {MakeFormatArg(FilenamePrefix), MakeFormatArg(format), MakeFormatArg(Now())});
}

void DemoVideoHelper::SaveScreenshot() {
  // The picture is written once the frame is drawn; OnScreenCaptured reports the outcome.
  pendingScreenshot = PathIn(GetScreenshotFilename());
  ScreenCapture::CaptureScreenshot(pendingScreenshot);
}

void DemoVideoHelper::OnScreenCaptured(const std::string& path, bool ok) {
  // Other captures, such as recorded frames, have different paths and are passed over.
  if (pendingScreenshot.empty() || path != pendingScreenshot) return;
  if (ok)
    Mydebug::LogFormat("{0} saved.", fs::path(path).filename().string());
  else
    Mydebug::LogErrorFormat("Can't save screencapture: {0}", path);
  pendingScreenshot.clear();
}

void DemoVideoHelper::UpdateLogo() {
  if (Input::GetKeyDown(KeyCode::F10)) {
    // Each press restarts the fade, whether the logo is being shown or hidden.
    fullScreenLogoAlpha = LOGO_FADE_START;
    if (GameObject* logo = FullScreenLogo) logo->SetActive(!logo->activeSelf());
  }
  if (fullScreenLogoAlpha < 1) {
    // The step is per frame, not per second, so the length of the fade depends on the frame rate.
    fullScreenLogoAlpha += LOGO_FADE_STEP;
    // The last step may carry the value past 1, so the colour gets a clamped copy.
    if (RawImage* fader = FullScreenLogoBlackFader) fader->SetColor({0, 0, 0, std::clamp(fullScreenLogoAlpha, 0.0f, 1.0f)});
  }
}

std::string DemoVideoHelper::PathIn(const std::string& a, const std::string& b) const {
  // Both parts must be relative: joining an absolute path would replace SavePath.
  fs::path p = fs::path(SavePath) / a;
  if (!b.empty()) p /= b;
  return p.string();
}

void DemoVideoHelper::VisitReferences(ReferenceVisitor& v) {
  CommonBehaviour::VisitReferences(v);
  v(Hand);
  v(FullScreenLogo);
  v(FullScreenLogoBlackFader);
}
