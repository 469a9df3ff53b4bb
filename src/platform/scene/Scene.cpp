// Scene: activation walks, the update list, deferred destruction, timers and the layout phase.
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/app/Screen.h"
#include "platform/scene/HookGuard.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneVersion.h"
#include "platform/time/Time.h"

namespace {
Scene* currentScene = nullptr;
}

Scene::Scene() : previous(currentScene) {
  currentScene = this;
  for (EnabledList& l : enabledLists) l.items.reserve(256);
  destroyQueue.reserve(64);
  destroyBatch.reserve(64);
  timers.reserve(64);
  dueTimers.reserve(16);
}

Scene::~Scene() {
  // Tear down with hooks, last root first, so that hooks still find the objects created before theirs.
  while (!roots.empty()) DestroyGameObjectNow(roots.back().get());
  timers.clear();
  if (currentScene == this) currentScene = previous;
}

Scene* Scene::Current() { return currentScene; }

GameObject* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (auto& r : roots)
    if (r->GetName() == first)
      return slash == std::string_view::npos ? r.get() : r->Find(path.substr(slash + 1));
  return nullptr;
}

void Scene::AddRoot(std::unique_ptr<GameObject> go) { roots.push_back(std::move(go)); }

std::unique_ptr<GameObject> Scene::RemoveRoot(GameObject* go) {
  auto it = std::find_if(roots.begin(), roots.end(), [go](auto& p) { return p.get() == go; });
  std::unique_ptr<GameObject> self = std::move(*it);
  roots.erase(it);
  return self;
}

// Activation runs in two passes: first the whole subtree is marked active (so that hooks see their
// children as active), then Awake / OnEnable run depth first, parents before children, components in
// their order. Whatever a hook deactivates is skipped afterwards.
void Scene::ActivateTree(GameObject* go) {
  SceneVersion::Bump();
  struct Mark {
    static void Run(GameObject* g) {
      g->activeInHierarchyFlag = true;
      for (auto& ch : g->children)
        if (ch->activeSelfFlag && !ch->destroyRequested && !ch->activeInHierarchyFlag) Run(ch.get());
    }
  };
  Mark::Run(go);
  struct Hooks {
    static void Run(Scene* s, GameObject* g) {
      for (size_t i = 0; i < g->components.size() && g->activeInHierarchyFlag; ++i)
        s->ActivateComponent(g->components[i].get());
      for (size_t i = 0; i < g->children.size() && g->activeInHierarchyFlag; ++i)
        if (g->children[i]->activeInHierarchyFlag) Run(s, g->children[i].get());
    }
  };
  Hooks::Run(this, go);
}

void Scene::DeactivateTree(GameObject* go) {
  SceneVersion::Bump();
  struct Mark {
    static void Run(GameObject* g) {
      g->activeInHierarchyFlag = false;
      ++g->deactivationCount;
      for (auto& ch : g->children)
        if (ch->activeInHierarchyFlag) Run(ch.get());
    }
  };
  Mark::Run(go);
  struct Hooks {
    static void Run(Scene* s, GameObject* g) {
      for (size_t i = 0; i < g->components.size() && !g->activeInHierarchyFlag; ++i)
        s->DisableComponent(g->components[i].get());
      for (size_t i = 0; i < g->children.size() && !g->activeInHierarchyFlag; ++i)
        if (!g->children[i]->activeInHierarchyFlag) Run(s, g->children[i].get());
    }
  };
  Hooks::Run(this, go);
}

void Scene::ActivateComponent(Component* c) {
  GameObject* go = c->owner;
  if (!go->activeInHierarchyFlag || c->destroyRequested) return;
  if (!c->awoken) {
    c->awoken = true;
    HookGuard::Call(c, "Awake", [c] { c->Awake(); });
    if (c->wantsLayout && !c->layoutCounted) go->CountLayoutController(c);
  }
  if (c->enabledFlag && !c->enabledActive && go->activeInHierarchyFlag) {
    c->enabledActive = true;
    Register(c);
    HookGuard::Call(c, "OnEnable", [c] { c->OnEnable(); });
  }
}

void Scene::DisableComponent(Component* c) {
  if (!c->enabledActive) return;
  c->enabledActive = false;
  Unregister(c);
  HookGuard::Call(c, "OnDisable", [c] { c->OnDisable(); });
}

void Scene::EnabledList::Add(Component* c, int& index) {
  index = static_cast<int>(items.size());
  items.push_back(c);
}

void Scene::EnabledList::Remove(int& index) {
  if (index < 0) return;
  items[index] = nullptr;
  index = -1;
  ++holes;
}

void Scene::EnabledList::Compact(int slot) {
  if (holes == 0) return;
  size_t w = 0;
  for (size_t r = 0; r < items.size(); ++r)
    if (Component* c = items[r]) {
      c->listIndex[slot] = static_cast<int>(w);
      items[w++] = c;
    }
  items.resize(w);
  holes = 0;
}

// Appending to every list keeps the components that have a hook in the order of all of them.
void Scene::Register(Component* c) {
  enabledLists[ALL_ENABLED].Add(c, c->listIndex[ALL_ENABLED]);
  if (c->hooks & Component::HOOK_UPDATE) enabledLists[WITH_UPDATE].Add(c, c->listIndex[WITH_UPDATE]);
  if (c->hooks & Component::HOOK_LATE_UPDATE) enabledLists[WITH_LATE_UPDATE].Add(c, c->listIndex[WITH_LATE_UPDATE]);
  if (!c->started) startsPending = true;
}

void Scene::Unregister(Component* c) {
  for (int slot = 0; slot < 3; ++slot) enabledLists[slot].Remove(c->listIndex[slot]);
}

void Scene::Compact() {
  if (iterating > 0) return;
  for (int slot = 0; slot < 3; ++slot) enabledLists[slot].Compact(slot);
}

int Scene::enabledComponentCount() const {
  const EnabledList& all = enabledLists[ALL_ENABLED];
  return static_cast<int>(all.items.size()) - all.holes;
}

template <class F>
void Scene::ForEachEnabled(F&& call) {
  ++iterating;
  const std::vector<Component*>& all = enabledLists[ALL_ENABLED].items;
  const size_t n = all.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = all[i]) call(c);
  --iterating;
  Compact();
}

void Scene::DispatchGuiEvent(const GuiEvent& e) {
  ForEachEnabled([&e](Component* c) { HookGuard::Call(c, "OnGUI", [c, &e] { c->OnGUI(e); }); });
}

// Components enabled during this phase get their Start and first Update in the next frame: each walk
// stops at the end its list had when the phase began.
void Scene::RunUpdates() {
  ++iterating;
  size_t ends[3];
  for (int slot = 0; slot < 3; ++slot) ends[slot] = enabledLists[slot].items.size();
  // Most frames start nothing: the list is walked for Start only when something was enabled since.
  if (startsPending) {
    startsPending = false;  // a component enabled by a Start hook starts in the next frame
    const std::vector<Component*>& all = enabledLists[ALL_ENABLED].items;
    for (size_t i = 0; i < ends[ALL_ENABLED]; ++i) {
      Component* c = all[i];
      if (c && !c->started) {
        c->started = true;
        HookGuard::Call(c, "Start", [c] { c->Start(); });
      }
    }
  }
  CallOnStarted(WITH_UPDATE, ends[WITH_UPDATE], "Update", &Component::Update);
  CallOnStarted(WITH_LATE_UPDATE, ends[WITH_LATE_UPDATE], "LateUpdate", &Component::LateUpdate);
  --iterating;
  Compact();
}

void Scene::CallOnStarted(int slot, size_t end, const char* name, void (Component::*hook)()) {
  const std::vector<Component*>& list = enabledLists[slot].items;
  for (size_t i = 0; i < end; ++i)
    if (Component* c = list[i]; c && c->started) HookGuard::Call(c, name, [c, hook] { (c->*hook)(); });
}

void Scene::ScheduleAfter(Component* owner, float seconds, std::function<void()> action) {
  if (!owner || !owner->owner) return;
  timers.push_back({Ref<Component>(owner), owner->owner->deactivationCount, Time::time() + seconds, std::move(action)});
}

void Scene::RunTimers() {
  if (timers.empty()) return;
  float now = Time::time();
  // Due timers are moved out first, so that an action may schedule new waits.
  size_t w = 0;
  for (size_t r = 0; r < timers.size(); ++r) {
    Timer& t = timers[r];
    Component* owner = t.owner.Get();
    bool alive = owner && owner->owner && owner->owner->activeInHierarchyFlag &&
                 owner->owner->deactivationCount == t.deactivationCount && !owner->owner->destroyRequested;
    if (!alive) continue;
    if (now >= t.dueTime) {
      dueTimers.push_back(std::move(t));
      continue;
    }
    if (w != r) timers[w] = std::move(t);
    ++w;
  }
  timers.resize(w);
  for (size_t i = 0; i < dueTimers.size(); ++i)
    HookGuard::Call(dueTimers[i].owner.Get(), "ExecuteAfter", dueTimers[i].action);
  dueTimers.clear();
}

void Scene::RequestDestroy(Object* target) {
  target->destroyRequested = true;
  destroyQueue.push_back(target->GetSlot());
}

void Scene::ProcessDestroyQueue() {
  while (!destroyQueue.empty()) {
    destroyBatch.swap(destroyQueue);
    for (auto& slot : destroyBatch)
      if (Object* o = slot->target) DestroyNow(o);
    destroyBatch.clear();
  }
  Compact();
}

void Scene::DestroyNow(Object* target) {
  target->destroyRequested = true;
  if (auto go = dynamic_cast<GameObject*>(target))
    DestroyGameObjectNow(go);
  else if (auto c = dynamic_cast<Component*>(target))
    DestroyComponentNow(c);
}

void Scene::CallOnDestroy(GameObject* go) {
  for (size_t i = 0; i < go->components.size(); ++i) {
    Component* c = go->components[i].get();
    if (c->awoken) {
      c->awoken = false;
      HookGuard::Call(c, "OnDestroy", [c] { c->OnDestroy(); });
    }
  }
  for (size_t i = 0; i < go->children.size(); ++i) CallOnDestroy(go->children[i].get());
}

// OnDisable for the active part of the subtree, then OnDestroy depth first (parents first), then free.
void Scene::DestroyGameObjectNow(GameObject* go) {
  go->destroyRequested = true;
  if (go->activeInHierarchyFlag) DeactivateTree(go);
  CallOnDestroy(go);
  std::unique_ptr<GameObject> self = go->DetachFromParent();
  self.reset();
}

void Scene::DestroyComponentNow(Component* c) {
  c->destroyRequested = true;
  DisableComponent(c);
  if (c->awoken) {
    c->awoken = false;
    HookGuard::Call(c, "OnDestroy", [c] { c->OnDestroy(); });
  }
  GameObject* go = c->owner;
  auto& list = go->components;
  auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
  if (it != list.end()) {
    if (c->layoutCounted) go->AddLayoutControllers(-1);
    list.erase(it);
  }
  SceneVersion::Bump();
}

void Scene::BroadcastApplicationFocus(bool hasFocus) {
  ForEachEnabled([hasFocus](Component* c) {
    HookGuard::Call(c, "OnApplicationFocus", [c, hasFocus] { c->OnApplicationFocus(hasFocus); });
  });
}

void Scene::BroadcastApplicationPause(bool paused) {
  ForEachEnabled([paused](Component* c) {
    HookGuard::Call(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
  });
}

// Layout: controllers compute bottom-up and place top-down, then every object whose rectangle changed
// size since the last layout hears OnRectTransformDimensionsChange.
// Sizes change only through what SceneVersion counts. After a layout pass in which nothing counted
// (settled: every active object's recorded size is its size, and the controllers placed everything
// where it already was), and as long as nothing counts, no size can have changed. What the controllers
// read is counted too (rectangles, activity, components, texts, sprites, canvas scales and scalers),
// except the screen's size: while neither moves, a pass would change nothing and is skipped. A layout
// setting (a group's spacing, a fitter's mode, a layout element's sizes) is set when the component is
// added, which counts; changed later, it must count itself (SceneVersion::Bump).
void Scene::RunLayout() {
  const unsigned long long before = SceneVersion::value();
  const int screenWidth = Screen::width(), screenHeight = Screen::height();
  if (before == settledVersion && screenWidth == settledScreenWidth && screenHeight == settledScreenHeight) return;
  for (size_t i = 0; i < roots.size(); ++i)
    if (roots[i]->activeInHierarchyFlag) LayoutTree(roots[i].get());
  if (SceneVersion::value() != before) return;
  settledVersion = before;
  settledScreenWidth = screenWidth;
  settledScreenHeight = screenHeight;
}

void Scene::LayoutTree(GameObject* go) {
  struct Calc {
    static void Run(GameObject* g) {
      for (auto& ch : g->children)
        if (ch->activeInHierarchyFlag && ch->layoutControllers > 0) Run(ch.get());
      for (auto& c : g->components)
        if (c->wantsLayout && c->enabledActive)
          HookGuard::Call(c.get(), "CalculateLayout", [&c] { c->CalculateLayout(); });
    }
  };
  Calc::Run(go);
  struct Place {
    static void Run(GameObject* g, unsigned long long settled) {
      for (size_t i = 0; i < g->components.size(); ++i) {
        Component* c = g->components[i].get();
        if (c->wantsLayout && c->enabledActive) HookGuard::Call(c, "SetLayout", [c] { c->SetLayout(); });
      }
      if (SceneVersion::value() != settled && g->transform()->TakeDimensionsChange()) {
        for (size_t i = 0; i < g->components.size() && g->activeInHierarchyFlag; ++i)
          if (Component* c = g->components[i].get(); c->enabledActive)
            HookGuard::Call(c, "OnRectTransformDimensionsChange", [c] { c->OnRectTransformDimensionsChange(); });
      }
      for (size_t i = 0; i < g->children.size(); ++i)
        if (GameObject* ch = g->children[i].get();
            ch->activeInHierarchyFlag && (ch->layoutControllers > 0 || SceneVersion::value() != settled))
          Run(ch, settled);
    }
  };
  Place::Run(go, settledVersion);
}
