// SettingsScene: one column in the middle of the screen, top to bottom: the title, the game-mode
// selector (new-tournament use only), the size and clock sliders with their labels, the safe-move
// switch, the start-player list, the skin slider with the live preview and the swap button, the debug
// checkbox, and the start or back button.
#include "scene/menus/SettingsScene.h"

#include "platform/controls/DefaultControls.h"
#include "platform/controls/Dropdown.h"
#include "platform/controls/Toggle.h"
#include "platform/ui/RawImage.h"
#include "scene/GameScreenScene.h"
#include "scene/hud/HudSceneKit.h"
#include "scene/menus/MenuArt.h"
#include "screen/HexGeometry.h"
#include "screen/TableRail.h"
#include "screen/TokenController.h"
#include "shell/SettingsMenuController.h"
#include "toolkit/common/SpriteSelector.h"
#include "toolkit/controls/DistinctSlider.h"
#include "toolkit/controls/ToggleSwitch.h"

using namespace HudSceneKit;

namespace SettingsScene {
namespace {

// Builds the settings screen as one tree under the canvas and returns its controller. The
// controller is created first; the helpers then make one row or group each, and the controls that
// it has to read or update are stored in its fields. Control handlers are connected after a
// control has its range or start state, so building the screen does not call them. Rows are placed
// by fixed distances from the top of the column, so moving or enlarging one means checking its
// neighbours' numbers by hand.
constexpr float COLUMN_WIDTH = 1080;
constexpr float ROW_WIDTH = 860;
constexpr int LABEL_SIZE = 46;
constexpr Color LABEL_COLOR{0.86f, 0.9f, 1, 1};
constexpr Color VALUE_COLOR{1, 0.86f, 0.45f, 1};
constexpr Vector2 PREVIEW{600, 280};

// y counts downwards from the parent's top edge to the middle of the object, and x from the
// parent's centre line. A row of height 70 at y 580 covers 545 to 615.
Place FromTop(float y, Vector2 size, float x = 0) { return At({0.5f, 1}, {x, -y}, size); }

// One set of pictures and text settings serves the sliders, the dropdown and the checkbox, so a
// change here shows in all of them.
DefaultControls::Resources ControlArt(const MenuArt& art) {
  DefaultControls::Resources r;
  r.standard = art.Field;
  r.background = art.Track;
  r.knob = art.Knob;
  r.checkmark = art.Tick;
  r.arrow = art.Arrow;
  r.fontSize = 40;
  r.textColor = TITLE_DARK;
  return r;
}

// A row's caption at the left of the column and, when asked for, its value at the right.
Text* Row(GameObject* column, float y, const char* caption, const char* valueName = nullptr) {
  // Caption and value share the same rectangle and differ in alignment, which puts them at
  // opposite ends of the row. The caption's text is also its object name.
  Text* t = AddLabel(Make(std::string(caption), column, FromTop(y, {ROW_WIDTH, 70})), caption, LABEL_SIZE, LABEL_COLOR,
                     true, TextAnchor::MiddleLeft);
  // The result depends on the request: the caption when there is no value, otherwise the value
  // label, which starts empty. Callers that pass a name therefore store the label whose text
  // changes.
  if (!valueName) return t;
  return AddLabel(Make(valueName, column, FromTop(y, {ROW_WIDTH, 70})), "", LABEL_SIZE, VALUE_COLOR, true,
                  TextAnchor::MiddleRight);
}

// S has to be Slider or a class derived from it, since the result is also used through a Slider
// pointer.
template <class S>
S* SliderRow(const char* name, GameObject* column, float y, const DefaultControls::Resources& res) {
  GameObject* go = Make(name, column, FromTop(y, {ROW_WIDTH, 70}));
  // Inactive until its parts exist and whole-number steps are set, so the slider is never active
  // half built.
  go->SetActive(false);
  S* slider = go->AddComponent<S>();
  DefaultControls::BuildSlider(slider, res);
  slider->SetWholeNumbers(true);
  Slider* plain = slider;
  if (plain->fillRect) plain->fillRect->gameObject()->GetComponent<Image>()->SetColor({1, 0.78f, 0.3f, 1});
  go->SetActive(true);
  return slider;
}

// The slider moves over positions in the list, not over the values themselves. TIME_LIMITS has
// nine entries, so the maximum is 8, and position 4 stands for 300 seconds. The list must not be
// empty, because size() - 1 is unsigned and would wrap to a huge number.
DistinctSlider* DistinctRow(const char* name, GameObject* column, float y, const DefaultControls::Resources& res,
                            const std::vector<float>& values) {
  auto* slider = SliderRow<DistinctSlider>(name, column, y, res);
  slider->DistinctValueList = values;
  slider->SetMaxValue(static_cast<float>(values.size() - 1));
  return slider;
}

void BuildGameModeControls(SettingsMenuController* s, GameObject* column, const MenuArt& art) {
  // One parent for the whole selector lets it be shown or hidden as a unit. It covers 190 to 530
  // from the top, between the title, which ends at 170, and the board-size caption, which begins
  // at 545.
  GameObject* group = Make("GameModeControls", column, FromTop(360, {COLUMN_WIDTH, 340}));
  s->GameModeControls = group;
  GameObject* picture = Make("GameModePicture", group, Centered({0, 40}, {240, 240}));
  AddImage(picture, nullptr);
  auto* selector = picture->AddComponent<SpriteSelector>();
  selector->SpriteList = art.GameModes;
  s->GameModeSpriteSelector = selector;
  s->GameModeText = AddLabel(Make("GameModeText", group, Centered({0, -130}, {600, 70})), "", 54, VALUE_COLOR);
  RoundIconButton("ButtonLeft", group, Centered({-300, 40}, {130, 130}), "ui/button_round_blue.svg", "icons/back.svg")
      ->onClick.AddListener(s, &SettingsMenuController::ButtonLeft_Clicked);
  Button* right =
      RoundIconButton("ButtonRight", group, Centered({300, 40}, {130, 130}), "ui/button_round_blue.svg", "icons/back.svg");
  right->gameObject()->Find("Icon")->transform()->SetLocalScale({-1, 1, 1});  // the left arrow, mirrored
  right->onClick.AddListener(s, &SettingsMenuController::ButtonRight_Clicked);
}

ToggleSwitch* BuildSwitch(GameObject* column, float y, const MenuArt& art) {
  // Half the row less half the switch gives x = 350, so the right edge lies at 430, in line with
  // the row's value labels.
  GameObject* sw = Make("SafeMoveToggleSwitch", column, FromTop(y, {160, 80}, ROW_WIDTH / 2 - 80));
  sw->SetActive(false);
  AddImage(sw, nullptr, Color::clear(), true);  // takes taps over the whole switch
  GameObject* on = Make("On", sw, Fill());
  on->AddComponent<Image>()->SetSprite(art.SwitchOn);
  // Neither face takes taps, so both leave them to the clear image on the switch itself.
  on->GetComponent<Image>()->SetRaycastTarget(false);
  GameObject* off = Make("Off", sw, Fill());
  off->AddComponent<Image>()->SetSprite(art.SwitchOff);
  off->GetComponent<Image>()->SetRaycastTarget(false);
  auto* toggle = sw->AddComponent<ToggleSwitch>();
  toggle->transition = Selectable::Transition::None;
  toggle->graphicOn = on;
  toggle->graphicOff = off;
  // The start state is set before the object is active and before Build adds its listener, so the
  // handler does not hear of it.
  toggle->Set(false, false);
  sw->SetActive(true);
  return toggle;
}

// The selected skin in small: its background, grid, tiled and sliced rail and the two players' tokens.
void BuildSkinPreview(SettingsMenuController* s, GameObject* column, float y) {
  const float margin = GameScreenScene::BOARD_MARGIN, ring = GameScreenScene::RAIL_RING;
  // Shifted left by 130, the preview spans -430 to 170: flush with the rows' left edge and clear
  // of the swap button, which begins at 175.
  GameObject* preview = Make("SkinPreview", column, FromTop(y, PREVIEW, -130));
  RawImage* background = Make("SkinBackground", preview, Fill())->AddComponent<RawImage>();
  background->SetRaycastTarget(false);
  s->SkinBackground = background;
  s->SkinPreviewSize = PREVIEW;
  const Vector2 inner{PREVIEW.x - 2 * margin, PREVIEW.y - 2 * margin};
  RawImage* grid = Make("SkinGrid", preview, Fill(margin, margin, margin, margin))->AddComponent<RawImage>();
  // The repeat counts make one copy of the texture cover one cell width by two cell heights. A
  // larger preview thus shows more cells, not bigger ones.
  grid->SetUvRect({0, 0, inner.x / HexGeometry::CELL_WIDTH, inner.y / (2 * HexGeometry::CELL_HEIGHT)});
  grid->SetRaycastTarget(false);
  s->SkinGrid = grid;
  auto* tiled = Make("SkinRailTiled", preview, Fill())->AddComponent<TableRail>();
  tiled->SetOffsets({ring, ring}, {ring, ring});
  tiled->SetUVRect({0, 0, 128, 128});
  tiled->SetRaycastTarget(false);
  s->SkinRailTiled = tiled;
  Image* sliced = Make("SkinRailSliced", preview, Fill())->AddComponent<Image>();
  sliced->SetType(Image::Type::Sliced);
  // With the centre left out, the background and grid stay visible inside the frame.
  sliced->SetFillCenter(false);
  sliced->SetRaycastTarget(false);
  s->SkinRailSliced = sliced;
  // Empty objects of a token's size, 110 to either side of the middle; they carry no graphic of
  // their own here.
  s->SkinToken1PlaceHolder = Make("SkinToken1PlaceHolder", preview, Centered({-110, 0}, HexGeometry::TokenSize()));
  s->SkinToken2PlaceHolder = Make("SkinToken2PlaceHolder", preview, Centered({110, 0}, HexGeometry::TokenSize()));
}

}  // namespace

SettingsMenuController* Build(GameObject* canvas, const MenuArt& art, GameObject* skins, TokenController* tokenTemplate) {
  GameObject* root = Make("Settings", canvas, Fill());
  auto* s = root->AddComponent<SettingsMenuController>();
  s->TableSkinFolder = skins;
  s->TokenTemplate = tokenTemplate;
  const DefaultControls::Resources res = ControlArt(art);

  RawImage* background = Make("Background", root, Fill())->AddComponent<RawImage>();
  background->SetTexture(art.SettingsTile);
  // Ten repeats down the screen rely on the Repeat wrap mode that MenuArt::Load sets on the tile.
  background->SetUvRect({0, 0, 1, 10});
  background->SetRaycastTarget(true);  // nothing below the screen takes a tap
  s->BackgroundImage = background;

  GameObject* column = Make("Column", root, {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {COLUMN_WIDTH, 0}});
  Text* title = AddLabel(Make("TitleText", column, FromTop(110, {900, 120})), "", 76, TEXT_LIGHT);
  title->SetLook(TextLook::Outlined);
  title->SetEffectColor(TEXT_SHADOW);
  s->TitleText = title;
  BuildGameModeControls(s, column, art);

  // Caption at 580 and slider at 650 are both 70 high, so they touch at 615. The time-limit pair
  // follows the same pattern 180 lower.
  s->TableSizeText = Row(column, 580, "Board size", "TableSizeText");
  DistinctSlider* size = DistinctRow("TableSizeSlider", column, 650, res, TABLE_SIZES);
  size->onValueChanged.AddListener(s, &SettingsMenuController::TableSizeSlider_ValueChanged);
  s->TableSizeSlider = size;

  s->GameTimeLimitText = Row(column, 760, "Time limit", "GameTimeLimitText");
  DistinctSlider* time = DistinctRow("GameTimeLimitSlider", column, 830, res, TIME_LIMITS);
  time->onValueChanged.AddListener(s, &SettingsMenuController::GameTimeLimitSlider_ValueChanged);
  s->GameTimeLimitSlider = time;

  // No value label is asked for, because the switch takes the right end of this row.
  Row(column, 950, "Safe move");
  ToggleSwitch* safe = BuildSwitch(column, 950, art);
  safe->onValueChanged.AddListener(s, &SettingsMenuController::SafeMoveToggleSwitch_OnValueChanged);
  s->SafeMoveToggleSwitch = safe;

  Row(column, 1065, "Start player");
  Dropdown* starter = DefaultControls::CreateDropdown(
      column, "StartPlayerModeDropDown", {"Player 1 starts", "Player 2 starts", "Take turns", "Loser starts"}, res,
      {440, 90}, 380);
  {
    // CreateDropdown is given a size but no place, so the anchors and position that FromTop would
    // supply are set by hand. x = 430 - 220 = 210 puts the right edge of the 440 wide box at 430,
    // the row's end.
    RectTransform* t = starter->gameObject()->transform();
    t->SetAnchors({0.5f, 1}, {0.5f, 1});
    t->SetAnchoredPosition({ROW_WIDTH / 2 - 220, -1065});
  }
  starter->onValueChanged.AddListener(s, &SettingsMenuController::StartPlayerModeDropDown_ValueChanged);
  s->StartPlayerModeDropDown = starter;

  s->SkinIndexText = Row(column, 1180, "Table", "SkinIndexText");
  // A plain slider without a value list; unlike the two above, it gets no maximum here.
  Slider* skin = SliderRow<Slider>("SkinSlider", column, 1250, res);
  skin->onValueChanged.AddListener(s, &SettingsMenuController::SkinSlider_ValueChanged);
  s->SkinSlider = skin;
  BuildSkinPreview(s, column, 1440);
  TextButton("ButtonSwapSides", column, FromTop(1440, {280, 130}, 315), "ui/button_plate_blue.svg", "Swap sides", 36)
      ->onClick.AddListener(s, &SettingsMenuController::ButtonSwapSides_Clicked);

  // A copy with pale text: the dark text in res suits the dropdown's white field, but the checkbox
  // label stands directly on the dark background.
  DefaultControls::Resources box = res;
  box.textColor = LABEL_COLOR;
  Toggle* debug = DefaultControls::CreateToggle(column, "CheckboxShowDebugControls", "Debug mode", box, {420, 80});
  {
    RectTransform* t = debug->gameObject()->transform();
    t->SetAnchors({0.5f, 1}, {0.5f, 1});
    // x = -430 + 210 = -220 lines the left edge of the 420 wide checkbox up with the captions.
    t->SetAnchoredPosition({-ROW_WIDTH / 2 + 210, -1630});
  }
  debug->onValueChanged.AddListener(s, &SettingsMenuController::CheckboxShowDebugControls_ValueChanged);
  s->CheckboxShowDebugControls = debug;

  Button* start = TextButton("ButtonStart", column, FromTop(1780, {620, 150}), "ui/button_plate_green.svg", "Start", 64);
  start->onClick.AddListener(s, &SettingsMenuController::ButtonStart_Clicked);
  s->ButtonStart = start;
  // Start and Back fill the same rectangle, so just one of them should be active at a time. Both
  // are handed to the controller, and neither is hidden here.
  Button* back = TextButton("ButtonBack", column, FromTop(1780, {620, 150}), "ui/button_plate_blue.svg", "Back", 64);
  back->onClick.AddListener(s, &SettingsMenuController::ButtonApplyAndBack_Clicked);
  s->ButtonBack = back;
  return s;
}

}  // namespace SettingsScene
