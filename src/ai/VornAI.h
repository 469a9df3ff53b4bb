// VornAI: the computer opponent of the hexagonal five-in-a-row game. It fills the generic search's slots
// (BaseAI over FMove and VornGameState) with the rule book it derives from (HexRules), the position
// evaluation (six-cell windows along every line of the occupied region, an edge bonus and an opening
// noise), the candidate moves (at most 21 cells ranked by interest) and the move choice per level
// (search depth, the drawn rank of the move to play, when to hurry). It also gives the avatar's mood,
// the tie-offer token counts and the statistics line written after each move.
//
// The search works on its own copy of the state; for that copy VornAI keeps the line scores and a
// bordered board up to date move by move, so that a leaf costs a few line re-scorings instead of a
// whole-board scan. Every other state is scored from scratch; both give the same numbers.
//
// Not thread-safe beyond BaseAI's rules: while a search runs, only the search thread uses the scratch,
// the counters and the random generator.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

#include "ai/AIRandom.h"
#include "ai/BaseAI.h"
#include "ai/BitLineEvaluator.h"
#include "ai/InterestTracker.h"
#include "model/FMove.h"
#include "model/HexRules.h"
#include "model/VornGameState.h"

class VornAI : public BaseAI<FMove, VornGameState>, public HexRules {
 public:
  // --- Evaluation ---
  static constexpr int FIVE_TOKEN_SCORE = 900000;
  static constexpr int WON_GAME_STATE_SCORE_THRESHOLD = 450000;
  static constexpr int LOST_GAME_STATE_SCORE_THRESHOLD = -450000;
  // The opening noise is drawn from 0 .. OPENING_NOISE_MAX while at most OPENING_NOISE_TOKENS tokens
  // were on the board when the search began.
  static constexpr int OPENING_NOISE_MAX = 332;
  static constexpr int OPENING_NOISE_TOKENS = 8;
  // --- Candidates ---
  static constexpr int CELL_MAX_INTERESTING_FACTOR = 24;
  static constexpr int MAX_INTERESTING_POSSIBLE_MOVES_PER_TURN = 21;
  // --- Thinking time ---
  static constexpr double HURRY_REMAINING_TIME_SEC = 30.0;
  static constexpr int HURRY_FEW_TOKENS_ON_TABLE = 4;
  static constexpr int HURRY_ELAPSED_TIME_SEC = 30;
  static constexpr double HURRY_IF_REMAINING_TIME_LESS_THAN_ELAPSED_TIME_MULTIPLIED_BY = 5.0;
  static constexpr float MIN_THINKING_TIME = 1.5f;
  static constexpr float MIN_THINKING_TIME_WHEN_HURRY = 0.75f;
  static constexpr float LITTLE_THINKING_TIME_AFTER_UNDO_TIME = 1.0f;
  // Token counts after the computer's move at which it offers a tie.
  static constexpr std::array<int, 10> OFFER_TIE_AT_TOKEN_NUMBER = {50, 51, 100, 101, 150, 151, 300, 301, 500, 501};

  // Scratch of the candidate generator: the interest of each cell after the last call, [Y * N + X]
  // (read it with CellInterestingFactor), and the cells by interest (bucket 24: 24 or more).
  std::vector<int> TempArray_CellInterestingFactor;
  std::array<std::vector<Int2>, CELL_MAX_INTERESTING_FACTOR + 1> TempArray_CellsSortByInterestingFactor;
  // Scratch of the per-line scoring.
  std::array<uint8_t, 6> TempArray_Snake6{};

  AIRandom rnd;
  // Statistics of the current move request (debug_counterIsEndOfGame is the rule book's). Written by the
  // searching thread only; atomics so that a look from another thread is not a data race.
  std::atomic<int> debug_counterGetPossibleMoves{0};
  std::atomic<int> debug_counterGetStateValue{0};
  std::atomic<int> debug_counterSumPossibleMoves{0};
  std::chrono::steady_clock::time_point debug_startTime{};

  // rnd is seeded from the clock, or with seed.
  explicit VornAI(const VornGameState& gameState);
  VornAI(const VornGameState& gameState, uint32_t seed);
  ~VornAI() override;

  // --- Move choice (the level's depth and drawn rank) ---
  FMove GetMove(const VornGameState& gameState, int levelAI, bool pruningEnabled,
                ScoreList* listForCollectPossibleMovesForDEBUG);
  // The same with the rank fixed instead of drawn (analysis tools).
  FMove GetMoveWithNth(const VornGameState& gameState, int levelAI, int Nth, bool pruningEnabled,
                       ScoreList* listForCollectPossibleMovesForDEBUG);
  // Starts choosing on a background thread; ignored while a search is under way.
  void GetMoveAsync(const VornGameState& gameState, int levelAI, bool pruningEnabled);
  int GetRandomNth(int levelAI);
  int GetMaxTurns(int levelAI, VornGameState& gameState) override;
  bool ShouldWeHurry(int levelAI, VornGameState& gameState) override;
  // Replaces every level's search depth when above 0 (analysis tools).
  void SetMaxTurnsOverride(int maxTurns) { maxTurnsOverride = maxTurns; }
  int GetPlayer2Mood(const VornGameState& gameState) const;
  void ResetDebugCounters();
  void LogGetBestMoveStatistics();

  // --- Rule book slots ---
  bool DoMove(VornGameState& gameState, FMove move) override;
  bool UndoMove(VornGameState& gameState, FMove move) override;
  // Within a search, a tie that the search derived at another node is cleared first, so that every
  // node is judged by its own position; otherwise as the rule book.
  bool IsEndOfGame(VornGameState& gameState) override;

  // --- Evaluation ---
  int GetStateScore(VornGameState& gameState, int levelAI, int turn) override;
  int GetAllLineScore(const VornGameState& gameState, int levelAI);
  static void GetExtendendOccupiedRegionOfTableArray(const VornGameState& gameState, int& occX0, int& occY0,
                                                     int& occX9, int& occY9);
  // The window scores of one line from (x0, y0) in dir (Right, UpRight or DownRight; otherwise throws
  // "GetLineScore() wrong dir") inside the region. occX0 is not used.
  int GetLineScore(const VornGameState& gameState, int x0, int y0, H6Dir dir, int occX0, int occY0, int occX9,
                   int occY9);
  static int GetTokenPositionScore(const VornGameState& gameState);

  // --- Candidates ---
  MoveList GetInterestingPossibleMoves(VornGameState& gameState, int levelAI, int turn, bool isThisActPlayerTurn,
                                       const MoveList* restrictedMoveList) override;
  void FillInterestingPossibleMoves(VornGameState& gameState, int levelAI, int turn, bool isThisActPlayerTurn,
                                    const MoveList* restrictedMoveList, MoveList& moves) override;
  void CreateTempArrays(int tableArraySize, int levelAI = 0);
  int CellInterestingFactor(int x, int y) const {
    return TempArray_CellInterestingFactor[static_cast<size_t>(y) * static_cast<size_t>(tempArraySize) +
                                           static_cast<size_t>(x)];
  }

 protected:
  void SearchStarting(VornGameState& work) override;
  void SearchFinished(VornGameState& work) override;
  std::unique_ptr<BaseAI> CreateSearchHelper(const VornGameState& work) override;
  // Not for shallow searches (they take less time than starting the threads) and not while the opening
  // noise is drawn (the draws would come in another order). A given-up game needs no rule here: the
  // copy a search works on starts without a result (Clone), so none of its nodes reads the give-up.
  bool SplitRootAllowed(int levelAI, const VornGameState& work) override;
  void GatherHelperStatistics(BaseAI& helper) override;

 private:
  static constexpr int MIN_SHARED_SEARCH_DEPTH = 4;
  int maxTurnsOverride = 0;
  int SearchDepth(int levelAI) const;
  int tempArraySize = -1;

  // The search's copy and what is kept up to date for it: the line scores move by move, the interest
  // when candidates are asked for (most nodes are leaves and never ask). The moves placed on the copy
  // since the search began, those the interest was brought to, and those of the last candidate request
  // (so that its interest can be published when the search ends).
  std::atomic<const VornGameState*> searchState{nullptr};
  bool searchEvalInSync = false;
  bool searchInterestInSync = false;
  BitLineEvaluator searchEval;
  InterestTracker searchInterest;
  std::vector<FMove> searchPath;
  std::vector<FMove> interestPath;
  std::vector<FMove> lastCandidatePath;
  bool lastCandidateInSearch = false;
  // For every other state.
  BitLineEvaluator scratchEval;
  InterestTracker scratchInterest;

  bool IsSearchState(const VornGameState& gameState) const {
    return &gameState == searchState.load(std::memory_order_relaxed);
  }
  bool SearchIsEndOfGame(VornGameState& gameState);
  void EnsureTempArrays(int tableArraySize);
  void SyncSearchInterest();
  // Writes a tracker's interest into the scratch fields, as a call outside a search leaves them.
  void PublishInterest(const InterestTracker& tracker, const MoveList* restrictedMoveList);
  int ScoreLineCells(const VornGameState& gameState, int x0, int y0, H6Dir dir, int length);
  static int DecidedScore(int sum, int turn);
};
