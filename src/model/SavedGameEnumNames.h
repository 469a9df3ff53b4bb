// The names StartPlayerModes has in the saved game. Where a value has two names the first is the one
// written, so that a file's bytes never depend on the run.
#pragma once

#include <utility>

#include "model/StartPlayerModes.h"
#include "model/xml/EnumNames.h"

template <>
struct SimpleXml::EnumNames<StartPlayerModes> {
  static constexpr std::pair<const char*, StartPlayerModes> Members[] = {
      {"Player1", StartPlayerModes::Player1},       {"Player2", StartPlayerModes::Player2},
      {"Vary", StartPlayerModes::Vary},             {"Loser", StartPlayerModes::Loser},
      {"FirstValue", StartPlayerModes::FirstValue}, {"LastValue", StartPlayerModes::LastValue},
  };
};
