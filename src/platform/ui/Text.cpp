// Text: layout (line breaking, alignment) and glyph quads.
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"

namespace {
bool IsBlank(uint32_t cp) { return cp == ' ' || cp == '\t'; }
}

FontAtlas* Text::AtlasFor(float scale) {
  Font* f = fontValue ? fontValue : (style == FontStyle::Bold ? Font::GetDefaultBold() : Font::GetDefault());
  int px = std::max(1, static_cast<int>(std::lround(size * scale)));
  return &f->GetAtlas(px);
}

Texture* Text::mainTexture() const { return builtAtlas ? builtAtlas->texture() : nullptr; }

bool Text::RebuildsEveryFrame() const { return builtAtlas && builtAtlas->generation() != builtGeneration; }

// Breaks chars into lines: at "\n", and (wrapping) at the last blank before the width is passed, or
// before the character that passes it when a word is longer than the line.
void Text::Layout(FontAtlas& atlas, float maxWidthPx) {
  // A pair's kerning moves the second glyph, so it belongs to the first one's advance (the pen moves
  // by advances[i] after glyph i is placed).
  advances.resize(chars.size());
  for (size_t i = 0; i < chars.size(); ++i) {
    uint32_t cp = chars[i].codepoint;
    advances[i] = cp == '\n' ? 0 : static_cast<float>(atlas.GetGlyph(cp).advance);
    if (i > 0 && cp != '\n' && chars[i - 1].codepoint != '\n')
      advances[i - 1] += static_cast<float>(atlas.Kerning(chars[i - 1].codepoint, cp));
  }
  lines.clear();
  auto widthOf = [&](int s, int e) {
    while (e > s && IsBlank(chars[e - 1].codepoint)) --e;
    float w = 0;
    for (int k = s; k < e; ++k) w += advances[k];
    return w;
  };
  int n = static_cast<int>(chars.size());
  int start = 0, lastBlank = -1;
  float pen = 0;
  for (int i = 0; i < n; ++i) {
    uint32_t cp = chars[i].codepoint;
    if (cp == '\n') {
      lines.push_back({start, i, widthOf(start, i)});
      start = i + 1;
      pen = 0;
      lastBlank = -1;
      continue;
    }
    if (pen + advances[i] > maxWidthPx + 0.01f && i > start && !IsBlank(cp)) {
      if (lastBlank >= start) {
        lines.push_back({start, lastBlank, widthOf(start, lastBlank)});
        start = lastBlank + 1;
      } else {
        lines.push_back({start, i, widthOf(start, i)});
        start = i;
      }
      lastBlank = -1;
      pen = 0;
      for (int k = start; k < i; ++k) pen += advances[k];
    }
    if (IsBlank(cp)) lastBlank = i;
    pen += advances[i];
  }
  lines.push_back({start, n, widthOf(start, n)});
}

void Text::EmitGlyphs(VertexHelper& vh, FontAtlas& atlas, GlyphLook look, Color32 fixedColor, bool useFixed, float scale,
                      bool collectLinks) {
  Rect r = rectTransform()->rect();
  float lineH = atlas.lineSkip() * spacing;
  float totalH = lineH * static_cast<float>(lines.size());
  int a = static_cast<int>(anchor);
  int col = a % 3, row = a / 3;
  float rectHpx = r.height * scale;
  float topPx;  // distance of the first line's top below the rectangle's top, whole pixels
  if (row == 0)
    topPx = 0;
  else if (row == 1)
    topPx = std::round((rectHpx - totalH) / 2);
  else
    topPx = std::round(rectHpx - totalH);
  Color32 base(color());
  float alpha = color().a;
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    if (vWrap == VerticalWrapMode::Truncate && topPx + lineH * (li + 1) > rectHpx + 0.5f) break;
    float x0 = col == 0 ? 0 : std::round(col == 1 ? (r.width * scale - line.width) / 2 : r.width * scale - line.width);
    float baseline = std::round(topPx + lineH * li) + atlas.ascent();  // pixels below the top
    float pen = 0;
    for (int i = line.start; i < line.end; ++i) {
      const RichChar& ch = chars[i];
      float adv = advances[i];
      if (collectLinks && ch.link >= 0) {
        float left = r.xMin() + (x0 + pen) / scale;
        float right = left + adv / scale;
        float top = r.yMax() - (topPx + lineH * li) / scale;
        Rect box = Rect::MinMaxRect(left, top - lineH / scale, right, top);
        if (!linkBoxes.empty() && linkBoxes.back().link == ch.link && std::fabs(linkBoxes.back().box.xMax() - left) < 0.01f &&
            linkBoxes.back().box.yMax() == top)
          linkBoxes.back().box = Rect::MinMaxRect(linkBoxes.back().box.xMin(), box.yMin(), right, top);
        else
          linkBoxes.push_back({ch.link, box});
      }
      const Glyph& g = atlas.GetGlyph(ch.codepoint, look);
      if (g.width > 0) {
        Color32 c = useFixed ? fixedColor : (ch.hasColor ? ch.color : base);
        if (ch.hasColor && !useFixed) c.a = static_cast<uint8_t>(std::lround(c.a * alpha));
        float left = r.xMin() + (x0 + pen + g.left) / scale;
        float top = r.yMax() - (baseline - g.top) / scale;
        float right = left + g.width / scale, bottom = top - g.height / scale;
        UIVertex q[4] = {{{left, bottom, 0}, c, {g.uv.xMin(), g.uv.yMin()}},
                         {{left, top, 0}, c, {g.uv.xMin(), g.uv.yMax()}},
                         {{right, top, 0}, c, {g.uv.xMax(), g.uv.yMax()}},
                         {{right, bottom, 0}, c, {g.uv.xMax(), g.uv.yMin()}}};
        vh.AddUIVertexQuad(q);
      }
      pen += adv;
    }
  }
}

void Text::OnPopulateMesh(VertexHelper& vh) {
  float scale = builtCanvasScale() > 0 ? builtCanvasScale() : 1;
  FontAtlas* atlas = AtlasFor(scale);
  builtAtlas = atlas;
  RichText::Parse(textValue, rich, chars, linkIds);
  Rect r = rectTransform()->rect();
  float maxW = hWrap == HorizontalWrapMode::Wrap ? r.width * scale : 1e30f;
  Layout(*atlas, maxW);
  // A glyph rasterised while the quads are emitted can grow the atlas, which moves the UVs of every
  // quad emitted before it: emit again until a pass leaves the atlas as it found it.
  do {
    builtGeneration = atlas->generation();
    vh.Clear();
    linkBoxes.clear();
    if (lookValue != TextLook::Plain) {
      Color32 fx(effect);
      fx.a = static_cast<uint8_t>(std::lround(fx.a * color().a));
      EmitGlyphs(vh, *atlas, lookValue == TextLook::Outlined ? GlyphLook::Outline : GlyphLook::Glow, fx, true, scale,
                 false);
    }
    EmitGlyphs(vh, *atlas, GlyphLook::Plain, {}, false, scale, true);
  } while (atlas->generation() != builtGeneration);
}

int Text::FindLinkIndexAt(Vector2 screenPoint) {
  GetMesh();
  if (linkBoxes.empty()) return -1;
  Vector3 local = rectTransform()->InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
  for (const LinkBox& b : linkBoxes)
    if (b.box.Contains(local.xy())) return b.link;
  return -1;
}

std::string Text::FindLinkAt(Vector2 screenPoint) {
  int i = FindLinkIndexAt(screenPoint);
  return i >= 0 ? linkIds[i] : std::string();
}

// The widest line between explicit line breaks, from the advances of the current mesh: asking (as layout
// groups do in every layout pass) neither lays the text out again nor rebuilds its mesh.
float Text::preferredWidth() {
  GetMesh();
  float scale = builtCanvasScale() > 0 ? builtCanvasScale() : 1;
  float widest = 0;
  size_t start = 0;
  for (size_t i = 0; i <= chars.size(); ++i) {
    if (i < chars.size() && chars[i].codepoint != '\n') continue;
    size_t end = i;
    while (end > start && IsBlank(chars[end - 1].codepoint)) --end;
    float w = 0;
    for (size_t k = start; k < end; ++k) w += advances[k];
    widest = std::max(widest, w);
    start = i + 1;
  }
  return widest / scale;
}

float Text::preferredHeight() {
  const VertexHelper& m = GetMesh();
  (void)m;
  float scale = builtCanvasScale() > 0 ? builtCanvasScale() : 1;
  return builtAtlas ? lines.size() * builtAtlas->lineSkip() * spacing / scale : 0;
}
