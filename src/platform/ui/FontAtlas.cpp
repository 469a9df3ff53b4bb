// FontAtlas: rasterising and packing glyphs (shelf packing; the atlas doubles when full).
#include "platform/ui/FontAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "log/Mydebug.h"

namespace {
constexpr int ATLAS_START = 256;  // grows as glyphs come; most sizes need no more
constexpr int ATLAS_MAX = 4096;

// SDL_ttf is started on demand by the first atlas, so TTF_Init is not called again while it is
// running.
void EnsureTtf() {
  if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init failed: ") + TTF_GetError());
}

// Box blur of the alpha channel, radius r, in both directions (the glow look).
void BlurAlpha(SDL_Surface* s, int r) {
  if (r <= 0) return;
  int w = s->w, h = s->h;
  // Two passes, rows into tmp and then columns back into the surface, cost 2 * (2r + 1) reads per
  // pixel instead of (2r + 1) squared. For r = 3 that is 14 instead of 49.
  std::vector<int> a(static_cast<size_t>(w * h)), tmp(a.size());
  auto px = [&](int x, int y) -> uint32_t& { return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x]; };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) a[y * w + x] = px(x, y) >> 24;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int sum = 0;
      // Beyond the border the edge pixel is repeated, so the divisor is the same 2r + 1
      // everywhere.
      for (int k = -r; k <= r; ++k) sum += a[y * w + std::clamp(x + k, 0, w - 1)];
      tmp[y * w + x] = sum / (2 * r + 1);
    }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int sum = 0;
      for (int k = -r; k <= r; ++k) sum += tmp[std::clamp(y + k, 0, h - 1) * w + x];
      // Only alpha is blurred; the colour is forced to white so that vertex colours can tint it.
      // The shifts rely on alpha being the top byte, as in the ARGB8888 surface Rasterise passes.
      px(x, y) = (static_cast<uint32_t>(sum / (2 * r + 1)) << 24) | 0x00FFFFFFu;
    }
}
}  // namespace

FontAtlas::FontAtlas(const std::string& path, int pixelSize) : size(std::max(1, pixelSize)), fontPath(path) {
  EnsureTtf();
  fonts[0] = TTF_OpenFont(path.c_str(), size);
  if (!fonts[0]) throw std::runtime_error("FontAtlas: cannot open font " + path + ": " + TTF_GetError());
  ascentValue = TTF_FontAscent(fonts[0]);
  lineSkipValue = TTF_FontLineSkip(fonts[0]);
  // Ring widths scale with the font but have a floor: size 32 gives an outline of 3 and a glow of
  // 5, size 8 gives 1 and 2.
  outlinePx = std::max(1, static_cast<int>(std::lround(size * 0.08)));
  glowPx = std::max(2, static_cast<int>(std::lround(size * 0.16)));
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, ATLAS_START, ATLAS_START, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
  atlas = std::make_unique<Texture>(s, "font atlas");
}

FontAtlas::~FontAtlas() {
  for (TTF_Font* f : fonts)
    if (f) TTF_CloseFont(f);
}

// The outline is a setting of the whole TTF_Font, so each look has its own handle, opened on first
// use. The plain one stays unoutlined for metrics and kerning.
TTF_Font* FontAtlas::FontFor(GlyphLook look) {
  int i = static_cast<int>(look);
  if (!fonts[i]) {
    fonts[i] = TTF_OpenFont(fontPath.c_str(), size);
    if (!fonts[i]) return fonts[0];
    TTF_SetFontOutline(fonts[i], look == GlyphLook::Outline ? outlinePx : glowPx);
  }
  return fonts[i];
}

const Glyph& FontAtlas::GetGlyph(uint32_t cp, GlyphLook look) {
  // The look takes the two low bits, which hold its values 0 to 2, and the code point is shifted
  // clear of them.
  uint64_t key = (static_cast<uint64_t>(cp) << 2) | static_cast<uint64_t>(look);
  auto it = glyphs.find(key);
  if (it != glyphs.end()) return it->second;
  // Rasterise finishes before the insertion, so when Pack grows the atlas it rescales only glyphs
  // already stored. The returned reference survives later insertions, but its uv changes with
  // growth.
  return glyphs.emplace(key, Rasterise(cp, look)).first->second;
}

int FontAtlas::Kerning(uint32_t previous, uint32_t next) {
  if (previous < 128 && next < 128) {
    // The table is one flat array with a row of 128 entries for each previous character, allocated
    // on the first ASCII pair.
    if (asciiKerning.empty()) asciiKerning.assign(128 * 128, INT16_MIN);
    int16_t& k = asciiKerning[previous * 128 + next];
    if (k == INT16_MIN) k = static_cast<int16_t>(TTF_GetFontKerningSizeGlyphs32(fonts[0], previous, next));
    return k;
  }
  uint64_t key = (static_cast<uint64_t>(previous) << 32) | next;
  auto it = kerning.find(key);
  if (it != kerning.end()) return it->second;
  int k = TTF_GetFontKerningSizeGlyphs32(fonts[0], previous, next);
  kerning.emplace(key, k);
  return k;
}

// Finds room for w by h pixels and writes the corner to x and y, which stay unset on false. One
// free pixel is kept around each glyph. At shelfX 250 in a 256 wide atlas, a glyph 10 wide would
// need 261, so a new shelf starts below the tallest glyph of the current one.
bool FontAtlas::Pack(int w, int h, int& x, int& y) {
  SDL_Surface* s = atlas->surface();
  for (;;) {
    if (shelfX + w + 1 > s->w) {
      shelfX = 1;
      shelfY += shelfH + 1;
      shelfH = 0;
    }
    if (shelfY + h + 1 <= s->h && w + 2 <= s->w) break;
    if (s->w >= ATLAS_MAX) return false;
    // Double the atlas; old glyphs keep their pixel places, so their UVs are rescaled.
    int nw = s->w * 2;
    SDL_Surface* bigger = SDL_CreateRGBSurfaceWithFormat(0, nw, nw, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(bigger, nullptr, SDL_MapRGBA(bigger->format, 255, 255, 255, 0));
    // A plain copy: colour and alpha are to arrive unchanged, not blended with the target.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(s, nullptr, bigger, nullptr);
    float k = static_cast<float>(s->w) / nw;
    for (auto& [key, g] : glyphs) {
      (void)key;
      // V runs upwards while pixels count from the top, so the distance from the top is what
      // shrinks. A glyph whose bottom is at pixel 64 of 256 has y = 0.75; at 512, k is 0.5 and y
      // becomes 1 - 0.25 * 0.5 = 0.875, which is 1 - 64 / 512.
      g.uv = {g.uv.x * k, 1 - (1 - g.uv.y) * k, g.uv.width * k, g.uv.height * k};
    }
    atlas->ReplaceSurface(bigger);
    // Fetched again because the loop now has to measure the larger surface.
    s = atlas->surface();
    ++generationValue;
  }
  x = shelfX;
  y = shelfY;
  shelfX += w + 1;
  shelfH = std::max(shelfH, h);
  return true;
}

Glyph FontAtlas::Rasterise(uint32_t cp, GlyphLook look) {
  Glyph g;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
  // Metrics come from the plain font for every look, so outlined and glowing text advances exactly
  // like plain text.
  if (TTF_GlyphMetrics32(fonts[0], cp, &minx, &maxx, &miny, &maxy, &adv) != 0) return g;
  g.advance = adv;
  TTF_Font* f = FontFor(look);
  int ring = look == GlyphLook::Plain ? 0 : (look == GlyphLook::Outline ? outlinePx : glowPx);
  SDL_Surface* raw = TTF_RenderGlyph32_Blended(f, cp, SDL_Color{255, 255, 255, 255});
  if (!raw) return g;
  // The blur spreads alpha outwards by its radius, glowPx / 2 + 1, which never exceeds this margin
  // because glowPx is at least 2.
  int pad = look == GlyphLook::Glow ? glowPx : 0;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, raw->w + 2 * pad, raw->h + 2 * pad, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, 0x00FFFFFFu);
  SDL_SetSurfaceBlendMode(raw, SDL_BLENDMODE_NONE);
  SDL_Rect at{pad, pad, raw->w, raw->h};
  SDL_BlitSurface(raw, nullptr, s, &at);
  SDL_FreeSurface(raw);
  if (look == GlyphLook::Glow) BlurAlpha(s, glowPx / 2 + 1);
  // Trim to the covered pixels.
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  for (int y = 0; y < s->h; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if (row[x] >> 24) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  }
  if (x1 < 0) {
    SDL_FreeSurface(s);
    return g;  // blank (space)
  }
  int w = x1 - x0 + 1, h = y1 - y0 + 1;
  int ax, ay;
  if (!Pack(w, h, ax, ay)) {
    // The glyph is still cached with its advance and an empty quad, so the text keeps its spacing
    // and the warning is not repeated for the same glyph and look.
    Mydebug::LogWarning("FontAtlas: atlas full, glyph not drawn");
    SDL_FreeSurface(s);
    return g;
  }
  SDL_Rect src{x0, y0, w, h}, dst{ax, ay, w, h};
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(s, &src, atlas->surface(), &dst);
  SDL_FreeSurface(s);
  atlas->MarkDirty();
  // Surface origin: left at pen + min(0, minx) - ring, top at baseline - ascent - ring.
  g.left = std::min(0, minx) - ring - pad + x0;
  // With ascent 30, ring 3, no pad and 8 empty rows trimmed, the quad starts 25 pixels above the
  // baseline.
  g.top = ascentValue + ring + pad - y0;
  g.width = w;
  g.height = h;
  // The size must be read after Pack, which may have doubled the atlas.
  float aw = static_cast<float>(atlas->surface()->w), ah = static_cast<float>(atlas->surface()->h);
  g.uv = {ax / aw, 1 - (ay + h) / ah, w / aw, h / ah};
  return g;
}
