// CommonBehaviour: reference reports, scene paths and object utilities.
#include "toolkit/common/CommonBehaviour.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/app/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/time/Time.h"

// These helpers let scene components work on objects without caring whether they hold a GameObject
// or a Component: GameObjectOf resolves both, and creating, deactivating and clearing objects
// build on it. Missing objects mostly yield null or an empty result, or nothing is done. Delayed
// work goes either through the scene's scheduler or through a timer that the caller polls each
// frame.
GameObject* CommonBehaviour::GameObjectOf(const Object* obj) {
  if (!obj) return nullptr;
  if (auto go = dynamic_cast<const GameObject*>(obj)) return const_cast<GameObject*>(go);
  if (auto c = dynamic_cast<const Component*>(obj)) return c->gameObject();
  return nullptr;
}

void CommonBehaviour::ReportIfNull(bool isNull, int index) const {
  // The index counts from 0 in the order of the arguments to EnsureNotNull.
  if (!isNull || !Mydebug::on) return;
  Mydebug::LogErrorFormat(LogContext(*this), "ERROR-1001  -  EnsureNotNull(params[{0}]) = null  in  {1}", index,
                          GetSceneObjectHierarchyPath());
}

std::string CommonBehaviour::GetSceneObjectHierarchyPath(const GameObject* go) {
  if (!go) return {};
  std::string path(go->GetName());
  for (const GameObject* p = go->parent(); p; p = p->parent()) path = std::string(p->GetName()) + " / " + path;
  return path;
}

std::string CommonBehaviour::GetSceneObjectHierarchyPath() const { return GetSceneObjectHierarchyPath(gameObject()); }

// On a screen 1080 high, y = 100 becomes 980; applying it twice gives the point back.
Vector2 CommonBehaviour::FlipY(Vector2 p) { return {p.x, static_cast<float>(Screen::height()) - p.y}; }

GameObject* CommonBehaviour::GetTopMostSceneObjectAt(Vector3 point, const std::vector<GameObject*>* RaycastIngoreList) {
  EventSystem* events = EventSystem::current();
  if (!events) return nullptr;
  static std::vector<RaycastResult> hits;  // reused: the board asks on every tap
  events->RaycastAll(FlipY({point.x, point.y}), hits);
  // The first hit not on the ignore list wins, so this relies on RaycastAll listing the topmost
  // first.
  for (const RaycastResult& hit : hits) {
    if (!RaycastIngoreList) return hit.gameObject;
    if (std::find(RaycastIngoreList->begin(), RaycastIngoreList->end(), hit.gameObject) == RaycastIngoreList->end())
      return hit.gameObject;
  }
  return nullptr;
}

bool CommonBehaviour::ResourceExists(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path p(path);
  // The error_code overload makes a failed lookup answer false instead of throwing. Absolute paths
  // bypass the assets folder.
  return std::filesystem::is_regular_file(p.is_absolute() ? p : std::filesystem::path(Resources::AssetsFolder()) / p, ec);
}

bool CommonBehaviour::IsPictureFile(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF. "Photo.JPG" is accepted this way.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".svg";
}

void CommonBehaviour::ExecuteAfter(float seconds, std::function<void()> action) {
  // Outside a scene there is no scheduler, and the action is dropped.
  if (gameObject() && gameObject()->scene()) gameObject()->scene()->ScheduleAfter(this, seconds, std::move(action));
}

void CommonBehaviour::ForceUpdateCanvases(Component* layoutGroup) const {
  Canvas::ForceUpdateCanvases();
  if (layoutGroup) {
    layoutGroup->SetEnabled(false);
    layoutGroup->SetEnabled(true);
  }
}

bool CommonBehaviour::CheckIfTimerReached0(float& timer) {
  // A timer at 0 stays idle, so the end is reported once: 0.02 with frames of 0.016 gives 0.004
  // and false, then 0 and true.
  if (!(timer > 0)) return false;
  timer -= Time::deltaTime();
  if (timer <= 0) {
    timer = 0;
    return true;
  }
  return false;
}

void CommonBehaviour::PlaceNewObject(RectTransform* t, std::optional<Vector2> size) {
  t->SetLocalScale({1, 1, 1});
  t->SetLocalPosition({0, 0, 0});
  if (size) {
    t->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size->x);
    t->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size->y);
  } else {
    // Anchors on opposite corners with zero offsets make the rectangle follow its parent's size.
    t->SetAnchors({0, 0}, {1, 1});
    t->SetOffsetMin({0, 0});
    t->SetOffsetMax({0, 0});
  }
}

void CommonBehaviour::DestroyChildren(const Object* parent) {
  GameObject* go = GameObjectOf(parent);
  if (!go) return;
  while (go->childCount() > 0) {
    GameObject* child = go->GetChild(0);
    child->SetActive(false);
    // Destroy acts only at the end of the frame, so detaching is what lowers childCount and lets
    // the loop end.
    child->SetParent(nullptr);
    GameObject::Destroy(child);
  }
}
