// GameController: the debug overlay. Markers over the board cells (the candidate moves with their
// interest and score, where each computer level would play), the computer playing a human's turn,
// and declaring a winner. Everything but the winner buttons needs debug mode.
#include <algorithm>
#include <string>

#include "log/Mydebug.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "screen/AvatarDebugTokenController.h"
#include "screen/DebugTokenController.h"
#include "screen/GameController.h"
#include "toolkit/common/SpriteSelector.h"
#include "windows/AppServices.h"

namespace {
// Draws the search's view of the board as markers, lets a computer level play the human's turn,
// and declares a winner by hand. Except for the winner button, the handlers return at once without
// debug mode or AI. Markers are clones of a template placed in DebugTokensFolder, and the buttons
// that draw them have that folder emptied first, so markers of two runs don't mix. The takeover
// and the winner button only set state and start a search; finishing the turn or the game is left
// to the turn steps that Update runs.
bool InDebugMode() { return AppServices::The && AppServices::The->IsDebug(); }

void PlayButtonSound() {
  if (AppServices::The) AppServices::The->PlayButtonAudio();
}
}  // namespace

void GameController::ButtonDEBUGGetStateValue_Clicked() {
  if (!InDebugMode() || !AI) return;
  // The position is scored for player 2, as the overlay always shows it; the player to move stays.
  const uint8_t act = gameState.ActPlayer;
  // The live game state is changed here, not a copy, so the player to move has to be put back
  // before anything else reads it.
  gameState.ActPlayer = 2;
  const int score = AI->GetStateScore(gameState, gameState.ComputerLevel, 0);
  gameState.ActPlayer = act;
  Mydebug::Log("GetStateValue: " + std::to_string(score));
}

void GameController::ButtonDEBUGGetPossibleMoves_Clicked() {
  if (!InDebugMode() || !AI) return;
  // Called for what it leaves behind: the factor of each cell in TempArray_CellInterestingFactor.
  // The array is copied before GetMove runs on the same AI object, so the overlay doesn't depend
  // on what that search does to it.
  AI->GetInterestingPossibleMoves(gameState, 0, 0, true, nullptr);
  const std::vector<int> factors = AI->TempArray_CellInterestingFactor;
  VornAI::ScoreList scores;
  // Pruning is off so that the scores collected are complete; with it, many would be cut short, as
  // the log text further down explains.
  const FMove best = AI->GetMove(gameState, 0, false, &scores);
  ShowPossibleMovesScores(0, factors, gameState.TableArraySize, scores, {best.Cell});
}

// Puts one marker on each cell with a nonzero factor. The factors lie row by row in a flat array:
// on a board of size 20, cell (3, 2) is at 2 * 20 + 3 = 43. A cell past the array's end counts as
// factor 0, so a short or empty array only gives fewer markers.
void GameController::ShowPossibleMovesScores(uint8_t /*actPlayer*/, const std::vector<int>& cellInterestingFactorArray,
                                             int size, const VornAI::ScoreList& possibleMoves,
                                             const std::vector<Int2>& HiglightedCellList) {
  // Cleared before the template is checked, so the old markers go even if no new ones can be made.
  ClearDebugTokensFolder();
  if (!DebugTokenTemplate || !DebugTokensFolder) return;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Int2 cell{x, y};
      const size_t at = static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x);
      const int f = at < cellInterestingFactorArray.size() ? cellInterestingFactorArray[at] : 0;
      if (f == 0) continue;
      auto it =
          std::find_if(possibleMoves.begin(), possibleMoves.end(), [&](const auto& m) { return m.Move.Cell == cell; });
      const bool found = it != possibleMoves.end();
      const int score = found ? it->CausedGameStateScore : 0;
      // The highlight needs a score as well: a cell in the highlight list that the search did not
      // score stays yellow.
      const bool best =
          found && std::find(HiglightedCellList.begin(), HiglightedCellList.end(), cell) != HiglightedCellList.end();
      GameObject* copy = GameObject::Instantiate(DebugTokenTemplate->gameObject(), DebugTokensFolder);
      copy->SetActive(true);
      auto* marker = copy->GetComponent<DebugTokenController>();
      marker->X = x;
      marker->Y = y;
      marker->Value = 0;
      // A scored cell gets a faint white tint, an unscored one alpha 0. This is what tells a score
      // of 0 from no score, since the text leaves the second line empty for both.
      marker->SetColor({1, 1, 1, found ? 0.2f : 0.0f});
      marker->SetText("<color=cyan>#" + std::to_string(f) + "</color>\n<color=" + (best ? "orange" : "yellow") + ">" +
                      (score != 0 ? std::to_string(score) : std::string()) + "</color>");
      SetTokenSizeAndLocalPosition(*marker);
    }
  }
  Mydebug::Log(
      "ShowPossibleMovesScores() INFO: #Lightblue are scores of GetInterestingPossibleMoves(). The cells with higher "
      "#lightblue score are more likely to be a good move, and they will be inspected first furing MiniMax() "
      "algorithm (this ordering makes pruning more effective).\n Yellow scores means the result of GetStateScore(). "
      "Orange is the highest score of GetSTateScore(). This is the best move. Note for debugging: when "
      "pruningEnabled=true, then the yellow scores are not valid scores, because their calculation is probably "
      "canceled by pruning. Except the  best move's (orange cell's) score: its score is valid.");
}

void GameController::ButtonDEBUGKiHovaRakna_Clicked() {
  if (!InDebugMode() || !AI) return;
  ClearDebugTokensFolder();
  // The folder is cleared once before the loop, as clearing it per level would wipe the earlier
  // levels' markers. Each GetMove returns its move directly, so the button holds the frame until
  // all five levels have answered. Levels that choose the same cell put their markers on that same
  // cell.
  for (int level = 1; level <= 5; ++level) DEBUGHovaRakna(level);
}

void GameController::DEBUGHovaRakna(int levelAI) {
  if (!AI) return;
  CreateAvatarTokenInDebugTokensFolder(AI->GetMove(gameState, levelAI, true, nullptr), levelAI);
}

void GameController::CreateAvatarTokenInDebugTokensFolder(FMove move, int levelAI) {
  // Only a move of player 1 or 2 can be drawn; any other value is logged and leaves the board as
  // it is.
  if (move.Value != 1 && move.Value != 2) {
    Mydebug::LogErrorFormat("CreateAvatarTokenInDebugTokensFolder(x,y,{0})", static_cast<int>(move.Value));
    return;
  }
  if (!AvatarDebugTokenTemplate || !DebugTokensFolder) return;
  GameObject* copy = GameObject::Instantiate(AvatarDebugTokenTemplate->gameObject(), DebugTokensFolder);
  copy->SetActive(true);
  copy->SetName("AvatarDebugToken " + move.ToString() + " levelAI: " + std::to_string(levelAI));
  auto* marker = copy->GetComponent<AvatarDebugTokenController>();
  marker->Value = move.Value;
  marker->X = move.Cell.X;
  marker->Y = move.Cell.Y;
  marker->SelectImageFor(levelAI);
  SetTokenSizeAndLocalPosition(*marker);
}

void GameController::ButtonDEBUGReplaceHumanByComputerInThisTurn_Clicked(int levelAI) {
  if (!InDebugMode() || !AI) return;
  // One takeover per turn: a second tap would ask for another search while the first may still be
  // running.
  if (thisHumanPlayerIsReplacedByComputerInThisTurn) return;
  // Only a human's turn in a running game can be handed over: in any other state no turn step would
  // ever take the result back, and the debug column (OK included) would stay hidden.
  const bool humanToMove = uiState == UIState::Player1Turn ||
                           (uiState == UIState::Player2Turn && gameState.Player2Type == PlayerType::Human);
  if (!humanToMove) return;
  thisHumanPlayerIsReplacedByComputerInThisTurn = true;
  ClearDebugTokensFolder();
  if (gameState.ActPlayer == 1) {
    if (HUD1PlayerTypeImage) HUD1PlayerTypeImage->SetSprite(GetAvatarSpriteFor(PlayerType::Computer, levelAI, 0));
  } else if (HUD2PlayerAvatarSpriteSelector) {
    // The selector's index grows by 6 per level, so level 3 shows index 18.
    HUD2PlayerAvatarSpriteSelector->SetIndex(levelAI * 6);
  }
  AI->GetMoveAsync(gameState, levelAI, true);
  // Clicks go off with the start of the search, so the human can't play the turn that the computer
  // is now working on.
  ClickEnabled = false;
  Mydebug::LogFormat("GetBestMove() started : levelAI={0},  MaxTurns={1},  Pruning={2}", levelAI,
                     AI->GetMaxTurns(levelAI, gameState), true);
  RefreshHUDs();
  PlayButtonSound();
}

void GameController::ButtonDEBUGPlayerXWins_Clicked(int playerIndex) {
  // A decided game has been counted already; after the fifth win no game may count at all.
  if (uiState == UIState::GameOver || VornGameState::IsTournamentEnded()) {
    Mydebug::LogFormat("ButtonDEBUGPlayerXWins_Clicked({0}): the {1} is decided; no winner is declared.", playerIndex,
                       VornGameState::IsTournamentEnded() ? "tournament" : "game");
    return;
  }
  // ShowEndOfGameOver counts a win only for 1 or 2; any other index would end the game without
  // adding to either player's count.
  gameState.Winner = static_cast<uint8_t>(playerIndex);
  uiState = UIState::EnteringGameOver;
  PlayButtonSound();
}
