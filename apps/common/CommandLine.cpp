// CommandLine: value checks and the end of a parse.
#include "CommandLine.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <ostream>

namespace CommandLine {

namespace {

// Supplies the value checks for options and turns the end of a parse into text and an exit status.
// A validator returns an empty string to accept and a sentence to refuse; CLI11 raises a refusal
// as a ParseError, which Parse catches and prints, with Explained rewording the case of a missing
// value. SetUp belongs before subcommands are added, because they take over the option defaults
// and the formatter when they are created.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// from_chars for double accepts forms strtod does not (no "inf" from a user's typo, no leading '+').
bool ToNumber(const std::string& text, double& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The pointer test refuses trailing text such as "5x". The isfinite test turns away "inf" and
  // "nan", which from_chars does read.
  return !text.empty() && ec == std::errc() && ptr == end && std::isfinite(value);
}

// to_string writes six decimals, so 0.5 goes from "0.500000" to "0.5". For 3600 the zeros are cut
// back to "3600.", and then the point goes; the point also protects the zeros before it.
std::string Format(double v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// Each option as "--name VALUE" and its text: the relations between options are said in the texts.
class Formatter : public CLI::Formatter {
 public:
  std::string make_option_opts(const CLI::Option* opt) const override {
    // Positionals, flags (type size 0) and options without a type name get no value text; a
    // required option gets the label after its type.
    if (opt->get_positional() || opt->get_type_size() == 0 || opt->get_type_name().empty()) return {};
    return " " + opt->get_type_name() + (opt->get_required() ? " " + get_label("REQUIRED") : std::string());
  }
  std::string make_option_desc(const CLI::Option* opt) const override {
    // Empty unless the default was captured when the option was declared, so other options show no
    // default.
    const std::string& fallback = opt->get_default_str();
    return opt->get_description() + (fallback.empty() ? std::string() : " (default " + fallback + ")");
  }
};

// CLI11 says "--seed: 1 required N missing" for an option given without its value.
std::string Explained(const CLI::App& app, const CLI::ParseError& e) {
  const std::string what = e.what();
  const size_t colon = what.find(':');
  // Only a mismatch whose text says " missing" after the colon is reworded; other errors keep
  // CLI11's own message.
  if (!dynamic_cast<const CLI::ArgumentMismatch*>(&e) || colon == std::string::npos ||
      what.find(" missing", colon) == std::string::npos)
    return what;
  const std::string name = what.substr(0, colon);
  const CLI::Option* option = app.get_option_no_throw(name);
  // An option not found on the main program is looked for in the subcommands that were given.
  for (const CLI::App* sub : app.get_subcommands())
    if (!option) option = sub->get_option_no_throw(name);
  if (!option || option->get_type_name().empty()) return what;
  // For --seed with type name S this reads "--seed needs a value: S".
  return name + " needs a value: " + option->get_type_name();
}

}  // namespace

bool ParseWholeNumber(const std::string& text, long long min, long long max, long long& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The range is tested only after a full parse, so "12x" and numbers too large for long long fail
  // before it. A number outside min to max has still been written to value, so callers may use it
  // only after true.
  return !text.empty() && ec == std::errc() && ptr == end && value >= min && value <= max;
}

CLI::Validator WholeNumber(long long min, long long max) {
  const std::string takes = "takes a whole number from " + std::to_string(min) + " to " + std::to_string(max);
  // Captures by value, because the validator outlives this call.
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        long long value = 0;
        return ParseWholeNumber(text, min, max, value) ? std::string() : takes + ", not " + Quoted(text);
      },
      "", "WholeNumber");
}

CLI::Validator NumberAbove(double min, double max) {
  const std::string takes = "takes a number above " + Format(min) + " and at most " + Format(max);
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        double value = 0;
        // The lower bound is excluded and the upper one included: from 0 to 10, "0" is refused and
        // "10" accepted.
        if (!ToNumber(text, value) || !(value > min) || value > max) return takes + ", not " + Quoted(text);
        return {};
      },
      "", "NumberAbove");
}

void SetUp(CLI::App& app, const std::string& version) {
  app.set_help_flag("-h,--help", "Print this help and exit");
  app.set_version_flag("--version", version, "Print the name and version and exit");
  // A repeated option is not an error: "--depth 4 --depth 6" means 6.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.formatter(std::make_shared<Formatter>());
  // Comes after the new formatter is installed, since the width belongs to the formatter object.
  app.get_formatter()->column_width(30);
}

std::optional<int> Parse(CLI::App& app, int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  try {
    // The help and version exceptions derive from ParseError, so their handlers must stand before
    // the general one, or they would be reported as refusals.
    app.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::CallForHelp&) {
    out << app.help();
  } catch (const CLI::CallForAllHelp&) {
    out << app.help("", CLI::AppFormatMode::All);
  } catch (const CLI::CallForVersion& e) {
    out << e.what() << "\n";
  } catch (const CLI::ParseError& e) {
    // A subcommand's refusal names the subcommand, so its own --help is the one to point to.
    std::string name = app.get_name();
    for (const CLI::App* sub : app.get_subcommands()) name += " " + sub->get_name();
    err << name << ": " << Explained(app, e) << "\nRun \"" << name << " --help\" for the options.\n";
    return USAGE_ERROR;
  }
  // Reached after help or version text was printed; a successful parse has already returned
  // nullopt.
  return 0;
}

}  // namespace CommandLine
