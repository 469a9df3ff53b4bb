// MainMenuScene: a column in the middle of the screen over the full-screen panorama; the invisible
// code buttons sit in the screen's corners, where nothing else is.
#include "scene/menus/MainMenuScene.h"

#include "platform/ui/RawImage.h"
#include "scene/hud/HudSceneKit.h"
#include "scene/menus/MenuArt.h"
#include "shell/MainMenuController.h"
#include "toolkit/common/SpriteSelector.h"

using namespace HudSceneKit;

namespace MainMenuScene {
namespace {

// Builds the main menu and its quit popup as two object trees under the canvas and hands the
// finished controller back. The controller is created first, on the menu's root, because the later
// steps store pointers in it and bind clicks to its methods. Panorama and fader fill the root, the
// logo, picture and buttons hang from one centred column, and the code buttons hang from the root
// itself so that they reach the screen's corners. Cancel alone is bound to the popup's own window
// instead of the controller.
constexpr float COLUMN_WIDTH = 1080;
constexpr Vector2 WIDE_BUTTON{680, 150};
constexpr float ROUND_BUTTON = 150;

// From the top of the centre column.
Place FromTop(float y, Vector2 size, float x = 0) { return At({0.5f, 1}, {x, -y}, size); }

void BuildCodeButtons(MainMenuController* menu, GameObject* root) {
  struct Code {
    const char* name;
    const char* letter;
    Vector2 corner;
  };
  const Code codes[] = {{"CodeA", "A", {0, 1}}, {"CodeB", "B", {1, 1}}, {"CodeC", "C", {0, 0}}};
  for (const Code& c : codes) {
    // The corner serves as anchor, and each axis then moves half a button towards the screen's
    // middle, so the whole square stays on screen. CodeB at corner (1, 1) gets inward (-1, -1) and
    // an offset of (-75, -75).
    const Vector2 inward{c.corner.x == 0 ? 1.0f : -1.0f, c.corner.y == 0 ? 1.0f : -1.0f};
    GameObject* go = Make(c.name, root, At(c.corner, inward * (CODE_BUTTON / 2), {CODE_BUTTON, CODE_BUTTON}));
    // Invisible, but it takes the tap.
    AddImage(go, nullptr, Color::clear(), true);
    Button* b = AddPlainButton(go);
    // The lambda holds its own copy of the letter, as it runs long after this loop and its array
    // are gone.
    const std::string letter = c.letter;
    b->onClick.AddListener([menu, letter] { menu->ButtonEnter(letter); });
  }
}

EscHandlerWindow* BuildQuitPopup(MainMenuController* menu, GameObject* canvas) {
  GameObject* popup = Make("QuitGamePopup", canvas, Fill());
  auto* window = popup->AddComponent<EscHandlerWindow>();
  // The fader takes every tap that misses the panel.
  AddImage(Make("Fader", popup, Fill()), nullptr, {0, 0, 0, 0.6f}, true);
  GameObject* panel = Make("Panel", popup, Centered({0, 0}, {820, 520}));
  AddImage(panel, "ui/panel.svg", Color::white(), true);
  Text* question = AddLabel(Make("Text", panel, At({0.5f, 1}, {0, -150}, {740, 120})), "Quit Vorn?", 64, TEXT_LIGHT);
  question->SetRaycastTarget(false);
  // The two buttons mirror each other about the panel's middle: centres at -180 and 180 with a
  // width of 320 leave a gap of 40 between them and 70 to each side of the 820 wide panel.
  Button* quit = TextButton("ButtonQuit", panel, At({0.5f, 0}, {-180, 130}, {320, 130}), "ui/button_plate_gold.svg", "Quit");
  quit->onClick.AddListener(menu, &MainMenuController::ButtonQuitGame);
  Button* cancel =
      TextButton("ButtonCancel", panel, At({0.5f, 0}, {180, 130}, {320, 130}), "ui/button_plate_blue.svg", "Cancel");
  cancel->onClick.AddListener(window, &EscHandlerWindow::Close);
  return window;
}

}  // namespace

MainMenuController* Build(GameObject* canvas, const MenuArt& art) {
  GameObject* root = Make("MainMenu", canvas, Fill());
  auto* menu = root->AddComponent<MainMenuController>();

  RawImage* background = Make("Background", root, Fill())->AddComponent<RawImage>();
  background->SetTexture(art.Panorama);
  background->SetRaycastTarget(false);
  menu->BackgroundImage = background;
  GameObject* fader = Make("BackgroundFader", root, Fill());
  AddImage(fader, nullptr, {0.02f, 0.03f, 0.1f, 0.2f});
  menu->BackgroundFader = fader;

  // Anchored to the top and bottom edges with no extra height, the column is as tall as the root
  // but keeps a fixed width. The FromTop distances below therefore count from the screen's top
  // edge.
  GameObject* column = Make("Column", root, {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {COLUMN_WIDTH, 0}});
  AddImage(Make("Logo", column, FromTop(230, {720, 240})), "menu/logo.svg");
  GameObject* picture = Make("GameModePicture", column, FromTop(640, {400, 400}));
  AddImage(picture, nullptr);
  auto* selector = picture->AddComponent<SpriteSelector>();
  selector->SpriteList = art.GameModes;
  menu->GameModeSpriteSelector = selector;

  Button* cont = TextButton("ButtonContinue", column, FromTop(1000, WIDE_BUTTON), "ui/button_plate_gold.svg", "Continue", 60);
  cont->onClick.AddListener(menu, &MainMenuController::ButtonContinue_Clicked);
  menu->ButtonContinue = cont->gameObject();
  TextButton("ButtonNewTournament", column, FromTop(1190, WIDE_BUTTON), "ui/button_plate_green.svg", "New tournament", 60)
      ->onClick.AddListener(menu, &MainMenuController::ButtonNewTournament_Clicked);

  struct Round {
    const char* name;
    const char* plate;
    const char* icon;
    void (MainMenuController::*handler)();
  };
  const Round row[] = {
      {"ButtonSound", "ui/button_round_blue.svg", "icons/sound.svg", &MainMenuController::ButtonSound_Clicked},
      {"ButtonAbout", "ui/button_round_blue.svg", "icons/info.svg", &MainMenuController::ButtonAbout_Clicked},
      {"ButtonMore", "ui/button_round_blue.svg", "icons/more.svg", &MainMenuController::ButtonMore_Clicked},
      // A desktop has no back key: this opens the quit popup as the back key does.
      {"ButtonExit", "ui/button_round_red.svg", "icons/quit.svg", &MainMenuController::Close},
  };
  // The offset 1.5 is half of the last index, which centres the row: x is -300, -100, 100 and 300,
  // with gaps of 50 between buttons 150 wide. A fifth entry in the table needs both the loop's 4
  // and this 1.5 changed.
  const float step = 200;
  for (int i = 0; i < 4; ++i)
    RoundIconButton(row[i].name, column, FromTop(1440, {ROUND_BUTTON, ROUND_BUTTON}, (i - 1.5f) * step), row[i].plate,
                    row[i].icon)
        ->onClick.AddListener(menu, row[i].handler);

  BuildCodeButtons(menu, root);
  // The popup's parent is the canvas, so it is a sibling of the MainMenu object and not part of
  // its tree.
  menu->QuitGamePopup = BuildQuitPopup(menu, canvas);
  return menu;
}

}  // namespace MainMenuScene
