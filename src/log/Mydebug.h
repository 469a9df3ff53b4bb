// Mydebug: the one way the program writes diagnostic output. Warnings and errors reach the log sink
// (standard error by default) in every build: a failure nobody hears of passes for success.
// Information entries are written in development builds only; in release builds such a call is one
// flag test and formats nothing. Each operation also exists with a leading LogContext (the object the
// entry concerns).
// Logging never throws toward its caller: a malformed format logs the format text as it is.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "log/CompositeFormat.h"
#include "log/LogSink.h"

// The object an entry concerns, shown beside it. Built from anything that has a name (GetName() or a
// Name field), or explicitly from a text; never implicitly from a text, so that LogFormat("...", x)
// is never taken for a context.
class LogContext {
 public:
  explicit LogContext(std::string name) : name(std::move(name)) {}
  template <class T>
    requires requires(const T& t) { t.GetName(); }
  LogContext(const T& obj) : name(std::string(obj.GetName())) {}
  template <class T>
    requires requires(const T& t) { t.GetName(); }
  LogContext(const T* obj) : name(obj ? std::string(obj->GetName()) : std::string("null")) {}
  const std::string& Name() const { return name; }

 private:
  std::string name;
};

class Mydebug {
 public:
  // The switch for information entries: the development-build flag, set once at start.
  static inline bool on = VORN_DEVELOPMENT_BUILD != 0;

  template <class T>
  static void Log(const T& message) { if (on) Write(LogLevel::Info, {}, message); }
  template <class T>
  static void Log(const LogContext& context, const T& message) { if (on) Write(LogLevel::Info, context.Name(), message); }

  template <class... A>
  static void LogFormat(std::string_view format, const A&... args) {
    if (on) WriteFormat(LogLevel::Info, {}, format, args...);
  }
  template <class... A>
  static void LogFormat(const LogContext& context, std::string_view format, const A&... args) {
    if (on) WriteFormat(LogLevel::Info, context.Name(), format, args...);
  }

  template <class T>
  static void LogWarning(const T& message) { Write(LogLevel::Warning, {}, message); }
  template <class T>
  static void LogWarning(const LogContext& context, const T& message) { Write(LogLevel::Warning, context.Name(), message); }

  template <class T>
  static void LogError(const T& message) { Write(LogLevel::Error, {}, message); }
  template <class T>
  static void LogError(const LogContext& context, const T& message) { Write(LogLevel::Error, context.Name(), message); }

  template <class... A>
  static void LogErrorFormat(std::string_view format, const A&... args) {
    WriteFormat(LogLevel::Error, {}, format, args...);
  }
  template <class... A>
  static void LogErrorFormat(const LogContext& context, std::string_view format, const A&... args) {
    WriteFormat(LogLevel::Error, context.Name(), format, args...);
  }

 private:
  template <class T>
  static void Write(LogLevel level, std::string_view context, const T& message) noexcept {
    try {
      WriteLogEntry(level, context, FormatValue(MakeFormatArg(message), {}));
    } catch (...) {
    }
  }

  template <class... A>
  static void WriteFormat(LogLevel level, std::string_view context, std::string_view format, const A&... args) noexcept {
    try {
      std::string text;
      try {
        text = Format(format, args...);
      } catch (const FormatError&) {
        text = std::string(format);
      }
      WriteLogEntry(level, context, text);
    } catch (...) {
    }
  }
};
