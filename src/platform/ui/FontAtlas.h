// FontAtlas: the glyphs of one font file at one pixel size, rasterised once with SDL2_ttf into a
// shared texture (white with alpha, tinted by vertex colours). Each glyph exists in three looks:
// plain, outlined (a thicker ring) and glow (a wider, blurred ring). Glyphs are added on first use;
// a frame that shows only known glyphs allocates nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/ui/Texture.h"

typedef struct _TTF_Font TTF_Font;

enum class GlyphLook { Plain = 0, Outline = 1, Glow = 2 };

struct Glyph {
  Rect uv;          // in the atlas, v upwards
  int width = 0;    // pixels of the quad
  int height = 0;
  int left = 0;     // quad's left edge relative to the pen
  int top = 0;      // quad's top edge above the baseline
  int advance = 0;  // pen movement
};

class FontAtlas {
 public:
  FontAtlas(const std::string& path, int pixelSize);
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  int pixelSize() const { return size; }
  int ascent() const { return ascentValue; }
  int lineSkip() const { return lineSkipValue; }
  // The glyph in the given look, rasterised on first use.
  const Glyph& GetGlyph(uint32_t codepoint, GlyphLook look = GlyphLook::Plain);
  int Kerning(uint32_t previous, uint32_t next);
  Texture* texture() const { return atlas.get(); }
  int outlinePixels() const { return outlinePx; }
  // Changes when the atlas grows (UVs of earlier glyphs change; meshes built before must be rebuilt).
  int generation() const { return generationValue; }

 private:
  TTF_Font* FontFor(GlyphLook look);
  Glyph Rasterise(uint32_t codepoint, GlyphLook look);
  bool Pack(int w, int h, int& x, int& y);

  int size;
  TTF_Font* fonts[3] = {nullptr, nullptr, nullptr};
  std::string fontPath;
  int ascentValue = 0, lineSkipValue = 0, outlinePx = 1, glowPx = 2;
  std::unique_ptr<Texture> atlas;
  int shelfX = 1, shelfY = 1, shelfH = 0;
  int generationValue = 0;
  std::unordered_map<uint64_t, Glyph> glyphs;
  // Kerning of ASCII pairs in a table (filled on first use, INT16_MIN = not yet asked), others in a map.
  std::vector<int16_t> asciiKerning;
  std::unordered_map<uint64_t, int> kerning;
};
