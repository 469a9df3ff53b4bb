// Text: a label drawn with SDL2_ttf glyphs from a FontAtlas at the canvas's pixel size (so it stays
// sharp at any scale). Font, size, alignment in the rectangle, colour, line breaks (explicit "\n" and
// word wrap at the rectangle's width), rich-text colour tags and link spans (see RichText), and a look:
// plain, outlined or glowing (effectColor). FindLinkAt tells which link lies under a screen point.
// The mesh is one quad per glyph, so mesh modifiers (outlines, shadows) work on text too.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class TextLook { Plain, Outlined, Glow };
enum class FontStyle { Normal, Bold };

class Text : public Graphic {
 public:
  const std::string& text() const { return textValue; }
  void SetText(const std::string& t) {
    if (t == textValue) return;
    textValue = t;
    SetVerticesDirty();
  }
  Font* font() const { return fontValue; }
  void SetFont(Font* f) { fontValue = f; SetVerticesDirty(); }
  int fontSize() const { return size; }
  void SetFontSize(int s) { if (s != size) { size = s; SetVerticesDirty(); } }
  FontStyle fontStyle() const { return style; }
  void SetFontStyle(FontStyle s) { style = s; SetVerticesDirty(); }
  TextAnchor alignment() const { return anchor; }
  void SetAlignment(TextAnchor a) { anchor = a; SetVerticesDirty(); }
  float lineSpacing() const { return spacing; }
  void SetLineSpacing(float s) { spacing = s; SetVerticesDirty(); }
  bool supportRichText() const { return rich; }
  void SetSupportRichText(bool v) { rich = v; SetVerticesDirty(); }
  HorizontalWrapMode horizontalOverflow() const { return hWrap; }
  void SetHorizontalOverflow(HorizontalWrapMode m) { hWrap = m; SetVerticesDirty(); }
  VerticalWrapMode verticalOverflow() const { return vWrap; }
  void SetVerticalOverflow(VerticalWrapMode m) { vWrap = m; SetVerticesDirty(); }
  TextLook look() const { return lookValue; }
  void SetLook(TextLook l) { lookValue = l; SetVerticesDirty(); }
  Color effectColor() const { return effect; }
  void SetEffectColor(Color c) { effect = c; SetVerticesDirty(); }

  Texture* mainTexture() const override;
  bool snapsToPixels() const override { return true; }

  // The identifier of the link under a screen point (pixels, origin lower left); empty when none.
  std::string FindLinkAt(Vector2 screenPoint);
  // Index of that link in links(), -1 when none.
  int FindLinkIndexAt(Vector2 screenPoint);
  const std::vector<std::string>& links() { GetMesh(); return linkIds; }
  // Size the text needs without wrapping (width) and wrapped at the current width (height), canvas units.
  float preferredWidth();
  float preferredHeight();
  int lineCount() { GetMesh(); return static_cast<int>(lines.size()); }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;
  bool RebuildsEveryFrame() const override;

 private:
  struct Line {
    int start, end;  // characters [start, end)
    float width;     // pixels, trailing blanks not counted
  };
  struct LinkBox {
    int link;
    Rect box;  // local canvas units
  };
  FontAtlas* AtlasFor(float scale);
  void Layout(FontAtlas& atlas, float maxWidthPx);
  void EmitGlyphs(VertexHelper& vh, FontAtlas& atlas, GlyphLook look, Color32 fixedColor, bool useFixed, float scale,
                  bool collectLinks);

  std::string textValue;
  Font* fontValue = nullptr;
  int size = 14;
  FontStyle style = FontStyle::Normal;
  TextAnchor anchor = TextAnchor::UpperLeft;
  float spacing = 1;
  bool rich = true;
  HorizontalWrapMode hWrap = HorizontalWrapMode::Wrap;
  VerticalWrapMode vWrap = VerticalWrapMode::Overflow;
  TextLook lookValue = TextLook::Plain;
  Color effect{0, 0, 0, 1};

  FontAtlas* builtAtlas = nullptr;
  int builtGeneration = 0;
  std::vector<RichChar> chars;
  std::vector<float> advances;
  std::vector<Line> lines;
  std::vector<std::string> linkIds;
  std::vector<LinkBox> linkBoxes;
};
