// SearchBench: the positions, the searches and the signature.
#include "ai/SearchBench.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "ai/VornAI.h"
#include "model/VornGameState.h"

namespace {

// FNV-1a over 64-bit words.
struct Signature {
  uint64_t h = 1469598103934665603ull;
  // Takes the low byte first by shifting, so the hash does not depend on the machine's byte order.
  void Add(uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      h ^= (v >> (8 * i)) & 0xFF;
      h *= 1099511628211ull;
    }
  }
  // Each character is widened to a full word and so costs eight rounds; "ab" takes sixteen.
  void Add(const std::string& s) {
    for (unsigned char c : s) Add(uint64_t{c});
  }
};

}  // namespace

std::string SearchBenchResult::SignatureText() const {
  // Sixteen hex digits plus the terminator; shorter values are padded with zeros.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(Signature));
  return text;
}

// Built on the first call and kept, so the reference stays valid. Reordering entries changes the
// signature, because Run hashes them in this order.
const std::vector<std::pair<std::string, std::vector<int>>>& SearchBench::Positions() {
  static const std::vector<std::pair<std::string, std::vector<int>>> positions = {
      {"sp-s15-l1v2-r11-g0-t25.xml", {2, 4, 6}},
      {"sp-s15-l3v4-r12-g0-t13.xml", {2, 4, 6}},
      {"sp-s15-l3v4-r12-g0-t30.xml", {4, 6}},
      {"sp-s15-l5v4-r19-g0-t52.xml", {4, 6}},
      {"sp-s15-l5v5-r13-g0-t35.xml", {4, 6}},
      {"sp-s15-l4v4-r24-g1-t65.xml", {4, 6}},
      {"sp-s19-l2v3-r14-g0-t11.xml", {2, 4, 6}},
      {"sp-s19-l3v3-r22-g2-t60.xml", {4, 6}},
      {"sp-s19-l5v5-r23-g0-t45.xml", {4, 6}},
      {"sp-s25-l4v5-r18-g0-t50.xml", {4, 6}},
      {"sp-s9-l3v4-r17-g0-t25.xml", {2, 4, 6}},
      {"sp-s5-l2v2-r16-g0-t9.xml", {2, 4}},
      {"tactic-double-threat.xml", {2, 4, 6}},
      {"tactic-block-open-three.xml", {2, 4, 6}},
  };
  return positions;
}

SearchBenchResult SearchBench::Run(const std::string& corpusFolder, int depth) {
  SearchBenchResult result;
  Signature signature;
  for (const auto& [file, depths] : Positions()) {
    VornGameState state;
    state.Load((std::filesystem::path(corpusFolder) / file).string());
    // A positive depth replaces the listed depths for every position, so {2, 4, 6} with depth 4
    // gives one search.
    for (int d : depth > 0 ? std::vector<int>{depth} : depths) {
      // A new object with the same seed for each depth keeps one search's random draws and state
      // from affecting the next.
      VornAI ai(state, SEED);
      ai.SetMaxTurnsOverride(d);
      const auto start = std::chrono::steady_clock::now();
      // Rank 1 skips the random draw of a rank. The call resets the counters first, so the values
      // read below belong to this search alone.
      const FMove move = ai.GetMoveWithNth(state, LEVEL, 1, true, nullptr);
      SearchBenchEntry e;
      e.Ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      e.File = file;
      e.Depth = d;
      e.Move = move;
      e.Scorings = ai.debug_counterGetStateValue.load();
      // Adds candidate requests to scorings, so a position both scored and expanded counts twice.
      e.Nodes = e.Scorings + ai.debug_counterGetPossibleMoves.load();
      e.EndOfGameTests = ai.debug_counterIsEndOfGame.load();
      e.Candidates = ai.debug_counterSumPossibleMoves.load();
      signature.Add(file);
      // The time is left out because it differs between runs. Negative values wrap to unsigned
      // words, which is well defined and repeatable.
      for (long long v : {static_cast<long long>(d), static_cast<long long>(move.Cell.X), static_cast<long long>(move.Cell.Y),
                          static_cast<long long>(move.Value), e.Scorings, e.Nodes, e.EndOfGameTests, e.Candidates})
        signature.Add(static_cast<uint64_t>(v));
      result.Scorings += e.Scorings;
      result.Nodes += e.Nodes;
      result.Ms += e.Ms;
      result.Entries.push_back(e);
    }
  }
  result.Signature = signature.h;
  return result;
}
