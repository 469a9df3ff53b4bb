// vorn-cli bench: the search benchmark (SearchBench) on the corpus: per position the move, scorings and
// nodes, then the totals, scorings per second and the signature of all results.
#include <filesystem>
#include <fstream>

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

const char* BENCH_USAGE =
    "[--depth D] [--dir DIR]  -> {\"positions\": [{\"file\", \"depth\", \"move\", \"scorings\", \"nodes\", \"ms\"}, ...], "
    "\"scorings\", \"nodes\", \"ms\", \"scoringsPerSecond\", \"signature\"}";
CliRegistrar benchCommand("bench", BENCH_USAGE, [](const CliArgs& args) {
  return RunCommand("bench", BENCH_USAGE, [&] {
    const Options o(args, {"--depth", "--dir"}, {});
    if (!o.Positional().empty()) throw UsageError("no positional arguments expected");
    const auto depth = o.GetInt("--depth");
    if (depth && (*depth < 2 || *depth % 2 != 0 || *depth > 12)) throw UsageError("--depth must be even, 2..12");
    const std::string dir = o.Get("--dir").value_or("");
    const SearchBenchResult r = SearchBench::Run(dir.empty() ? FindCorpus() : dir, static_cast<int>(depth.value_or(0)));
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
  });
});

}  // namespace
