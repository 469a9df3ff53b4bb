// SaveOnException: runs a save when the scope it guards is left by an exception (an error escaping
// the frame loop, a scripted run's driver or the start-up after the saved game was loaded), so that a
// fault ends the program without losing the game. The exception goes on to its handler; an error of
// the save itself is logged and dropped. A scope left normally saves nothing here.
#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "log/Mydebug.h"

class SaveOnException {
 public:
  explicit SaveOnException(std::function<void()> save)
      : save(std::move(save)), exceptionsAtStart(std::uncaught_exceptions()) {}
  ~SaveOnException() {
    if (std::uncaught_exceptions() <= exceptionsAtStart || !save) return;
    Mydebug::LogError("The program ends on an error; the game is saved first.");
    try {
      save();
    } catch (const std::exception& e) {
      Mydebug::LogErrorFormat("Saving at the error failed: {0}", std::string(e.what()));
    } catch (...) {
      Mydebug::LogError("Saving at the error failed.");
    }
  }
  SaveOnException(const SaveOnException&) = delete;
  SaveOnException& operator=(const SaveOnException&) = delete;

 private:
  std::function<void()> save;
  int exceptionsAtStart;
};
