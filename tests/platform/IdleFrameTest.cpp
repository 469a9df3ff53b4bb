// Frames that show nothing new are neither drawn nor presented: a still screen, a text set to what it
// already says, a colour set back; any visible change, a texture's new pixels, a new clear colour, an
// expose or a new size draws exactly one frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/app/FrameDriver.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture.h"

namespace {

// Hands the engine the events queued for the next frame.
class QueuedEvents : public FrameDriver {
 public:
  bool BeginFrame(Engine&, std::vector<InputEvent>& events) override {
    events.insert(events.end(), next.begin(), next.end());
    next.clear();
    return true;
  }
  void EndFrame(Engine&) override {}
  int exitCode() const override { return 0; }
  std::vector<InputEvent> next;
};

class IdleFrameTest : public ::testing::Test {
 protected:
  IdleFrameTest() : engine(EngineOptions::Headless(200, 200)) {
    Application::SetRenderFrameInterval(1);
    auto d = std::make_unique<QueuedEvents>();
    driver = d.get();
    engine.SetDriver(std::move(d));
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = GameObject::Create("Panel", canvas);
    panel->transform()->SetSizeDelta({100, 50});
    image = panel->AddComponent<Image>();
    GameObject* label = GameObject::Create("Label", canvas);
    label->transform()->SetSizeDelta({150, 40});
    text = label->AddComponent<Text>();
    text->SetText("12:00");
    GameObject* picture = GameObject::Create("Picture", canvas);
    picture->transform()->SetSizeDelta({20, 20});
    texture = Texture::CreateSolid(4, 4, 0xff0000ff, "solid");
    raw = picture->AddComponent<RawImage>();
    raw->SetTexture(texture.get());
    Frames(3);  // the first frame draws, the layout settles
  }

  // Frames drawn because something changed, over n frames.
  int ChangedOver(int n) {
    const int before = engine.changedFrameCount();
    Frames(n);
    return engine.changedFrameCount() - before;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame();
  }
  void Send(InputEventType type) {
    InputEvent e;
    e.type = type;
    e.width = 200;
    e.height = 200;
    driver->next.push_back(e);
  }

  Engine engine;
  QueuedEvents* driver = nullptr;
  Image* image = nullptr;
  Text* text = nullptr;
  RawImage* raw = nullptr;
  std::unique_ptr<Texture> texture;
};

TEST_F(IdleFrameTest, AStillScreenPresentsNothing) {
  const int unchangedBefore = engine.unchangedFrameCount();
  EXPECT_EQ(ChangedOver(30), 0);
  EXPECT_EQ(engine.unchangedFrameCount() - unchangedBefore, 30);
}

TEST_F(IdleFrameTest, EachVisibleChangePresentsOnce) {
  text->SetText("12:01");
  EXPECT_EQ(ChangedOver(10), 1);
  text->SetText("12:01");  // the same text again
  EXPECT_EQ(ChangedOver(10), 0);

  const Color c = image->color();
  image->SetColor({0.5f, 0.5f, 0.5f, 1});
  EXPECT_EQ(ChangedOver(5), 1);
  image->SetColor(c);
  EXPECT_EQ(ChangedOver(5), 1);  // back: that is a change too

  image->transform()->SetAnchoredPosition({3, 0});
  EXPECT_EQ(ChangedOver(5), 1);

  image->gameObject()->SetActive(false);
  EXPECT_EQ(ChangedOver(5), 1);

  engine.SetClearColor({0.1f, 0.2f, 0.3f, 1});
  EXPECT_EQ(ChangedOver(5), 1);
}

// A change in one field of the frame alone: each must be seen, however small.
TEST_F(IdleFrameTest, AChangeInOneFieldAlonePresentsOnce) {
  const Color c = image->color();
  const auto other = Texture::CreateSolid(4, 4, 0xff0000ff, "solid too");  // the same size and pixels
  struct Case {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"only the alpha", [&] { image->SetColor({c.r, c.g, c.b, c.a * 0.5f}); }},
      {"one colour channel by one step", [&] { image->SetColor({c.r, c.g, c.b - 1.0f / 255, c.a}); }},
      {"only the texture coordinates", [&] { raw->SetUvRect({0, 0, 0.5f, 0.5f}); }},
      {"another texture, the triangles the same", [&] { raw->SetTexture(other.get()); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    k.change();
    EXPECT_EQ(ChangedOver(5), 1);
  }
  raw->SetTexture(texture.get());  // `other` goes before the scene
}

TEST_F(IdleFrameTest, AStillScreenIsNotEvenBuilt) {
  const int before = engine.unbuiltFrameCount();
  Frames(30);
  EXPECT_EQ(engine.unbuiltFrameCount() - before, 30);
  // Values set again to what they are, as layout and per-frame code do, change nothing either.
  text->SetText(text->text());
  image->SetColor(image->color());
  image->transform()->SetAnchoredPosition(image->transform()->anchoredPosition());
  image->transform()->SetSizeDelta(image->transform()->sizeDelta());
  image->gameObject()->SetActive(true);
  Frames(3);
  EXPECT_EQ(engine.unbuiltFrameCount() - before, 33);
}

// Frames are skipped without being built while nothing changes; a change of any kind that feeds the
// picture, made after such a frame, is drawn exactly once.
TEST_F(IdleFrameTest, EveryKindOfChangeAfterAnUnbuiltFrameIsDrawn) {
  GameObject* canvasObject = image->gameObject()->parent();
  Canvas* canvas = canvasObject->GetComponent<Canvas>();
  auto* group = image->gameObject()->AddComponent<CanvasGroup>();
  GameObject* top = GameObject::Create("Top");  // a second canvas, under the first by default
  top->AddComponent<Canvas>()->SetSortingOrder(-1);
  GameObject* cover = GameObject::Create("Cover", top);
  cover->transform()->SetSizeDelta({60, 60});
  cover->AddComponent<Image>()->SetColor({0, 1, 0, 1});
  RectTransform* place = image->transform();
  struct Case {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"a text", [&] { text->SetText("12:59"); }},
      {"a font size", [&] { text->SetFontSize(text->fontSize() + 2); }},
      {"a colour", [&] { image->SetColor({0.2f, 0.4f, 0.6f, 1}); }},
      {"an anchored position", [&] { place->SetAnchoredPosition({5, 7}); }},
      {"a size", [&] { place->SetSizeDelta({80, 30}); }},
      {"a pivot", [&] { place->SetPivot({0, 0}); }},
      {"anchors", [&] { place->SetAnchors({0.4f, 0.4f}, {0.6f, 0.7f}); }},
      {"offsets", [&] { place->SetOffsetMax({9, 9}); }},
      {"a scale", [&] { place->SetLocalScale({2, 1, 1}); }},
      {"a rotation", [&] { place->SetLocalRotation(10); }},
      {"a world placement", [&] { place->SetPosition({30, 40, 0}); }},
      {"a blend mode", [&] { image->SetBlendMode(BlendMode::Additive); }},
      {"a group's alpha", [&] { group->SetAlpha(0.5f); }},
      {"a group disabled", [&] { group->SetEnabled(false); }},
      {"a graphic disabled", [&] { image->SetEnabled(false); }},
      {"a graphic enabled", [&] { image->SetEnabled(true); }},
      {"an object hidden", [&] { image->gameObject()->SetActive(false); }},
      {"an object shown", [&] { image->gameObject()->SetActive(true); }},
      {"the order of siblings", [&] { raw->gameObject()->SetAsFirstSibling(); }},
      {"an object moved under another", [&] { raw->gameObject()->SetParent(image->gameObject()); }},
      {"a new graphic on an object", [&] { raw->gameObject()->AddComponent<Image>(); }},
      {"a new object", [&] { GameObject::Create("New", canvasObject)->AddComponent<Image>(); }},
      {"texture coordinates", [&] { raw->SetUvRect({0, 0, 2, 2}); }},
      {"a texture's wrap mode", [&] { texture->SetWrapMode(TextureWrapMode::Repeat); }},
      {"a texture's pixels", [&] { texture->MarkDirty(); }},
      {"a canvas's scale", [&] { canvas->SetScaleFactor(2); }},
      {"a canvas's sorting order", [&] { canvas->SetSortingOrder(-2); }},
      {"a graphic destroyed", [&] { GameObject::Destroy(raw); }},
      {"an object destroyed", [&] { GameObject::Destroy(text->gameObject()); }},
      {"the clear colour", [&] { engine.SetClearColor({0.3f, 0.2f, 0.1f, 1}); }},
  };
  Frames(3);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const int unbuilt = engine.unbuiltFrameCount();
    Frames(2);
    ASSERT_EQ(engine.unbuiltFrameCount() - unbuilt, 2);
    k.change();
    EXPECT_EQ(ChangedOver(5), 1);
  }
}

TEST_F(IdleFrameTest, NewPixelsInTheSameTextureAreAChange) {
  texture->MarkDirty();
  EXPECT_EQ(ChangedOver(5), 1);
}

TEST_F(IdleFrameTest, AnExposeOrANewSizeDrawsTheNextFrame) {
  Send(InputEventType::Expose);
  EXPECT_EQ(ChangedOver(5), 1);
  Send(InputEventType::Resize);
  EXPECT_EQ(ChangedOver(5), 1);
}

TEST_F(IdleFrameTest, ACaptureIsAlwaysDrawn) {
  const int before = engine.changedFrameCount();
  SDL_Surface* pixels = engine.CaptureNow();
  ASSERT_NE(pixels, nullptr);
  SDL_FreeSurface(pixels);
  // The back buffer held the capture's picture, so the next due frame draws again.
  EXPECT_EQ(ChangedOver(3), 1);
  EXPECT_EQ(engine.changedFrameCount() - before, 1);
}

// A mesh rebuilt for a counted change (a new text) is built once: the rebuild itself is no second
// change. A graphic that changes on its own whenever it is drawn (particles) is built every frame.
class EveryFrameGraphic : public Graphic {
 protected:
  bool RebuildsEveryFrame() const override { return true; }
};

TEST_F(IdleFrameTest, ANewTextIsBuiltOnceAndAGraphicThatMovesOnItsOwnEveryFrame) {
  const auto builtOver = [this](int n) {
    const int before = engine.builtFrameCount();
    Frames(n);
    return engine.builtFrameCount() - before;
  };
  text->SetText("12:01");  // glyphs already drawn: the atlas does not change
  EXPECT_EQ(builtOver(5), 1);
  image->gameObject()->AddComponent<EveryFrameGraphic>();
  EXPECT_EQ(builtOver(5), 5);
}

// The governor may set a render interval in the very first frame's updates; the first picture comes
// at once all the same, and from then on the interval holds.
TEST(FirstFrameTest, IsShownWhateverTheRenderInterval) {
  Engine engine(EngineOptions::Headless(200, 200));
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* panel = GameObject::Create("Panel", canvas);
  panel->transform()->SetSizeDelta({100, 50});
  Image* image = panel->AddComponent<Image>();
  Application::SetRenderFrameInterval(3);
  engine.Frame();
  EXPECT_EQ(engine.changedFrameCount(), 1);
  image->SetColor({0.5f, 0.5f, 0.5f, 1});
  engine.Frame();  // frame 2: not due
  EXPECT_EQ(engine.changedFrameCount(), 1);
  engine.Frame();  // frame 3: due
  EXPECT_EQ(engine.changedFrameCount(), 2);
  Application::SetRenderFrameInterval(1);
}

}  // namespace
