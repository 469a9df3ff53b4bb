// GameScreenHud: the give-up question and the end-of-game popup with its banners.
#include "platform/controls/Button.h"
#include "platform/ui/RectMask2D.h"
#include "scene/GameScreenLayout.h"
#include "scene/hud/GameScreenHud.h"
#include "scene/hud/HudSceneKit.h"
#include "screen/GameController.h"
#include "screen/hud/BannerController.h"
#include "screen/WinningLine.h"
#include "screen/hud/GameOverPopupController.h"
#include "toolkit/tooltip/ToolTipFader.h"
#include "windows/EscHandlerWindow.h"

using namespace HudSceneKit;

namespace {

// The banner picture at 1.875 times its own size; its plate carries the title, its band the subtitle.
constexpr float BANNER_SCALE = 1.875f;
constexpr Vector2 BANNER_SIZE{512 * BANNER_SCALE, 256 * BANNER_SCALE};
// Player 1's banner centre above the bottom edge: clear of player 1's HUD, with room for the hint.
constexpr float BANNER_BOTTOM_Y = GameScreenHud::HUD_BAND + 130 + BANNER_SIZE.y / 2;
// Beside the board (a landscape window) no HUD lies below it: the banner keeps only the edge margin.
constexpr float BANNER_BOTTOM_Y_LANDSCAPE = GameScreenHud::EDGE_MARGIN + 130 + BANNER_SIZE.y / 2;

BannerController* BuildBanner(GameController& gc, GameObject* popup) {
  GameObject* root =
      Make("BannerBottom", popup, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, BANNER_BOTTOM_Y}, BANNER_SIZE});
  auto* banner = root->AddComponent<BannerController>();
  if (auto* layout = popup->parent() ? popup->parent()->GetComponent<GameScreenLayout>() : nullptr)
    layout->Add(root, std::nullopt, Place{{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, BANNER_BOTTOM_Y_LANDSCAPE}, BANNER_SIZE});

  GameObject* body = Make("Banner", root, Fill());
  Image* img = AddImage(body, "banner/banner.svg", Color::white(), true);
  img->SetPixelsPerUnitMultiplier(1 / BANNER_SCALE);
  AddPlainButton(body)->onClick.AddListener(&gc, &GameController::ButtonBanner_Clicked);
  banner->Banner = img;

  // Winner's stars on the ribbon's shoulders, the tournament winner's crown above the middle.
  std::vector<Ref<GameObject>> stars;
  for (int side = -1; side <= 1; side += 2) {
    GameObject* star = Make(side < 0 ? "StarLeft" : "StarRight", root,
                            {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {side * 330.0f, -40}, {130, 130}});
    AddImage(star, "banner/star.svg");
    stars.push_back(star);
  }
  banner->WinnerOjbectList = stars;
  GameObject* crown = Make("Crown", root, {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 10}, {170, 170}});
  AddImage(crown, "banner/crown.svg");
  banner->TournamentWinnerOjbectList = {crown};

  // Title on the plate (y 30..160 of the picture), subtitle on the dark band (y 166..216).
  Text* title =
      AddLabel(Make("Title", root, Centered({0, (128 - 95) * BANNER_SCALE}, {640, 170})), "", 88, Color::white());
  title->SetLook(TextLook::Outlined);
  title->SetEffectColor(TEXT_SHADOW);
  banner->Title = title;
  banner->Subtitle =
      AddLabel(Make("Subtitle", root, Centered({0, (128 - 191) * BANNER_SCALE}, {620, 86})), "", 50, Color::white());

  GameObject* hint = Make("Hint", root, {{0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, -12}, {560, 84}});
  Image* hintBack = AddImage(hint, "ui/panel.svg", {1, 1, 1, 0.75f}, true);
  hintBack->SetPixelsPerUnitMultiplier(2.5f);
  Text* hintText =
      AddLabel(Make("Text", hint, Fill(20, 6, 20, 6)), BannerController::TAP_HINT_CONTINUE, 40, TEXT_LIGHT);
  auto* fader = hint->AddComponent<ToolTipFader>();
  fader->Background = hintBack;
  fader->Text = hintText;
  // Appears once the result has been read and stays while the players look at the board.
  fader->SetDelaySec(1.2f);
  fader->SetFadeInSec(0.5f);
  fader->SetSustainSec(30);
  fader->SetFadeOutSec(2);
  AddPlainButton(hint)->onClick.AddListener(&gc, &GameController::ButtonBanner_Clicked);
  hint->SetActive(false);
  banner->ToolTipPlayAgain = fader;
  return banner;
}

}  // namespace

namespace GameScreenHud {

EscHandlerWindow* BuildGiveUpPopup(GameController& gc, GameObject* screen) {
  GameObject* root = Make("GiveUpPopup", screen, Fill());
  auto* window = root->AddComponent<EscHandlerWindow>();
  GameObject* blocker = Make("Blocker", root, Fill());
  AddImage(blocker, nullptr, {0, 0, 0, 0.45f}, true);
  AddPlainButton(blocker)->onClick.AddListener(window, &EscHandlerWindow::Close);

  GameObject* frame = Make("Frame", root, Centered({0, 0}, {860, 720}));
  AddImage(frame, "ui/panel.svg", PANEL_TINT, true);
  Text* title =
      AddLabel(Make("Title", frame, At({0.5f, 1}, {0, -110}, {760, 100})), "Give up this game?", 64, TEXT_LIGHT);
  title->SetLook(TextLook::Outlined);
  title->SetEffectColor(TEXT_SHADOW);
  GameObject* tokenPlace = Make("TokenPlace", frame, Centered({0, 70}, {150, 150}));
  AddLabel(Make("Note", frame, Centered({0, -70}, {760, 70})), "The other player wins it.", 44, {0.85f, 0.9f, 1, 1},
           false);

  // Playing on is the safe choice, so it carries the highlighted plate.
  Button* cancel =
      TextButton("ButtonCancel", frame, At({0.5f, 0}, {-190, 130}, {340, 130}), "ui/button_plate_gold.svg", "Play on");
  cancel->onClick.AddListener(window, &EscHandlerWindow::Close);
  Button* giveUp =
      TextButton("ButtonGiveUp", frame, At({0.5f, 0}, {190, 130}, {340, 130}), "ui/button_plate_blue.svg", "Give up");
  giveUp->onClick.AddListener(&gc, &GameController::ButtonGiveUp_OnGiveUpPopup_Clicked);
  giveUp->onClick.AddListener(window, &EscHandlerWindow::Close);

  root->SetActive(false);
  gc.GiveUpPopup = window;
  gc.GiveUpPopupWindowFrame = frame->transform();
  gc.GiveUpPopupTokenTemplatePlaceHolder = tokenPlace;
  return window;
}

GameOverPopupController* BuildGameOverPopup(GameController& gc, GameObject* screen, const EndOfGameClips& clips) {
  GameObject* root = Make("GameOverPopup", screen, Fill());
  GameObject* fader = Make("Fader", root, Fill());
  Image* faderImage = AddImage(fader, nullptr, {0, 0, 0, 0.3f}, true);
  auto* popup = root->AddComponent<GameOverPopupController>();
  AddPlainButton(fader)->onClick.AddListener(popup, &GameOverPopupController::ButtonBackgroundClickBlocker_Clicked);
  popup->BackgroundFader = faderImage;
  // The winning line lies over the fader, clipped to the board's view so it never crosses a HUD.
  const float hud = GameScreenHud::HUD_BAND;
  GameObject* lineArea = Make("WinningLineArea", root, Fill(0, hud, 0, hud));
  if (auto* layout = screen->GetComponent<GameScreenLayout>()) layout->AddLikeBoardView(lineArea);
  lineArea->AddComponent<RectMask2D>();
  auto* line = Make("WinningLine", lineArea, Fill())->AddComponent<WinningLine>();
  line->SetRaycastTarget(false);
  if (gc.TableTokensFolder) line->Cells = gc.TableTokensFolder->transform();
  line->FPSController = gc.FPSController;
  line->gameObject()->SetActive(false);
  gc.WinLine = line;
  popup->BannerBottom = BuildBanner(gc, root);
  popup->GameController = &gc;
  popup->GameWonAudio = clips.GameWon;
  popup->GameLostAudio = clips.GameLost;
  popup->GameTieAudio = clips.GameTie;
  root->SetActive(false);
  gc.GameOverPopup = popup;
  return popup;
}

}  // namespace GameScreenHud
