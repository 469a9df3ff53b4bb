// BumpCounter: adds to a statistics counter that only one thread writes. A relaxed load and store
// instead of a locked read-modify-write keeps it cheap on the search's hot path, while a look from
// another thread is still not a data race.
#pragma once

#include <atomic>

inline void BumpCounter(std::atomic<int>& counter, int amount = 1) {
  counter.store(counter.load(std::memory_order_relaxed) + amount, std::memory_order_relaxed);
}
