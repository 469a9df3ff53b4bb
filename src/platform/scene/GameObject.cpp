// GameObject: creation, hierarchy, activation and copying of subtrees.
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <unordered_map>

#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneVersion.h"

// Builds, moves, copies and removes the objects of a scene tree. Ownership sits in unique_ptrs: a
// parent holds its children and the scene holds the roots, so a move is DetachFromParent, which
// gives the pointer out, followed by AttachTo, which stores it again. Between them they keep the
// ancestors' layout controller counts right, and AttachTo then works out anew whether the object
// is active. Activation, deactivation and destruction themselves are handed to the scene.
GameObject::GameObject(std::string name, Scene* scene) : name(std::move(name)), ownerScene(scene) {}

// Components go from last to first, so the rect transform at the front still exists while the
// others are destroyed.
GameObject::~GameObject() {
  // Children first, then components; each component leaves the update list in its destructor.
  children.clear();
  while (!components.empty()) components.pop_back();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  Scene* scene = parent ? parent->ownerScene : Scene::Current();
  if (!scene) throw std::runtime_error("GameObject::Create: there is no scene; create a Scene first");
  std::unique_ptr<GameObject> self(new GameObject(std::move(name), scene));
  GameObject* go = self.get();
  auto rt = std::make_unique<RectTransform>();
  // The rect transform does not pass through AddComponent, so its hooks and clone function are set
  // by hand. Without the clone function, Copy would throw for every object.
  rt->hooks = Component::HooksOf<RectTransform>();
  rt->cloneFunction = [](const Component& from) -> Component* {
    return new RectTransform(static_cast<const RectTransform&>(from));
  };
  rt->owner = go;
  go->components.push_back(std::move(rt));
  // Comes last because attaching may activate the object, and its rect transform must be in place
  // by then.
  go->AttachTo(parent, std::move(self));
  return go;
}

// The unchecked cast holds because Create adds the rect transform first, Copy keeps the order and
// Destroy refuses to remove it.
RectTransform* GameObject::transform() const { return static_cast<RectTransform*>(components.front().get()); }

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) throw std::out_of_range("GameObject::GetChild: index out of range");
  return children[index].get();
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
  Component* p = c.get();
  p->owner = this;
  components.push_back(std::move(c));
  // Sees only a flag that is already set, such as by the constructor; layoutCounted records that
  // the component is in the counts.
  if (p->wantsLayout) CountLayoutController(p);
  SceneVersion::Bump();
  // Owner and list entry are set before this, so code run by the activation finds the component on
  // its object. On an inactive object the component waits until the object is activated.
  if (activeInHierarchyFlag) ownerScene->ActivateComponent(p);
  return p;
}

Component* GameObject::FirstOfKind(Component::Kind kind) const {
  for (const auto& c : components)
    if (c->Is(kind)) return c.get();
  return nullptr;
}

void GameObject::CountLayoutController(Component* c) {
  c->layoutCounted = true;
  AddLayoutControllers(1);
}

// Each count covers a whole subtree, so a change climbs to the root: one layout group added to C
// in A/B/C raises C, B and A by 1 each.
void GameObject::AddLayoutControllers(int n) {
  for (GameObject* g = this; g; g = g->parentObject) g->layoutControllers += n;
}

void GameObject::SetActive(bool value) {
  if (activeSelfFlag == value) return;
  activeSelfFlag = value;
  UpdateActiveInHierarchy();
}

void GameObject::UpdateActiveInHierarchy() {
  // An object with its own flag set still gets false here under an inactive parent, or once its
  // destruction was requested.
  bool now = activeSelfFlag && (parentObject ? parentObject->activeInHierarchyFlag : true) && !destroyRequested;
  if (now == activeInHierarchyFlag) return;
  if (now)
    ownerScene->ActivateTree(this);
  else
    ownerScene->DeactivateTree(this);
}

// The caller receives ownership and must store it, or the object is freed. The active flag is left
// alone, so a move between two active parents causes no deactivation.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  SceneVersion::Bump();
  if (!parentObject) return ownerScene->RemoveRoot(this);
  // Must run while parentObject still leads to the old ancestors.
  parentObject->AddLayoutControllers(-layoutControllers);
  auto& list = parentObject->children;
  auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  parentObject = nullptr;
  return self;
}

void GameObject::AttachTo(GameObject* newParent, std::unique_ptr<GameObject> self) {
  SceneVersion::Bump();
  parentObject = newParent;
  if (newParent) newParent->AddLayoutControllers(layoutControllers);
  if (newParent)
    newParent->children.push_back(std::move(self));
  else
    ownerScene->AddRoot(std::move(self));
  // Needs the new parent link, since the result depends on that parent's flag: moving from an
  // active to an inactive parent deactivates the subtree here.
  UpdateActiveInHierarchy();
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* g = this; g; g = g->parentObject)
    if (g == ancestor) return true;
  return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parentObject) {
    SetAsLastSibling();
    return;
  }
  // IsChildOf also accepts the object itself, so self-parenting is refused too. A cycle would make
  // the walks along parentObject endless.
  if (newParent && newParent->IsChildOf(this))
    throw std::runtime_error("GameObject::SetParent: an object cannot become a child of its own descendant");
  if (newParent && newParent->ownerScene != ownerScene)
    throw std::runtime_error("GameObject::SetParent: the new parent belongs to another scene");
  RectTransform::WorldPlacement placement;
  // Read before the detach because it depends on the old ancestors; it is converted back against
  // the new ones after attaching.
  if (worldPositionStays) placement = transform()->GetWorldPlacement();
  AttachTo(newParent, DetachFromParent());
  if (worldPositionStays) transform()->SetWorldPlacement(placement);
}

int GameObject::GetSiblingIndex() const {
  const auto& list = parentObject ? parentObject->children : ownerScene->roots;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

// The index is the final place, counted after removal: in A, B, C, D, moving A to 2 leaves B, C, D
// and then gives B, C, A, D. Values out of range are clamped to the ends.
void GameObject::SetSiblingIndex(int index) {
  auto& list = parentObject ? parentObject->children : ownerScene->roots;
  int from = GetSiblingIndex();
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == index) return;
  std::unique_ptr<GameObject> self = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(self));
  SceneVersion::Bump();
}

// The large number only means "past the end"; the clamp cuts it to the last index.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// Takes the first child that matches each name and never goes back: if the first "A" has no "B", a
// second "A" is not tried for "A/B". An empty path returns this object.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& ch : at->children)
      if (ch->name == part) {
        next = ch.get();
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(at);
}

std::string GameObject::GetPath() const {
  return parentObject ? parentObject->GetPath() + "/" + name : name;
}

namespace {

class RemapVisitor : public ReferenceVisitor {
 public:
  explicit RemapVisitor(const std::unordered_map<const Object*, Object*>& map) : map(map) {}
  void Visit(RefBase& ref) override {
    // Targets outside the copied subtree are not in the map, so references to them, and empty
    // ones, stay as they are.
    auto it = map.find(ref.GetObject());
    if (it != map.end()) ref.RebindTo(it->second);
  }

 private:
  const std::unordered_map<const Object*, Object*>& map;
};

}  // namespace

// Copies one object with its components and, recursively, its children, recording each original's copy.
struct GameObjectCopier {
  // Nothing is activated or attached to the scene here, so if a component cannot be copied, the
  // exception simply frees the partial copy through its unique_ptrs.
  static std::unique_ptr<GameObject> Copy(const GameObject* from, Scene* scene,
                                          std::unordered_map<const Object*, Object*>& map,
                                          std::vector<Component*>& copies) {
    std::unique_ptr<GameObject> to(new GameObject(from->name, scene));
    to->activeSelfFlag = from->activeSelfFlag;
    map[from] = to.get();
    for (auto& c : from->components) {
      if (!c->cloneFunction)
        throw std::runtime_error("Instantiate: a component of \"" + from->name + "\" cannot be copied");
      std::unique_ptr<Component> copy(c->cloneFunction(*c));
      copy->owner = to.get();
      map[c.get()] = copy.get();
      copies.push_back(copy.get());
      // The copy has no parent yet: the counts reach no further than it.
      if (copy->wantsLayout) to->CountLayoutController(copy.get());
      to->components.push_back(std::move(copy));
    }
    for (auto& ch : from->children) {
      auto childCopy = Copy(ch.get(), scene, map, copies);
      childCopy->parentObject = to.get();
      // The child's count already covers its own subtree: children with 2 and 1 controllers add 3
      // to this object.
      to->AddLayoutControllers(childCopy->layoutControllers);
      to->children.push_back(std::move(childCopy));
    }
    return to;
  }
};

GameObject* GameObject::Instantiate(const GameObject* original, GameObject* parent) {
  if (!original) throw std::runtime_error("Instantiate: the original is missing");
  // Without a parent the copy becomes a root in the original's scene, not in the current one.
  Scene* scene = parent ? parent->ownerScene : original->ownerScene;
  std::unordered_map<const Object*, Object*> map;
  std::vector<Component*> copies;
  std::unique_ptr<GameObject> root = GameObjectCopier::Copy(original, scene, map, copies);
  RemapVisitor remap(map);
  // Needs the complete map, because a component may refer to an object copied after it. It also
  // precedes AttachTo, so hooks run by the activation see the remapped references.
  for (Component* c : copies) c->VisitReferences(remap);
  GameObject* go = root.get();
  go->AttachTo(parent, std::move(root));
  return go;
}

void GameObject::Destroy(Object* target) {
  if (!target || target->IsDestroyRequested()) return;
  if (dynamic_cast<RectTransform*>(target))
    throw std::runtime_error("Destroy: a rect transform cannot be removed from its object");
  Scene* scene = nullptr;
  if (auto go = dynamic_cast<GameObject*>(target))
    scene = go->ownerScene;
  else if (auto c = dynamic_cast<Component*>(target); c && c->owner)
    scene = c->owner->ownerScene;
  // A component without an owner yields no scene, and the request is dropped.
  if (scene) scene->RequestDestroy(target);
}

// Unlike Destroy, this does not stop at an earlier destroy request, so an object already waiting
// for the end of the frame can be removed now.
void GameObject::DestroyImmediate(Object* target) {
  if (!target) return;
  if (dynamic_cast<RectTransform*>(target))
    throw std::runtime_error("DestroyImmediate: a rect transform cannot be removed from its object");
  Scene* scene = nullptr;
  if (auto go = dynamic_cast<GameObject*>(target))
    scene = go->ownerScene;
  else if (auto c = dynamic_cast<Component*>(target); c && c->owner)
    scene = c->owner->ownerScene;
  if (scene) scene->DestroyNow(target);
}
