// VornAI: construction, the rule-book slots, the move choice per level, hurrying, the avatar's mood and
// the statistics line.
#include "ai/VornAI.h"

#include "ai/StatCounter.h"
#include "log/Mydebug.h"
#include "model/LevelConstants.h"

VornAI::VornAI(const VornGameState& gameState) : rnd() { CreateTempArrays(gameState.TableArraySize); }

VornAI::VornAI(const VornGameState& gameState, uint32_t seed) : rnd(seed) {
  CreateTempArrays(gameState.TableArraySize);
}

// The worker calls this object's operations: it must end before any part of it goes.
VornAI::~VornAI() { Cancel(); }

// --- Rule book slots ---

bool VornAI::DoMove(VornGameState& gameState, FMove move) {
  if (!IsSearchState(gameState)) return HexRules::DoMove(gameState, move);
  // Placing on a token happens in no search; the kept structures then no longer apply.
  if (gameState.Cell(move.Cell) != 0) searchEvalInSync = searchInterestInSync = false;
  HexRules::DoMove(gameState, move);
  searchPath.push_back(move);
  if (searchEvalInSync) searchEval.Place(move);
  return true;
}

bool VornAI::UndoMove(VornGameState& gameState, FMove move) {
  if (!IsSearchState(gameState)) return HexRules::UndoMove(gameState, move);
  const bool last = !gameState.MoveList.empty() && gameState.MoveList.back().Cell == move.Cell;
  if (!last) searchEvalInSync = searchInterestInSync = false;
  if (!HexRules::UndoMove(gameState, move)) return false;
  if (!searchPath.empty()) searchPath.pop_back();
  if (searchEvalInSync) searchEvalInSync = searchEval.Remove(move);
  return true;
}

bool VornAI::IsEndOfGame(VornGameState& gameState) {
  if (!IsSearchState(gameState)) return HexRules::IsEndOfGame(gameState);
  // The copy starts without a result, so a tie here was derived at another node of this search.
  if (gameState.Winner == VornGameState::RESULT_TIE) gameState.Winner = VornGameState::NO_WINNER_YET;
  if (!searchEvalInSync) return HexRules::IsEndOfGame(gameState);
  return SearchIsEndOfGame(gameState);
}

// The rule book's steps, with the token counts and the can-still-win scan read from the masks kept for
// the search's copy (the scan is the costly part on a crowded board).
bool VornAI::SearchIsEndOfGame(VornGameState& gameState) {
  if (gameState.IsGivenUp && (gameState.Winner == 1 || gameState.Winner == 2)) return true;
  return JudgeClocksAndBoard(
      gameState, [this] { return std::pair{searchEval.TokenCountOf(1), searchEval.TokenCountOf(2)}; },
      [this](uint8_t player) { return searchEval.HasFreeFive(player); });
}

void VornAI::SearchStarting(VornGameState& work) {
  searchEvalInSync = BitLineEvaluator::Supports(work.TableArraySize);
  if (searchEvalInSync) searchEval.Load(work);
  searchInterest.Load(work);
  searchInterestInSync = true;
  searchPath.clear();
  searchPath.reserve(64);
  interestPath.clear();
  interestPath.reserve(64);
  lastCandidatePath.reserve(64);
  lastCandidateInSearch = false;
  searchState.store(&work, std::memory_order_relaxed);
}

void VornAI::SearchFinished(VornGameState& work) {
  searchState.store(nullptr, std::memory_order_relaxed);
  if (!lastCandidateInSearch) return;
  // Leave the interest of the search's last candidate request, as computing it there would have.
  for (const FMove& m : lastCandidatePath) HexRules::DoMove(work, m);
  scratchInterest.Load(work);
  PublishInterest(scratchInterest, nullptr);
  for (size_t i = lastCandidatePath.size(); i-- > 0;) HexRules::UndoMove(work, lastCandidatePath[i]);
  lastCandidateInSearch = false;
}

std::unique_ptr<VornAI::BaseAI> VornAI::CreateSearchHelper(const VornGameState& work) {
  // A helper draws nothing: a search is shared out only without the opening noise.
  return std::make_unique<VornAI>(work, 0u);
}

bool VornAI::SplitRootAllowed(int levelAI, const VornGameState& work) {
  return SearchDepth(levelAI) >= MIN_SHARED_SEARCH_DEPTH &&
         work.MoveList.size() > static_cast<size_t>(OPENING_NOISE_TOKENS);
}

void VornAI::GatherHelperStatistics(BaseAI& helper) {
  auto& h = static_cast<VornAI&>(helper);
  debug_counterIsEndOfGame.fetch_add(h.debug_counterIsEndOfGame.exchange(0), std::memory_order_relaxed);
  BumpCounter(debug_counterGetPossibleMoves, h.debug_counterGetPossibleMoves.exchange(0));
  BumpCounter(debug_counterGetStateValue, h.debug_counterGetStateValue.exchange(0));
  BumpCounter(debug_counterSumPossibleMoves, h.debug_counterSumPossibleMoves.exchange(0));
}

// --- Move choice ---

FMove VornAI::GetMove(const VornGameState& gameState, int levelAI, bool pruningEnabled,
                      ScoreList* listForCollectPossibleMovesForDEBUG) {
  ResetDebugCounters();
  CreateTempArrays(gameState.TableArraySize, levelAI);
  const int nth = GetRandomNth(levelAI);
  return GetNthBestMove(gameState, levelAI, nth, LOST_GAME_STATE_SCORE_THRESHOLD, pruningEnabled,
                        listForCollectPossibleMovesForDEBUG);
}

FMove VornAI::GetMoveWithNth(const VornGameState& gameState, int levelAI, int Nth, bool pruningEnabled,
                             ScoreList* listForCollectPossibleMovesForDEBUG) {
  ResetDebugCounters();
  CreateTempArrays(gameState.TableArraySize, levelAI);
  return GetNthBestMove(gameState, levelAI, Nth, LOST_GAME_STATE_SCORE_THRESHOLD, pruningEnabled,
                        listForCollectPossibleMovesForDEBUG);
}

void VornAI::GetMoveAsync(const VornGameState& gameState, int levelAI, bool pruningEnabled) {
  // The worker of a running search owns the scratch, the counters and rnd.
  if (!IsIdle()) return;
  ResetDebugCounters();
  CreateTempArrays(gameState.TableArraySize, levelAI);
  const int nth = GetRandomNth(levelAI);
  GetNthBestMoveAsync(gameState, levelAI, nth, LOST_GAME_STATE_SCORE_THRESHOLD, pruningEnabled);
}

int VornAI::GetRandomNth(int levelAI) {
  const std::vector<int>& d = LevelConstants::NthBestMoveDistribution.at(static_cast<size_t>(levelAI));
  const int nth = d[static_cast<size_t>(rnd.Next(static_cast<int>(d.size())))];
  if (nth == 0) Mydebug::LogError("LevelConstants.NthBestMoveDistribution[levelAI] must NOT contain 0");
  return nth;
}

int VornAI::SearchDepth(int levelAI) const {
  return maxTurnsOverride > 0 ? maxTurnsOverride : LevelConstants::MaxTurns.at(static_cast<size_t>(levelAI));
}

int VornAI::GetMaxTurns(int levelAI, VornGameState& /*gameState*/) {
  const int n = SearchDepth(levelAI);
  if (n % 2 != 0)
    Mydebug::LogErrorFormat(
        "MaxTurns must be even, because GetLineScore()'s scores sor snakes are tuned for that. Maxturns = {0}.", n);
  return n;
}

bool VornAI::ShouldWeHurry(int levelAI, VornGameState& gameState) {
  // Only the deepest level ever hurries.
  if (LevelConstants::MaxTurns.at(static_cast<size_t>(levelAI)) < 5) return false;
  if (gameState.MoveList.size() <= static_cast<size_t>(HURRY_FEW_TOKENS_ON_TABLE)) return true;
  const double elapsed = std::chrono::duration<double>(Clock::now() - getBestMoveStartTime).count();
  if (elapsed > HURRY_ELAPSED_TIME_SEC) {
    Mydebug::Log("LOT");
    return true;
  }
  if (VornGameState::GameTimeLimit == 0) return false;
  // The copy's clock is the one at the start of the search.
  const float left = gameState.ActPlayer == 1 ? gameState.Player1TimeLeft : gameState.Player2TimeLeft;
  const float remaining = left - static_cast<float>(elapsed);
  if (remaining < HURRY_REMAINING_TIME_SEC) return true;
  if (elapsed * HURRY_IF_REMAINING_TIME_LESS_THAN_ELAPSED_TIME_MULTIPLIED_BY >= remaining) return true;
  return false;
}

int VornAI::GetPlayer2Mood(const VornGameState& gameState) const {
  const size_t n = gameState.MoveList.size();
  if (gameState.Winner == 1) return 1;
  if (gameState.Winner == 2) return 2;
  if (gameState.ActPlayer == 2) {
    if (n < 4) return 0;
    if (n % 9 == 0) return 0;
    if (n % 5 == 0) return 4;
    return 3;
  }
  return n % 5 == 0 ? 0 : 5;
}

void VornAI::ResetDebugCounters() {
  debug_counterIsEndOfGame.store(0, std::memory_order_relaxed);
  debug_counterGetPossibleMoves.store(0, std::memory_order_relaxed);
  debug_counterGetStateValue.store(0, std::memory_order_relaxed);
  debug_counterSumPossibleMoves.store(0, std::memory_order_relaxed);
  debug_startTime = std::chrono::steady_clock::now();
}

void VornAI::LogGetBestMoveStatistics() {
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - debug_startTime).count();
  const int possible = debug_counterGetPossibleMoves.load(std::memory_order_relaxed);
  const int sum = debug_counterSumPossibleMoves.load(std::memory_order_relaxed);
  const float average = static_cast<float>(sum) / static_cast<float>(possible);
  Mydebug::LogFormat(
      "GetMove() finished. ActPlayer:{0}.  Time: {1:0.00} sec. MaxInterestingPossibleMovesPerTurn={2}  "
      "counterIsEndOfGame={3}  counterGetStateValue={4}  counterGetPossibleMoves={5}  counterSumPossibleMoves={6}  "
      "avgSumPossibleMoves={7:0.0}   POSSIBLE_MOVES_ORDERING_MAXSCORE={8}",
      static_cast<int>(ResultMove.Value), seconds, MAX_INTERESTING_POSSIBLE_MOVES_PER_TURN,
      debug_counterIsEndOfGame.load(std::memory_order_relaxed), debug_counterGetStateValue.load(std::memory_order_relaxed),
      possible, sum, average, CELL_MAX_INTERESTING_FACTOR);
}
