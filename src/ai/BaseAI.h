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
#include <mutex>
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
    int Workers = 1;
  };

  // Shared with the worker: State and Hurry are atomics; the store of Idle releases the earlier write
  // of ResultMove and IsIdle() acquires it, so ResultMove may be read once IsIdle() is true.
  std::atomic<AIState> State{AIState::Idle};
  std::atomic<bool> Hurry{false};
  TMove ResultMove{};

  // Threads a search may use, the calling one included: SearchWorkers for GetNthBestMove,
  // BackgroundSearchWorkers for GetNthBestMoveAsync. With 1 (the default of both) the search is the
  // plain sequential one, whose node counts are the reference. With more, and where the game allows it
  // (SplitRootAllowed), the root moves are shared out among helpers; the move and the score found stay
  // the same. The game screen gives its opponent DefaultSearchWorkers() for the background search.
  int SearchWorkers = 1;
  int BackgroundSearchWorkers = 1;
  static constexpr int MAX_SEARCH_WORKERS = 16;

  // All cores but one, which stays for the frames; 1 where there are no threads (a browser build
  // without them).
  static int DefaultSearchWorkers() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return 1;
#elif defined(__EMSCRIPTEN__)
    // A page's threads come from a fixed pool of workers (10), which the search thread and the clip
    // loader share with the helpers; a thread asked beyond the pool starts only when the page's own
    // thread is free again.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, WEB_SEARCH_WORKERS);
#else
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, MAX_SEARCH_WORKERS);
#endif
  }
  static constexpr int WEB_SEARCH_WORKERS = 6;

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
  // The same into a list the search keeps per ply, so that a node allocates nothing once the lists have
  // grown. A game overrides it where it can fill the list in place.
  virtual void FillInterestingPossibleMoves(TGameState& gameState, int levelAI, int turn, bool isThisActPlayerTurn,
                                            const MoveList* restrictedMoveList, MoveList& moves) {
    moves = GetInterestingPossibleMoves(gameState, levelAI, turn, isThisActPlayerTurn, restrictedMoveList);
  }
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
    return RunSearch(work, levelAI, Nth, minScoreForNthBestMove, pruningEnabled, listForCollectPossibleMovesForDEBUG,
                     SearchWorkers);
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
    parameters->Workers = BackgroundSearchWorkers;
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
              parameters->PruningEnabled, nullptr, parameters->Workers);
  }

  // The recursive search. turn counts plies below the root (turn 0, always maximizing). The value of a
  // node cut off by pruning is the running best at the moment of the cut.
  int MinMax(TGameState& gameState, int levelAI, int turn, int maxTurns, bool pruningEnabled, int alpha, int beta,
             bool maximizingPlayer, const MoveList* restrictedMoveList, TMove& bestMove,
             ScoreList* listForCollectPossibleMovesForDEBUG) {
    bestMove = TMove{};
    // 1. A cancelled search unwinds at once.
    if (control->State.load(std::memory_order_relaxed) == AIState::Cancelling) return 0;
    // 2. Leaves (IsLeaf). The root is never scored.
    if (turn > 0 && IsLeaf(gameState, turn, maxTurns)) return GetStateScore(gameState, levelAI, turn);

    // The list of this ply is indexed afresh after each child: a deeper ply may grow the outer vector.
    const size_t ply = static_cast<size_t>(turn);
    if (plyMoves.size() <= ply) plyMoves.resize(ply + 1);
    TMove discarded{};
    if (maximizingPlayer) {
      // 3. The root player's move: the highest value; the root also records which move gave it.
      FillInterestingPossibleMoves(gameState, levelAI, turn, true, turn == 0 ? restrictedMoveList : nullptr,
                                   plyMoves[ply]);
      int best = INT_MIN;
      for (size_t i = 0; i < plyMoves[ply].size(); ++i) {
        const TMove move = plyMoves[ply][i];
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
    FillInterestingPossibleMoves(gameState, levelAI, turn, false, nullptr, plyMoves[ply]);
    if (plyMoves[ply].empty()) return INT_MAX;
    int best = INT_MAX;
    for (size_t i = 0; i < plyMoves[ply].size(); ++i) {
      const TMove move = plyMoves[ply][i];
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

  // For a search on several threads: a helper with its own scratch for one more thread (null: this game
  // searches on one thread), whether the root moves of this search may be searched apart and in any
  // order with the same results (no draws of a shared generator, say), and the helper's statistics
  // added to this object's after each shared root pass.
  virtual std::unique_ptr<BaseAI> CreateSearchHelper(const TGameState& /*work*/) { return nullptr; }
  virtual bool SplitRootAllowed(int /*levelAI*/, const TGameState& /*work*/) { return false; }
  virtual void GatherHelperStatistics(BaseAI& /*helper*/) {}

  Clock::time_point getBestMoveStartTime{};

 private:
  std::thread threadAI;
  // Whose State and Hurry this search obeys: its own, or for a helper its owner's.
  BaseAI* control = this;
  // The candidate list of each ply, kept from search to search.
  std::vector<MoveList> plyMoves;
  std::vector<std::unique_ptr<BaseAI>> helpers;

  // The shared root pass: the best value found so far and which root move gave it, and the next root
  // move to take.
  struct RootSplit {
    const MoveList* Moves = nullptr;
    int LevelAI = 0;
    int MaxTurns = 0;
    std::atomic<size_t> Next{1};
    std::mutex Lock;
    int Best = INT_MIN;
    size_t BestIndex = 0;

    // The value that root move i must exceed to be the first best move: the best value when an earlier
    // move holds it, one less when a later one does (on equal values the earlier move wins). Widened
    // to 64 bits, as it may lie just outside the int range.
    long long Floor(size_t i) {
      std::lock_guard<std::mutex> hold(Lock);
      return BestIndex < i ? static_cast<long long>(Best) : static_cast<long long>(Best) - 1;
    }
    void Offer(size_t i, int v) {
      std::lock_guard<std::mutex> hold(Lock);
      if (v > Best || (v == Best && i < BestIndex)) {
        Best = v;
        BestIndex = i;
      }
    }
  };

  // The shared replies to the first root move: the lowest value found so far.
  struct ReplySplit {
    const MoveList* Replies = nullptr;
    int LevelAI = 0;
    int MaxTurns = 0;
    std::atomic<size_t> Next{1};
    std::atomic<int> Best{INT_MAX};

    int Current() const { return Best.load(); }
    void Lower(int v) {
      for (int seen = Best.load(); v < seen && !Best.compare_exchange_weak(seen, v);) {
      }
    }
  };

  // A node below the root that is scored, not searched: the depth limit, two plies earlier when
  // hurrying, or a finished game.
  bool IsLeaf(TGameState& gameState, int turn, int maxTurns) {
    return turn == maxTurns || (control->Hurry.load(std::memory_order_relaxed) && turn == maxTurns - 2) ||
           IsEndOfGame(gameState);
  }

  // Hurry is asked after each move examined at the two topmost plies, until it says yes. In a shared
  // search only the owner asks (it takes moves at those plies as the helpers do), so that the answer
  // and its log line come once; the helpers read it.
  void AskHurry(int levelAI, TGameState& gameState, int turn) {
    if (control == this && turn <= 1 && !Hurry.load(std::memory_order_relaxed))
      Hurry.store(ShouldWeHurry(levelAI, gameState));
  }

  // Steps 1-9 of the N-th best search on an already made copy (State is already Running or Cancelling).
  TMove RunSearch(TGameState& work, int levelAI, int Nth, int minScoreForNthBestMove, bool pruningEnabled,
                  ScoreList* listForCollectPossibleMovesForDEBUG, int workers) {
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
    // The diagnostics list holds the values of the sequential search's windows, and without pruning
    // there is nothing to gain.
    const bool split = workers > 1 && pruningEnabled && !listForCollectPossibleMovesForDEBUG && maxTurns > 1 &&
                       SplitRootAllowed(levelAI, work);
    // Each pass finds the best move among those not yet found.
    MoveList found;
    for (int i = 0; i < Nth; i++) {
      TMove best{};
      int score = split ? SplitRootSearch(work, levelAI, maxTurns, found, best, workers)
                        : MinMax(work, levelAI, 0, maxTurns, pruningEnabled, INT_MIN, INT_MAX, true, &found, best,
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

  // One root pass on several threads, with the same move and value as MinMax at the root. The first
  // move is searched with the full window (its replies shared out, see SplitFirstMove); every other
  // one, taken by whichever thread is free, is first tested with a null window against the best value
  // known so far and searched again with an open upper bound only when it may beat it. A value above
  // the window's floor is exact, a test that fails low proves the move is not the first best, so the
  // outcome does not depend on the order in which the threads finish.
  int SplitRootSearch(TGameState& work, int levelAI, int maxTurns, const MoveList& restricted, TMove& bestMove,
                      int workers) {
    bestMove = TMove{};
    if (State.load(std::memory_order_relaxed) == AIState::Cancelling) return 0;
    const MoveList moves = GetInterestingPossibleMoves(work, levelAI, 0, true, &restricted);
    if (moves.empty()) return INT_MIN;
    DoMove(work, moves[0]);
    const int first = SplitFirstMove(work, levelAI, maxTurns, workers);
    UndoMove(work, moves[0]);
    AskHurry(levelAI, work, 0);
    RootSplit split;
    split.Moves = &moves;
    split.LevelAI = levelAI;
    split.MaxTurns = maxTurns;
    split.Best = first;
    // A first value of INT_MAX cannot be beaten (and the sequential root stops there).
    if (moves.size() > 1 && first < INT_MAX)
      ShareOut(work, moves.size() - 1, workers,
               [&split](BaseAI& searcher, TGameState& state) { searcher.SearchSharedRootMoves(split, state); });
    // As at the root of MinMax, only a value above INT_MIN names a move.
    if (split.Best > INT_MIN) bestMove = moves[split.BestIndex];
    return split.Best;
  }

  // The exact value of the first root move (on work) as MinMax at turn 1 finds it: its first reply
  // searched with the full window, every other one tested with a null window against the lowest value
  // so far and searched again with an open lower bound only when it may go below it.
  int SplitFirstMove(TGameState& work, int levelAI, int maxTurns, int workers) {
    if (State.load(std::memory_order_relaxed) == AIState::Cancelling) return 0;
    if (IsLeaf(work, 1, maxTurns)) return GetStateScore(work, levelAI, 1);
    const MoveList replies = GetInterestingPossibleMoves(work, levelAI, 1, false, nullptr);
    if (replies.empty()) return INT_MAX;
    TMove discarded{};
    DoMove(work, replies[0]);
    ReplySplit split;
    split.Replies = &replies;
    split.LevelAI = levelAI;
    split.MaxTurns = maxTurns;
    split.Best = MinMax(work, levelAI, 2, maxTurns, true, INT_MIN, INT_MAX, true, nullptr, discarded, nullptr);
    UndoMove(work, replies[0]);
    AskHurry(levelAI, work, 1);
    // Nothing is below INT_MIN (and the sequential node stops there).
    if (replies.size() > 1 && split.Best > INT_MIN)
      ShareOut(work, replies.size() - 1, workers,
               [&split](BaseAI& searcher, TGameState& state) { searcher.SearchSharedReplies(split, state); });
    return split.Best;
  }

  // Runs job on this thread with work and on up to workers - 1 helpers, each with its own copy of work
  // made here before this thread changes work again; then adds up the helpers' statistics.
  template <class Job>
  void ShareOut(TGameState& work, size_t tasks, int workers, const Job& job) {
    const size_t extra = std::min(static_cast<size_t>(workers), tasks) - 1;
    while (helpers.size() < extra) {
      std::unique_ptr<BaseAI> helper = CreateSearchHelper(work);
      if (!helper) break;
      helper->control = this;
      helpers.push_back(std::move(helper));
    }
    std::vector<std::thread> threads;
    threads.reserve(extra);
    for (size_t h = 0; h < std::min(extra, helpers.size()); ++h) {
      BaseAI* helper = helpers[h].get();
      helper->getBestMoveStartTime = getBestMoveStartTime;
      threads.emplace_back([helper, &job, copy = std::make_unique<TGameState>(work.Clone())] {
        helper->SearchStarting(*copy);
        job(*helper, *copy);
        helper->SearchFinished(*copy);
      });
    }
    job(*this, work);
    for (std::thread& t : threads) t.join();
    for (size_t h = 0; h < threads.size(); ++h) GatherHelperStatistics(*helpers[h]);
  }

  void SearchSharedReplies(ReplySplit& split, TGameState& state) {
    const MoveList& replies = *split.Replies;
    TMove discarded{};
    for (size_t i = split.Next.fetch_add(1); i < replies.size(); i = split.Next.fetch_add(1)) {
      if (control->State.load(std::memory_order_relaxed) == AIState::Cancelling) return;
      const int ceiling = split.Current();
      if (ceiling == INT_MIN) continue;
      DoMove(state, replies[i]);
      if (MinMax(state, split.LevelAI, 2, split.MaxTurns, true, ceiling - 1, ceiling, true, nullptr, discarded,
                 nullptr) < ceiling) {
        // The ceiling may have dropped meanwhile; below the new one the value is exact.
        const int lowered = std::min(ceiling, split.Current());
        if (lowered > INT_MIN) {
          const int v = MinMax(state, split.LevelAI, 2, split.MaxTurns, true, INT_MIN, lowered, true, nullptr,
                               discarded, nullptr);
          if (v < lowered) split.Lower(v);
        }
      }
      UndoMove(state, replies[i]);
      AskHurry(split.LevelAI, state, 1);
    }
  }

  void SearchSharedRootMoves(RootSplit& split, TGameState& state) {
    const MoveList& moves = *split.Moves;
    TMove discarded{};
    for (size_t i = split.Next.fetch_add(1); i < moves.size(); i = split.Next.fetch_add(1)) {
      if (control->State.load(std::memory_order_relaxed) == AIState::Cancelling) return;
      const long long floor = split.Floor(i);
      if (floor >= INT_MAX) continue;
      const TMove move = moves[i];
      DoMove(state, move);
      if (floor < INT_MIN) {
        // Any value ties or beats a later best of INT_MIN.
        split.Offer(i, MinMax(state, split.LevelAI, 1, split.MaxTurns, true, INT_MIN, INT_MAX, false, nullptr,
                              discarded, nullptr));
      } else {
        const int alpha = static_cast<int>(floor);
        if (MinMax(state, split.LevelAI, 1, split.MaxTurns, true, alpha, alpha + 1, false, nullptr, discarded,
                   nullptr) > alpha) {
          // The floor may have risen meanwhile; above the new floor the value is exact.
          const int raised = static_cast<int>(std::max(floor, split.Floor(i)));
          const int v = MinMax(state, split.LevelAI, 1, split.MaxTurns, true, raised, INT_MAX, false, nullptr,
                               discarded, nullptr);
          if (v > raised) split.Offer(i, v);
        }
      }
      UndoMove(state, move);
      AskHurry(split.LevelAI, state, 0);
    }
  }
};