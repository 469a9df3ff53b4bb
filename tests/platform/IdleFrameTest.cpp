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
