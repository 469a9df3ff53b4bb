// Scene: the object tree and its life cycle. It owns the root objects, the lists of enabled components
// that receive the hooks, the queue of deferred destructions and the timers of ExecuteAfter. Creating a
// Scene makes it the current one (GameObject::Create puts new roots there); destroying it tears its
// objects down with their OnDisable and OnDestroy hooks and restores the previous current scene.
// Changing the tree inside hooks is allowed: every walk re-reads the tree and skips what left it.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/GameObject.h"

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene new root objects go to; nullptr when there is none.
  static Scene* Current();

  int rootCount() const { return static_cast<int>(roots.size()); }
  GameObject* GetRoot(int index) const { return roots[index].get(); }
  // The object at "Root/Child/..." (names of roots and children); nullptr when there is none.
  GameObject* Find(std::string_view path) const;

  // Frame phases, in the order the frame loop runs them.
  void DispatchGuiEvent(const GuiEvent& e);  // OnGUI on every enabled component
  void RunUpdates();                          // pending Start, then Update, then LateUpdate
  void RunTimers();                           // ExecuteAfter actions that are due
  void ProcessDestroyQueue();                 // deferred destructions
  void RunLayout();                           // layout controllers, rectangle size changes
  void BroadcastApplicationFocus(bool hasFocus);
  void BroadcastApplicationPause(bool paused);

  // After seconds of scaled game time the action runs once, unless owner's object was deactivated or
  // destroyed first.
  void ScheduleAfter(Component* owner, float seconds, std::function<void()> action);
  int pendingTimerCount() const { return static_cast<int>(timers.size()); }

  int enabledComponentCount() const;

 private:
  friend class GameObject;
  friend class Component;

  struct Timer {
    Ref<Component> owner;
    unsigned deactivationCount;
    float dueTime;
    std::function<void()> action;
  };

  void AddRoot(std::unique_ptr<GameObject> go);
  std::unique_ptr<GameObject> RemoveRoot(GameObject* go);
  void ActivateTree(GameObject* go);
  void DeactivateTree(GameObject* go);
  void ActivateComponent(Component* c);
  void DisableComponent(Component* c);
  void Register(Component* c);
  void Unregister(Component* c);
  void Compact();
  // Calls call(c) for every component enabled when the walk begins and still enabled when reached.
  template <class F>
  void ForEachEnabled(F&& call);
  // Calls a per-frame hook on the started components among the first `end` of a list.
  void CallOnStarted(int slot, size_t end, const char* name, void (Component::*hook)());
  void RequestDestroy(Object* target);
  void DestroyNow(Object* target);
  void DestroyGameObjectNow(GameObject* go);
  void DestroyComponentNow(Component* c);
  void CallOnDestroy(GameObject* go);
  void LayoutTree(GameObject* go);

  Scene* previous;
  std::vector<std::unique_ptr<GameObject>> roots;
  // Enabled components in the order they became enabled. A component that leaves leaves a hole
  // (nullptr) until the list is compacted outside of walks.
  struct EnabledList {
    std::vector<Component*> items;
    int holes = 0;
    void Add(Component* c, int& index);
    void Remove(int& index);
    void Compact(int slot);
  };
  enum { ALL_ENABLED, WITH_UPDATE, WITH_LATE_UPDATE };
  // All enabled components (Start, OnGUI, focus and pause), and in the same order the ones whose
  // Update / LateUpdate does something: most leave them as Component has them.
  EnabledList enabledLists[3];
  bool startsPending = false;  // a component not started yet joined the update list
  int iterating = 0;
  std::vector<std::shared_ptr<ObjectSlot>> destroyQueue;
  std::vector<std::shared_ptr<ObjectSlot>> destroyBatch;
  std::vector<Timer> timers;
  std::vector<Timer> dueTimers;
  // SceneVersion after the last layout pass in which nothing changed (none yet: never equal), and the
  // screen's size then: the one input of the layout controllers that SceneVersion does not count.
  unsigned long long settledVersion = ~0ull;
  int settledScreenWidth = 0, settledScreenHeight = 0;
};
