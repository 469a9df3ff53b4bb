// ScreenCapture: pictures of the screen. CaptureScreenshot asks for the current frame to be written to
// a file (PNG, or JPEG for .jpg / .jpeg) once it has been drawn, at the end of the frame; the frame is
// drawn even when the render interval would skip it. OnCaptured tells (path, success) afterwards.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Event.h"

struct SDL_Surface;

class ScreenCapture {
 public:
  static void CaptureScreenshot(const std::string& path);
  static Event<const std::string&, bool>& OnCaptured();

  // Frame loop.
  static bool HasPending() { return !pending().empty(); }
  // Writes every pending capture from the frame's pixels.
  static void WritePending(SDL_Surface* pixels);
  // Writes one picture; false (logged) on failure.
  static bool Save(SDL_Surface* pixels, const std::string& path);

 private:
  static std::vector<std::string>& pending();
};
