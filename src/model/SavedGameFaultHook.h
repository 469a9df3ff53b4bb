// A hook into every step of writing the saved game (creating the temporary file, each write, each
// flush, the sync, the close, the rename, the folder sync), so that tests can make any one of them
// fail and check that the previous file survives. Unset in the program.
#pragma once

#include <functional>

enum class SavedGameWriteStep { Create, Write, Flush, Sync, Close, Rename, SyncFolder };

class SavedGameFaultHook {
 public:
  using Hook = std::function<void(SavedGameWriteStep)>;

  // The hook may throw to make the step fail; an empty hook switches it off.
  static void Set(Hook hook) { Current() = std::move(hook); }
  static void At(SavedGameWriteStep step) {
    if (Current()) Current()(step);
  }

 private:
  static Hook& Current() {
    static Hook hook;
    return hook;
  }
};
