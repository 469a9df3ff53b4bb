// SvgStrips: cutting a picture's viewBox into rows.
#include "platform/ui/SvgStrips.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace SvgStrips {
namespace {

using Attributes = std::vector<std::pair<std::string, std::string>>;

// [begin, end] of the root element's opening tag, from "<svg" to its '>', past the declaration,
// comments and a doctype.
bool RootTag(const std::string& svg, size_t& begin, size_t& end) {
  size_t at = 0;
  while ((at = svg.find('<', at)) != std::string::npos) {
    if (svg.compare(at, 4, "<!--") == 0) {
      at = svg.find("-->", at);
    } else if (svg.compare(at, 2, "<?") == 0 || svg.compare(at, 2, "<!") == 0) {
      at = svg.find('>', at);
    } else {
      if (svg.compare(at, 4, "<svg") != 0 || (at + 4 < svg.size() && !std::isspace(static_cast<unsigned char>(svg[at + 4]))))
        return false;
      begin = at;
      end = svg.find('>', at);
      return end != std::string::npos && svg[end - 1] != '/';
    }
    if (at == std::string::npos) return false;
  }
  return false;
}

// The attributes of an opening tag's text after its name; false when it is not well formed.
bool ParseAttributes(const std::string& tag, Attributes& out) {
  size_t at = 0;
  for (;;) {
    while (at < tag.size() && std::isspace(static_cast<unsigned char>(tag[at]))) ++at;
    if (at >= tag.size()) return true;
    const size_t name = at;
    while (at < tag.size() && tag[at] != '=' && !std::isspace(static_cast<unsigned char>(tag[at]))) ++at;
    const std::string key = tag.substr(name, at - name);
    while (at < tag.size() && std::isspace(static_cast<unsigned char>(tag[at]))) ++at;
    if (at >= tag.size() || tag[at] != '=') return false;
    ++at;
    while (at < tag.size() && std::isspace(static_cast<unsigned char>(tag[at]))) ++at;
    if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) return false;
    const size_t close = tag.find(tag[at], at + 1);
    if (close == std::string::npos) return false;
    out.emplace_back(key, tag.substr(at + 1, close - at - 1));
    at = close + 1;
  }
}

const std::string* Find(const Attributes& a, const char* key) {
  for (const auto& [k, v] : a)
    if (k == key) return &v;
  return nullptr;
}

// Numbers separated by white space or commas, exactly `count` of them, then `unit` or nothing.
bool Numbers(const std::string& text, int count, double* out, const char* unit = "") {
  const char* p = text.c_str();
  for (int i = 0; i < count; ++i) {
    while (*p == ',' || std::isspace(static_cast<unsigned char>(*p))) ++p;
    char* stop = nullptr;
    out[i] = std::strtod(p, &stop);
    if (stop == p || !std::isfinite(out[i])) return false;
    p = stop;
  }
  std::string rest(p);
  rest.erase(std::remove_if(rest.begin(), rest.end(), [](unsigned char c) { return std::isspace(c); }), rest.end());
  return rest.empty() || rest == unit;
}

std::string Num(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

}  // namespace

int StripCount(int width, int height, int threads) {
  if (static_cast<long long>(width) * height < MIN_PIXELS) return 1;
  return std::max(1, std::min({threads, MAX_STRIPS, height / MIN_ROWS}));
}

std::string Cut(const std::string& svg, int width, int height, int row0, int row1) {
  size_t begin = 0, end = 0;
  Attributes attributes;
  if (width <= 0 || height <= 0 || row0 < 0 || row1 > height || row0 >= row1 || !RootTag(svg, begin, end) ||
      !ParseAttributes(svg.substr(begin + 4, end - begin - 4), attributes))
    return {};
  const std::string *w = Find(attributes, "width"), *h = Find(attributes, "height"), *box = Find(attributes, "viewBox");
  double W = 0, H = 0, vb[4];
  if (!w || !h || !Numbers(*w, 1, &W, "px") || !Numbers(*h, 1, &H, "px") || W <= 0 || H <= 0) return {};
  if (box) {
    if (!Numbers(*box, 4, vb) || vb[2] <= 0 || vb[3] <= 0) return {};
    if (std::fabs(vb[2] / vb[3] - W / H) > 1e-9 * (W / H)) return {};
  } else {
    vb[0] = vb[1] = 0;
    vb[2] = W;
    vb[3] = H;
  }
  // SDL_image draws the picture at the scale that fits it into width x height, on a surface of the
  // picture's own shape (worked out in float as it does): only a surface of that size is cut.
  const float fitted = std::min(static_cast<float>(width) / static_cast<float>(W), static_cast<float>(height) / static_cast<float>(H));
  if (static_cast<int>(std::ceil(static_cast<float>(W) * fitted)) != width ||
      static_cast<int>(std::ceil(static_cast<float>(H) * fitted)) != height)
    return {};
  const double scale = std::min(width / W, height / H), unitsPerRow = vb[3] / (scale * H);
  std::string tag = "<svg";
  for (const auto& [k, v] : attributes)
    if (k != "width" && k != "height" && k != "viewBox") {
      const char quote = v.find('"') == std::string::npos ? '"' : '\'';
      tag += " " + k + "=" + quote + v + quote;
    }
  tag += " width=\"" + Num(W) + "\" height=\"" + Num((row1 - row0) / scale) + "\" viewBox=\"" + Num(vb[0]) + " " +
         Num(vb[1] + row0 * unitsPerRow) + " " + Num(vb[2]) + " " + Num((row1 - row0) * unitsPerRow) + "\">";
  return svg.substr(0, begin) + tag + svg.substr(end + 1);
}

}  // namespace SvgStrips
