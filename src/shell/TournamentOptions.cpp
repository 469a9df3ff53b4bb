// TournamentOptions: parsing and starting the tournament.
#include "shell/TournamentOptions.h"

#include <charconv>
#include <stdexcept>

#include "model/VornGameState.h"
#include "shell/MainMenuController.h"
#include "shell/SettingsMenuController.h"

namespace {

int ParseInt(const std::string& option, const std::string& value, int min, int max) {
  int result = 0;
  const char* end = value.data() + value.size();
  auto [ptr, ec] = std::from_chars(value.data(), end, result);
  if (value.empty() || ec != std::errc() || ptr != end || result < min || result > max)
    throw std::runtime_error(option + " takes a whole number from " + std::to_string(min) + " to " +
                             std::to_string(max) + ", not \"" + value + "\"");
  return result;
}

bool IsWindowSize(const std::string& value) { return value.find('x') != std::string::npos; }

}  // namespace

TournamentOptions TournamentOptions::Extract(std::vector<std::string>& args) {
  TournamentOptions o;
  std::vector<std::string> rest;
  if (!args.empty()) rest.push_back(args[0]);
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool takesValue = a == "--mode" || a == "--clock" || a == "--safe-move" ||
                            (a == "--size" && i + 1 < args.size() && !IsWindowSize(args[i + 1]));
    if (a == "--debug") {
      o.debug = true;
      continue;
    }
    if (!takesValue) {
      rest.push_back(a);
      continue;
    }
    if (i + 1 >= args.size()) throw std::runtime_error(a + " needs a value");
    const std::string& v = args[++i];
    if (a == "--mode")
      o.mode = ParseInt(a, v, 0, VornGameState::GameModeListCount() - 1);
    else if (a == "--size")
      o.size = ParseInt(a, v, MIN_SIZE, MAX_SIZE);
    else if (a == "--clock")
      o.clockSeconds = ParseInt(a, v, 0, 24 * 3600);
    else
      o.safeMove = ParseInt(a, v, 0, 1) == 1;
  }
  args = std::move(rest);
  return o;
}

void TournamentOptions::StartTournament(MainMenuController& menu, SettingsMenuController& settings) const {
  settings.Show(&menu, nullptr);
  if (mode) settings.tempGameModeIndex = *mode;
  if (size) settings.tempTableArraySize = *size;
  if (clockSeconds) settings.tempGameTimeLimit = *clockSeconds;
  if (safeMove) settings.tempSafeMove = *safeMove;
  settings.ButtonStart_Clicked();
}
