// DemoVideoHelper: a developer's tool for store screenshots and promotional videos, working only in a
// development build on a desktop. Keys: H shows or hides the pointing hand, R switches hands, F2 starts
// or stops recording every frame as numbered pictures while the game runs slowed down, F3 saves one
// screenshot named after the screen format, F10 shows or hides the full-screen logo and restarts its
// fade to black. Output goes below SavePath (an existing folder); file and folder errors are logged and
// never stop the game. The clock is a field so that the names it makes can be checked.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "log/CompositeFormat.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RawImage.h"
#include "toolkit/common/CommonBehaviour.h"
#include "toolkit/demo/HandController.h"

class DemoVideoHelper : public CommonBehaviour {
 public:
  // The fader's step per frame: about 111 frames clear, then about 56 frames to black.
  static constexpr float LOGO_FADE_STEP = 0.018f;
  static constexpr float LOGO_FADE_START = -2;
  // Weight of the newest frame time in the smoothed frame time.
  static constexpr float FRAME_TIME_SMOOTHING = 0.1f;
  static constexpr int LOG_EVERY_FRAMES = 30;

  Ref<HandController> Hand;
  bool ShowHand = true;
  bool AllowKeyH = true;
  bool AllowKeyR = true;
  Ref<GameObject> FullScreenLogo;
  Ref<RawImage> FullScreenLogoBlackFader;
  std::string SavePath = "c:\\PleaseSet\\ExistingDir";
  std::string FilenamePrefix = "Prefix_";
  float TimeScaleVideoRecording = 0.3f;
  float VideoFps = 0;
  float VideoFrame = 0;

  // The local time; replaced in tests.
  std::function<DateTime()> Now = [] { return DateTime::Now(); };
  // Whether the keys work: a development build on a desktop; replaced in tests.
  bool DevelopmentEnvironment = RunsInDevelopmentEnvironment();

  static bool RunsInDevelopmentEnvironment();
  static int32_t GetDicKey(int screenWidth, int screenHeight) { return screenHeight + screenWidth * 100000; }
  // "{prefix}{format}_{HHmmss}.png" for the current screen size and time.
  std::string GetScreenshotFilename();

  bool IsRecording() const { return videoRecordingF2; }
  float FullScreenLogoAlpha() const { return fullScreenLogoAlpha; }
  const std::string& VideoRecordingFolder() const { return videoRecordingFolder; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void VisitReferences(ReferenceVisitor& v) override;

 private:
  void UpdateHand();
  void UpdateVideo();
  void StartRecording();
  void StopRecording();
  void RecordFrame();
  void SaveScreenshot();
  void UpdateLogo();
  void OnScreenCaptured(const std::string& path, bool ok);
  // SavePath joined with the given parts, with the platform's separator.
  std::string PathIn(const std::string& a, const std::string& b = {}) const;

  bool videoRecordingF2 = false;
  float fullScreenLogoAlpha = 0;
  std::string videoRecordingFolder;
  int32_t videoFrameCount = 0;
  float videoDeltaTime = 0;
  std::map<int32_t, std::string> dicResolutionNames;
  std::string pendingScreenshot;
  int capturedListener = 0;
};
