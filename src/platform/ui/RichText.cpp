// RichText: tag parsing and UTF-8 decoding.
#include "platform/ui/RichText.h"

#include <algorithm>

namespace {

// Turns marked-up UTF-8 text into code points that carry a colour and a link index, or into the
// same text without its tags. Parse and StripTags both walk the bytes, pass whatever stands
// between '<' and the next '>' to ClassifyTag, and skip it only if it is understood, which for a
// colour also needs ParseColor to succeed. Otherwise the '<' counts as an ordinary character and
// scanning goes on right after it.
uint32_t DecodeUtf8(std::string_view s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  // Keeps the lead byte's payload bits: for the bytes C3 A9, extra is 1, the mask 0x1F leaves 3,
  // and the loop makes (3 << 6) | 0x29 = 0xE9.
  uint32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra && i < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  // A continuation byte without a lead becomes the replacement character; a sequence cut off by
  // the end of the text yields the bits read so far.
  return extra == 0 ? 0xFFFD : cp;
}

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct Named {
  const char* name;
  uint32_t rgba;
};
constexpr Named NAMES[] = {
    {"aqua", 0x00ffffff},   {"black", 0x000000ff},    {"blue", 0x0000ffff},      {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},   {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff},   {"green", 0x008000ff},
    {"grey", 0x808080ff},   {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},     {"magenta", 0xff00ffff},
    {"maroon", 0x800000ff}, {"navy", 0x000080ff},     {"olive", 0x808000ff},     {"orange", 0xffa500ff},
    {"purple", 0x800080ff}, {"red", 0xff0000ff},      {"silver", 0xc0c0c0ff},    {"teal", 0x008080ff},
    {"white", 0xffffffff},  {"yellow", 0xffff00ff},
};

// Removes one pair of equal quotes; an unmatched quote stays part of the value.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

enum class TagKind { None, ColorOpen, ColorClose, LinkOpen, LinkClose, Dropped };

// Matching is case-sensitive. value is set only for the two opening kinds and points into the
// tag's own text, so it lives no longer than that text.
TagKind ClassifyTag(std::string_view tag, std::string_view& value) {
  auto starts = [&](std::string_view p) { return tag.size() >= p.size() && tag.substr(0, p.size()) == p; };
  if (starts("color=")) {
    value = Unquote(tag.substr(6));
    return TagKind::ColorOpen;
  }
  if (tag == "/color") return TagKind::ColorClose;
  if (starts("link=")) {
    value = Unquote(tag.substr(5));
    return TagKind::LinkOpen;
  }
  if (tag == "/link") return TagKind::LinkClose;
  if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "/size" || starts("size=")) return TagKind::Dropped;
  return TagKind::None;
}

}  // namespace

bool RichText::ParseColor(std::string_view v, Color32& out) {
  v = Unquote(v);
  if (!v.empty() && v[0] == '#') {
    if (v.size() != 7 && v.size() != 9) return false;
    // Alpha starts opaque for the six-digit form.
    uint8_t b[4] = {0, 0, 0, 255};
    // k counts digits after the '#': "#FF8000" gives 255 at k = 0, 128 at k = 2 and 0 at k = 4.
    for (size_t k = 0; k + 1 < v.size(); k += 2) {
      int hi = Hex(v[k + 1]), lo = Hex(v[k + 2]);
      if (hi < 0 || lo < 0) return false;
      b[k / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    // Written only once all digits have passed, so a failure leaves out as it was.
    out = {b[0], b[1], b[2], b[3]};
    return true;
  }
  for (const Named& n : NAMES)
    if (v == n.name) {
      // The table packs red in the top byte and alpha in the lowest.
      out = {static_cast<uint8_t>(n.rgba >> 24), static_cast<uint8_t>(n.rgba >> 16), static_cast<uint8_t>(n.rgba >> 8),
             static_cast<uint8_t>(n.rgba)};
      return true;
    }
  return false;
}

void RichText::Parse(std::string_view text, bool rich, std::vector<RichChar>& chars, std::vector<std::string>& links) {
  chars.clear();
  links.clear();
  // Small fixed stacks: nesting deeper than this keeps the innermost levels.
  Color32 colorStack[16];
  int colorDepth = 0;
  int link = -1;
  size_t i = 0;
  while (i < text.size()) {
    if (rich && text[i] == '<') {
      size_t close = text.find('>', i + 1);
      if (close != std::string_view::npos) {
        std::string_view value;
        TagKind kind = ClassifyTag(text.substr(i + 1, close - i - 1), value);
        Color32 c;
        bool ok = true;
        switch (kind) {
          case TagKind::ColorOpen:
            ok = ParseColor(value, c);
            // The depth counts on past 16 while the slot stays at 15, so closing tags still pair
            // up; a 17th colour overwrites the 16th.
            if (ok) colorStack[std::min(colorDepth++, 15)] = c;
            break;
          case TagKind::ColorClose:
            if (colorDepth > 0) --colorDepth;
            break;
          case TagKind::LinkOpen:
            links.emplace_back(value);
            // Links do not nest: a new one replaces the open one, and a closing tag leaves no link
            // at all.
            link = static_cast<int>(links.size()) - 1;
            break;
          case TagKind::LinkClose:
            link = -1;
            break;
          case TagKind::Dropped:
            break;
          case TagKind::None:
            ok = false;
            break;
        }
        if (ok) {
          i = close + 1;
          continue;
        }
      }
    }
    // Reached for plain characters and for a '<' that opens no understood tag; it moves i on by at
    // least one byte, so the loop ends.
    uint32_t cp = DecodeUtf8(text, i);
    bool has = colorDepth > 0;
    chars.push_back({cp, has ? colorStack[std::min(colorDepth - 1, 15)] : Color32(), has, link});
  }
}

std::string RichText::StripTags(std::string_view text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      size_t close = text.find('>', i + 1);
      std::string_view value;
      if (close != std::string_view::npos) {
        TagKind k = ClassifyTag(text.substr(i + 1, close - i - 1), value);
        Color32 c;
        if (k != TagKind::None && (k != TagKind::ColorOpen || ParseColor(value, c))) {
          i = close + 1;
          continue;
        }
      }
    }
    // Bytes can be copied singly, since no byte of a multi-byte UTF-8 character equals '<'.
    out.push_back(text[i++]);
  }
  return out;
}
