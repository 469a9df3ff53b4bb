// GameController: the end of a game: the winning line, the trophies and sparkles, the dimming of the
// loser's tokens on a skin whose two looks cannot be told apart, counting the game for the tournament,
// and the banners; a tap on a banner starts the next game or leaves after the tournament.
#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "log/Mydebug.h"

#include "platform/controls/Button.h"
#include "platform/controls/ScrollRect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "screen/Autoscroller.h"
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
// The span of screen heights (world units) a shown banner covers: its ribbon and the parts shown on it
// (stars, crown), and its hint, which comes up a moment later.
std::optional<std::pair<float, float>> CoveredSpan(BannerController* banner) {
  if (!banner || !banner->gameObject()->activeInHierarchy()) return std::nullopt;
  float lo = 1e9f, hi = -1e9f;
  auto take = [&](RectTransform* t) {
    std::array<Vector3, 4> c{};
    t->GetWorldCorners(c.data());
    for (const Vector3& v : c) {
      lo = std::min(lo, v.y);
      hi = std::max(hi, v.y);
    }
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
  std::array<Vector3, 4> view{};
  TableScrollRect->rectTransform()->GetWorldCorners(view.data());
  std::vector<std::pair<float, float>> covered;
  if (GameOverPopup) {
    for (BannerController* b : {GameOverPopup->BannerBottom.Get(), GameOverPopup->BannerTop.Get()})
      if (auto span = CoveredSpan(b)) covered.push_back(*span);
  }
  const float free = CameraFollowMath::FreeBandCentre(view[0].y, view[1].y, covered);
  const float scale = TableUI->lossyScale().y;
  // A board no taller than the view cannot move up or down (the line is drawn over the fader anyway).
  const bool scrolls = TableUI->rect().height * scale > view[1].y - view[0].y + 1;
  TableAutoScroller->CenterOffset = {0, scrolls && scale > 0 ? (free - (view[0].y + view[1].y) / 2) / scale : 0};
  TableAutoScroller->StartAutoScrollingTo(middle->gameObject(), ScrollingStopCondition::ViewPortCenter);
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
