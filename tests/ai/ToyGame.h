// A tiny explicit game tree for the generic search: each node lists its moves (numbered from 1; 0 is
// "no move") and, where the search scores it, a value. The state is the path of moves from the root.
// Every call the search makes is recorded so that tests can see what it examined.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "ai/BaseAI.h"

struct ToyState {
  std::vector<int> Path;
  static inline std::atomic<int> CloneCount{0};
  ToyState Clone() const {
    ++CloneCount;
    return *this;
  }
};

struct ToyNode {
  int Move = 0;
  int Score = 0;
  std::vector<ToyNode> Children;
  bool Terminal = false;
};

class ToyAI : public BaseAI<int, ToyState> {
 public:
  ToyNode Root;
  int Depth = 2;
  // Asked with the state as it stands when the search asks (its path length is the ply asked at).
  std::function<bool(const ToyState&)> HurryRule = [](const ToyState&) { return false; };
  // Called at every scoring, on the searching thread.
  std::function<void()> OnScore;

  struct Scored {
    std::vector<int> Path;
    int Turn;
  };
  std::vector<Scored> ScoredNodes;
  std::vector<size_t> HurryAskedAtPly;
  std::vector<std::vector<int>> Expanded;

  ~ToyAI() override { Cancel(); }

  const ToyNode* Find(const std::vector<int>& path) const {
    const ToyNode* node = &Root;
    for (int m : path) {
      const ToyNode* next = nullptr;
      for (const ToyNode& c : node->Children)
        if (c.Move == m) next = &c;
      if (!next) return nullptr;
      node = next;
    }
    return node;
  }

  bool ShouldWeHurry(int, ToyState& s) override {
    HurryAskedAtPly.push_back(s.Path.size());
    return HurryRule(s);
  }
  bool IsEndOfGame(ToyState& s) override {
    const ToyNode* n = Find(s.Path);
    return n && n->Terminal;
  }
  int GetStateScore(ToyState& s, int, int turn) override {
    ScoredNodes.push_back({s.Path, turn});
    if (SplitAllowed) {
      std::lock_guard<std::mutex> hold(ScoringThreadsLock);
      ScoringThreads.insert(std::this_thread::get_id());
    }
    if (OnScore) OnScore();
    const ToyNode* n = Find(s.Path);
    return n ? n->Score : 0;
  }
  MoveList GetInterestingPossibleMoves(ToyState& s, int, int, bool, const MoveList* restricted) override {
    Expanded.push_back(s.Path);
    MoveList moves;
    if (const ToyNode* n = Find(s.Path)) {
      for (const ToyNode& c : n->Children) {
        bool skip = false;
        if (restricted)
          for (int r : *restricted) skip = skip || r == c.Move;
        if (!skip) moves.push_back(c.Move);
      }
    }
    return moves;
  }
  bool DoMove(ToyState& s, int move) override {
    s.Path.push_back(move);
    return true;
  }
  bool UndoMove(ToyState& s, int) override {
    s.Path.pop_back();
    return true;
  }
  int GetMaxTurns(int, ToyState&) override { return Depth; }

  using BaseAI::getBestMoveStartTime;

  // With SplitAllowed (and SearchWorkers above 1) the root moves are shared out among helpers, each a
  // ToyAI over the same tree; the threads that scored are collected.
  bool SplitAllowed = false;
  // Called at every scoring by the helpers (each gets a copy when it is made).
  std::function<void()> HelperOnScore;
  static inline std::mutex ScoringThreadsLock;
  static inline std::set<std::thread::id> ScoringThreads;

 protected:
  std::unique_ptr<BaseAI> CreateSearchHelper(const ToyState&) override {
    auto helper = std::make_unique<ToyAI>();
    helper->Root = Root;
    helper->Depth = Depth;
    helper->SplitAllowed = SplitAllowed;
    helper->HurryRule = HurryRule;
    helper->OnScore = HelperOnScore;
    return helper;
  }
  bool SplitRootAllowed(int, const ToyState&) override { return SplitAllowed; }
};

// A leaf with a score.
inline ToyNode Leaf(int move, int score) { return ToyNode{move, score, {}, false}; }
// An inner node.
inline ToyNode Node(int move, std::vector<ToyNode> children) { return ToyNode{move, 0, std::move(children), false}; }
// A uniform tree of the given depth and branching whose leaf scores come from f(path).
inline ToyNode UniformTree(int move, int depth, int branching, const std::function<int(const std::vector<int>&)>& f,
                           std::vector<int> path = {}) {
  if (depth == 0) return Leaf(move, f(path));
  ToyNode n{move, 0, {}, false};
  for (int i = 1; i <= branching; ++i) {
    path.push_back(i);
    n.Children.push_back(UniformTree(i, depth - 1, branching, f, path));
    path.pop_back();
  }
  return n;
}
