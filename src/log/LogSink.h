// The platform log: where Mydebug's entries go. One line per entry with its level, on standard error
// by default. Safe to call from any thread; a sink installed with SetLogSink receives every entry
// under the same lock.
#pragma once

#include <functional>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

using LogSinkFunction = std::function<void(LogLevel, std::string_view context, std::string_view message)>;

// Writes one entry (thread-safe).
void WriteLogEntry(LogLevel level, std::string_view context, std::string_view message);

// Replaces the sink; an empty function restores the standard-error sink. Returns the previous sink.
LogSinkFunction SetLogSink(LogSinkFunction sink);
