// vorn-cli bench: the search benchmark (SearchBench) on the corpus: per position the move, scorings and
// nodes, then the totals, scorings per second and the signature of all results.
#include <filesystem>
#include <fstream>
#include <memory>

#include "AiCliSupport.h"
#include "ai/SearchBench.h"

using namespace aicli;

namespace {

// The corpus next to the sources: looked for upwards from the program's folder and from the current one.
std::string FindCorpus() {
  namespace fs = std::filesystem;
  std::error_code error;
  for (fs::path start : {fs::read_symlink("/proc/self/exe", error).parent_path(), fs::current_path(error)}) {
    for (fs::path p = start; !p.empty(); p = p.parent_path()) {
      const fs::path candidate = p / "tests" / "data" / "positions";
      if (fs::is_directory(candidate, error)) return candidate.string();
      if (p == p.root_path()) break;
    }
  }
  throw UsageError("corpus folder tests/data/positions not found; give --dir DIR");
}

struct BenchArgs {
  std::optional<int> Depth;
  std::string Dir;
};

CliRun DeclareBench(CLI::App& command) {
  auto a = std::make_shared<BenchArgs>();
  command.add_option("--depth", a->Depth, "search depth in plies for every position (default: each position's own)")
      ->type_name("D")
      ->check(EvenNumber(2, 12));
  command.add_option("--dir", a->Dir, "folder of positions (default: tests/data/positions of the source tree)")
      ->type_name("DIR");
  return [a] {
    const SearchBenchResult r = SearchBench::Run(a->Dir.empty() ? FindCorpus() : a->Dir, a->Depth.value_or(0));
    json positions = json::array();
    for (const SearchBenchEntry& e : r.Entries)
      positions.push_back({{"file", e.File},
                           {"depth", e.Depth},
                           {"move", MoveJson(e.Move)},
                           {"scorings", e.Scorings},
                           {"nodes", e.Nodes},
                           {"ms", e.Ms}});
    Print({{"positions", positions},
           {"scorings", r.Scorings},
           {"nodes", r.Nodes},
           {"ms", r.Ms},
           {"scoringsPerSecond", r.ScoringsPerSecond()},
           {"signature", r.SignatureText()}});
    return 0;
  };
}

CliRegistrar benchCommand("bench", "The search benchmark: fixed positions, depths and seed; a signature over all results.",
                          "{\"positions\": [{\"file\", \"depth\", \"move\", \"scorings\", \"nodes\", \"ms\"}, ...], "
                          "\"scorings\", \"nodes\", \"ms\", \"scoringsPerSecond\", \"signature\"}",
                          DeclareBench);

}  // namespace
