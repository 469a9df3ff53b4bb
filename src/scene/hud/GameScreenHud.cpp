// GameScreenHud: the two HUDs. Player 1's runs along the bottom edge, player 2's along the top: from
// the left the avatar, the turn marker, the shared slot of trophy and clock in the middle, the give-up
// button (player 1) or the tie offer (player 2), and the player's token at the right. In a landscape
// window the same parts stand from the top down in a column beside the board.
#include "scene/hud/GameScreenHud.h"

#include <optional>
#include <string>

#include "scene/GameScreenLayout.h"
#include "scene/art/AvatarArt.h"
#include "scene/hud/HudSceneKit.h"
#include "scene/hud/HudStripWidth.h"
#include "screen/GameController.h"
#include "toolkit/attention/RotateAndPulse.h"
#include "toolkit/common/SpriteSelector.h"

using namespace HudSceneKit;

namespace {

constexpr float MARGIN = 24;  // from the screen edge to the HUD plate
constexpr float INSET = 16;   // from the plate's outer edge to the screen's inner edge
constexpr float AVATAR = 184;
constexpr float TOKEN = 150;
constexpr float TROPHY = 112;
constexpr int COUNT_FONT = 84;
constexpr int CLOCK_FONT = 96;
constexpr float SIDE_BUTTON = 132;
constexpr float TURN_MARKER = 104;  // readable at arm's length on a phone

// A HUD standing as a column beside the board: its parts' centres from the column's top edge down.
constexpr float COLUMN_AVATAR_Y = -140;
constexpr float COLUMN_MARKER_Y = -304;
constexpr float COLUMN_SLOT_Y = -464;  // trophy or clock
constexpr float COLUMN_TOKEN_Y = -647;
constexpr float COLUMN_BUTTON_Y = -824;  // give-up button or tie offer

Place InColumn(Vector2 position, Vector2 size) { return At({0.5f, 1}, position, size); }

// Registers a part's place in a landscape window; a HUD built without the screen's layout stays as built.
void InLandscape(GameScreenLayout* layout, GameObject* go, const Place& p, std::optional<float> rotation = {}) {
  if (layout) layout->Add(go, std::nullopt, p, rotation);
}

std::vector<Sprite*> AvatarSprites() {
  std::vector<Sprite*> list;
  list.reserve(AVATAR_COUNT);
  for (int i = 0; i < AVATAR_COUNT; ++i)
    list.push_back(Resources::SpriteFromSvgText("avatar/" + std::to_string(i), AvatarSvg(i), {AVATAR, AVATAR}));
  return list;
}

// The parts both HUDs have, placed in a strip whose inner edge faces the board.
struct HudParts {
  GameObject* root = nullptr;
  Image* triangle = nullptr;
  GameObject* trophy = nullptr;
  Text* trophyText = nullptr;
  GameObject* sparkle = nullptr;
  Text* clock = nullptr;
  GameObject* tokenPlace = nullptr;
};

Image* Plate(const char* name, GameObject* hud, const char* picture, bool outline) {
  GameObject* go = Make(name, hud, Fill(MARGIN, MARGIN * 0.5f, MARGIN, MARGIN * 0.5f));
  Image* img = AddImage(go, picture, Color::white(), !outline);
  img->SetFillCenter(!outline);
  return img;
}

void BuildSharedParts(HudParts& h, bool top, GameScreenLayout* layout) {
  // The turn marker points at the board: up in player 1's HUD, down in player 2's. In a column it
  // points up at its player's avatar in both (SDL's software renderer copies a picture turned by 90
  // degrees as a mirrored one, so the marker never stands sideways).
  const Vector2 marker{TURN_MARKER, TURN_MARKER};
  GameObject* tri = Make("Triangle", h.root, At({0, 0.5f}, {MARGIN + INSET + AVATAR + TURN_MARKER / 2 + 12, 0}, marker));
  h.triangle = AddImage(tri, "hud/turn_triangle.svg");
  if (top) tri->transform()->SetLocalRotation(180);
  InLandscape(layout, tri, InColumn({0, COLUMN_MARKER_Y}, marker), 0.0f);

  h.sparkle = Make("Sparkle", h.root, Centered({-70, 0}, {TROPHY * 1.5f, TROPHY * 1.5f}));
  AddImage(h.sparkle, "banner/star.svg", {1, 0.9f, 0.5f, 0.9f});
  auto* pulse = h.sparkle->AddComponent<RotateAndPulse>();
  pulse->RotationSpeed = 30;
  pulse->MinScale = 0.85f;
  pulse->MaxScale = 1.15f;
  h.sparkle->SetActive(false);
  InLandscape(layout, h.sparkle, InColumn({-70, COLUMN_SLOT_Y}, {TROPHY * 1.5f, TROPHY * 1.5f}));

  h.trophy = Make("Trophy", h.root, Centered({0, 0}, {300, 160}));
  InLandscape(layout, h.trophy, InColumn({0, COLUMN_SLOT_Y}, {300, 160}));
  AddImage(Make("Icon", h.trophy, Centered({-70, 0}, {TROPHY, TROPHY})), "hud/trophy.svg");
  h.trophyText = AddLabel(Make("Count", h.trophy, Centered({60, 0}, {140, 120})), "0", COUNT_FONT, TEXT_LIGHT);
  h.trophyText->SetLook(TextLook::Outlined);
  h.trophyText->SetEffectColor(TEXT_SHADOW);

  h.clock = AddLabel(Make("Clock", h.root, Centered({0, 0}, {320, 130})), "0:00", CLOCK_FONT, TEXT_LIGHT);
  h.clock->gameObject()->SetActive(false);
  InLandscape(layout, h.clock->gameObject(), InColumn({0, COLUMN_SLOT_Y}, {320, 130}));

  h.tokenPlace = Make("TokenPlace", h.root, At({1, 0.5f}, {-(MARGIN + INSET + TOKEN / 2 + 8), 0}, {TOKEN, TOKEN}));
  InLandscape(layout, h.tokenPlace, InColumn({0, COLUMN_TOKEN_Y}, {TOKEN, TOKEN}));
}

Vector2 SideButtonPosition() { return {-(MARGIN + INSET + TOKEN + 40 + SIDE_BUTTON / 2), 0}; }

// Player 2's strip along the top (a column at the right in landscape), player 1's along the bottom (left).
GameObject* MakeStrip(const char* name, GameObject* screen, bool top, GameScreenLayout* layout) {
  const float y = top ? 1.0f : 0.0f;
  const float fromEdge = top ? -GameScreenHud::EDGE_MARGIN : GameScreenHud::EDGE_MARGIN;
  GameObject* strip =
      Make(name, screen, {{0, y}, {1, y}, {0.5f, y}, {0, fromEdge}, {0, GameScreenHud::HUD_HEIGHT}});
  strip->AddComponent<HudStripWidth>();
  const Vector2 side{top ? 1.0f : 0.0f, 0.5f};
  InLandscape(layout, strip,
              {side, side, side, {0, 0}, {GameScreenHud::HUD_COLUMN_WIDTH, GameScreenHud::HUD_COLUMN_HEIGHT}});
  return strip;
}

}  // namespace

namespace GameScreenHud {

void BuildHuds(GameController& gc, GameObject* screen) {
  const std::vector<Sprite*> avatars = AvatarSprites();
  GameScreenLayout* layout = screen->GetComponent<GameScreenLayout>();

  // Every clock sits on a dark halo that keeps its glyphs readable on any plate (at least 4.5 : 1): the
  // running one, white, on a warm amber halo that turns red in its last seconds; the other, in its
  // player's colour, on a near-black one that keeps it apart from the plate of the same colour.
  gc.ActPlayerTimeMaterial = {TextLook::Glow, {0.30f, 0.17f, 0.0f, 1}};
  gc.OtherPlayerTimeMaterial = {TextLook::Glow, {0, 0, 0, 1}};
  gc.WarningTimeMaterial = {TextLook::Glow, {0.62f, 0.03f, 0.03f, 1}};

  // Player 1, at the bottom.
  HudParts h1;
  h1.root = MakeStrip("HUD1", screen, false, layout);
  gc.Player1HUD = h1.root->transform();
  Image* bg1 = Plate("Background", h1.root, "hud/hud_background.svg", false);
  AddPlainButton(bg1->gameObject())->onClick.AddListener(&gc, &GameController::ButtonHUD1_Clicked);
  gc.HUD1HumanBackground = bg1;
  gc.HUD1HumanOutline = Plate("Outline", h1.root, "hud/hud_outline.svg", true);
  GameObject* avatar1 = Make("Avatar", h1.root, At({0, 0.5f}, {MARGIN + INSET + AVATAR / 2, 0}, {AVATAR, AVATAR}));
  Image* avatar1Image = avatar1->AddComponent<Image>();
  avatar1Image->SetSprite(avatars[AVATAR_HUMAN_INDEX]);
  avatar1Image->SetPreserveAspect(true);
  avatar1Image->SetRaycastTarget(false);
  gc.HUD1PlayerTypeImage = avatar1Image;
  InLandscape(layout, avatar1, InColumn({0, COLUMN_AVATAR_Y}, {AVATAR, AVATAR}));
  BuildSharedParts(h1, false, layout);
  gc.HUD1HumanTriangle = h1.triangle;
  gc.HUD1TrophyParts = h1.trophy;
  gc.HUD1TrophyText = h1.trophyText;
  gc.HUD1SparkleTrophyEffect = h1.sparkle;
  gc.HUD1TimeText = h1.clock;
  gc.HUD1TokenPlaceHolder = h1.tokenPlace;
  Button* giveUp =
      RoundIconButton("ButtonGiveUp", h1.root, At({1, 0.5f}, SideButtonPosition(), {SIDE_BUTTON, SIDE_BUTTON}),
                      "ui/button_round_red.svg", "icons/give_up.svg");
  giveUp->onClick.AddListener(&gc, &GameController::ButtonShowGiveUpPopup_Clicked);
  gc.HUD1ButtonGiveUp = giveUp;
  InLandscape(layout, giveUp->gameObject(), InColumn({0, COLUMN_BUTTON_Y}, {SIDE_BUTTON, SIDE_BUTTON}));

  // Player 2, at the top: separate plates for a human and for the computer.
  HudParts h2;
  h2.root = MakeStrip("HUD2", screen, true, layout);
  Image* bg2 = Plate("Background", h2.root, "hud/hud_background.svg", false);
  Image* bg2c = Plate("ComputerBackground", h2.root, "hud/hud_background_computer.svg", false);
  AddPlainButton(bg2->gameObject())->onClick.AddListener(&gc, &GameController::ButtonHUD2_Clicked);
  AddPlainButton(bg2c->gameObject())->onClick.AddListener(&gc, &GameController::ButtonHUD2_Clicked);
  gc.HUD2HumanBackground = bg2;
  // A human player 2 gives up from their own HUD: the button lives on the human plate, which is up
  // exactly while player 2 is a human (where the computer's tie offer would be).
  Button* giveUp2 =
      RoundIconButton("ButtonGiveUp", bg2->gameObject(),
                      At({1, 0.5f}, SideButtonPosition() + Vector2{MARGIN, 0}, {SIDE_BUTTON, SIDE_BUTTON}),
                      "ui/button_round_red.svg", "icons/give_up.svg");
  giveUp2->onClick.AddListener(&gc, &GameController::ButtonShowGiveUpPopup_Clicked);
  gc.HUD2ButtonGiveUp = giveUp2;
  // On the plate, whose top edge lies half a margin below the column's.
  InLandscape(layout, giveUp2->gameObject(),
              InColumn({0, COLUMN_BUTTON_Y + MARGIN * 0.5f}, {SIDE_BUTTON, SIDE_BUTTON}));
  gc.HUD2ComputerBackground = bg2c;
  gc.HUD2HumanOutline = Plate("Outline", h2.root, "hud/hud_outline.svg", true);
  gc.HUD2ComputerOutline = Plate("ComputerOutline", h2.root, "hud/hud_outline_computer.svg", true);

  GameObject* avatar2 = Make("Avatar", h2.root, At({0, 0.5f}, {MARGIN + INSET + AVATAR / 2, 0}, {AVATAR, AVATAR}));
  Image* avatar2Image = avatar2->AddComponent<Image>();
  avatar2Image->SetPreserveAspect(true);
  auto* selector = avatar2->AddComponent<SpriteSelector>();
  selector->SpriteList = avatars;
  selector->index = AVATAR_HUMAN_INDEX;
  gc.HUD2PlayerAvatarSpriteSelector = selector;
  Button* switch2 = AddPlainButton(avatar2);
  switch2->onClick.AddListener(&gc, &GameController::ButtonPlayer2Type_Clicked);
  gc.ButtonPlayer2Type = switch2;
  InLandscape(layout, avatar2, InColumn({0, COLUMN_AVATAR_Y}, {AVATAR, AVATAR}));

  GameObject* cog = Make("CogWheel", h2.root, At({0, 0.5f}, {MARGIN + INSET + AVATAR - 8, AVATAR / 2 - 28}, {80, 80}));
  gc.HUD2CogWheel = AddImage(cog, "hud/cog_wheel.svg");
  cog->SetActive(false);
  InLandscape(layout, cog, InColumn({AVATAR / 2 - 8, COLUMN_AVATAR_Y + AVATAR / 2 - 28}, {80, 80}));

  BuildSharedParts(h2, true, layout);
  gc.HUD2HumanTriangle = h2.triangle;
  gc.HUD2TrophyParts = h2.trophy;
  gc.HUD2TrophyText = h2.trophyText;
  gc.HUD2SparkleTrophyEffect = h2.sparkle;
  gc.HUD2TimeText = h2.clock;
  gc.HUD2TokenPlaceHolder = h2.tokenPlace;

  // The offer sits a little high so that its label fits on the plate below it.
  const Vector2 tieAt = SideButtonPosition() + Vector2{0, 22};
  Button* tie = RoundIconButton("ButtonTie", h2.root, At({1, 0.5f}, tieAt, {SIDE_BUTTON - 12, SIDE_BUTTON - 12}),
                                "ui/button_round_gold.svg", "icons/tie.svg", ICON_ON_GOLD);
  tie->onClick.AddListener(&gc, &GameController::ButtonHUD2Tie_Clicked);
  Text* offer = AddLabel(Make("Label", tie->gameObject(), {{0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, 2}, {220, 42}}), "Tie?",
                         36, TEXT_LIGHT);
  offer->SetLook(TextLook::Outlined);
  offer->SetEffectColor(TEXT_SHADOW);
  tie->gameObject()->SetActive(false);
  gc.HUD2ButtonTie = tie;
  InLandscape(layout, tie->gameObject(), InColumn({0, COLUMN_BUTTON_Y + 22}, {SIDE_BUTTON - 12, SIDE_BUTTON - 12}));
}

}  // namespace GameScreenHud
