// Text: rich-text parsing, line breaking, alignment and the link hit test.
#include <gtest/gtest.h>

#include <algorithm>

#include "CanvasTestSupport.h"
#include "platform/render/UIRenderer.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace {

TEST(RichTextTest, ColourTagsAndLinksAreReadAndUnknownTagsStayText) {
  std::vector<RichChar> chars;
  std::vector<std::string> links;
  RichText::Parse("a<color=cyan>b<color=#FF804020>c</color>d</color><link=\"x y\">e</link><foo>", true, chars, links);
  std::string plain;
  for (auto& c : chars) plain.push_back(static_cast<char>(c.codepoint));
  EXPECT_EQ(plain, "abcde<foo>");
  EXPECT_FALSE(chars[0].hasColor);
  EXPECT_EQ(chars[1].color, Color32(0, 255, 255, 255));
  EXPECT_EQ(chars[2].color, Color32(255, 128, 64, 32));
  EXPECT_EQ(chars[3].color, Color32(0, 255, 255, 255));  // back to the outer colour
  EXPECT_FALSE(chars[4].hasColor);
  ASSERT_EQ(links, (std::vector<std::string>{"x y"}));
  EXPECT_EQ(chars[4].link, 0);
  EXPECT_EQ(chars[3].link, -1);
  // A colour that is not understood leaves the tag as text; without rich text nothing is a tag.
  RichText::Parse("<color=nonsense>z", true, chars, links);
  EXPECT_EQ(chars.size(), 17u);
  RichText::Parse("<b>z</b>", false, chars, links);
  EXPECT_EQ(chars.size(), 8u);
  EXPECT_EQ(RichText::StripTags("<b>Bold</b> <color=red>red</color> <x>"), "Bold red <x>");
  // UTF-8 decodes to code points.
  RichText::Parse("15\xC2\xB0", true, chars, links);
  ASSERT_EQ(chars.size(), 3u);
  EXPECT_EQ(chars[2].codepoint, 0xB0u);
}

struct TextFixture : CanvasFixture {
  Text* Make(const std::string& s, float w, float h, TextAnchor a = TextAnchor::UpperLeft) {
    GameObject* go = At("T", canvas, 100, 100, w, h);
    Text* t = go->AddComponent<Text>();
    t->SetFontSize(40);
    t->SetAlignment(a);
    t->SetText(s);
    return t;
  }
  static void Bounds(const VertexHelper& m, float& x0, float& x1, float& y0, float& y1) {
    x0 = y0 = 1e9f;
    x1 = y1 = -1e9f;
    for (auto& v : m.Vertices()) {
      x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
      y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
  }
};

TEST(TextLayoutTest, WrapsAtBlanksBreaksLongWordsAndHonoursNewlines) {
  TextFixture f;
  Text* t = f.Make("one two three four five six", 200, 400);
  EXPECT_GE(t->lineCount(), 3);
  float x0, x1, y0, y1;
  TextFixture::Bounds(t->GetMesh(1), x0, x1, y0, y1);
  EXPECT_LE(x1, 200 + 0.5f);  // the rectangle spans 0..200 from its lower-left pivot
  Text* n = f.Make("a\nb\n\nc", 1000, 400);
  EXPECT_EQ(n->lineCount(), 4);
  Text* longWord = f.Make("Supercalifragilisticexpialidocious", 150, 400);
  EXPECT_GE(longWord->lineCount(), 3);
  Text* over = f.Make("one two three four five six", 200, 400);
  over->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  EXPECT_EQ(over->lineCount(), 1);
  EXPECT_GT(over->preferredWidth(), 200);
}

TEST(TextLayoutTest, AlignmentPlacesLinesInTheRectangle) {
  TextFixture f;
  struct Case {
    TextAnchor anchor;
    int col, row;
  } cases[] = {{TextAnchor::UpperLeft, 0, 0}, {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::LowerRight, 2, 2}};
  for (const Case& c : cases) {
    Text* t = f.Make("Wide", 600, 300, c.anchor);
    float x0, x1, y0, y1;
    TextFixture::Bounds(t->GetMesh(1), x0, x1, y0, y1);
    // The rectangle spans 0..600 by 0..300 from its lower-left pivot.
    float expectX = c.col == 0 ? x0 : (c.col == 1 ? (x0 + x1) / 2 : x1);
    EXPECT_NEAR(expectX, c.col * 300.0f, 20) << c.col;
    float expectY = c.row == 0 ? y1 : (c.row == 1 ? (y0 + y1) / 2 : y0);
    EXPECT_NEAR(expectY, (2 - c.row) * 150.0f, 20) << c.row;
  }
}

TEST(TextLayoutTest, TagColoursReachTheVerticesAndTheGraphicAlphaMultipliesThem) {
  TextFixture f;
  Text* t = f.Make("a<color=#00FF00>b</color>", 600, 100);
  t->SetColor({1, 0, 0, 0.5f});
  const VertexHelper& m = t->GetMesh(1);
  ASSERT_EQ(m.currentVertCount(), 8);
  EXPECT_EQ(m.Vertices()[0].color, Color32(255, 0, 0, 128));
  EXPECT_EQ(m.Vertices()[4].color, Color32(0, 255, 0, 128));
  t->SetLook(TextLook::Outlined);
  EXPECT_EQ(t->GetMesh(1).currentVertCount(), 16);  // outline quads first, then the glyphs
}

// Counts mesh builds.
class CountedText : public Text {
 public:
  int builds = 0;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override {
    ++builds;
    Text::OnPopulateMesh(vh);
  }
};

// The preferred width is the widest line between explicit breaks, whatever the wrapping; asking for it
// (layout groups do in every pass) rebuilds nothing.
TEST(TextLayoutTest, PreferredWidthIsTheWidestUnwrappedLineAndCostsNoRebuild) {
  TextFixture f;
  GameObject* go = CanvasFixture::At("Counted", f.canvas, 0, 0, 150, 400);
  CountedText* t = go->AddComponent<CountedText>();
  t->SetFontSize(40);
  t->SetText("one two three four\nfive");
  t->GetMesh(1);
  EXPECT_GE(t->lineCount(), 4);
  const int builds = t->builds;
  const float wrappedAsk = t->preferredWidth();
  EXPECT_EQ(t->preferredWidth(), wrappedAsk);
  t->GetMesh(1);
  EXPECT_EQ(t->builds, builds);
  EXPECT_GE(t->lineCount(), 4);  // still wrapped

  Text* single = f.Make("one two three four", 2000, 100);
  float x0, x1, y0, y1;
  TextFixture::Bounds(single->GetMesh(1), x0, x1, y0, y1);
  EXPECT_NEAR(wrappedAsk, x1 - x0, 6);
  EXPECT_EQ(single->preferredWidth(), wrappedAsk);
}

// Glyph quads reach the screen on whole pixels wherever the rectangle lies, upright or turned by 180
// degrees, so that the software renderer's nearest-texel sampling copies the glyphs 1:1.
TEST(TextLayoutTest, GlyphsAreDrawnOnWholePixels) {
  TextFixture f;
  const TextAnchor anchors[] = {TextAnchor::UpperLeft, TextAnchor::MiddleCenter, TextAnchor::LowerRight};
  for (TextAnchor a : anchors) {
    GameObject* go = CanvasFixture::At("Odd", f.canvas, 100.3f, 200.6f, 301.7f, 77.9f);
    if (a == TextAnchor::LowerRight) go->transform()->SetLocalRotation(180);  // as the far player's labels
    Text* t = go->AddComponent<Text>();
    t->SetFontSize(33);
    t->SetAlignment(a);
    t->SetText("Snap me");
    f.scene.RunLayout();
    UIRenderer r;
    r.BuildFrame(f.scene, 1080, 1920);
    ASSERT_FALSE(r.Vertices().empty());
    for (const SDL_Vertex& v : r.Vertices()) {
      EXPECT_NEAR(v.position.x, std::round(v.position.x), 1e-3) << static_cast<int>(a);
      EXPECT_NEAR(v.position.y, std::round(v.position.y), 1e-3) << static_cast<int>(a);
    }
    GameObject::DestroyImmediate(go);
  }
}

// The outlined look's glyphs are emitted before the plain ones; when a plain glyph is new to the atlas
// and grows it, the quads emitted before must not keep the old UVs (they showed other glyphs' pixels).
TEST(TextLayoutTest, AnAtlasThatGrowsWhileATextIsBuiltLeavesNoStaleGlyphs) {
  TextFixture f;
  Text* t = f.Make("QWERTYUIOPASDFGHJKLZXCVBNM", 4000, 400);
  t->SetFontSize(97);  // a size no other text uses: its atlas starts small and empty
  t->SetLook(TextLook::Outlined);
  FontAtlas* atlas = &Font::GetDefault()->GetAtlas(97);
  const int generation = atlas->generation();
  const std::vector<UIVertex> first = t->GetMesh(1).Vertices();
  ASSERT_GT(atlas->generation(), generation) << "the fixture must grow the atlas";
  t->SetFontSize(96);
  t->GetMesh(1);
  t->SetFontSize(97);  // rebuilt with every glyph already in place
  const std::vector<UIVertex>& again = t->GetMesh(1).Vertices();
  ASSERT_EQ(first.size(), again.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_FLOAT_EQ(first[i].uv0.x, again[i].uv0.x) << i;
    EXPECT_FLOAT_EQ(first[i].uv0.y, again[i].uv0.y) << i;
  }
}

// A kerned pair pulls its second glyph towards the first, and every later glyph with it.
TEST(TextLayoutTest, KerningMovesTheSecondGlyphOfThePair) {
  TextFixture f;
  FontAtlas& atlas = Font::GetDefault()->GetAtlas(40);
  const int kern = atlas.Kerning('T', 'o');
  if (kern == 0) GTEST_SKIP() << "the default font has no kerning for To";
  Text* t = f.Make("Tox", 600, 100);
  const VertexHelper& m = t->GetMesh(1);
  ASSERT_EQ(m.currentVertCount(), 12);
  // Quads start at their lower-left vertex; the rectangle's left edge is at x = 0 in its own space.
  const Glyph& T = atlas.GetGlyph('T');
  const Glyph& o = atlas.GetGlyph('o');
  const Glyph& x = atlas.GetGlyph('x');
  EXPECT_FLOAT_EQ(m.Vertices()[4].position.x, static_cast<float>(T.advance + kern + o.left));
  EXPECT_FLOAT_EQ(m.Vertices()[8].position.x,
                  static_cast<float>(T.advance + kern + o.advance + atlas.Kerning('o', 'x') + x.left));
}

TEST(TextLinkTest, FindsTheLinkUnderAPointAndNothingBesideIt) {
  TextFixture f;
  f.scene.RunLayout();
  // Lower-left corner of the text's rectangle at (100, 100), 800 x 200, upper-left alignment.
  Text* t = f.Make("Plain <link=first>LINK</link> and <link=second>more</link>", 800, 200);
  f.scene.RunLayout();
  float lineMid = 100 + 200 - 20;  // middle of the first line (font size 40)
  std::vector<std::string> seen;
  std::string last = "?";
  for (float x = 100; x < 900; x += 2) {
    std::string id = t->FindLinkAt({x, lineMid});
    if (id != last) seen.push_back(id), last = id;
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"", "first", "", "second", ""}));
  EXPECT_EQ(t->FindLinkAt({130, lineMid}), "");       // on "Plain"
  EXPECT_EQ(t->FindLinkAt({250, lineMid - 60}), "");  // below the line
  EXPECT_EQ(t->links(), (std::vector<std::string>{"first", "second"}));
}

}  // namespace
