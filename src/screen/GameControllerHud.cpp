// GameController: the players' HUDs and clocks, the avatars and the cog wheel, and the HUD taps that
// swap trophies and clocks. The decisions are HudRules'; this file applies them to the scene.
#include <cmath>
#include <type_traits>

#include "platform/controls/Button.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screen/GameController.h"
#include "screen/GiveUpRules.h"
#include "screen/HudRules.h"
#include "screen/TableSkin.h"
#include "screen/TokenController.h"
#include "screen/TokenLookRule.h"
#include "screen/hud/TokenPlace.h"
#include "toolkit/common/DurationStringCache.h"
#include "toolkit/common/SpriteSelector.h"
#include "toolkit/fps/FPSController.h"
#include "windows/AppServices.h"

namespace {

// Renewed every frame the wheel turns, so the vote ends soon after the wheel stops.
constexpr float COG_WHEEL_VOTE_SEC = 0.25f;

// Shows or hides the object a reference names, or the object of the component it names (decided at
// compile time: the cog wheel is shown or hidden every frame).
template <class T>
void SetShown(const Ref<T>& ref, bool shown) {
  // An unset reference is skipped, so callers need no check of their own.
  if (!ref) return;
  if constexpr (std::is_base_of_v<GameObject, T>) {
    ref->SetActive(shown);
  } else {
    static_assert(std::is_base_of_v<Component, T>);
    ref->gameObject()->SetActive(shown);
  }
}

void Tint(Graphic* g, Color c) {
  if (g) g->SetColor(c);
}

void SetInteractable(Button* b, bool v) {
  if (b) b->SetInteractable(v);
}

// Sets the angle outright instead of adding to it, so repeating a refresh never turns a part
// further, and false brings it back to 0.
void SetTurned(Component* c, bool turned, float rotation) {
  if (c) c->transform()->SetLocalRotation(turned ? rotation : 0.0f);
}

// False also when the object itself is active but a parent is not; an unset reference counts as
// hidden.
bool ShownInHierarchy(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }

// The look of player p's tokens on the current skin: picture, colour and highlight colour.
struct PlayerLook {
  // These defaults are what a player gets while there is no skin: no picture, and white for both
  // colours.
  Sprite* sprite = nullptr;
  HudRules::PlayerColors colors{Color::white(), Color::white()};
};

PlayerLook LookOfPlayer(const TableSkin* skin, int player) {
  PlayerLook l;
  if (!skin) return l;
  // Swapped sides are taken into account here, once, so the picture and both colours follow the
  // same look. Callers keep passing the real player number, 1 or 2.
  const int look = TokenLookRule::LookOf(player, VornGameState::SwapSides);
  l.sprite = skin->TokenSprite(look);
  l.colors = {skin->TokenColor(look), skin->TokenHighlightColor(look)};
  return l;
}

void ApplyHudToken(TokenController* token, const PlayerLook& look, bool highlighted) {
  if (!token) return;
  TokenPlace::Centre(*token);
  token->AnimateHighlighted = false;  // HUD tokens keep still
  token->SetSprite(look.sprite);
  token->SetColor(look.colors.color);
  token->SetHighlightColor(look.colors.highlight);
  token->SetHighlighted(highlighted);
}

}  // namespace

// Collects the state into HudRules::Inputs, lets Compute decide and writes the resulting View to
// the scene. The give-up flags come from GiveUpRules instead, and player 2's avatar picture is not
// chosen here but in RefreshPlayer2TypeButtonImage. It has to run again after a change to the
// player to move, the move lists, the UI state or the skin, because the View is not kept.
void GameController::RefreshHUDs() {
  const PlayerLook look1 = LookOfPlayer(tableSkin, 1), look2 = LookOfPlayer(tableSkin, 2);

  HudRules::Inputs in;
  in.actPlayer = gameState.ActPlayer;
  in.player2Type = gameState.Player2Type;
  in.player2UpsideDownIfHuman = gameState.Player2UpsideDownIfHuman;
  in.player1 = look1.colors;
  in.player2 = look2.colors;
  in.uiState = uiState;
  in.handedOverToComputer = thisHumanPlayerIsReplacedByComputerInThisTurn;
  in.hasMoves = !gameState.MoveList.empty();
  in.hasRedoMoves = !redoMoveList.empty();
  // Without an opponent object there is no search to wait for, so the computer counts as idle.
  in.computerIdle = !AI || AI->IsIdle();
  const HudRules::View v = HudRules::Compute(in);

  SetShown(HUD1HumanTriangle, v.hud1TriangleShown);
  SetShown(HUD2HumanTriangle, v.hud2TriangleShown);
  Tint(HUD1HumanBackground, v.hud1BackgroundTint);
  Tint(HUD1HumanOutline, v.hud1OutlineTint);
  SetShown(HUD1HumanOutline, v.hud1OutlineShown);
  ApplyHudToken(HUD1Token, look1, v.hud1TokenHighlighted);
  Tint(HUD1PlayerTypeImage, v.hud1AvatarTint);
  if (HUD1TrophyText) HUD1TrophyText->SetText(std::to_string(VornGameState::Player1WinCount));

  SetShown(HUD2HumanBackground, v.hud2HumanBackgroundShown);
  SetShown(HUD2ComputerBackground, v.hud2ComputerBackgroundShown);
  // The human and the computer graphics share one tint and both get it, whichever is up, so a
  // hidden one never holds an old colour when it is shown.
  Tint(HUD2HumanBackground, v.hud2BackgroundTint);
  Tint(HUD2ComputerBackground, v.hud2BackgroundTint);
  SetShown(HUD2HumanOutline, v.hud2HumanOutlineShown);
  SetShown(HUD2ComputerOutline, v.hud2ComputerOutlineShown);
  Tint(HUD2HumanOutline, v.hud2OutlineTint);
  Tint(HUD2ComputerOutline, v.hud2OutlineTint);
  ApplyHudToken(HUD2Token, look2, v.hud2TokenHighlighted);
  if (HUD2PlayerAvatarSpriteSelector) {
    HUD2PlayerAvatarSpriteSelector->SetColor(v.hud2AvatarTint);
    HUD2PlayerAvatarSpriteSelector->RefreshGraphic();
  }
  // HUD2TrophyParts names an object, not a component, so its transform is what gets turned.
  if (HUD2TrophyParts) SetTurned(HUD2TrophyParts->transform(), v.hud2UpsideDown, upsideDownRotation);
  if (HUD2TrophyText) HUD2TrophyText->SetText(std::to_string(VornGameState::Player2WinCount));

  SetInteractable(ButtonPlayer2Type, v.player2TypeInteractable);
  SetInteractable(ButtonUndo, v.undoInteractable);
  SetInteractable(ButtonRedo, v.redoInteractable);
  SetInteractable(ButtonOk, v.okInteractable);
  SetShown(DebugButtonsOnTheSide, v.debugButtonsShown);
  // IsFlagInteractable asks for the given player to be the one to move, so at most one of the two
  // flags is open at a time.
  SetInteractable(HUD1ButtonGiveUp, GiveUpRules::IsFlagInteractable(gameState, 1));
  SetInteractable(HUD2ButtonGiveUp, GiveUpRules::IsFlagInteractable(gameState, 2));

  RefreshPlayer12Time(gameState.Player1TimeLeft, gameState.Player2TimeLeft);
}

// Decides which clocks are up; a GameTimeLimit of 0 means a game without clocks. A clock takes the
// place of its own trophy parts, so it shows only while those are hidden. With a limit set and
// both trophies up neither clock shows; hide the trophies and both do.
void GameController::RefreshPlayer12Time(float player1Time, float player2Time) {
  const bool clockOn = VornGameState::GameTimeLimit != 0;
  const bool show1 = clockOn && !ShownInHierarchy(HUD1TrophyParts);
  const bool show2 = clockOn && !ShownInHierarchy(HUD2TrophyParts);
  if (HUD1TimeText) RefreshPlayerXTime(*HUD1TimeText, show1, player1Time);
  if (HUD2TimeText) RefreshPlayerXTime(*HUD2TimeText, show2, player2Time);
}

// Fills one clock, or hides it and leaves its text, material and turn as they were. Those are all
// set again the next time it is shown.
void GameController::RefreshPlayerXTime(Text& HUDXTimeText, bool active, float timeSec) {
  if (!active) {
    HUDXTimeText.gameObject()->SetActive(false);
    return;
  }
  HUDXTimeText.gameObject()->SetActive(true);
  // The player is told from the identity of the text object: anything but HUD1TimeText is treated
  // as player 2's clock.
  const int p = &HUDXTimeText == HUD1TimeText.Get() ? 1 : 2;
  // The caller has already settled visibility, so the clock is passed as on and the trophy as
  // hidden; with other values the warning could not come up. For the player to move, 9.2 seconds
  // left reads as 10 with the warning look, while exactly 10 reads as 10 without it.
  const HudRules::ClockView c =
      HudRules::Clock(p, gameState.ActPlayer, timeSec, true, false, LookOfPlayer(tableSkin, p).colors);
  // The warning must be tested before the active look: a warning clock is also the active one and
  // would otherwise get the ordinary active material.
  HUDXTimeText.SetText(DurationStringCache::ToString(c.seconds));
  (c.warning ? WarningTimeMaterial : c.activeLook ? ActPlayerTimeMaterial : OtherPlayerTimeMaterial)
      .ApplyTo(HUDXTimeText);
  HUDXTimeText.SetColor(c.color);
  if (p == 2)
    SetTurned(&HUDXTimeText, HudRules::IsPlayer2UpsideDown(gameState.Player2Type, gameState.Player2UpsideDownIfHuman),
              upsideDownRotation);
}

// A computer's pictures lie in blocks of six, one block per level, with the mood as the offset:
// level 2 with mood 3 gives 2 * 6 + 3 = 15. The human picture is at 36, whatever the level and
// mood.
int32_t GameController::GetAvatarSpriteIndexFor(PlayerType playerType, int levelAI, int mood) {
  return HudRules::GetAvatarSpriteIndexFor(playerType, levelAI, mood);
}

int32_t GameController::GetAvatarSpriteIndexForHuman() { return HudRules::HUMAN_AVATAR_INDEX; }

Sprite* GameController::GetAvatarSpriteFor(PlayerType playerType, int level, int mood) {
  if (!HUD2PlayerAvatarSpriteSelector) return nullptr;
  const auto& list = HUD2PlayerAvatarSpriteSelector->SpriteList;
  const int32_t i = GetAvatarSpriteIndexFor(playerType, level, mood);
  // Level and mood are not checked on the way here, so the range test keeps an index outside the
  // sprite list from being read; the caller gets null for it.
  return i >= 0 && i < static_cast<int32_t>(list.size()) ? list[i] : nullptr;
}

void GameController::RefreshPlayer2TypeButtonImage() {
  if (!HUD2PlayerAvatarSpriteSelector) return;
  std::optional<int> mood;
  // The mood stays empty for a human or without an opponent object. Player2AvatarFor then falls
  // back to the human picture.
  if (gameState.Player2Type == PlayerType::Computer && AI) mood = AI->GetPlayer2Mood(gameState);
  const HudRules::Player2Avatar a = HudRules::Player2AvatarFor(gameState.Player2Type, gameState.ComputerLevel, mood,
                                                               gameState.Player2UpsideDownIfHuman);
  HUD2PlayerAvatarSpriteSelector->SetIndex(a.index);
  // An empty upsideDown means that the present rotation stays, which is not the same as false,
  // which turns the picture upright.
  if (a.upsideDown) SetTurned(HUD2PlayerAvatarSpriteSelector, *a.upsideDown, upsideDownRotation);
}

void GameController::RefreshPlayer2AICogWheelAnimation() {
  // The HUD refresh of the computer's turn runs just before its search starts, and none follows until
  // the move is placed: the debug column (shown only while the computer is idle) follows the search here.
  if (DebugButtonsOnTheSide) {
    const bool idle = !AI || AI->IsIdle();
    // The same condition as debugButtonsShown in HudRules::Compute. Change both together, or a HUD
    // refresh and this update will disagree about the column.
    const bool shown = !thisHumanPlayerIsReplacedByComputerInThisTurn && idle;
    if (DebugButtonsOnTheSide->activeSelf() != shown) DebugButtonsOnTheSide->SetActive(shown);
  }
  // The result carries both answers: no value hides the wheel, a value shows it and is the angle
  // to add. AI may be null, so it is tested before each call on it.
  const std::optional<float> turn =
      HudRules::CogWheelTurn(uiState, gameState.Player2Type, gameState.ActPlayer, AI != nullptr, AI && !AI->IsIdle(),
                             AI && AI->IsHurrying(), DeltaTime());
  // Checked only after the debug column has been handled, which must work without a wheel too.
  if (!HUD2CogWheel) return;
  SetShown(HUD2CogWheel, turn.has_value());
  if (!turn) return;
  // A turning wheel is something moving: it keeps the drawing rate up while the computer thinks.
  if (FPSController) FPSController->AddFPSVote(HUD2CogWheel.Get(), FPSVote::Half, COG_WHEEL_VOTE_SEC);
  // fmod keeps the sign, so both directions stay within one turn: 359 + 2 becomes 1, and -359 - 2
  // becomes -1.
  RectTransform* t = HUD2CogWheel->transform();
  // Kept within one turn so the angle never loses precision.
  t->SetLocalRotation(std::fmod(t->localRotation() + *turn, 360.0f));
}

// Flips the trophy parts as seen from HUD 1 and gives both sides the same value, so they end up
// alike even if they differed before. Unset parts count as hidden.
void GameController::ButtonHUD1_Clicked() {
  const bool v = !(HUD1TrophyParts && HUD1TrophyParts->activeSelf());
  SetShown(HUD1TrophyParts, v);
  SetShown(HUD2TrophyParts, v);
  // Has to follow the two SetShown calls, because the clocks read the trophies' visibility to
  // decide whether they may appear.
  RefreshPlayer12Time(gameState.Player1TimeLeft, gameState.Player2TimeLeft);
  if (AppServices::The) AppServices::The->PlayButtonAudio();
}

// The same swap, with HUD 2's trophy parts deciding the new value for both sides.
void GameController::ButtonHUD2_Clicked() {
  const bool v = !(HUD2TrophyParts && HUD2TrophyParts->activeSelf());
  SetShown(HUD1TrophyParts, v);
  SetShown(HUD2TrophyParts, v);
  RefreshPlayer12Time(gameState.Player1TimeLeft, gameState.Player2TimeLeft);
  if (AppServices::The) AppServices::The->PlayButtonAudio();
}
