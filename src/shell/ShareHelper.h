// ShareHelper: shares a text and a picture through the platform's share sheet, or opens a store page,
// and learns the outcome from how soon the user comes back. While the sheet or the store is up a
// dimmed blocker covers the canvas; the first return to the program (the window regains focus) or the
// first tap on the blocker ends the wait: before the deadline (8 s after a share, 5 s after a rate) it
// counts as cancelled, later as done, and the matching callback runs once. A new share or rate while
// waiting replaces the blocker, the callbacks and the deadline. The single instance registers itself
// as ShareHelper::The at creation; a second one fails with "ERROR-2679". Main thread only.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "platform/scene/Ref.h"
#include "toolkit/common/CommonBehaviour.h"

class Texture;

class ShareHelper : public CommonBehaviour {
 public:
  using Callback = std::function<void()>;
  using TimePoint = std::chrono::system_clock::time_point;

  static inline ShareHelper* The = nullptr;

  // A return before these have passed counts as cancelled.
  static constexpr std::chrono::seconds SHARE_CANCEL_WINDOW{8};
  static constexpr std::chrono::seconds RATE_CANCEL_WINDOW{5};
  // The shared picture's file in the persistent data folder.
  static constexpr const char* PICTURE_FILE = "screenshot.jpg";
  static constexpr const char* BLOCKER_NAME = "ShareHelper.BackgroundClicker";

  // The picture shared with the recommendation text.
  Texture* DefaultPicture = nullptr;
  // The blocker while a share or rate is under way; empty when idle.
  Ref<GameObject> BackgroundClickBlocker;
  // The UTC clock (tests pass their own).
  std::function<TimePoint()> UtcNow = [] { return std::chrono::system_clock::now(); };

  ~ShareHelper() override;

  // Writes the picture (when given) as PICTURE_FILE and opens the share sheet with the title, the
  // subject appName and the text; returns at once.
  void Share(const std::string& shareText, const std::string& appName, const std::string& sharePopupTitle,
             Texture* picture, Callback onFinished, Callback onCanceled);
  void ShareDefaultPicture(const std::string& shareText, const std::string& appName,
                           const std::string& sharePopupTitle, Callback onFinished, Callback onCanceled);
  // Shares a picture of the screen as drawn at the end of this frame.
  void TakeScreenshotAndShare(const std::string& shareText, const std::string& appName,
                              const std::string& sharePopupTitle, Callback onFinished, Callback onCanceled);
  // Opens a store page with the same blocker and timing.
  void Rate(const std::string& appUrl, Callback onFinished, Callback onCanceled);

  void CreateBackgroundClicker();
  void RemoveBackgroundClicker();
  // The user came back: the cancel callback before the deadline, the finish callback after it.
  void BackgroundClickBlocker_Clicked();

  bool IsWaiting() const { return static_cast<bool>(BackgroundClickBlocker); }
  TimePoint CancelBeforeThisTimeUTC() const { return cancelBeforeThisTimeUTC; }
  static std::string PicturePath();
  // The picture as a JPEG at quality 90 (through a 24-bit RGB copy); false, logged, when it cannot be.
  static bool WritePicture(Texture* picture, const std::string& path);

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool hasFocus) override;
  void VisitReferences(ReferenceVisitor& v) override;

 private:
  struct PendingScreenshot {
    std::string text, appName, title;
    Callback onFinished, onCanceled;
  };

  void StartWaiting(std::chrono::seconds cancelWindow, Callback onFinished, Callback onCanceled);
  void ScreenshotWritten(const std::string& path, bool ok);

  TimePoint cancelBeforeThisTimeUTC = std::chrono::system_clock::now();
  Callback actionToCallOnFinished;
  Callback actionToCallOnCanceled;
  std::optional<PendingScreenshot> pendingScreenshot;
  int captureListener = -1;
};
