// ControlsShowcase: the controls and effects page, built in code like the rest of the showcase.
// Every control reports what it did in a label next to it, so that scripts can check the controls
// through what the page shows.
#include "toolkit/showcase/ControlsShowcase.h"

#include <cstdio>
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "platform/controls/ContentSizeFitter.h"
#include "platform/controls/DefaultControls.h"
#include "platform/controls/Dropdown.h"
#include "platform/controls/LayoutElement.h"
#include "platform/controls/Slider.h"
#include "platform/controls/Toggle.h"
#include "platform/controls/VerticalLayoutGroup.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/showcase/ShowcaseLayout.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Text.h"
#include "toolkit/attention/BlinkingColorsAnimation.h"
#include "toolkit/attention/RotateAndPulse.h"
#include "toolkit/common/PauseableCommonBehaviour.h"
#include "toolkit/controls/DistinctSlider.h"
#include "toolkit/controls/ScrollRectEx.h"
#include "toolkit/controls/ScrollRectEx2.h"
#include "toolkit/controls/ToggleSwitch.h"
#include "toolkit/effects/AlphaEffect.h"
#include "toolkit/effects/ColorHueEffect.h"
#include "toolkit/effects/SizeEffect.h"
#include "toolkit/fps/FPSController.h"
#include "toolkit/fps/FPSVoter.h"
#include "toolkit/graphics/MoveObjectAlongPolygon2D.h"
#include "toolkit/graphics/ParticleSystemShapeResizer.h"
#include "toolkit/showcase/ShowcaseGovernorReset.h"
#include "toolkit/showcase/ShowcaseScrollStatus.h"
#include "toolkit/tooltip/ToolTipFader.h"

namespace {

using showcase_layout::CAPTION_COLOR;
using showcase_layout::COLUMN_WIDTH;
using showcase_layout::InColumn;
using showcase_layout::PutTopLeft;
using showcase_layout::TopLeft;

// Builds a page of live controls, initially hidden, and the tab button that opens it. LoadArt
// makes the pictures, ControlArt sorts them into the resource set the control factories take, and
// the Build functions then lay out their sections at fixed coordinates. Listeners carry raw
// pointers to labels and controls on the same page, while running counts live in shared integers.
// Many objects are switched off while their components are added and set up, and switched on
// afterwards. The frame-rate display has to be built before the list, which is handed a pointer to
// it.
const Color STATUS_COLOR{1, 0.95f, 0.7f, 1};

// Labels of this page read from the left unless told otherwise.
Text* Label(GameObject* go, const std::string& text, int size, Color color,
            TextAnchor anchor = TextAnchor::MiddleLeft) {
  return showcase_layout::Label(go, text, size, color, anchor);
}

// Returns the label so that the caller's listeners can rewrite it. The starting text is written by
// hand at each call and has to agree with the control's starting state.
Text* StatusLine(const char* name, GameObject* parent, float x, float y, float w, const std::string& text) {
  Text* t = Label(TopLeft(name, parent, x, y, w, 46), text, 32, STATUS_COLOR);
  t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);  // one line, whatever it reports
  return t;
}

// The sprite may be null: the image then carries only the tint, as for plain panels and the
// switch's clear tap area.
Image* Picture(GameObject* go, Sprite* sprite, Color tint) {
  Image* i = go->AddComponent<Image>();
  i->SetSprite(sprite);
  i->SetColor(tint);
  // Slicing keeps the corners of a bordered picture at their own size when the box is larger than
  // the drawing.
  if (sprite && !sprite->border().IsZero()) i->SetType(Image::Type::Sliced);
  return i;
}

// A section of the page: its caption sits just above its box.
GameObject* Section(const char* name, GameObject* page, float x, float y, float w, float h, const char* caption) {
  return showcase_layout::Section(name, page, x, y, w, h, caption, 6);
}

// Pictures of the page, drawn as SVG by code: white shapes that the controls tint.
struct Art {
  // The plate, field and track are loaded with borders for stretching; the knob, tick, arrow and
  // switch pictures are made without any and scale as a whole.
  Sprite* plate = nullptr;
  Sprite* field = nullptr;
  Sprite* track = nullptr;
  Sprite* knob = nullptr;
  Sprite* tick = nullptr;
  Sprite* arrow = nullptr;
  Sprite* switchOn = nullptr;
  Sprite* switchOff = nullptr;
  Sprite* token = nullptr;
  Texture* tile = nullptr;
};

// A picture drawn as SVG by code: the shapes of a w x h drawing.
Sprite* SvgSprite(const char* key, int w, int h, const std::string& shapes, SpriteBorder border = {}) {
  const std::string W = std::to_string(w), H = std::to_string(h);
  // The viewBox repeats the width and height, so one unit in the shapes is one unit of the
  // drawing's size.
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + W + "\" height=\"" + H +
                          "\" viewBox=\"0 0 " + W + " " + H + "\">" + shapes + "</svg>";
  return Resources::SpriteFromSvgText(key, svg, {static_cast<float>(w), static_cast<float>(h)}, border);
}

Art LoadArt() {
  Art a;
  a.plate = Resources::LoadSprite("ui/button_plate_blue.svg", {44, 44, 44, 44});
  // The rounded corners end at 1 + 12 = 13 units, inside the border of 16, so stretching affects
  // only the straight parts of the outline.
  a.field = SvgSprite(
      "controls/field", 48, 48,
      R"(<rect x="1" y="1" width="46" height="46" rx="12" fill="#ffffff" stroke="#9aa6b8" stroke-width="2"/>)",
      {16, 16, 16, 16});
  // Borders as wide as the corner radius of 14 leave a middle of 32 - 28 = 4 units to stretch.
  a.track = SvgSprite("controls/track", 32, 32, R"(<rect x="0" y="0" width="32" height="32" rx="14" fill="#ffffff"/>)",
                      {14, 14, 14, 14});
  a.knob = SvgSprite("controls/knob", 64, 64,
                     R"(<circle cx="32" cy="32" r="30" fill="#ffffff" stroke="#5a6b85" stroke-width="4"/>)");
  a.tick = SvgSprite("controls/tick", 64, 64,
                     R"(<path d="M10 34 L26 50 L54 16" fill="none" stroke="#2a7de1" stroke-width="10" )"
                     R"(stroke-linecap="round" stroke-linejoin="round"/>)");
  a.arrow = SvgSprite("controls/arrow", 48, 48, R"(<path d="M8 16 L40 16 L24 36 Z" fill="#ffffff"/>)");
  // Both switch pictures share one size, and the knob's centre is mirrored about the middle at 72:
  // x = 108 when on, x = 36 when off. Swapping them therefore looks like the knob changing sides.
  a.switchOn = SvgSprite("controls/switch_on", 144, 72,
                         R"(<rect x="2" y="2" width="140" height="68" rx="34" fill="#3fb868"/>)"
                         R"(<circle cx="108" cy="36" r="28" fill="#ffffff"/>)");
  a.switchOff = SvgSprite("controls/switch_off", 144, 72,
                          R"(<rect x="2" y="2" width="140" height="68" rx="34" fill="#7b8494"/>)"
                          R"(<circle cx="36" cy="36" r="28" fill="#e8ebf0"/>)");
  a.token = Resources::LoadSprite("showcase/token.svg");
  a.tile = Resources::LoadSvgTexture("showcase/tile.svg", {64, 64});
  // The strip's background samples this texture far outside 0..1, which tiles only in repeat mode.
  // If loading gave no texture, the null is kept in the result.
  if (a.tile) a.tile->SetWrapMode(TextureWrapMode::Repeat);
  return a;
}

// Returns a set by value, so a builder can replace one picture in its own copy, as the dropdown
// and the checkbox do, without affecting the other controls.
DefaultControls::Resources ControlArt(const Art& a, Color text) {
  DefaultControls::Resources r;
  r.standard = a.plate;
  r.background = a.track;
  r.knob = a.knob;
  r.checkmark = a.tick;
  r.arrow = a.arrow;
  r.fontSize = 36;
  r.textColor = text;
  return r;
}

Button* PlateButton(GameObject* parent, const char* name, const char* label, const DefaultControls::Resources& res,
                    float x, float y, float w, float h) {
  Button* b = DefaultControls::CreateButton(parent, name, label, res, {w, h});
  PutTopLeft(b->gameObject(), x, y, w, h);
  // The plate's top and bottom borders of 44 need 88 units of height. For h = 60 the multiplier is
  // 88 / 60, about 1.47, which shrinks each border to 30, exactly half the button.
  b->GetComponent<Image>()->SetPixelsPerUnitMultiplier(h < 88 ? 88 / h : 1);  // borders fit low buttons
  // Low buttons also drop from the font size of 36 set in ControlArt.
  if (h < 88) b->gameObject()->GetComponentInChildren<Text>(true)->SetFontSize(30);
  return b;
}

// The format must hold exactly one %s and no other conversion, because a single C string is
// passed. Results longer than 95 characters are cut to fit the buffer.
void SetText(Text* t, const char* format, const std::string& value) {
  char buf[96];
  std::snprintf(buf, sizeof buf, format, value.c_str());
  t->SetText(buf);
}

std::string Number(float v) {
  char buf[32];
  // %g drops trailing zeros, so 25.0f reads "25" as in the hand-written starting texts; it keeps
  // six significant digits.
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// Buttons: one counts its clicks, one is not interactable.
void BuildButtons(GameObject* page, const DefaultControls::Resources& res) {
  GameObject* s = Section("Buttons", page, 40, 170, 480, 160, "buttons");
  Button* press = PlateButton(s, "Press", "Press", res, 0, 0, 230, 100);
  Button* disabled = PlateButton(s, "Disabled", "Disabled", res, 250, 0, 230, 100);
  disabled->SetInteractable(false);
  Text* clicks = StatusLine("Clicks", s, 0, 110, 480, "Clicks: 0");
  // The counter must outlive this function, and copies of the listener must share one count, hence
  // a shared integer instead of a captured value.
  auto count = std::make_shared<int>(0);
  // The count goes up before it is printed, so the first click shows 1.
  press->onClick.AddListener([clicks, count] { SetText(clicks, "Clicks: %s", std::to_string(++*count)); });
  // Makes a click that gets through in spite of the non-interactable state visible in the label.
  disabled->onClick.AddListener([clicks] { clicks->SetText("The disabled button clicked!"); });
}

// A plain slider 0..100 in whole numbers, and a distinct slider over board sizes.
void BuildSliders(GameObject* page, const DefaultControls::Resources& res) {
  GameObject* s = Section("Slider", page, 40, 400, 480, 120, "slider 0..100");
  Slider* slider = DefaultControls::CreateSlider(s, "Slider", res, {480, 60});
  PutTopLeft(slider->gameObject(), 0, 0, 480, 60);
  // The range is widened before the value is set, so that 25 already lies inside it.
  slider->SetMaxValue(100);
  slider->SetWholeNumbers(true);
  slider->SetValueWithoutNotify(25);
  Text* value = StatusLine("Value", s, 0, 70, 480, "Value: 25");
  slider->onValueChanged.AddListener([value](float v) { SetText(value, "Value: %s", Number(v)); });

  GameObject* d = Section("Distinct", page, 40, 590, 480, 120, "distinct slider: board size");
  GameObject* go = TopLeft("Slider", d, 0, 0, 480, 60);
  // Kept inactive until the value list, range and selection are all in place, so the slider never
  // goes live half configured.
  go->SetActive(false);
  auto* distinct = go->AddComponent<DistinctSlider>();
  DefaultControls::BuildSlider(distinct, res);
  distinct->DistinctValueList = {9, 11, 13, 15, 17, 19};
  // The slider runs over positions in the list, not over board sizes: six entries give a maximum
  // of 5, and size 15 sits at position 3. The list therefore has to be filled before this line.
  distinct->SetMaxValue(static_cast<float>(distinct->DistinctValueList.size() - 1));
  distinct->SetWholeNumbers(true);
  distinct->SetSelectedDistinctValue(15);
  go->SetActive(true);
  Text* size = StatusLine("Size", d, 0, 70, 480, "Size: 15");
  DistinctSlider* ds = distinct;
  // The number passed to the listener is the slider's own value, a list position, so it is ignored
  // and the board size is asked for instead.
  distinct->onValueChanged.AddListener(
      [size, ds](float) { SetText(size, "Size: %s", Number(ds->SelectedDistinctValue())); });
}

// A dropdown of the computer's levels; it reports the chosen entry and how many changes it raised.
void BuildDropdown(GameObject* page, const Art& art) {
  GameObject* s = Section("Dropdown", page, 40, 780, 480, 150, "dropdown");
  // The dropdown sits on the white field picture instead of the blue plate, so it needs dark text.
  DefaultControls::Resources light = ControlArt(art, {0.15f, 0.18f, 0.25f, 1});
  light.standard = art.field;
  Dropdown* dropdown = DefaultControls::CreateDropdown(s, "Dropdown", {"Novice", "Normal", "Advanced", "Hard", "Pro"},
                                                       light, {480, 90}, 460);
  PutTopLeft(dropdown->gameObject(), 0, 0, 480, 90);
  Text* chosen = StatusLine("Chosen", s, 0, 100, 300, "Chosen: Novice");
  Text* changes = StatusLine("Changes", s, 310, 100, 170, "Changes: 0");
  auto count = std::make_shared<int>(0);
  Dropdown* dd = dropdown;
  // Captures by value, because the locals are gone when a choice is made; the copies still point
  // to the same labels and counter. The index v must lie within options: 2 reports "Advanced".
  dropdown->onValueChanged.AddListener([=](int v) {
    SetText(chosen, "Chosen: %s", dd->options[v].text);
    SetText(changes, "Changes: %s", std::to_string(++*count));
  });
}

// A checkbox and a two-picture switch.
void BuildToggles(GameObject* page, const Art& art, const DefaultControls::Resources& res) {
  GameObject* s = Section("Toggles", page, 40, 1000, 480, 140, "checkbox and switch");
  DefaultControls::Resources box = res;
  // Changes only the local copy; the toggles built from the caller's set in other sections keep
  // the track picture.
  box.background = art.field;
  Toggle* sound = DefaultControls::CreateToggle(s, "Sound", "Sound", box, {260, 80});
  PutTopLeft(sound->gameObject(), 0, 0, 260, 80);
  // Set before the listener is added and without notifying; the label below starts with the
  // matching text.
  sound->SetIsOnWithoutNotify(true);
  Text* soundState = StatusLine("SoundState", s, 0, 90, 220, "Sound: on");
  sound->onValueChanged.AddListener([soundState](bool on) { soundState->SetText(on ? "Sound: on" : "Sound: off"); });

  // The offset of 4 centres the 72 unit switch beside the 80 unit checkbox.
  GameObject* sw = TopLeft("SafeMove", s, 300, 4, 144, 72);
  sw->SetActive(false);
  Picture(sw, nullptr, Color::clear());  // catches taps over the whole switch
  GameObject* on = TopLeft("On", sw, 0, 0, 144, 72);
  // Neither picture takes raycasts, so a tap lands on the switch's own clear image whichever of
  // the two is showing.
  Picture(on, art.switchOn, Color::white())->SetRaycastTarget(false);
  GameObject* off = TopLeft("Off", sw, 0, 0, 144, 72);
  Picture(off, art.switchOff, Color::white())->SetRaycastTarget(false);
  auto* toggleSwitch = sw->AddComponent<ToggleSwitch>();
  // The state is shown by exchanging the two pictures, so no tint or sprite transition is wanted
  // on top.
  toggleSwitch->transition = Selectable::Transition::None;
  toggleSwitch->graphicOn = on;
  toggleSwitch->graphicOff = off;
  // Fixes the off state while the object is still inactive and has no listener, in agreement with
  // the label created below.
  toggleSwitch->Set(false, false);
  sw->SetActive(true);
  Text* safeState = StatusLine("SafeMoveState", s, 240, 90, 240, "Safe move: off");
  toggleSwitch->onValueChanged.AddListener(
      [safeState](bool v) { safeState->SetText(v ? "Safe move: on" : "Safe move: off"); });
}

// The clamped gliding list with a sideways strip as its third row, and the frame-rate display whose
// governor the lists vote with.
void BuildList(GameObject* page, const Art& art, const DefaultControls::Resources& buttons, FPSController* fps) {
  GameObject* s = Section("List", page, 560, 170, 480, 700, "gliding list with a sideways strip");
  GameObject* go = TopLeft("View", s, 0, 0, 480, 540);
  go->SetActive(false);
  auto* list = go->AddComponent<ScrollRectEx>();
  // A separate set holding only the field picture, used for the list and the strip; the caller's
  // set serves the two plate buttons at the end.
  DefaultControls::Resources res;
  res.standard = art.field;
  DefaultControls::BuildScrollView(list, res);
  go->GetComponent<Image>()->SetColor({0.1f, 0.13f, 0.2f, 1});
  list->horizontal = false;
  list->movementType = ScrollRect::MovementType::Clamped;
  list->scrollSensitivity = 60;
  list->FPSController = fps;
  RectTransform* content = list->content;
  auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
  column->spacing = 8;
  column->padding = {10, 10, 10, 10};
  // Rows keep their preferred heights instead of sharing out spare room.
  column->childForceExpandHeight = false;
  auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
  // The content grows to what the column asks for: 16 rows of 90, the strip of 200, 16 gaps of 8
  // and 20 of padding make 1788 units, against a view box of 540.
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;

  for (int i = 1; i <= 16; ++i) {
    // Runs before row 3 is created, so the strip becomes the third child and "Row 3" the fourth.
    if (i == 3) {
      // The strip: it scrolls sideways only, so up and down drags that start on it move the list.
      GameObject* stripObject = GameObject::Create("Strip", content->gameObject());
      stripObject->SetActive(false);
      stripObject->transform()->SetSizeDelta({460, 200});
      // The column takes the strip's height from this layout element; the rows below state theirs
      // in the same way.
      stripObject->AddComponent<LayoutElement>()->preferredHeight = 200;
      auto* strip = stripObject->AddComponent<ScrollRectEx2>();
      DefaultControls::BuildScrollView(strip, res);
      stripObject->GetComponent<Image>()->SetColor({0.2f, 0.25f, 0.35f, 1});
      strip->vertical = false;
      strip->movementType = ScrollRect::MovementType::Clamped;
      strip->FPSController = fps;
      strip->ParentScrollRect = list;
      strip->ParallaxDistance = 300;
      RectTransform* sc = strip->content;
      // Anchored to the left edge and stretched vertically, so the size below means a width of
      // 1500 and, with 0, exactly the height of the parent.
      sc->SetAnchors({0, 0}, {0, 1});
      sc->SetPivot({0, 0.5f});
      sc->SetSizeDelta({1500, 0});
      sc->SetAnchoredPosition({0, 0});
      // Behind the tiles, inside the content: it lags behind them by ParallaxDistance over the range.
      GameObject* back = GameObject::Create("Parallax", sc->gameObject());
      RectTransform* bt = back->transform();
      bt->SetAnchors({0, 0}, {0, 1});
      bt->SetPivot({0, 0.5f});
      bt->SetSizeDelta({1500, 0});
      RawImage* backImage = back->AddComponent<RawImage>();
      backImage->SetTexture(art.tile);
      // Repeats the texture 15 times across, once per 100 units of the 1500 unit width, and twice
      // over the height.
      backImage->SetUvRect({0, 0, 1500.0f / 100, 2});
      backImage->SetColor({0.5f, 0.6f, 0.8f, 1});
      backImage->SetRaycastTarget(false);
      strip->ParallaxBackground = back;
      // The tiles are created after the background and so are drawn over it.
      for (int k = 0; k < 8; ++k) {
        GameObject* tile = GameObject::Create("Tile " + std::to_string(k + 1), sc->gameObject());
        RectTransform* t = tile->transform();
        t->SetAnchors({0, 0.5f}, {0, 0.5f});
        t->SetPivot({0, 0.5f});
        t->SetSizeDelta({150, 150});
        // Tiles of 150 at a step of 185 leave gaps of 35. The last one starts at 20 + 7 * 185 =
        // 1315 and ends at 1465, inside the content's 1500.
        t->SetAnchoredPosition({20.0f + k * 185, 0});
        // Hues run from 0 to 0.875; a hue of 1 would repeat the red of the first tile.
        const float hue = k / 8.0f;
        Picture(tile, art.field, ColorHueEffect::HSVToRGB(hue, 0.55f, 0.95f));
        Label(GameObject::Create("Label", tile), std::string(1, static_cast<char>('A' + k)), 60, {0.1f, 0.1f, 0.15f, 1},
              TextAnchor::MiddleCenter)
            ->transform()
            ->SetSizeDelta({150, 150});
      }
      stripObject->SetActive(true);
    }
    // The name matters: the centring button finds its target by "Row 12".
    GameObject* row = GameObject::Create("Row " + std::to_string(i), content->gameObject());
    row->transform()->SetSizeDelta({460, 90});
    row->AddComponent<LayoutElement>()->preferredHeight = 90;
    Picture(row, art.field, i % 2 ? Color(0.85f, 0.9f, 1, 1) : Color(0.75f, 0.82f, 0.95f, 1));
    GameObject* text = GameObject::Create("Label", row);
    text->transform()->SetAnchors({0, 0}, {1, 1});
    // With stretched anchors a negative width is an inset: the label is 40 units narrower than its
    // row, 20 on each side.
    text->transform()->SetSizeDelta({-40, 0});
    Label(text, "Row " + std::to_string(i), 36, {0.1f, 0.12f, 0.2f, 1});
  }
  // The list goes live only now, with its rows and the strip already in the content.
  go->SetActive(true);

  auto* status = s->AddComponent<ShowcaseScrollStatus>();
  status->View = list;
  status->State = StatusLine("State", s, 0, 546, 480, "at rest");
  status->Position = StatusLine("Position", s, 0, 588, 480, "Position 1.00, speed 0");

  // Centring an item and a fling from code.
  Button* centre = PlateButton(s, "CentreRow", "To row 12", buttons, 0, 640, 230, 60);
  // Looked up once while building, and the pointer is kept by the listener, so row 12 must live as
  // long as the button.
  GameObject* row12Object = content->gameObject()->Find("Row 12");
  RectTransform* row12 = row12Object ? row12Object->transform() : nullptr;
  ScrollRectEx* view = list;
  centre->onClick.AddListener([view, row12] { view->JumpToItem(row12); });
  Button* fling = PlateButton(s, "Fling", "Fling down", buttons, 250, 640, 230, 60);
  fling->onClick.AddListener([view] { view->ScrollDownBy(5000); });
}

// The governor's display; it draws every third frame at rest and every frame while a list moves, or
// always when "Full rate" casts a standing vote.
FPSController* BuildFrameRate(GameObject* page, const DefaultControls::Resources& res) {
  GameObject* s = Section("FrameRate", page, 560, 940, 480, 60, "frame-rate governor");
  GameObject* go = TopLeft("Display", s, 0, 0, 220, 60);
  go->SetActive(false);
  Image* back = Picture(go, nullptr, {0, 0, 0, 0.5f});
  Text* text = Label(GameObject::Create("Text", go), "FPS: 60", 34, Color::green(), TextAnchor::MiddleCenter);
  text->transform()->SetAnchors({0, 0}, {1, 1});
  text->transform()->SetSizeDelta({0, 0});
  auto* fps = go->AddComponent<FPSController>();
  // Mode, image and text are all assigned before the display is activated below.
  fps->Mode = FPSController::ControlFPSMode::AutoVSyncFromVotes;
  fps->BackgroundImage = back;
  fps->TextFPS = text;
  go->SetActive(true);
  GameObject* voterObject = GameObject::Create("Voter", s);
  // The toggle controls the vote by switching this whole object on and off; it never calls the
  // voter itself.
  voterObject->SetActive(false);
  voterObject->AddComponent<FPSVoter>()->FPSController = fps;
  Toggle* full = DefaultControls::CreateToggle(s, "FullRate", "Full rate", res, {240, 60});
  PutTopLeft(full->gameObject(), 240, 0, 240, 60);
  full->onValueChanged.AddListener([voterObject](bool on) { voterObject->SetActive(on); });
  return fps;
}

// The hint bar at the foot of the page and the button that shows it.
void BuildTooltip(GameObject* page, const Art& art, const DefaultControls::Resources& res) {
  GameObject* s = Section("Tooltip", page, 560, 1070, 480, 90, "tooltip");
  Button* hint = PlateButton(s, "Hint", "Hint", res, 0, 0, 230, 90);
  // The bar is a child of the page, not of this section, so it can span 1000 units of the column
  // at the foot.
  GameObject* go = InColumn("Hint Bar", page, 40, 1790, 1000, 100);
  // Nothing in this function switches the bar on again; bringing it up is left to the fader's
  // Show, called by the Hint button.
  go->SetActive(false);
  Image* panel = Picture(go, art.field, {0.1f, 0.1f, 0.15f, 1});
  Text* text = Label(GameObject::Create("Text", go), "", 34, Color::white(), TextAnchor::MiddleCenter);
  text->transform()->SetAnchors({0, 0}, {1, 1});
  text->transform()->SetSizeDelta({-40, 0});
  auto* fader = go->AddComponent<ToolTipFader>();
  fader->Background = panel;
  fader->Text = text;
  fader->BackgroundAlpha = 0.85f;
  fader->SetDelaySec(0.2f);
  fader->SetFadeOutSec(1);
  fader->SetSustainAutomatic(true);
  ToolTipFader* f = fader;
  hint->onClick.AddListener([f] { f->Show("Hints fade in, stay while you read them, then fade out.", true); });
  Label(TopLeft("Note", s, 240, 0, 240, 90), "fades in at the foot of the page", 26, CAPTION_COLOR);
}

// Looping property effects under one pauseable parent, and one effect played on request.
void BuildEffects(GameObject* page, const Art& art, const DefaultControls::Resources& res) {
  GameObject* s = Section("Effects", page, 40, 1220, 1000, 210, "timed effects: alpha, size, hue; once with delay");
  // Sits on the section, the parent of all four tiles, so that one switch can hold every effect
  // below it.
  auto* pause = s->AddComponent<PauseableCommonBehaviour>();
  const char* names[4] = {"Alpha", "Size", "Hue", "Once"};
  PropertyEffect* effects[4] = {};
  for (int i = 0; i < 4; ++i) {
    GameObject* tile = TopLeft(names[i], s, i * 170.0f, 0, 150, 150);
    tile->transform()->SetPivot({0.5f, 0.5f});  // scales about its centre
    // Moving the pivot to the centre would shift the tile, so half its size of 150 is added back:
    // tile 1 is centred at x = 170 + 75 = 245 and still covers 170 to 320.
    tile->transform()->SetAnchoredPosition({i * 170.0f + 75, -75});
    tile->SetActive(false);
    Picture(tile, art.field, i == 2 ? Color(0.95f, 0.3f, 0.3f, 1) : Color(0.55f, 0.75f, 1, 1));
    Label(GameObject::Create("Label", tile), names[i], 32, {0.1f, 0.1f, 0.15f, 1}, TextAnchor::MiddleCenter)
        ->transform()
        ->SetSizeDelta({150, 150});
    PropertyEffect* e = nullptr;
    if (i == 0) {
      // A canvas group's alpha also covers child objects, so the label fades together with its
      // tile. It is added ahead of the effect.
      tile->AddComponent<CanvasGroup>();
      e = tile->AddComponent<AlphaEffect>();
      // The first and last values are equal, so repeats join without a jump; the size effect below
      // does the same.
      e->Function = {{0, 1}, {1, 0.15f}, {2, 1}};
    } else if (i == 1) {
      e = tile->AddComponent<SizeEffect>();
      e->Function = {{0, 1}, {0.6f, 1.2f}, {1.2f, 1}};
    } else if (i == 2) {
      e = tile->AddComponent<ColorHueEffect>();
      // Hue 0 and hue 1 are the same colour, so a full turn repeats without a seam.
      e->Function = {{0, 0}, {4, 1}};
    } else {
      e = tile->AddComponent<SizeEffect>();
      // Starts small, overshoots to 1.15 and settles at 1, the tile's normal size.
      e->Function = {{0, 0.3f}, {0.5f, 1.15f}, {0.7f, 1}};
      e->FunctionDelay = 0.3f;
      // Disabled while the tile is still inactive, so that activating it at the end of this pass
      // does not start the effect.
      e->SetEnabled(false);  // waits for the Play button
    }
    // Only the three looping effects get the large count; the one played on request keeps its
    // default.
    if (i < 3) e->Loops = 1000000;
    effects[i] = e;
    tile->SetActive(true);
  }
  Text* finished = StatusLine("Finished", s, 0, 160, 330, "Played: 0");
  Text* state = StatusLine("State", s, 340, 160, 330, "Effects: playing");
  auto played = std::make_shared<int>(0);
  effects[3]->OnFinished.AddListener(
      [finished, played](Effect*) { SetText(finished, "Played: %s", std::to_string(++*played)); });
  // The array is local to this function, so the listener captures the element's pointer instead.
  PropertyEffect* once = effects[3];
  Button* play = PlateButton(s, "Play", "Play once", res, 700, 0, 300, 80);
  play->onClick.AddListener([once] { once->TurnOn(); });
  Toggle* hold = DefaultControls::CreateToggle(s, "Pause", "Pause all", res, {300, 80});
  PutTopLeft(hold->gameObject(), 700, 90, 300, 80);
  hold->onValueChanged.AddListener([pause, state](bool paused) {
    // The toggle reports "paused" while the parent expects "playing", hence the negation.
    pause->SetIsPlaying(!paused);
    state->SetText(paused ? "Effects: paused" : "Effects: playing");
  });
}

// Attention animations (a smooth blink, a counted blink on request, a turning pulse), a path mover
// and particles that fill their box.
void BuildAttention(GameObject* page, const Art& art, const DefaultControls::Resources& res) {
  GameObject* s = Section("Attention", page, 40, 1500, 480, 240, "blink, blink 3 times, pulse");
  GameObject* blink = TopLeft("Blink", s, 0, 0, 140, 140);
  blink->SetActive(false);
  auto* smooth = blink->AddComponent<BlinkingColorsAnimation>();
  smooth->graphic = Picture(blink, art.field, Color::white());
  smooth->Color1 = {1, 0.8f, 0.2f, 1};
  smooth->Color2 = {0.9f, 0.25f, 0.3f, 1};
  smooth->BlinkIntervalSec = 0.7f;
  smooth->Smooth = true;
  blink->SetActive(true);

  GameObject* counted = TopLeft("Blink3", s, 160, 0, 140, 140);
  counted->SetActive(false);
  auto* three = counted->AddComponent<BlinkingColorsAnimation>();
  three->graphic = Picture(counted, art.field, Color::white());
  three->Color1 = {0.3f, 0.9f, 0.5f, 1};
  three->Color2 = {0.1f, 0.3f, 0.2f, 1};
  three->ColorDisabled = {0.6f, 0.65f, 0.7f, 1};
  three->BlinkIntervalSec = 0.25f;
  three->Loops = 3;
  // Disabled before the object is activated, so the counted blink rests until its button calls
  // TurnOn.
  three->SetEnabled(false);
  counted->SetActive(true);
  three->Stop();
  Button* again = PlateButton(s, "BlinkAgain", "Blink 3 times", res, 0, 160, 300, 80);
  again->onClick.AddListener([three] { three->TurnOn(); });

  GameObject* token = TopLeft("Pulse", s, 390, 70, 120, 120);
  token->transform()->SetPivot({0.5f, 0.5f});
  // Replaces the corner position given to TopLeft: with the centred pivot the token spans x 330 to
  // 450. At the largest scale of 1.4 it is 168 wide, unrotated from 306 to 474, which clears the
  // tile ending at 300 and stays within the section's 480.
  token->transform()->SetAnchoredPosition({390, -110});
  token->SetActive(false);
  Picture(token, art.token, {0.35f, 0.55f, 1, 1});
  auto* pulse = token->AddComponent<RotateAndPulse>();
  pulse->RotationSpeed = 30;
  pulse->MinScale = 0.8f;
  pulse->MaxScale = 1.4f;
  token->SetActive(true);

  GameObject* d = Section("Decor", page, 560, 1500, 480, 240, "path mover, particles");
  GameObject* mover = TopLeft("Mover", d, 0, 0, 230, 240);
  mover->SetActive(false);
  Picture(mover, art.field, {1, 1, 1, 0.12f})->SetRaycastTarget(false);
  GameObject* points = TopLeft("Points", mover, 0, 0, 0, 0);  // marker places from the mover's top-left corner
  // The path is open, so the fifth point repeats the first; without it the left side would be
  // missing and each lap would end at the lower left corner.
  const Vector2 corners[5] = {{30, -30}, {200, -30}, {200, -210}, {30, -210}, {30, -30}};
  for (int i = 0; i < 5; ++i) {
    GameObject* p = GameObject::Create("P" + std::to_string(i), points);
    p->transform()->SetLocalPosition({corners[i].x, corners[i].y, 0});
  }
  GameObject* subject = TopLeft("Subject", mover, 0, 0, 50, 50);
  subject->transform()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  // The token's middle is what follows the path. With half its size being 25, it stays 5 units
  // inside the mover's box at the outermost points.
  subject->transform()->SetPivot({0.5f, 0.5f});
  Picture(subject, art.token, {1, 0.6f, 0.2f, 1});
  auto* move = mover->AddComponent<MoveObjectAlongPolygon2D>();
  move->Subject = subject->transform();
  move->PointsFolder = points->transform();
  // One lap is 170 + 180 + 170 + 180 = 700 units, so it takes about 4.4 seconds.
  move->Speed = 160;
  // The component sits on the box itself, so the default of switching its object off after the
  // last lap would hide the box along with the token.
  move->InactivateOnFinished = false;
  mover->SetActive(true);

  GameObject* frame = TopLeft("Sparkles", d, 250, 0, 230, 240);
  Picture(frame, art.field, {1, 1, 1, 0.12f})->SetRaycastTarget(false);
  GameObject* box = GameObject::Create("Particles", frame);
  box->SetActive(false);
  box->transform()->SetAnchors({0, 0}, {1, 1});
  // Insets the particle area by 10 units on each side of the frame, to 210 x 220.
  box->transform()->SetSizeDelta({-20, -20});
  auto* ps = box->AddComponent<ParticleSystem>();
  ps->main().startLifetimeMin = 0.4f;
  ps->main().startLifetimeMax = 0.9f;
  ps->main().startSpeedMin = 10;
  // At most a particle travels 40 * 0.9 = 36 units, so the emitter's shape, not the motion,
  // decides how well the box is filled.
  ps->main().startSpeedMax = 40;
  ps->main().startSizeMin = 8;
  ps->main().startSizeMax = 18;
  ps->main().startColor = {0.6f, 0.9f, 1, 1};
  // With lifetimes averaging 0.65 seconds, about 50 * 0.65 = 32 particles are alive at once.
  ps->emission().rateOverTime = 50;
  ps->colorOverLifetime().enabled = true;
  // The alpha ends at 0, so particles fade out instead of vanishing at full strength.
  ps->colorOverLifetime().end = {0.4f, 0.5f, 1, 0};
  // Has to come after the particle system, because its Resize looks that component up on the same
  // object and returns early when there is none.
  box->AddComponent<ParticleSystemShapeResizer>();
  box->SetActive(true);
}

}  // namespace

// Adds the tab and the page to the canvas as siblings, so the tab remains usable while the page is
// off, and returns the page still inactive.
GameObject* BuildControlsShowcase(GameObject* showcaseCanvas) {
  const Art art = LoadArt();
  const DefaultControls::Resources res = ControlArt(art, Color::white());

  // Created before the page, so the opaque page is drawn over the tab while it is open.
  Button* tab = DefaultControls::CreateButton(showcaseCanvas, "ControlsTab", "Controls", res, {220, 76});
  RectTransform* tt = tab->transform();
  tt->SetAnchors({0.5f, 1}, {0.5f, 1});  // at the right edge of the showcase's centred column
  tt->SetPivot({1, 1});
  // The pivot is the top right corner, so the tab's right edge lies 24 units inside the column's
  // edge and its top 140 below the canvas top.
  tt->SetAnchoredPosition({COLUMN_WIDTH / 2 - 24, -140});

  GameObject* page = GameObject::Create("Controls", showcaseCanvas);
  // Stays off during building: the builders' SetActive(true) calls on objects inside take effect
  // only when the tab first opens the page.
  page->SetActive(false);
  RectTransform* pt = page->transform();
  pt->SetAnchors({0, 0}, {1, 1});
  pt->SetOffsetMin({0, 0});
  pt->SetOffsetMax({0, 0});
  Picture(page, nullptr, {0.1f, 0.12f, 0.18f, 1});  // opaque: nothing below takes taps
  page->AddComponent<ShowcaseGovernorReset>();

  GameObject* title = InColumn("Title", page, 40, 24, 700, 100);
  Text* titleText = Label(title, "Controls and effects", 60, Color::white());
  titleText->SetFontStyle(FontStyle::Bold);
  // The position given here is provisional; the lines below anchor the button to the top centre,
  // with its right edge 40 units inside the column.
  Button* back = PlateButton(page, "Back", "Back", res, 0, 0, 200, 90);
  RectTransform* bt = back->transform();
  bt->SetAnchors({0.5f, 1}, {0.5f, 1});
  bt->SetPivot({1, 1});
  bt->SetAnchoredPosition({COLUMN_WIDTH / 2 - 40, -28});

  BuildButtons(page, res);
  BuildSliders(page, res);
  BuildDropdown(page, art);
  BuildToggles(page, art, res);
  // Must precede BuildList, which gives this governor to both the list and the strip.
  FPSController* fps = BuildFrameRate(page, res);
  BuildList(page, art, res, fps);
  BuildTooltip(page, art, res);
  BuildEffects(page, art, res);
  BuildAttention(page, art, res);

  tab->onClick.AddListener([page] { page->SetActive(true); });
  // The page is hidden, not destroyed, so click counts and the other listeners' counters carry on
  // when it is opened again.
  back->onClick.AddListener([page] { page->SetActive(false); });
  return page;
}
