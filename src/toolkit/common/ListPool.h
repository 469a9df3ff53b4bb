// ListPool<T>: temporary lists for per-frame work (mesh modification, walks over components), taken
// from one pool per element type and cleared when given back. ScopedList returns its list on scope exit.
#pragma once

#include <vector>

#include "toolkit/common/ObjectPool.h"

template <class T>
class ListPool {
 public:
  static std::vector<T>* Get() { return objectPool().Get(); }
  static void Release(std::vector<T>* list) { objectPool().Release(list); }

  class ScopedList {
   public:
    ScopedList() : list(ListPool::Get()) {}
    ~ScopedList() { ListPool::Release(list); }
    ScopedList(const ScopedList&) = delete;
    ScopedList& operator=(const ScopedList&) = delete;
    std::vector<T>& operator*() const { return *list; }
    std::vector<T>* operator->() const { return list; }

   private:
    std::vector<T>* list;
  };

 private:
  static ObjectPool<std::vector<T>>& objectPool() {
    static ObjectPool<std::vector<T>> pool({}, [](std::vector<T>& l) { l.clear(); });
    return pool;
  }
};
