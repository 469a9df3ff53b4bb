// WindowPlace: the window's size and place between runs, kept in a small text file beside the saved
// game (one "key=value" a line: x, y, width, height in the desktop's points, maximised 0|1). Damaged or
// partial files read as nothing; a place that is off every display is not used.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct WindowPlace {
  // The least of the window, in points each way, that must lie on a display to be reachable.
  static constexpr int MIN_VISIBLE = 64;
  static constexpr int MIN_SIZE = 16;
  static constexpr int MAX_SIZE = 16384;
  static constexpr const char* FILE_NAME = "Window.ini";

  struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
  };

  int x = 0, y = 0, width = 0, height = 0;
  bool maximised = false;

  // Nothing for a text without all four numbers, or with sizes outside MIN_SIZE..MAX_SIZE.
  static std::optional<WindowPlace> Parse(const std::string& text);
  std::string ToText() const;
  static std::optional<WindowPlace> Read(const std::string& path);
  // Writes a temporary file and renames it over path, so a failed write keeps the last place.
  bool Write(const std::string& path) const;

  // The place on the display it lies on most, its size shrunk to that display's where it is larger
  // (a smaller monitor since); nothing when less than MIN_VISIBLE x MIN_VISIBLE of it is on any display.
  std::optional<WindowPlace> FittedTo(const std::vector<Rect>& displays) const;
};
