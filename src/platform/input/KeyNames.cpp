// KeyNames: the named keys, the letters, the digits and F1 to F12.
#include "platform/input/KeyNames.h"

#include <array>
#include <utility>

#include "platform/input/KeyCode.h"

namespace KeyNames {

namespace {

// Resolves a key name in three steps: this table first, then a single letter or digit by its
// offset in ASCII, then f with a number. Several names may share a code, because the lookup runs
// only from name to code. Known prints the same rows, so a new row reaches both; the array size
// has to grow with it.
constexpr std::array<std::pair<std::string_view, int>, 15> NAMED{{
    {"back", KeyCode::Escape},
    {"escape", KeyCode::Escape},
    {"menu", KeyCode::Menu},
    {"return", KeyCode::Return},
    {"space", KeyCode::Space},
    {"tab", KeyCode::Tab},
    {"backspace", KeyCode::Backspace},
    {"delete", KeyCode::Delete},
    {"up", KeyCode::UpArrow},
    {"down", KeyCode::DownArrow},
    {"left", KeyCode::LeftArrow},
    {"right", KeyCode::RightArrow},
    {"shift", KeyCode::LeftShift},
    {"control", KeyCode::LeftControl},
    {"enter", KeyCode::Return},
}};

}  // namespace

int FromName(std::string_view name) {
  for (const auto& [n, code] : NAMED)
    if (n == name) return code;
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return KeyCode::A + (name[0] - 'a');
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return KeyCode::Alpha0 + (name[0] - '0');
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f') {
    int n = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') return KeyCode::None;
      n = n * 10 + (c - '0');
    }
    // "f2" gives 282 + 1 = 283. The test on name[1] refuses a leading zero such as "f05", and
    // "f13" falls through to None.
    if (n >= 1 && n <= 12 && name[1] != '0') return KeyCode::F1 + (n - 1);
  }
  return KeyCode::None;
}

std::string Known() {
  std::string out;
  for (const auto& [n, code] : NAMED) out += std::string(n) + ", ";
  return out + "a to z, 0 to 9, f1 to f12";
}

}  // namespace KeyNames
