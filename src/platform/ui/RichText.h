// RichText: parses a label's text into characters with their colour and link. Understood tags:
// <color=NAME> (the engine's colour names: aqua, black, blue, brown, cyan, darkblue, fuchsia, green,
// grey, lightblue, lime, magenta, maroon, navy, olive, orange, purple, red, silver, teal, white,
// yellow), <color=#RRGGBB> and <color=#RRGGBBAA> with </color>; <link=ID> or <link="ID"> with
// </link>; <b>, <i>, <size=N> and their ends are accepted and dropped. Anything else stays as text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color32.h"

struct RichChar {
  uint32_t codepoint;
  Color32 color;
  bool hasColor;
  int link;  // index into links, -1 for none
};

class RichText {
 public:
  // Fills chars and links (both cleared first). With rich = false every character is plain text.
  static void Parse(std::string_view text, bool rich, std::vector<RichChar>& chars, std::vector<std::string>& links);
  // Parses a colour name or #RRGGBB[AA]; false when not understood.
  static bool ParseColor(std::string_view value, Color32& out);
  // The text without the understood tags.
  static std::string StripTags(std::string_view text);
};
