// SavedGameWriter: the saved game's layout, written through SimpleXmlWriter in ASCII with CR LF line
// endings and 3 spaces per level: the root "VornGameState" with the options and the game's fields as
// 19 attributes, then "MoveList" with one "Move" per token in playing order.
#pragma once

#include <memory>
#include <string>

#include "model/VornGameState.h"
#include "model/xml/ByteSink.h"

class SavedGameWriter {
 public:
  // Writes the whole document to the sink and closes it; errors pass through.
  static void Write(const VornGameState& state, std::unique_ptr<SimpleXml::ByteSink> sink);
  static std::string WriteToString(const VornGameState& state);
  // A clock as it is written: whole seconds, the fraction cut off toward zero.
  static int32_t ClockSeconds(float seconds);
};
