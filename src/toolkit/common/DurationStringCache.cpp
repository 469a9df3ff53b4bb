// DurationStringCache: lazily grown per-second clock texts.
#include "toolkit/common/DurationStringCache.h"

#include <algorithm>

#include "log/CompositeFormat.h"

// Keeps clock texts in one deque whose position is the second, so entries must be appended in
// order without gaps. The first use fills it through 10:00, and ToString extends it to the
// requested second before indexing. The deque is never deleted, so returned references hold until
// exit.
std::deque<std::string>& DurationStringCache::positivelist() {
  static std::deque<std::string>* list = [] {
    auto* l = new std::deque<std::string>();
    for (int32_t s = 0; s <= 600; ++s) l->push_back(GetStringFor(s));
    return l;
  }();
  return *list;
}

void DurationStringCache::FillUntil(int32_t last) {
  auto& list = positivelist();
  const int32_t end = std::min(maxListLength - 1, last);
  for (int32_t s = static_cast<int32_t>(list.size()); s <= end; ++s) list.push_back(GetStringFor(s));
}

std::string DurationStringCache::GetStringFor(int32_t s) {
  // 3599 gives "59:59" and 3600 gives "1:00:00".
  if (s < 3600) return Format("{0:0}:{1:00}", s / 60, s % 60);
  return Format("{0:0}:{1:00}:{2:00}", s / 3600, (s / 60) % 60, s % 60);
}

int32_t DurationStringCache::CachedCount() { return static_cast<int32_t>(positivelist().size()); }

const std::string& DurationStringCache::ToString(double sec) {
  static const std::string unknown = "?:??";
  // The negated test also catches NaN, which must not reach the integer cast.
  if (!(sec >= 0) || sec >= maxListLength) return unknown;
  const auto s = static_cast<int32_t>(sec);
  if (s >= CachedCount()) FillUntil(s);
  return positivelist()[s];
}
