// CommandLine: what vorn and vorn-cli share around CLI11: the value checks whose refusals name what an
// option takes, and one way to end a parse (help and version on standard output with status 0, a refused
// command line on standard error with status 2).
#pragma once

#include <CLI/CLI.hpp>

#include <iosfwd>
#include <optional>
#include <string>

namespace CommandLine {

// The exit status of a refused command line (the usual one of command-line tools).
inline constexpr int USAGE_ERROR = 2;

// Reads a whole number from min to max (the whole text, no sign but '-', no spaces).
bool ParseWholeNumber(const std::string& text, long long min, long long max, long long& value);
// A whole number from min to max; the refusal reads "takes a whole number from MIN to MAX, not "TEXT"".
CLI::Validator WholeNumber(long long min, long long max);
// A number above min and at most max (a duration in seconds and the like).
CLI::Validator NumberAbove(double min, double max);
// The program's help formatting: option groups as headings, a column wide enough for "--option VALUE".
void SetUp(CLI::App& app, const std::string& version);
// Parses argv. Returns the exit status when the program should stop here (after --help or --version,
// or a refusal), nothing when it should go on.
std::optional<int> Parse(CLI::App& app, int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace CommandLine
