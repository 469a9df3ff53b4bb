// Helpers for the art tests: reading pictures, their size, the nanosvg lint, and colour-vision simulation.
#pragma once

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "scene/art/ArtCatalog.h"
#include "scene/art/AvatarArt.h"
#include "scene/art/PanoramaArt.h"
#include "scene/art/SkinPalette.h"

namespace arttest {

// Gathers the art as SVG text and checks it without drawing it. AllPictures pairs a name with the
// text of each picture, reading files through ReadAsset, and NanosvgFaults takes one such text and
// returns its faults as messages, an empty list meaning none were found. ParseSize and Attribute
// supply the size that the lint's last check needs. Apart from these, Simulate and ColourDistance
// work on single colours: passing two colours through the first and then the second tells how far
// apart they stay for a dichromat.
inline constexpr const char* ART_FOLDERS[] = {"skins", "board", "hud", "banner", "ui", "icons", "menu", "demo", "popups"};

// A file that cannot be opened gives an empty string, not an error; NanosvgFaults then reports it
// as having no width and height.
inline std::string ReadAsset(const std::string& rel) {
  std::ifstream in(std::string(VORN_ASSETS) + "/" + rel, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct SvgSize {
  double Width = 0, Height = 0;
};

// The key starts with a space so that "width" does not match inside "stroke-width". Parsing stops
// at the first character that is not part of the number, so "64px" gives 64; a missing or
// unreadable value gives -1.
inline double Attribute(const std::string& tag, const char* name) {
  const std::string key = std::string(" ") + name + "=\"";
  const size_t at = tag.find(key);
  if (at == std::string::npos) return -1;
  const char* begin = tag.data() + at + key.size();
  double v = -1;
  std::from_chars(begin, tag.data() + tag.size(), v);
  return v;
}

// Without an <svg element both sides are 0, and a missing attribute gives -1, so callers must test
// for <= 0 to catch both.
inline SvgSize ParseSize(const std::string& svg) {
  const size_t open = svg.find("<svg");
  if (open == std::string::npos) return {};
  const std::string tag = svg.substr(open, svg.find('>', open) - open);
  return {Attribute(tag, "width"), Attribute(tag, "height")};
}

// Every picture the game shows: the catalogue, the skins' files and the avatars, by name.
inline std::vector<std::pair<std::string, std::string>> AllPictures() {
  std::vector<std::pair<std::string, std::string>> out;
  for (const ArtPicture& p : ArtCatalog::Shared()) out.emplace_back(p.Path, ReadAsset(p.Path));
  for (const SkinPalette& s : SkinPalette::All())
    for (const char* f : SkinPictures::ALL) out.emplace_back(s.PicturePath(f), ReadAsset(s.PicturePath(f)));
  // These texts come from functions instead of ReadAsset, so their names are labels, not paths.
  for (int i = 0; i < AVATAR_COUNT; ++i) out.emplace_back("avatar " + std::to_string(i), AvatarSvg(i));
  out.emplace_back("panorama", PanoramaSvg());
  return out;
}

// What would make nanosvg (inside SDL2_image) draw a picture differently from how it reads.
inline std::vector<std::string> NanosvgFaults(const std::string& svg) {
  std::vector<std::string> faults;
  // A plain search over the whole text: a banned word inside a comment counts too.
  for (const char* banned : {"<text", "<filter", "filter=", "<mask", "mask=", "<clipPath", "clip-path", "<use", "<style",
                             "style=", "<image", "<pattern", "<symbol", "<foreignObject", "href="})
    if (svg.find(banned) != std::string::npos) faults.push_back(std::string("unsupported ") + banned);

  // Comments: nanosvg ends a tag at the first '>', so a comment must not hold one.
  for (size_t at = svg.find("<!--"); at != std::string::npos; at = svg.find("<!--", at + 4)) {
    // The '>' of the closing "-->" lies two past end, so a clean comment passes: in "<!-- a -->"
    // end is 7 and the first '>' is at 9.
    const size_t end = svg.find("-->", at);
    if (end == std::string::npos || svg.find('>', at) < end) faults.push_back("comment holds '>' or is not closed");
  }

  // Gradients: defined before their first use, in user space (bounding-box numbers read as pixels).
  std::vector<std::pair<std::string, size_t>> defs;
  for (const char* kind : {"<linearGradient", "<radialGradient"})
    for (size_t at = svg.find(kind); at != std::string::npos; at = svg.find(kind, at + 1)) {
      const std::string tag = svg.substr(at, svg.find('>', at) - at);
      const size_t id = tag.find(" id=\"");
      const std::string name = id == std::string::npos ? "" : tag.substr(id + 5, tag.find('"', id + 5) - id - 5);
      if (tag.find("gradientUnits=\"userSpaceOnUse\"") == std::string::npos)
        faults.push_back("gradient " + name + " is not userSpaceOnUse");
      // The position is kept with the name because the check below needs the order in the text,
      // not just that the gradient exists.
      defs.emplace_back(name, at);
    }
  for (size_t at = svg.find("url(#"); at != std::string::npos; at = svg.find("url(#", at + 1)) {
    const std::string name = svg.substr(at + 5, svg.find(')', at) - at - 5);
    bool before = false;
    // The same name may be defined more than once; one definition ahead of the use is enough.
    for (const auto& [n, pos] : defs) before |= n == name && pos < at;
    if (!before) faults.push_back("gradient " + name + " used before it is defined");
  }

  // Element nesting.
  std::vector<std::string> open;
  bool balanced = true;
  for (size_t at = svg.find('<'); at != std::string::npos && balanced; at = svg.find('<', at + 1)) {
    if (svg.compare(at, 4, "<!--") == 0) {
      // Jumps past the comment so that tags written inside it are not counted as elements.
      at = svg.find("-->", at);
      if (at == std::string::npos) break;
      continue;
    }
    if (svg[at + 1] == '?' || svg[at + 1] == '!') continue;
    const size_t end = svg.find('>', at);
    if (end == std::string::npos) {
      balanced = false;
      break;
    }
    const bool closing = svg[at + 1] == '/';
    const size_t nameStart = at + (closing ? 2 : 1);
    const std::string name = svg.substr(nameStart, svg.find_first_of(" />\n\t", nameStart) - nameStart);
    if (closing) {
      // A closing tag must match the innermost open element; the first mismatch ends the loop, as
      // the stack means nothing after it.
      balanced = !open.empty() && open.back() == name;
      if (balanced) open.pop_back();
    } else if (svg[end - 1] != '/') {
      // Only elements that stay open are pushed; one ending in "/>" has no closing tag to match.
      // What is left on the stack at the end was never closed.
      open.push_back(name);
    }
    at = end;
  }
  if (!balanced || !open.empty()) faults.push_back("unbalanced elements");
  if (ParseSize(svg).Width <= 0 || ParseSize(svg).Height <= 0) faults.push_back("no width and height");
  return faults;
}

// Straight-line distance in the stored RGB values; alpha is left out. With channels from 0 to 1,
// black to white gives about 1.73.
inline double ColourDistance(const ArtColor& a, const ArtColor& b) {
  return std::sqrt((a.R - b.R) * (a.R - b.R) + (a.G - b.G) * (a.G - b.G) + (a.B - b.B) * (a.B - b.B));
}

enum class Deficiency { Protan, Deutan };

// Dichromat simulation (Vienot, Brettel and Mollon 1999) in linear RGB.
inline ArtColor Simulate(const ArtColor& c, Deficiency d) {
  auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  auto srgb = [](float v) {
    // The blue row has a negative weight, so results can leave the range: pure red under Deutan
    // gives a linear blue of -0.02234, held at 0 here.
    v = std::fmax(0.0f, std::fmin(1.0f, v));
    return v <= 0.0031308f ? v * 12.92f : 1.055f * std::pow(v, 1 / 2.4f) - 0.055f;
  };
  const float r = lin(c.R), g = lin(c.G), b = lin(c.B);
  const bool p = d == Deficiency::Protan;
  // Red and green share one value, which is what makes them confusable. The weights add up to 1,
  // so greys stay as they are; pure red gives 0.11238 under Protan, about 0.37 once back in sRGB.
  const float rg = p ? 0.11238f * r + 0.88762f * g : 0.29275f * r + 0.70725f * g;
  const float bb = p ? 0.00401f * r - 0.00401f * g + b : -0.02234f * r + 0.02234f * g + b;
  return {srgb(rg), srgb(rg), srgb(bb), c.A};
}

}  // namespace arttest
