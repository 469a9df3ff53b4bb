// Application: folders, addresses and the clipboard.
#include "platform/app/Application.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/utsname.h>
#endif

#include "log/Mydebug.h"
#include "platform/time/Time.h"
#include "platform/ui/Resources.h"

namespace {
std::string& dataFolder() {
  static std::string folder;
  return folder;
}
}  // namespace

const std::string& Application::persistentDataPath() {
  std::string& f = dataFolder();
  if (f.empty()) {
    if (char* p = SDL_GetPrefPath("Vorn", "Vorn")) {
      f = p;
      SDL_free(p);
      while (f.size() > 1 && (f.back() == '/' || f.back() == '\\')) f.pop_back();
    } else {
      f = std::filesystem::temp_directory_path().string() + "/vorn";
    }
  }
  return f;
}

void Application::SetPersistentDataPath(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  dataFolder() = std::filesystem::absolute(path).string();
}

std::string Application::dataPath() { return Resources::AssetsFolder(); }

// The build passes the project's version; a second copy of the number here would drift from it.
#ifndef VORN_VERSION
#error "VORN_VERSION is defined by the build from the project version"
#endif
std::string Application::version() { return VORN_VERSION; }

bool Application::isDevelopmentBuild() { return VORN_DEVELOPMENT_BUILD != 0; }

bool Application::willCurrentFrameRender() { return Time::frameCount() % renderInterval == 0; }

bool Application::OpenURL(const std::string& url) {
  // Only plain addresses reach the desktop's opener: a leading "-" or another scheme could make it do
  // something else than open a page.
  auto has = [&](const char* scheme) { return url.rfind(scheme, 0) == 0; };
  if (!(has("http://") || has("https://") || has("mailto:") || has("file://"))) {
    Mydebug::LogErrorFormat("OpenURL refused: {0}", url);
    return false;
  }
  lastUrl = url;
  openedUrls.push_back(url);
  if (headless) {
    Mydebug::LogFormat("OpenURL (headless, not opened): {0}", url);
    return true;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Mydebug::LogErrorFormat("OpenURL failed: {0}", std::string(SDL_GetError()));
    return false;
  }
  return true;
}

void Application::SetClipboardText(const std::string& text) {
  clipboard = text;
  if (!headless && SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

std::string Application::GetClipboardText() {
  if (!headless && SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
    char* t = SDL_GetClipboardText();
    std::string s = t ? t : "";
    SDL_free(t);
    return s;
  }
  return clipboard;
}

std::string Application::deviceModel() {
  // Desktops name their model in the firmware tables; the first line of the file is the name.
  std::ifstream dmi("/sys/devices/virtual/dmi/id/product_name");
  std::string name;
  if (dmi && std::getline(dmi, name)) {
    while (!name.empty() && (name.back() == ' ' || name.back() == '\r')) name.pop_back();
    if (!name.empty()) return name;
  }
#if defined(__unix__) || defined(__APPLE__)
  utsname u{};
  if (uname(&u) == 0 && u.machine[0]) return u.machine;
#endif
  return "unknown";
}

std::string Application::operatingSystem() {
#if defined(__unix__) || defined(__APPLE__)
  utsname u{};
  if (uname(&u) == 0) return std::string(u.sysname) + " " + u.release;
#endif
  return SDL_GetPlatform();
}
