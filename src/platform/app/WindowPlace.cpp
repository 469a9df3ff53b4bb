// WindowPlace: reading, writing and fitting the remembered place.
#include "platform/app/WindowPlace.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Turns a window's place into text and back, and fits a place to the displays at hand. Read passes
// a file's text to Parse, which takes the lines that ToText makes, in whatever order they stand.
// Numbers go through ToInt, which accepts a text only when the whole of it is a number, so "12a"
// and an empty value are refused.
bool ToInt(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return !text.empty() && ec == std::errc() && ptr == end;
}

// Length shared by two spans: 100 to 900 and 800 to 1600 share 900 - 800 = 100. Spans that lie
// apart give a negative difference, raised to 0.
int Overlap(int a, int aLength, int b, int bLength) {
  return std::max(0, std::min(a + aLength, b + bLength) - std::max(a, b));
}

}  // namespace

std::optional<WindowPlace> WindowPlace::Parse(const std::string& text) {
  WindowPlace p;
  bool seen[4] = {false, false, false, false};
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    int number = 0;
    // A skipped line leaves its key unseen, so a damaged size or position makes the whole place
    // invalid unless another line supplies it. Where a key comes twice, the later number wins.
    if (!ToInt(value, number)) continue;
    int* const fields[4] = {&p.x, &p.y, &p.width, &p.height};
    const char* const names[4] = {"x", "y", "width", "height"};
    for (int i = 0; i < 4; ++i)
      if (key == names[i]) {
        *fields[i] = number;
        seen[i] = true;
      }
    if (key == "maximised") p.maximised = number != 0;
  }
  if (!std::all_of(std::begin(seen), std::end(seen), [](bool s) { return s; })) return std::nullopt;
  if (p.width < MIN_SIZE || p.height < MIN_SIZE || p.width > MAX_SIZE || p.height > MAX_SIZE) return std::nullopt;
  return p;
}

std::string WindowPlace::ToText() const {
  return "x=" + std::to_string(x) + "\ny=" + std::to_string(y) + "\nwidth=" + std::to_string(width) +
         "\nheight=" + std::to_string(height) + "\nmaximised=" + (maximised ? "1" : "0") + "\n";
}

std::optional<WindowPlace> WindowPlace::Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text(4096, '\0');  // a place is a few short lines; more is not a file of ours
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A shorter file ends the read early. Cutting to the bytes that came keeps the zero padding out
  // of the last line, where it would spoil the number.
  text.resize(static_cast<size_t>(in.gcount()));
  return Parse(text);
}

bool WindowPlace::Write(const std::string& path) const {
  const std::string temporary = path + ".tmp";
  {
    // The inner block closes the stream before the rename.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << ToText();
    if (!out.flush()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) std::filesystem::remove(temporary, ec);
  return !ec;
}

std::optional<WindowPlace> WindowPlace::FittedTo(const std::vector<Rect>& displays) const {
  const Rect* best = nullptr;
  long long bestArea = 0;
  for (const Rect& d : displays) {
    const int w = Overlap(x, width, d.x, d.width), h = Overlap(y, height, d.y, d.height);
    // The limit shrinks with a small window or display: a window 40 high must show all 40, as it
    // could never show 64.
    if (w < std::min({MIN_VISIBLE, width, d.width}) || h < std::min({MIN_VISIBLE, height, d.height})) continue;
    const long long area = static_cast<long long>(w) * h;
    if (area > bestArea) {
      bestArea = area;
      best = &d;
    }
  }
  if (!best) return std::nullopt;
  WindowPlace fitted = *this;
  fitted.width = std::min(width, best->width);
  fitted.height = std::min(height, best->height);
  // A shrunk window is moved wholly onto its display; one that fits keeps its place.
  if (fitted.width != width || fitted.height != height) {
    // The fitted size is at most the display's, so the upper bound never falls below the lower
    // one, as clamp requires. A window 2560 wide at x = -200 on a display 1920 wide at 0 becomes
    // 1920 wide at x = 0.
    fitted.x = std::clamp(x, best->x, best->x + best->width - fitted.width);
    fitted.y = std::clamp(y, best->y, best->y + best->height - fitted.height);
  }
  return fitted;
}
