// HookGuard: how the engine calls a component's hook (Awake, OnEnable, Start, Update, LateUpdate,
// OnDisable, OnDestroy, OnGUI, focus and pause, layout, timers, pointer handlers). An exception that
// escapes the hook ends neither the walk nor the frame: it is logged at error level with the object's
// path and the hook's name, and the engine goes on with the next component, as the engines players
// know behave. A program that must end on such an error decides so itself (and saves first).
#pragma once

#include <exception>
#include <utility>

class Component;

class HookGuard {
 public:
  template <class F>
  static void Call(const Component* component, const char* hook, F&& hookCall) noexcept {
    try {
      std::forward<F>(hookCall)();
    } catch (const std::exception& e) {
      Report(component, hook, e.what());
    } catch (...) {
      Report(component, hook, "an exception that is no std::exception");
    }
  }

  // Logs "Exception in HOOK of PATH: WHAT", with the object as the entry's context.
  static void Report(const Component* component, const char* hook, const char* what) noexcept;
};
