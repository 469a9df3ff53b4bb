// ScreenCapture: PNG and JPEG writing through SDL2_image.
#include "platform/app/ScreenCapture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "log/Mydebug.h"

// Collects the paths asked for during a frame, then writes them all from one surface and tells
// listeners how each went. The list and the event are made at their first use.
std::vector<std::string>& ScreenCapture::pending() {
  static std::vector<std::string> list;
  return list;
}

Event<const std::string&, bool>& ScreenCapture::OnCaptured() {
  static Event<const std::string&, bool> e;
  return e;
}

void ScreenCapture::CaptureScreenshot(const std::string& path) { pending().push_back(path); }

bool ScreenCapture::Save(SDL_Surface* pixels, const std::string& path) {
  if (!pixels) return false;
  std::error_code ec;
  auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  std::string ext = std::filesystem::path(path).extension().string();
  for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The extension is compared in lower case, so .JPG is a JPEG too; a path with another extension,
  // or none, gets PNG data under its unchanged name.
  int rc = (ext == ".jpg" || ext == ".jpeg") ? IMG_SaveJPG(pixels, path.c_str(), 90) : IMG_SavePNG(pixels, path.c_str());
  if (rc != 0) {
    Mydebug::LogErrorFormat("Screen capture not written: {0}: {1}", path, std::string(IMG_GetError()));
    return false;
  }
  return true;
}

void ScreenCapture::WritePending(SDL_Surface* pixels) {
  // The list is emptied before a listener runs, so a capture asked for by a listener waits for the
  // next call instead of changing the list being walked.
  auto list = std::move(pending());
  pending().clear();
  for (const std::string& p : list) OnCaptured().Invoke(p, Save(pixels, p));
}
