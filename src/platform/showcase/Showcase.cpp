// Showcase: the scene, built in code.
#include "platform/showcase/Showcase.h"

#include <cmath>
#include <iostream>

#include "platform/anim/Animation.h"
#include "platform/app/Engine.h"
#include "platform/app/QuitSignal.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/script/ScriptRunner.h"
#include "platform/showcase/ShowcaseCounter.h"
#include "platform/showcase/ShowcaseDragScroller.h"
#include "platform/showcase/ShowcaseFit.h"
#include "platform/showcase/ShowcaseHexagon.h"
#include "platform/showcase/ShowcaseInputPanel.h"
#include "platform/showcase/ShowcaseLayout.h"
#include "platform/showcase/ShowcaseLinkLabel.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Text.h"

namespace {

using showcase_layout::Label;
using showcase_layout::Place;
using showcase_layout::TopLeft;

// Both anchors stretch to the parent's edges, so the size is a difference from the parent's size,
// and the margin counts twice because it is taken off on two sides: a margin of 10 in a 220 unit
// parent gives 200. The default of 0 covers the parent exactly.
GameObject* Fill(const char* name, GameObject* parent, float margin = 0) {
  return Place(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * margin, -2 * margin});
}

// center matters for sliced pictures: passing false leaves the middle of the nine-slice undrawn,
// so that only the border shows, as the Frame object below does.
Image* Picture(GameObject* go, Sprite* sprite, Color tint, Image::Type type = Image::Type::Simple, bool center = true) {
  Image* i = go->AddComponent<Image>();
  i->SetSprite(sprite);
  i->SetColor(tint);
  i->SetType(type);
  i->SetFillCenter(center);
  return i;
}

// A section of the column with its caption above it.
GameObject* Section(const char* name, GameObject* canvas, float x, float y, float w, float h, const char* caption) {
  return showcase_layout::Section(name, canvas, x, y, w, h, caption, 10);
}

}  // namespace

// Builds the whole tree under one canvas and returns that canvas, so that the caller can hang more
// objects from it. The scene argument is not read. Objects that show status are made last, and the
// components that need pointers into several sections are added after them.
GameObject* BuildShowcase(Scene& scene) {
  (void)scene;
  // The four numbers are the borders that a Sliced picture keeps at their own size while the
  // middle stretches. The token has none, since it is drawn only as a Simple picture.
  Sprite* panel = Resources::LoadSprite("showcase/panel.svg", {32, 32, 32, 32});
  Sprite* frame = Resources::LoadSprite("showcase/frame.svg", {30, 30, 30, 30});
  Sprite* token = Resources::LoadSprite("showcase/token.svg");
  Texture* tile = Resources::LoadSvgTexture("showcase/tile.svg", {64, 64});
  // The background, the Tiles image and the hexagon share this one texture, so the wrap mode set
  // here holds for all three. Their coordinates run past 1; with clamping, the edge pixels would
  // be smeared there instead of the tile starting again.
  if (tile) tile->SetWrapMode(TextureWrapMode::Repeat);

  GameObject* canvas = GameObject::Create("Showcase");
  canvas->AddComponent<Canvas>();
  CanvasScaler* scaler = canvas->AddComponent<CanvasScaler>();
  // Positions and sizes below are in units of this reference screen, not pixels: a section at x 40
  // with width 1000 leaves 40 units free on the right of 1080. The match value of 0.5 weighs width
  // and height equally when the screen has another shape.
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetMatchWidthOrHeight(0.5f);

  // Background: one tile repeated over the whole canvas, 120 units a tile (9 x 16 on the reference
  // screen; ShowcaseFit keeps them square on other shapes).
  GameObject* bg = Fill("Background", canvas);
  RawImage* bgImage = bg->AddComponent<RawImage>();
  bgImage->SetTexture(tile);
  bgImage->SetUvRect({0, 0, 9, 16});
  bgImage->SetColor({0.25f, 0.32f, 0.45f, 1});
  ShowcaseFit* fit = canvas->AddComponent<ShowcaseFit>();
  fit->Scaler = scaler;
  fit->Background = bgImage;

  // Stretched along the top edge with its pivot at its own top: the width difference of 0 means
  // the full canvas width, and the title takes 30 to 140 units from the top, clear of the first
  // section at 210.
  GameObject* title = Place("Title", canvas, {0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {0, 110});
  Text* titleText = Label(title, "Vorn engine showcase", 64, Color::white());
  titleText->SetFontStyle(FontStyle::Bold);
  titleText->SetLook(TextLook::Glow);
  titleText->SetEffectColor({0.2f, 0.7f, 1, 0.9f});

  // Anchors and pivots: children pinned to the corners, a stretched strip, a centre child.
  GameObject* anchors = Section("Anchors", canvas, 40, 210, 480, 400, "anchors and pivots");
  Picture(anchors, panel, {0.3f, 0.4f, 0.6f, 1}, Image::Type::Sliced);
  // The three arrays run in parallel: entry i gives the corner, the colour and the name of the
  // same child, so reordering one means reordering all.
  const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  const Color cornerColors[4] = {{1, 0.3f, 0.3f, 1}, {0.3f, 1, 0.3f, 1}, {0.3f, 0.5f, 1, 1}, {1, 1, 0.3f, 1}};
  const char* cornerNames[4] = {"LowerLeft", "UpperLeft", "UpperRight", "LowerRight"};
  for (int i = 0; i < 4; ++i) {
    // One value serves as both anchors and the pivot, which puts the child's own corner on the
    // parent's matching corner. The offset then has to point inwards: corner {1, 0} gets {-16,
    // 16}, corner {0, 1} gets {16, -16}.
    GameObject* c = Place(cornerNames[i], anchors, corners[i], corners[i], corners[i],
                          {corners[i].x ? -16.0f : 16.0f, corners[i].y ? -16.0f : 16.0f}, {70, 70});
    c->AddComponent<Image>()->SetColor(cornerColors[i]);
  }
  // Stretched in x but fixed in y: the width is 480 - 200 = 280, leaving 100 on each side, while
  // 36 is the real height because both y anchors are 0.
  GameObject* strip = Place("Strip", anchors, {0, 0}, {1, 0}, {0.5f, 0}, {0, 100}, {-200, 36});
  strip->AddComponent<Image>()->SetColor({1, 1, 1, 0.6f});
  // The pivot is the lower left corner while the anchor is the parent's middle, so the square
  // extends up and to the right from the centre instead of sitting on it.
  GameObject* centre = Place("Centre", anchors, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {90, 90});
  centre->AddComponent<Image>()->SetColor({1, 0.5f, 0, 1});
  GameObject* inner = Place("Inner", centre, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40});
  inner->AddComponent<Image>()->SetColor({0.1f, 0.1f, 0.1f, 1});

  // A rotated panel with a child turned by a further 180 degrees.
  GameObject* rotated = Section("Rotated", canvas, 590, 230, 420, 300, "rotation");
  GameObject* turned = Place("Panel", rotated, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {340, 220});
  // The turn is about the centre pivot. At 15 degrees the 340 x 220 panel needs about 385 x 300
  // units, which is why it is smaller than its 420 x 300 section.
  turned->transform()->SetLocalRotation(15);
  Picture(turned, panel, {0.55f, 0.35f, 0.7f, 1}, Image::Type::Sliced);
  Label(Place("Label", turned, {0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), "rotated 15°", 36, Color::white());
  GameObject* upside = Place("UpsideDown", turned, {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-40, -20});
  // Local rotations add up along the parents, so this text ends at 195 degrees on screen.
  upside->transform()->SetLocalRotation(180);
  Label(upside, "turned 180°", 32, {1, 0.9f, 0.5f, 1});

  // Nine-slice with and without centre; the button counts taps.
  GameObject* nine = Section("NineSlice", canvas, 40, 690, 480, 380, "nine-slice: centre, frame");
  GameObject* button = TopLeft("Button", nine, 0, 0, 480, 150);
  Picture(button, panel, {0.2f, 0.65f, 0.35f, 1}, Image::Type::Sliced);
  Label(Place("Label", button, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), "Tap me", 44, Color::white());
  GameObject* frameObj = TopLeft("Frame", nine, 0, 180, 480, 200);
  Picture(frameObj, frame, {1, 0.8f, 0.3f, 1}, Image::Type::Sliced, false);
  Label(Place("Label", frameObj, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), "frame only", 34, {1, 0.85f, 0.4f, 1});

  // Repeated textures: a raw image of 3.5 x 3.5 tiles and a hexagon mesh whose UVs cross tiles.
  GameObject* repeat = Section("Repeat", canvas, 590, 690, 450, 380, "repeat: raw image, mesh");
  GameObject* tiles = TopLeft("Tiles", repeat, 0, 0, 220, 220);
  RawImage* tilesImage = tiles->AddComponent<RawImage>();
  tilesImage->SetTexture(tile);
  // The size over the tile count gives the scale: 220 / 3.5 is about 63 units a tile. The half
  // tile shows where the repetition is cut.
  tilesImage->SetUvRect({0, 0, 3.5f, 3.5f});
  tilesImage->SetColor({0.6f, 0.9f, 1, 1});
  GameObject* hex = TopLeft("Hexagon", repeat, 230, 0, 220, 220);
  ShowcaseHexagon* hexMesh = hex->AddComponent<ShowcaseHexagon>();
  hexMesh->Tex = tile;
  hexMesh->TileSize = 50;
  hexMesh->SetColor({1, 0.7f, 0.8f, 1});

  // Text: colour tags, a link, the outlined and glowing looks.
  GameObject* textSection = Section("Text", canvas, 40, 1130, 1000, 300, "text");
  GameObject* rich = TopLeft("Rich", textSection, 0, 0, 1000, 110);
  Label(rich,
        "Rich text in <color=cyan>cyan</color>, <color=#FF8040>orange</color> and <color=lime>lime</color>, with a "
        "line that wraps inside its box.",
        36, Color::white(), TextAnchor::UpperLeft);
  GameObject* link = TopLeft("Link", textSection, 0, 120, 480, 60);
  Text* linkText = Label(link, "<link=https://example.org/vorn><color=yellow>a tappable link</color></link>", 40,
                         Color::white(), TextAnchor::MiddleCenter);
  // Taps find a text only when it is a raycast target; the link component added to this object
  // further down depends on it.
  linkText->SetRaycastTarget(true);
  GameObject* outlined = TopLeft("Outlined", textSection, 500, 120, 500, 60);
  Text* o = Label(outlined, "Outlined look", 44, {1, 0.95f, 0.6f, 1});
  o->SetLook(TextLook::Outlined);
  o->SetEffectColor({0.1f, 0.05f, 0, 1});
  GameObject* glow = TopLeft("Glow", textSection, 500, 200, 500, 70);
  Text* g = Label(glow, "Glowing look", 44, Color::white());
  g->SetLook(TextLook::Glow);
  g->SetEffectColor({1, 0.3f, 0.8f, 0.9f});

  // An outlined picture and a group at 40 % opacity.
  GameObject* outlineSection = Section("Outline", canvas, 40, 1490, 220, 220, "outline");
  GameObject* tok = Place("Token", outlineSection, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {150, 150});
  Picture(tok, token, {0.9f, 0.25f, 0.25f, 1});
  Outline* outline = tok->AddComponent<Outline>();
  outline->SetEffectColor({1, 1, 0.4f, 1});
  outline->SetEffectDistance({6, 6});
  auto pulse = std::make_shared<AnimationClip>(
      "pulse", 1.2f,
      [](GameObject* go, float t) {
        // One full sine period fits the clip's 1.2 seconds, so the angle is 0 at both ends and the
        // loop joins without a jump: +6 degrees at 0.3 s, -6 at 0.9 s. The length stands here and
        // in the clip's constructor; change both together.
        go->transform()->SetLocalRotation(6 * std::sin(t / 1.2f * 2 * 3.14159265f));
      },
      WrapMode::Loop);
  Animation* tokAnim = tok->AddComponent<Animation>();
  tokAnim->SetClip(pulse);
  tokAnim->SetPlayAutomatically(true);

  GameObject* group = Section("Group", canvas, 290, 1490, 230, 220, "group 40 %");
  group->AddComponent<CanvasGroup>()->SetAlpha(0.4f);
  // The caption names the group and is no part of the demonstration: its own group ignores the one above.
  group->Find("Caption")->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
  Picture(Fill("Panel", group), panel, {1, 1, 1, 1}, Image::Type::Sliced);
  Picture(Place("Token", group, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 120}), token, {0.2f, 0.4f, 1, 1});

  // A mask over a long strip that moves by itself and can be dragged.
  GameObject* maskSection = Section("Mask", canvas, 560, 1490, 480, 220, "mask (drag me)");
  GameObject* viewport = Fill("Viewport", maskSection);
  viewport->AddComponent<RectMask2D>();
  viewport->AddComponent<Image>()->SetColor({0, 0, 0, 0.35f});
  // The width is 8 blocks of 160. With anchor and pivot on the left, the x position is the offset
  // of the strip's left edge, and 1280 - 480 of the viewport leaves 800 to scroll, the range the
  // slide clip uses.
  GameObject* content = Place("Content", viewport, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {1280, -20});
  for (int i = 0; i < 8; ++i) {
    // Each 160 unit slot holds a 140 unit block with 10 on either side: the last one starts at
    // 1130 and ends at 1270.
    GameObject* block = Place("Block", content, {0, 0}, {0, 1}, {0, 0.5f}, {10.0f + i * 160, 0}, {140, -20});
    // The hue stays below 1, as 1 would give the first block's colour again. The three cosines are
    // a third of a turn apart, so each channel peaks at a different block.
    float hue = i / 8.0f;
    block->AddComponent<Image>()->SetColor({0.5f + 0.5f * std::cos(6.283f * hue), 0.5f + 0.5f * std::cos(6.283f * (hue - 0.33f)),
                                            0.5f + 0.5f * std::cos(6.283f * (hue - 0.66f)), 1});
    Label(Fill("Label", block), std::to_string(i + 1), 60, Color::black());
  }
  auto slide = std::make_shared<AnimationClip>(
      "slide", 6.0f,
      [](GameObject* go, float t) {
        // Half a cosine period eases k from 0 to 1: x is 0 at the start, -400 at 3 s and -800 at 6
        // s. The speed is zero at both ends, so the ping-pong turns round without a jerk.
        float k = 0.5f - 0.5f * std::cos(t / 6.0f * 3.14159265f);
        go->transform()->SetAnchoredPosition({-800 * k, 0});
      },
      WrapMode::PingPong);
  Animation* slideAnim = content->AddComponent<Animation>();
  slideAnim->SetClip(slide);
  slideAnim->SetPlayAutomatically(true);
  // The scroller is given the same transform that the slide clip moves. The clip writes an
  // absolute position, so an x set elsewhere lasts only until the clip is next applied.
  ShowcaseDragScroller* scroller = viewport->AddComponent<ShowcaseDragScroller>();
  scroller->Content = content->transform();

  // Particles rising from a strip, fading out.
  GameObject* particleSection = Section("Particles", canvas, 40, 1770, 1000, 60, "particles");
  ParticleSystem* ps = particleSection->AddComponent<ParticleSystem>();
  ps->SetBlendMode(BlendMode::Additive);
  ps->main().startLifetimeMin = 0.8f;
  ps->main().startLifetimeMax = 1.6f;
  ps->main().startSpeedMin = 60;
  ps->main().startSpeedMax = 180;
  ps->main().startSizeMin = 10;
  ps->main().startSizeMax = 26;
  ps->main().startColor = {1, 0.8f, 0.3f, 1};
  ps->main().gravity = {0, -60};
  // With lifetimes from 0.8 to 1.6 seconds, 60 particles a second keep roughly 48 to 96 alive at
  // once.
  ps->emission().rateOverTime = 60;
  ps->shape().direction = 90;
  ps->shape().randomDirectionAngle = 50;
  ps->colorOverLifetime().enabled = true;
  ps->colorOverLifetime().end = {1, 0.2f, 0.6f, 0};
  ps->sizeOverLifetime().enabled = true;
  ps->sizeOverLifetime().end = 0.3f;
  RectTransform* pt = particleSection->transform();
  // The shape's position counts from the pivot, so this moves the emitter to the rectangle's
  // centre whatever the pivot is: pivot {0, 1} gives {500, -30}. The 1000 and 60 repeat the
  // section's size and must change with it.
  ps->shape().position = {(0.5f - pt->pivot().x) * 1000, (0.5f - pt->pivot().y) * 60, 0};
  ps->shape().scale = {1000, 40, 1};

  // Status lines at the foot of the column.
  GameObject* status = Place("Status", canvas, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 4}, {1000, 44});
  GameObject* taps = Place("Taps", status, {0, 0}, {0.3f, 1}, {0, 0.5f}, {0, 0}, {0, 0});
  Text* tapsText = Label(taps, "Taps: 0", 30, Color::white(), TextAnchor::MiddleLeft);
  GameObject* linkStatus = Place("Link", status, {0.3f, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0});
  Text* linkLabel = Label(linkStatus, "Link: none", 30, Color::white(), TextAnchor::MiddleLeft);
  // This row sits just above the status line, which ends at 48. Input runs from -500 to 100 and
  // Count, pinned by its right edge, from 100 to 500, so the two meet without overlapping.
  GameObject* inputStatus = Place("Input", canvas, {0.5f, 0}, {0.5f, 0}, {0, 0}, {-500, 50}, {600, 36});
  Text* inputText = Label(inputStatus, "", 26, {0.8f, 0.85f, 0.9f, 1}, TextAnchor::MiddleLeft);
  GameObject* countStatus = Place("Count", canvas, {0.5f, 0}, {0.5f, 0}, {1, 0}, {500, 50}, {400, 36});
  Text* countText = Label(countStatus, "", 26, {0.8f, 0.85f, 0.9f, 1}, TextAnchor::MiddleRight);

  // The components are wired here because they point at texts and objects from several sections,
  // which all have to exist first.
  ShowcaseCounter* counter = button->AddComponent<ShowcaseCounter>();
  counter->Label = tapsText;
  ShowcaseLinkLabel* linkOpener = link->AddComponent<ShowcaseLinkLabel>();
  linkOpener->Label = linkLabel;
  ShowcaseInputPanel* panelInput = canvas->AddComponent<ShowcaseInputPanel>();
  panelInput->Toggled = group;
  panelInput->Scrolled = tilesImage;
  panelInput->Zoomed = tok->transform();
  panelInput->Particles = ps;
  panelInput->Status = inputText;
  panelInput->Count = countText;
  return canvas;
}

// The order matters: the engine comes first because it supplies the scene, and the extra page is
// built before the script is parsed, so object steps it registers are known to the parser.
int RunShowcase(const EngineOptions& options, ShowcasePageBuilder extraPage) {
  Engine engine(options);
  QuitSignal::Install();  // SIGTERM and SIGINT end the run after the frame, with status 0
  engine.SetClearColor({0.05f, 0.06f, 0.1f, 1});
  GameObject* canvas = BuildShowcase(engine.scene());
  if (extraPage) extraPage(canvas);
  if (!options.scriptPath.empty()) {
    // A malformed or unreadable script throws std::runtime_error, which is not caught here and
    // reaches the caller before any frame has run. The runner is moved to the heap now because it
    // may only be moved before it runs.
    auto runner = std::make_unique<ScriptRunner>(ScriptRunner::FromFile(options.scriptPath));
    engine.SetDriver(std::move(runner));
  }
  return engine.Run();
}
