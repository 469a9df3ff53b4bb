// Application: the app services the program asks of the platform. Persistent data folder
// (SDL_GetPrefPath, replaced by --data-dir), the assets folder, opening addresses (http, https,
// mailto and file only; recorded instead of opened in headless runs), quitting, platform identity,
// version, development-build flag, frame pacing settings (target frame rate, vertical-sync count,
// render interval: draw only every n-th frame), focus and pause state, the clipboard, the random seed
// of the run. Screen captures: ScreenCapture; sharing: NativeShare.
#pragma once

#include <string>
#include <vector>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#define VORN_APPLE_DEVICE TARGET_OS_IPHONE
#else
#define VORN_APPLE_DEVICE 0
#endif

enum class RuntimePlatform { Other, Android, Apple };

class Application {
 public:
  static const std::string& persistentDataPath();
  static void SetPersistentDataPath(const std::string& path);
  // The program's built-in resources (pictures, fonts).
  static std::string dataPath();

  // Opens the address with the desktop's handler; false (and logged) for other schemes or on failure.
  static bool OpenURL(const std::string& url);
  static const std::string& lastOpenedURL() { return lastUrl; }
  // Every address opened (or, headless, recorded) so far in the run, oldest first.
  static const std::vector<std::string>& openedURLs() { return openedUrls; }
  static void ForgetOpenedURLs() { openedUrls.clear(); lastUrl.clear(); }

  // The machine's model name ("unknown" when the system does not tell) and the operating system's
  // name and release, as a support e-mail reports them.
  static std::string deviceModel();
  static std::string operatingSystem();

  static void Quit() { quitRequested = true; }
  static bool isQuitRequested() { return quitRequested; }

  // The device system the program was built for: Android, an Apple phone or tablet, or any other (the
  // desktops, where the stores' pages and share sheets are not at hand).
  static constexpr RuntimePlatform platform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif VORN_APPLE_DEVICE
    return RuntimePlatform::Apple;
#else
    return RuntimePlatform::Other;
#endif
  }
  static constexpr bool isMobilePlatform() { return platform() != RuntimePlatform::Other; }
  static bool isEditor() { return false; }
  static std::string version();
  static bool isDevelopmentBuild();
  static bool isHeadless() { return headless; }

  static int targetFrameRate() { return targetFps; }
  static void SetTargetFrameRate(int fps) { targetFps = fps; }
  static int vSyncCount() { return vsync; }
  static void SetVSyncCount(int count) { vsync = count < 0 ? 0 : count; }
  static int renderFrameInterval() { return renderInterval; }
  static void SetRenderFrameInterval(int n) { renderInterval = n < 1 ? 1 : n; }
  // Whether the frame loop draws the current frame (frameCount % renderFrameInterval == 0).
  static bool willCurrentFrameRender();

  static bool isFocused() { return focused; }
  static bool isPaused() { return paused; }

  static void SetClipboardText(const std::string& text);
  static std::string GetClipboardText();

  static bool hasRandomSeed() { return seedSet; }
  static unsigned randomSeed() { return seed; }

  // Frame loop.
  static void SetHeadless(bool v) { headless = v; }
  static void SetFocused(bool v) { focused = v; }
  static void SetPaused(bool v) { paused = v; }
  static void SetRandomSeed(unsigned s) { seed = s; seedSet = true; }
  static void ResetQuit() { quitRequested = false; }

 private:
  static inline std::string lastUrl;
  static inline std::vector<std::string> openedUrls;
  static inline bool quitRequested = false, headless = false, focused = true, paused = false, seedSet = false;
  static inline int targetFps = -1, vsync = 1, renderInterval = 1;
  static inline unsigned seed = 0;
  static inline std::string clipboard;
};
