// Event<Args...>: a small listener list (the engine's serialised events). Two kinds of listener:
//  - a function: AddListener([](int v) { ... }), not touched when a template is copied;
//  - a component's method: AddListener(button, &Handler::Button_Clicked). Its target is a Ref, so it is
//    skipped once the target is destroyed and, on a copied template, remapped onto the copy.
// A component that holds an Event hands it to the visitor in VisitReferences: v(OnClick).
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/ReferenceVisitor.h"

template <class... Args>
class Event {
 public:
  using Function = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  int AddListener(Function f) {
    listeners.push_back({++lastId, std::move(f), {}, nullptr});
    return lastId;
  }
  template <class T>
  int AddListener(T* target, void (T::*method)(Args...)) {
    auto call = [method](Object* o, Args... args) { (static_cast<T*>(o)->*method)(args...); };
    listeners.push_back({++lastId, {}, Ref<T>(target), call});
    return lastId;
  }
  void RemoveListener(int id) {
    for (size_t i = 0; i < listeners.size(); ++i)
      if (listeners[i].id == id) {
        listeners.erase(listeners.begin() + i);
        return;
      }
  }
  void RemoveAllListeners() { listeners.clear(); }
  int listenerCount() const { return static_cast<int>(listeners.size()); }

  // Calls every listener in the order added; listeners added meanwhile are called too.
  void Invoke(Args... args) {
    for (size_t i = 0; i < listeners.size(); ++i) {
      Listener& l = listeners[i];
      if (l.function) {
        Function f = l.function;  // the listener may remove itself
        f(args...);
      } else if (Object* o = l.target.GetObject()) {
        l.method(o, args...);
      }
    }
  }

  void VisitReferences(ReferenceVisitor& v) {
    for (auto& l : listeners) v(l.target);
  }

 private:
  struct Listener {
    int id;
    Function function;
    Ref<Object> target;
    std::function<void(Object*, Args...)> method;
  };
  std::vector<Listener> listeners;
  int lastId = 0;
};
