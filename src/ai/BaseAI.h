// BaseAI: a game-independent minimax search with alpha-beta pruning that finds the best or the N-th best
// move for the player to move, on the calling thread or on one background worker. A game derives from it
// and supplies seven operations: move generation, placing and taking back a move, the end-of-game test,
// the position score, the search depth and the decision to hurry.
//
// Needs: TMove, a small value type whose value-initialised form means "no move"; TGameState, a class with
// Clone() that makes an independent deep copy. Header-only, so any game can use it.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "log/Mydebug.h"

enum class AIState : int { Idle = 0, Running = 1, Cancelling = 2 };

// One root move and the minimax value its subtree produced (diagnostics only).
template <class TMove>
struct MoveScore {
  TMove Move{};
  int CausedGameStateScore = 0;

  MoveScore() = default;
  MoveScore(TMove move, int score) : Move(move), CausedGameStateScore(score) {}

  // Negative when this one comes first: the higher score first.
  int CompareTo(const MoveScore& other) const {
    if (CausedGameStateScore == other.CausedGameStateScore) return 0;
    return CausedGameStateScore > other.CausedGameStateScore ? -1 : 1;
  }

  std::string ToString() const {
    std::string move;
    if constexpr (requires(const TMove& m) { m.ToString(); }) {
      move = Move.ToString();
    } else {
      std::ostringstream s;
      s << Move;
      move = s.str();
    }
    return "Score: " + std::to_string(CausedGameStateScore) + "  Move: " + move;
  }
};

template <class TMove, class TGameState>
class BaseAI {
 public:
  using MoveList = std::vector<TMove>;
  using ScoreList = std::vector<MoveScore<TMove>>;
  using Clock = std::chrono::steady_clock;

  // The worker's arguments, in the order of GetNthBestMoveAsync. The state is the copy the search
  // works on (see GetNthBestMoveAsync for why it is made on the calling thread).
  struct StarterParameters {
    std::unique_ptr<TGameState> GameState;
    int LevelAI = 0;
    int Nth = 1;
    int MinScoreForNthBestMove = INT_MIN;
    bool PruningEnabled = true;
  };

  // Shared with the worker: State and Hurry are atomics; the store of Idle releases the earlier write
  // of ResultMove and IsIdle() acquires it, so ResultMove may be read once IsIdle() is true.
  std::atomic<AIState> State{AIState::Idle};
  std::atomic<bool> Hurry{false};
  TMove ResultMove{};

  BaseAI() = default;
  BaseAI(const BaseAI&) = delete;
  BaseAI& operator=(const BaseAI&) = delete;
  // A derived class must call Cancel() in its own destructor: the worker calls its operations.
  virtual ~BaseAI() { Cancel(); }

  // The game's operations, in the order of their slots.
  virtual bool ShouldWeHurry(int levelAI, TGameState& gameState) = 0;
  virtual bool IsEndOfGame(TGameState& gameState) = 0;
  virtual int GetStateScore(TGameState& gameState, int levelAI, int turn) = 0;
  // The moves to examine, best first; moves whose cells are on restrictedMoveList (may be null) are
  // left out. The caller owns the returned list.
  virtual MoveList GetInterestingPossibleMoves(TGameState& gameState, int levelAI, int turn,
                                               bool isThisActPlayerTurn, const MoveList* restrictedMoveList) = 0;
  virtual bool DoMove(TGameState& gameState, TMove move) = 0;
  virtual bool UndoMove(TGameState& gameState, TMove move) = 0;
  virtual int GetMaxTurns(int levelAI, TGameState& gameState) = 0;

  // Runs the search on the calling thread; the result is returned and left in ResultMove. The caller's
  // state is never touched. listForCollectPossibleMovesForDEBUG (may be null) receives one MoveScore per
  // root move of every root search, sorted highest first.
  TMove GetNthBestMove(const TGameState& gameState, int levelAI, int Nth, int minScoreForNthBestMove,
                       bool pruningEnabled, ScoreList* listForCollectPossibleMovesForDEBUG) {
    State.store(AIState::Running);
    TGameState work = gameState.Clone();
    return RunSearch(work, levelAI, Nth, minScoreForNthBestMove, pruningEnabled, listForCollectPossibleMovesForDEBUG);
  }

  // Starts the same search on a new worker and returns at once; the result is in ResultMove when
  // IsIdle() is true again. Ignored while a search is under way. The search is marked Running here,
  // before the worker starts, so that IsIdle() is false at once and Cancel() always stops it promptly;
  // Hurry is cleared here too, so that the previous search's hurry does not show meanwhile.
  // The state is copied here as well: the caller keeps changing its clock while the worker runs, and a
  // copy on the worker would race with that.
  void GetNthBestMoveAsync(const TGameState& gameState, int levelAI, int Nth, int minScoreForNthBestMove,
                           bool pruningEnabled) {
    if (State.load() != AIState::Idle) return;
    if (Nth < 1) throw std::runtime_error("Nth must be >= 1");
    if (threadAI.joinable()) threadAI.join();
    auto parameters = std::make_unique<StarterParameters>();
    parameters->GameState = std::make_unique<TGameState>(gameState.Clone());
    parameters->LevelAI = levelAI;
    parameters->Nth = Nth;
    parameters->MinScoreForNthBestMove = minScoreForNthBestMove;
    parameters->PruningEnabled = pruningEnabled;
    ResultMove = TMove{};
    Hurry.store(false);
    State.store(AIState::Running);
    threadAI = std::thread([this, p = std::move(parameters)]() mutable { GetNthBestMoveStarter(std::move(p)); });
  }

  // The worker's entry point. Only a search marked by GetNthBestMoveAsync runs; a search cancelled
  // before the worker got here ends at once through the usual cancelled path.
  void GetNthBestMoveStarter(std::unique_ptr<StarterParameters> parameters) {
    if (State.load() == AIState::Idle) return;
    RunSearch(*parameters->GameState, parameters->LevelAI, parameters->Nth, parameters->MinScoreForNthBestMove,
              parameters->PruningEnabled, nullptr);
  }

  // The recursive search. turn counts plies below the root (turn 0, always maximizing). The value of a
  // node cut off by pruning is the running best at the moment of the cut.
  int MinMax(TGameState& gameState, int levelAI, int turn, int maxTurns, bool pruningEnabled, int alpha, int beta,
             bool maximizingPlayer, const MoveList* restrictedMoveList, TMove& bestMove,
             ScoreList* listForCollectPossibleMovesForDEBUG) {
    bestMove = TMove{};
    // 1. A cancelled search unwinds at once.
    if (State.load(std::memory_order_relaxed) == AIState::Cancelling) return 0;
    // 2. Leaves: the depth limit, two plies earlier when hurrying, or a finished game. The root is
    //    never scored.
    if (turn > 0 && (turn == maxTurns || (Hurry.load(std::memory_order_relaxed) && turn == maxTurns - 2) ||
                     IsEndOfGame(gameState)))
      return GetStateScore(gameState, levelAI, turn);

    TMove discarded{};
    if (maximizingPlayer) {
      // 3. The root player's move: the highest value; the root also records which move gave it.
      MoveList moves = GetInterestingPossibleMoves(gameState, levelAI, turn, true,
                                                   turn == 0 ? restrictedMoveList : nullptr);
      int best = INT_MIN;
      for (const TMove& move : moves) {
        DoMove(gameState, move);
        int v = MinMax(gameState, levelAI, turn + 1, maxTurns, pruningEnabled, alpha, beta, false, nullptr,
                       discarded, nullptr);
        UndoMove(gameState, move);
        if (v > best) {
          best = v;
          if (turn == 0) bestMove = move;
        }
        alpha = std::max(alpha, v);
        if (turn == 0 && listForCollectPossibleMovesForDEBUG)
          listForCollectPossibleMovesForDEBUG->push_back(MoveScore<TMove>(move, v));
        AskHurry(levelAI, gameState, turn);
        if (pruningEnabled && alpha >= beta) break;
      }
      if (turn == 0 && listForCollectPossibleMovesForDEBUG)
        std::stable_sort(listForCollectPossibleMovesForDEBUG->begin(), listForCollectPossibleMovesForDEBUG->end(),
                         [](const MoveScore<TMove>& a, const MoveScore<TMove>& b) { return a.CompareTo(b) < 0; });
      return best;
    }
    // 4. The opponent's move: the lowest value; no moves counts as the best possible outcome.
    MoveList moves = GetInterestingPossibleMoves(gameState, levelAI, turn, false, nullptr);
    if (moves.empty()) return INT_MAX;
    int best = INT_MAX;
    for (const TMove& move : moves) {
      DoMove(gameState, move);
      int v = MinMax(gameState, levelAI, turn + 1, maxTurns, pruningEnabled, alpha, beta, true, nullptr, discarded,
                     nullptr);
      UndoMove(gameState, move);
      best = std::min(best, v);
      beta = std::min(beta, v);
      AskHurry(levelAI, gameState, turn);
      if (pruningEnabled && beta <= alpha) break;
    }
    return best;
  }

  // Stops a running search and waits for its worker to end.
  void Cancel() {
    AIState running = AIState::Running;
    State.compare_exchange_strong(running, AIState::Cancelling);
    if (threadAI.joinable() && threadAI.get_id() != std::this_thread::get_id()) threadAI.join();
    State.store(AIState::Idle, std::memory_order_release);
  }

  bool IsRunning() const { return State.load(std::memory_order_acquire) == AIState::Running; }
  bool IsIdle() const { return State.load(std::memory_order_acquire) == AIState::Idle; }
  bool IsHurrying() const { return Hurry.load(std::memory_order_relaxed); }

 protected:
  // Hooks around one search, called on the searching thread with the copy the search works on: a game
  // may keep per-search structures bound to that copy. Both default to nothing.
  virtual void SearchStarting(TGameState& /*work*/) {}
  virtual void SearchFinished(TGameState& /*work*/) {}

  Clock::time_point getBestMoveStartTime{};

 private:
  std::thread threadAI;

  // Hurry is asked after each move examined at the two topmost plies, until it says yes.
  void AskHurry(int levelAI, TGameState& gameState, int turn) {
    if (turn <= 1 && !Hurry.load(std::memory_order_relaxed)) Hurry.store(ShouldWeHurry(levelAI, gameState));
  }

  // Steps 1-9 of the N-th best search on an already made copy (State is already Running or Cancelling).
  TMove RunSearch(TGameState& work, int levelAI, int Nth, int minScoreForNthBestMove, bool pruningEnabled,
                  ScoreList* listForCollectPossibleMovesForDEBUG) {
    getBestMoveStartTime = Clock::now();
    Hurry.store(false);
    ResultMove = TMove{};
    if (Nth < 1) {
      // Left Running, no later search could start.
      State.store(AIState::Idle, std::memory_order_release);
      throw std::runtime_error("Nth must be >= 1");
    }
    SearchStarting(work);
    Hurry.store(ShouldWeHurry(levelAI, work));
    const int maxTurns = GetMaxTurns(levelAI, work);
    // Each pass finds the best move among those not yet found.
    MoveList found;
    for (int i = 0; i < Nth; i++) {
      TMove best{};
      int score = MinMax(work, levelAI, 0, maxTurns, pruningEnabled, INT_MIN, INT_MAX, true, &found, best,
                         listForCollectPossibleMovesForDEBUG);
      if (i > 0 && score < minScoreForNthBestMove) break;
      found.push_back(best);
    }
    SearchFinished(work);
    TMove result = found.back();
    if (State.load() == AIState::Cancelling) {
      ResultMove = TMove{};
      Mydebug::Log("GetNthBestMove() was cancelled");
    } else {
      ResultMove = result;
    }
    State.store(AIState::Idle, std::memory_order_release);
    return ResultMove;
  }
};
