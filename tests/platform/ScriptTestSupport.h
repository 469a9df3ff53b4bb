// Checks shared by the scripted-run tests of the engine and of the toolkit's controls.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "platform/script/ScriptRunner.h"

// Each line, after a valid first line, is refused with a message that starts with the file and line 2.
inline void ExpectEachLineRefusedWithItsLine(std::initializer_list<const char*> lines) {
  for (const char* line : lines) {
    try {
      ScriptRunner::FromText(std::string("frames 1\n") + line, "s.vscript");
      ADD_FAILURE() << "accepted: " << line;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()).rfind("s.vscript:2: ", 0), 0u) << e.what();
    }
  }
}
