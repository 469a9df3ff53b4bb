// DurationStringCache: the clock texts ("m:ss") of whole seconds, built once per second and kept, so
// that a clock shown every frame creates no text after it first showed a second. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

class DurationStringCache {
 public:
  static constexpr int32_t maxListLength = 7200;

  // The text for sec truncated to whole seconds; "?:??" below 0 and from maxListLength on. The same
  // string object is returned for the same second every time.
  static const std::string& ToString(double sec);
  // Appends the texts of every second from the current length up to last (capped at maxListLength - 1).
  static void FillUntil(int32_t last);
  // "m:ss" below an hour; "h:mm:ss" from an hour on.
  static std::string GetStringFor(int32_t s);
  // Number of seconds cached so far.
  static int32_t CachedCount();

 private:
  // A deque keeps references to its elements valid while it grows.
  static std::deque<std::string>& positivelist();
};
