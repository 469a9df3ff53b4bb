// ObjectPool<T>: hands out reusable objects and takes them back. The pool owns every object it created
// (they live as long as the pool) and refuses to create more than 12, which in practice means a caller
// forgot to release. ListPool<T> is a process-wide pool of cleared vectors. Main thread only.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "log/CompositeFormat.h"

namespace object_pool_detail {
inline std::string TypeName(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string result = status == 0 && name ? name : type.name();
  std::free(name);
  return result;
}
}  // namespace object_pool_detail

template <class T>
class ObjectPool {
 public:
  using Action = std::function<void(T&)>;
  static constexpr int32_t MAX_OBJECTS = 12;

  explicit ObjectPool(Action actionOnGet = {}, Action actionOnRelease = {})
      : actionOnGet(std::move(actionOnGet)), actionOnRelease(std::move(actionOnRelease)) {}
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  T* Get() {
    T* element;
    if (!stack.empty()) {
      element = stack.back();
      stack.pop_back();
    } else {
      created.push_back(std::make_unique<T>());
      element = created.back().get();
      ++countAll;
      if (countAll > MAX_OBJECTS)
        throw std::runtime_error(Format("ObjectPool<{0}>.CountAll={1} Forgot to call Release() after Get() ?!",
                                        object_pool_detail::TypeName(typeid(T)), countAll));
    }
    if (actionOnGet) actionOnGet(*element);
    return element;
  }

  // Only the top of the stack is compared, so A, B, A passes.
  void Release(T* element) {
    if (!element) return;
    if (!stack.empty() && stack.back() == element) throw std::runtime_error("ERROR-7784");
    if (actionOnRelease) actionOnRelease(*element);
    stack.push_back(element);
  }

  int32_t CountAll() const { return countAll; }
  int32_t CountInactive() const { return static_cast<int32_t>(stack.size()); }

 private:
  std::vector<T*> stack;
  std::vector<std::unique_ptr<T>> created;
  Action actionOnGet;
  Action actionOnRelease;
  int32_t countAll = 0;
};
