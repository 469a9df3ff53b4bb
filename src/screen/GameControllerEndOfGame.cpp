// GameController: the end of a game: the winning line, the trophies and sparkles, the dimming of the
// loser's tokens on a skin whose two looks cannot be told apart, counting the game for the tournament,
// and the banners; a tap on a banner starts the next game or leaves after the tournament.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

#include "log/Mydebug.h"

#include "platform/controls/Button.h"
#include "platform/controls/ScrollRect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "screen/Autoscroller.h"
#include "screen/Autozoomer.h"
#include "screen/BannerRules.h"
#include "screen/CameraFollowMath.h"
#include "screen/GameController.h"
#include "screen/TableSkin.h"
#include "screen/TokenController.h"
#include "screen/TokenLookRule.h"
#include "screen/WinningLine.h"
#include "screen/hud/BannerController.h"
#include "screen/hud/GameOverPopupController.h"
#include "toolkit/common/ExtensionMethods.h"
#include "windows/AppServices.h"

namespace {
void SetShown(GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
}  // namespace

void GameController::ShowEndOfGameOver(bool increaseWinnerWinCount) {
  // A game is counted once: deciding again a game that is over already (the clock ran out under the
  // give-up popup) or that an undo reopened must not count it a second time.
  const bool countedBefore = uiState == UIState::GameOver || countedGameReopened;
  uiState = UIState::GameOver;
  if (HUD2ButtonTie) HUD2ButtonTie->gameObject()->SetActive(false);

  if (gameState.IsWinnerCellsAvailable()) {
    for (const Int2& cell : gameState.WinnerCells)
      if (TokenController* token = GetTokenAtCell(cell)) token->SetHighlighted(true);
  }

  HideSelectedCellRectangle();
  SetShown(HUD1TrophyParts, true);
  SetShown(HUD2TrophyParts, true);
  SetShown(HUD1SparkleTrophyEffect, gameState.Winner == 1);
  SetShown(HUD2SparkleTrophyEffect, gameState.Winner == 2);

  if (tableSkin && TableTokensFolder) {
    const bool looksIdentical = ExtensionMethods::SafeEquals(tableSkin->Token1Color, tableSkin->Token2Color,
                                                             BannerRules::SAME_LOOK_THRESHOLD) &&
                                tableSkin->Token1Sprite == tableSkin->Token2Sprite;
    if (looksIdentical) {
      for (TokenController* token : TableTokensFolder->GetComponentsInChildren<TokenController>(true)) {
        if (!BannerRules::IsTokenDimmed(true, token->Value, gameState.Winner)) continue;
        const Color c = token->GetColor();
        token->SetColor({c.r, c.g, c.b, BannerRules::DIMMED_TOKEN_ALPHA});
      }
    }
  }

  // Once a player has five wins no game counts: the count would pass the tournament's end.
  bool unlocked = false;
  if (increaseWinnerWinCount && !countedBefore && (gameState.Winner == 1 || gameState.Winner == 2)) {
    if (VornGameState::IsTournamentEnded())
      Mydebug::Log("ShowEndOfGameOver(): the tournament is decided; the game is not counted.");
    else
      unlocked = gameState.IncreaseWinnerWinCountAndTryToUnlockNextGameModeIndex();
  }

  RefreshHUDs();
  RefreshPlayer2TypeButtonImage();
  if (GameOverPopup)
    GameOverPopup->Show(gameState.Winner, VornGameState::Player1WinCount, VornGameState::Player2WinCount,
                        gameState.Player2Type, gameState.Player2UpsideDownIfHuman, gameState.IsGivenUp,
                        gameState.IsTimeIsUp(3), VornGameState::IsTournamentEnded(), unlocked);
  ShowWinningLine();
  GlideToWinningLine();
  ClickEnabled = false;
}

namespace {
// The lowest and highest world height of a rectangle, turned or not.
std::pair<float, float> HeightSpan(RectTransform& t) {
  std::array<Vector3, 4> c{};
  t.GetWorldCorners(c.data());
  const auto [low, high] = std::minmax({c[0].y, c[1].y, c[2].y, c[3].y});
  return {low, high};
}

// The span of screen heights (world units) a shown banner covers: its ribbon and the parts shown on it
// (stars, crown), and its hint, which comes up a moment later.
std::optional<std::pair<float, float>> CoveredSpan(BannerController* banner) {
  if (!banner || !banner->gameObject()->activeInHierarchy()) return std::nullopt;
  float lo = 1e9f, hi = -1e9f;
  auto take = [&](RectTransform* t) {
    const auto [low, high] = HeightSpan(*t);
    lo = std::min(lo, low);
    hi = std::max(hi, high);
  };
  GameObject* root = banner->gameObject();
  take(root->transform());
  for (int i = 0; i < root->childCount(); ++i) {
    GameObject* part = root->GetChild(i);
    if (part->activeSelf() || part->GetName() == "Hint") take(part->transform());
  }
  return std::make_pair(lo, hi);
}
}  // namespace

void GameController::GlideToWinningLine() {
  if (!gameState.IsWinnerCellsAvailable() || !TableAutoScroller || !TableScrollRect || !TableUI) return;
  TokenController* middle = GetTokenAtCell(gameState.WinnerCells[2]);
  if (!middle) return;
  GiveBackScrollReach();
  RectTransform* view = TableScrollRect->rectTransform();
  const float scale = TableUI->lossyScale().y;
  glideViewSize = view->rect().size();
  glideScale = scale;
  const auto [viewLow, viewHigh] = HeightSpan(*view);
  std::array<std::pair<float, float>, 2> covered{};
  size_t banners = 0;
  if (GameOverPopup) {
    for (BannerController* b : {GameOverPopup->BannerBottom.Get(), GameOverPopup->BannerTop.Get()})
      if (auto span = CoveredSpan(b)) covered[banners++] = *span;
  }
  const float free = CameraFollowMath::FreeBandCentre(viewLow, viewHigh, std::span(covered.data(), banners));
  // A board no taller than the view cannot move up or down (the line is drawn over the fader anyway).
  const bool scrolls = TableUI->rect().height * scale > viewHigh - viewLow + 1;
  if (!scrolls || scale <= 0 || !TableScrollReach || !TableScrollReach->parent()) {
    TableAutoScroller->CenterOffset = {0, 0};
    TableAutoScroller->StartAutoScrollingTo(middle->gameObject(), ScrollingStopCondition::ViewPortCenter);
    return;
  }
  const float middleY = middle->transform()->position().y;
  auto aim = [&](float shift) {
    const auto [reachLow, reachHigh] = NarrowScrollReach(shift);
    TableAutoScroller->CenterOffset = {0, (middleY + shift - (reachLow + reachHigh) / 2) / scale};
    TableAutoScroller->StopCondition = ScrollingStopCondition::ViewPortCenter;
    return TableAutoScroller->GetAutomaticScrollNormalizedPos(middle->gameObject());
  };
  float shift = free - middleY;
  const float acrossWay = aim(shift).x - TableScrollRect->normalizedPosition().x;
  // The glide ends once it is within its arrive distance, that far short of the target along its way:
  // leading the target by as much brings the line to rest at the band's middle, not at its edge. The
  // way up or down is taken from the shift (the scroll's own position still has the old viewport).
  const auto [reachLow, reachHigh] = HeightSpan(*TableScrollReach);
  const auto [boardLow, boardHigh] = HeightSpan(*TableUI);
  const float travel = (boardHigh - boardLow) - (reachHigh - reachLow);
  if (travel > 0 && shift != 0) {
    const float upWay = shift / travel;
    shift *= 1 + TableAutoScroller->ArriveDistance / std::hypot(acrossWay, upWay);
    aim(shift);
  }
  TableAutoScroller->StartAutoScrollingTo(middle->gameObject(), ScrollingStopCondition::ViewPortCenter);
}

std::pair<float, float> GameController::NarrowScrollReach(float shift) {
  // Where the line rests the board must still cover the viewport: narrow it on the side where the
  // board's edge would otherwise stop the glide short.
  RectTransform& bounds = *TableScrollReach->parent();
  const auto [boundsLow, boundsHigh] = HeightSpan(bounds);
  const auto [boardLow, boardHigh] = HeightSpan(*TableUI);
  const float below = std::max(0.0f, boardLow + shift - boundsLow);
  const float above = std::max(0.0f, boundsHigh - (boardHigh + shift));
  const float unit = bounds.lossyScale().y;
  if (unit > 0) {
    TableScrollReach->SetOffsetMin({0, below / unit});
    TableScrollReach->SetOffsetMax({0, -above / unit});
  }
  return HeightSpan(*TableScrollReach);
}

void GameController::GiveBackScrollReach() {
  if (!TableScrollReach) return;
  TableScrollReach->SetOffsetMin({0, 0});
  TableScrollReach->SetOffsetMax({0, 0});
}

void GameController::FollowWinningLine() {
  if (uiState != UIState::GameOver || !gameState.IsWinnerCellsAvailable() || !TableScrollRect || !TableUI) return;
  // A zoom gliding by itself moves the line's rest as well; once the player has taken the board over
  // (a press stops the glides), only a new window shape brings the line back.
  const bool gliding = (TableAutoScroller && TableAutoScroller->IsScrolling()) ||
                       (TableAutoZoomer && TableAutoZoomer->IsZooming());
  const bool rezoomed = gliding && TableUI->lossyScale().y != glideScale;
  if (rezoomed || TableScrollRect->rectTransform()->rect().size() != glideViewSize) GlideToWinningLine();
}

void GameController::ShowWinningLine() {
  if (!WinLine) return;
  if (!gameState.IsWinnerCellsAvailable() || !tableSkin) {
    WinLine->Hide();
    return;
  }
  const int look = TokenLookRule::LookOf(gameState.Winner, VornGameState::SwapSides);
  const Vector3 a = GetCellLocalPositionOnTable(gameState.WinnerCells.front());
  const Vector3 b = GetCellLocalPositionOnTable(gameState.WinnerCells.back());
  WinLine->Show({a.x, a.y}, {b.x, b.y}, tableSkin->TokenHighlightColor(look));
}

void GameController::ButtonBanner_Clicked() {
  if (VornGameState::IsTournamentEnded()) {
    Close();
  } else {
    gameState.SetNextStartPlayer();
    StartNewGame();
  }
  if (AppServices::The) AppServices::The->PlayButtonAudio();
}
