// SearchBench: a fixed list of corpus positions searched at fixed depths with a fixed seed, reporting per
// position the move, the scorings and the nodes, and a signature over all of them. Any change to the search
// that alters a result changes the signature; the same build gives the same signature on every run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/FMove.h"

struct SearchBenchEntry {
  std::string File;
  int Depth = 0;
  FMove Move;
  long long Scorings = 0;   // GetStateScore calls
  long long Nodes = 0;      // scored and expanded nodes
  long long EndOfGameTests = 0;
  long long Candidates = 0;  // moves returned by the candidate generator
  double Ms = 0;
};

struct SearchBenchResult {
  std::vector<SearchBenchEntry> Entries;
  long long Scorings = 0;
  long long Nodes = 0;
  double Ms = 0;
  uint64_t Signature = 0;
  double ScoringsPerSecond() const { return Ms > 0 ? static_cast<double>(Scorings) * 1000.0 / Ms : 0; }
  std::string SignatureText() const;
};

class SearchBench {
 public:
  static constexpr uint32_t SEED = 1;
  // The level whose rules apply (it never hurries); the depth is set per entry.
  static constexpr int LEVEL = 4;

  // The positions, file names inside the corpus folder, each with its default depths.
  static const std::vector<std::pair<std::string, std::vector<int>>>& Positions();
  // Searches every position of corpusFolder at its depths, or at depth when above 0. Throws when a
  // file does not load.
  static SearchBenchResult Run(const std::string& corpusFolder, int depth = 0);
};
