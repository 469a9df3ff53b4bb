/*
 * Delivers each log entry either to the one installed function or, while none is installed, to
 * standard error as a single line. The same mutex guards delivery and replacement of the sink.
 */
#include "log/LogSink.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace {
std::mutex& SinkMutex() {
  static std::mutex m;
  return m;
}
LogSinkFunction& CurrentSink() {
  static LogSinkFunction sink;
  return sink;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "INFO";
    case LogLevel::Warning: return "WARNING";
    case LogLevel::Error: return "ERROR";
  }
  return "?";
}

void WriteLogEntry(LogLevel level, std::string_view context, std::string_view message) {
  std::lock_guard<std::mutex> lock(SinkMutex());
  if (CurrentSink()) {
    // Runs with the mutex held, so a sink must not log or call SetLogSink itself: the mutex is not
    // recursive.
    CurrentSink()(level, context, message);
    return;
  }
  std::string line = "[";
  line += LogLevelName(level);
  line += "] ";
  if (!context.empty()) {
    line += "(";
    line += context;
    line += ") ";
  }
  line += message;
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}

LogSinkFunction SetLogSink(LogSinkFunction sink) {
  std::lock_guard<std::mutex> lock(SinkMutex());
  LogSinkFunction previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}
