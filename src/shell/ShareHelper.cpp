// ShareHelper: the share sheet, the store page and the blocker that waits for the user's return.
#include "shell/ShareHelper.h"

#include <SDL.h>

#include <stdexcept>

#include "log/Mydebug.h"
#include "platform/app/Application.h"
#include "platform/app/NativeShare.h"
#include "platform/app/ScreenCapture.h"
#include "platform/controls/Button.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Texture.h"

namespace {

// Sharing, sharing a screenshot and rating all pass through StartWaiting, which stores both
// callbacks, sets the deadline and puts up the blocker before the platform is called. A screenshot
// takes a detour first: its arguments rest in pendingScreenshot until the capture event reports
// the file. Regained focus and a tap on the blocker both lead to BackgroundClickBlocker_Clicked,
// which picks one callback by the clock, clears the state and removes the blocker.
constexpr Color BLOCKER_COLOR{0, 0, 0, 0.4f};

// The canvas above own is preferred; otherwise the first scene root that itself carries a Canvas
// is taken, so one nested deeper in another root is not found.
Canvas* AnyCanvas(GameObject* own) {
  if (Canvas* c = own->GetComponentInParent<Canvas>()) return c;
  Scene* scene = own->scene();
  if (!scene) return nullptr;
  for (int i = 0; i < scene->rootCount(); ++i)
    if (Canvas* c = scene->GetRoot(i)->GetComponent<Canvas>()) return c;
  return nullptr;
}

}  // namespace

ShareHelper::~ShareHelper() {
  // The comparison keeps an instance that Awake rejected from clearing the registration of the
  // first one.
  if (The == this) The = nullptr;
}

void ShareHelper::Awake() {
  // Throwing before anything is assigned leaves the first instance registered and adds no listener
  // for this one.
  if (The && The != this) throw std::runtime_error("ERROR-2679");
  The = this;
  if (!DefaultPicture)
    Mydebug::LogWarning("ShareHelper.DefaultPicture == null. You won't be able to share the app via Instagram.");
  else if (!DefaultPicture->isReadable())
    Mydebug::LogError("ShareHelper.DefaultPicture.isReadable == false. You won't be able to share it.");
  // One listener for the whole life: a listener that removed itself while the capture event runs
  // would make the event skip the next one.
  captureListener = ScreenCapture::OnCaptured().AddListener(
      [this](const std::string& path, bool ok) { ScreenshotWritten(path, ok); });
}

void ShareHelper::OnDestroy() {
  // The listener captures this, so it must go before the object does. A negative id means none was
  // added, as when Awake threw.
  if (captureListener >= 0) ScreenCapture::OnCaptured().RemoveListener(captureListener);
  captureListener = -1;
  if (The == this) The = nullptr;
}

std::string ShareHelper::PicturePath() { return Application::persistentDataPath() + "/" + PICTURE_FILE; }

bool ShareHelper::WritePicture(Texture* picture, const std::string& path) {
  SDL_Surface* pixels = picture ? picture->surface() : nullptr;
  if (!pixels) {
    Mydebug::LogErrorFormat("ShareHelper: the picture's pixels cannot be read, {0} not written", path);
    return false;
  }
  SDL_Surface* rgb = pixels;
  // Only a surface in another format is converted. The copy belongs to this method and is freed
  // after saving, while the picture's own surface is left alone.
  if (pixels->format->format != SDL_PIXELFORMAT_RGB24) rgb = SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_RGB24, 0);
  if (!rgb) {
    Mydebug::LogErrorFormat("ShareHelper: no RGB copy of the picture: {0}", std::string(SDL_GetError()));
    return false;
  }
  const bool ok = ScreenCapture::Save(rgb, path);  // JPEG at quality 90, by the file's ending
  if (rgb != pixels) SDL_FreeSurface(rgb);
  return ok;
}

// The clock starts here, not when the sheet appears: with an 8 s window, a wait begun at 12:00:00
// counts as cancelled at 12:00:07 and as finished from 12:00:08 on. Callbacks of an earlier wait
// are overwritten without being run.
void ShareHelper::StartWaiting(std::chrono::seconds cancelWindow, Callback onFinished, Callback onCanceled) {
  actionToCallOnFinished = std::move(onFinished);
  actionToCallOnCanceled = std::move(onCanceled);
  cancelBeforeThisTimeUTC = UtcNow() + cancelWindow;
  CreateBackgroundClicker();
}

void ShareHelper::Share(const std::string& shareText, const std::string& appName, const std::string& sharePopupTitle,
                        Texture* picture, Callback onFinished, Callback onCanceled) {
  StartWaiting(SHARE_CANCEL_WINDOW, std::move(onFinished), std::move(onCanceled));
  std::string file;
  // A picture that cannot be written leaves the text to be shared alone, not an old file.
  if (picture && WritePicture(picture, PicturePath())) file = PicturePath();
  NativeShare::Share(sharePopupTitle, appName, shareText, file);
}

void ShareHelper::ShareDefaultPicture(const std::string& shareText, const std::string& appName,
                                      const std::string& sharePopupTitle, Callback onFinished, Callback onCanceled) {
  Share(shareText, appName, sharePopupTitle, DefaultPicture, std::move(onFinished), std::move(onCanceled));
}

void ShareHelper::TakeScreenshotAndShare(const std::string& shareText, const std::string& appName,
                                         const std::string& sharePopupTitle, Callback onFinished,
                                         Callback onCanceled) {
  // The frame loop writes the frame once it is drawn; the sheet opens when the file is there.
  pendingScreenshot =
      PendingScreenshot{shareText, appName, sharePopupTitle, std::move(onFinished), std::move(onCanceled)};
  ScreenCapture::CaptureScreenshot(PicturePath());
}

void ShareHelper::ScreenshotWritten(const std::string& path, bool ok) {
  // Captures made for other files raise the same event, so the path is compared too.
  if (!pendingScreenshot || path != PicturePath()) return;
  PendingScreenshot p = std::move(*pendingScreenshot);
  // Clearing the request before sharing means a further event for the same file finds nothing to
  // share.
  pendingScreenshot.reset();
  // The cancel window begins now, so the time spent on drawing and writing the frame does not
  // count toward it.
  StartWaiting(SHARE_CANCEL_WINDOW, std::move(p.onFinished), std::move(p.onCanceled));
  // After a failed capture the empty path leaves the text to be shared alone.
  NativeShare::Share(p.title, p.appName, p.text, ok ? path : std::string());
}

void ShareHelper::Rate(const std::string& appUrl, Callback onFinished, Callback onCanceled) {
  // The wait is set up before the page opens, so the blocker already exists when focus comes back.
  StartWaiting(RATE_CANCEL_WINDOW, std::move(onFinished), std::move(onCanceled));
  Application::OpenURL(appUrl);
}

void ShareHelper::CreateBackgroundClicker() {
  Canvas* canvas = AnyCanvas(gameObject());
  if (!canvas) {
    Mydebug::LogError("ShareHelper.CreateBackgroundClicker(): Failed, because cannot find any canvas");
    return;
  }
  // A blocker left from an earlier wait is removed first, so two never dim the canvas together.
  RemoveBackgroundClicker();
  // The last child of the canvas is drawn over everything and takes every tap.
  Image* image = CreateSceneObjectWith<Image>(BLOCKER_NAME, canvas->gameObject());
  image->SetColor(BLOCKER_COLOR);
  image->SetRaycastTarget(true);
  Button* button = image->gameObject()->AddComponent<Button>();
  button->transition = Selectable::Transition::None;
  button->onClick.AddListener(this, &ShareHelper::BackgroundClickBlocker_Clicked);
  BackgroundClickBlocker = image->gameObject();
}

void ShareHelper::RemoveBackgroundClicker() {
  if (GameObject* blocker = BackgroundClickBlocker) {
    // Destruction waits for the end of the frame; deactivating hides the blocker and stops its
    // taps at once.
    blocker->SetActive(false);
    GameObject::Destroy(blocker);
  }
  BackgroundClickBlocker = nullptr;
}

void ShareHelper::BackgroundClickBlocker_Clicked() {
  const bool canceled = UtcNow() < cancelBeforeThisTimeUTC;
  // The chosen callback is moved to a local and run last, after the fields and the blocker are
  // cleared. It may therefore start a new share itself without having that share's callbacks or
  // blocker wiped here.
  Callback action = std::move(canceled ? actionToCallOnCanceled : actionToCallOnFinished);
  // One outcome per share: the wait is over, so neither callback runs again.
  actionToCallOnCanceled = nullptr;
  actionToCallOnFinished = nullptr;
  RemoveBackgroundClicker();
  if (action) action();
}

void ShareHelper::OnApplicationFocus(bool hasFocus) {
  // Without a blocker no wait is running, and an ordinary switch back to the window does nothing.
  if (hasFocus && BackgroundClickBlocker) BackgroundClickBlocker_Clicked();
}

void ShareHelper::VisitReferences(ReferenceVisitor& v) {
  CommonBehaviour::VisitReferences(v);
  v(BackgroundClickBlocker);
}
