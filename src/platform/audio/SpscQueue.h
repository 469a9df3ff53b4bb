// SpscQueue: a fixed-capacity single-producer single-consumer ring of trivially copyable items. The
// producer (main thread) and the consumer (audio thread) never block and never allocate after
// construction: the hand-over between them needs no lock.
#pragma once

#include <atomic>
#include <cstddef>
#include <type_traits>
#include <vector>

template <class T>
class SpscQueue {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  // capacity is rounded up to a power of two.
  explicit SpscQueue(size_t capacity) {
    size_t c = 2;
    while (c < capacity) c <<= 1;
    items.resize(c);
    mask = c - 1;
  }

  // Producer side. False when the ring is full (the item is not queued).
  bool Push(const T& item) {
    size_t h = head.load(std::memory_order_relaxed);
    if (h - tail.load(std::memory_order_acquire) > mask) return false;
    items[h & mask] = item;
    head.store(h + 1, std::memory_order_release);
    return true;
  }

  // Consumer side. False when empty.
  bool Pop(T& item) {
    size_t t = tail.load(std::memory_order_relaxed);
    if (t == head.load(std::memory_order_acquire)) return false;
    item = items[t & mask];
    tail.store(t + 1, std::memory_order_release);
    return true;
  }

 private:
  std::vector<T> items;
  size_t mask = 0;
  alignas(64) std::atomic<size_t> head{0};
  alignas(64) std::atomic<size_t> tail{0};
};
