// ScopedLogCapture: records every log entry while it lives (for tests and tools), with information
// entries switched on (logOn false: as in a release build); restores the previous sink and switch
// when it ends.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "log/Mydebug.h"

struct LogEntry {
  LogLevel Level;
  std::string Context;
  std::string Message;
};

class ScopedLogCapture {
 public:
  explicit ScopedLogCapture(bool logOn = true) : previousOn(Mydebug::on) {
    Mydebug::on = logOn;
    previous = SetLogSink([this](LogLevel l, std::string_view c, std::string_view m) {
      std::lock_guard<std::mutex> lock(mutex);
      entries.push_back({l, std::string(c), std::string(m)});
    });
  }
  ~ScopedLogCapture() {
    SetLogSink(std::move(previous));
    Mydebug::on = previousOn;
  }
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

  std::vector<LogEntry> Entries() const {
    std::lock_guard<std::mutex> lock(mutex);
    return entries;
  }
  // Messages only, in order.
  std::vector<std::string> Messages() const {
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<std::string> out;
    for (auto& e : entries) out.push_back(e.Message);
    return out;
  }
  bool Contains(const std::string& message) const {
    for (auto& m : Messages())
      if (m == message) return true;
    return false;
  }
  void Clear() {
    std::lock_guard<std::mutex> lock(mutex);
    entries.clear();
  }

 private:
  bool previousOn;
  LogSinkFunction previous;
  mutable std::mutex mutex;
  std::vector<LogEntry> entries;
};
