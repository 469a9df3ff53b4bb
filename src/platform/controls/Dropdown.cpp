// Dropdown: value, caption and the popup list built from the template.
#include "platform/controls/Dropdown.h"

#include <algorithm>

#include "platform/controls/DropdownBlocker.h"
#include "platform/controls/Toggle.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"

namespace {

void Stretch(RectTransform* t) {
  t->SetAnchors({0, 0}, {1, 1});
  t->SetPivot({0.5f, 0.5f});
  t->SetOffsetMin({0, 0});
  t->SetOffsetMax({0, 0});
}

// Names from ancestor (exclusive) down to go, "A/B"; empty when go is ancestor itself.
std::string RelativePath(const GameObject* ancestor, const GameObject* go) {
  std::string path;
  for (const GameObject* g = go; g && g != ancestor; g = g->parent())
    path = path.empty() ? std::string(g->GetName()) : std::string(g->GetName()) + "/" + path;
  return path;
}

GameObject* AtRelativePath(GameObject* root, const std::string& path) { return path.empty() ? root : root->Find(path); }

Rect WorldBox(RectTransform* t) {
  Vector3 c[4];
  t->GetWorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vector3& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options.push_back({t, nullptr});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  current = 0;
  RefreshShownValue();
}

void Dropdown::Set(int v, bool sendCallback) {
  if (options.empty()) return;
  v = std::clamp(v, 0, static_cast<int>(options.size()) - 1);
  if (v == current) return;
  current = v;
  RefreshShownValue();
  if (sendCallback) onValueChanged.Invoke(current);
}

void Dropdown::RefreshShownValue() {
  const OptionData* shown = current >= 0 && current < static_cast<int>(options.size()) ? &options[current] : nullptr;
  if (captionText) captionText->SetText(shown ? shown->text : std::string());
  if (captionImage) {
    captionImage->SetSprite(shown ? shown->image : nullptr);
    captionImage->SetEnabled(shown && shown->image);
  }
}

void Dropdown::OnEnable() {
  Selectable::OnEnable();
  if (templateRect) templateRect->gameObject()->SetActive(false);
  RefreshShownValue();
}

void Dropdown::OnDisable() {
  Hide();
  Selectable::OnDisable();
}

void Dropdown::OnPointerClick(PointerEventData& e) {
  if (e.button != 0 || PressMovedIntoDrag(e)) return;
  Show();
}

void Dropdown::Update() {
  Selectable::Update();
  if (IsExpanded() && Input::GetKeyDown(KeyCode::Escape)) Hide();
}

GameObject* Dropdown::TopCanvasObject() const {
  GameObject* top = nullptr;
  for (GameObject* g = gameObject(); g; g = g->parent())
    if (g->GetComponent<Canvas>()) top = g;
  return top;
}

GameObject* Dropdown::CreateBlocker(GameObject* canvasObject) {
  GameObject* go = GameObject::Create("Blocker", canvasObject);
  Stretch(go->transform());
  go->AddComponent<Image>()->SetColor(Color::clear());
  go->AddComponent<DropdownBlocker>()->owner = this;
  return go;
}

void Dropdown::FillItems(GameObject* listObject) {
  items.clear();
  auto* prototypeToggle = listObject->GetComponentInChildren<Toggle>(true);
  if (!prototypeToggle) return;
  GameObject* prototype = prototypeToggle->gameObject();
  GameObject* parent = prototype->parent();
  std::string textPath;  // where the label sits inside an item
  if (auto* t = templateRect->gameObject()->GetComponentInChildren<Toggle>(true); t && itemText)
    textPath = RelativePath(t->gameObject(), itemText->gameObject());
  RectTransform* pt = prototype->transform();
  const float itemHeight = pt->rect().height;
  const float top = parent->transform()->rect().yMax() - (pt->localPosition().y + pt->rect().yMax());
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    GameObject* item = GameObject::Instantiate(prototype, parent);
    item->SetName("Item " + std::to_string(i) + ": " + options[i].text);
    RectTransform* t = item->transform();
    t->SetAnchors({t->anchorMin().x, 1}, {t->anchorMax().x, 1});
    t->SetPivot({t->pivot().x, 1});
    t->SetAnchoredPosition({t->anchoredPosition().x, -(top + i * itemHeight)});
    if (GameObject* label = AtRelativePath(item, textPath); label && label->GetComponent<Text>())
      label->GetComponent<Text>()->SetText(options[i].text);
    auto* toggle = item->GetComponent<Toggle>();
    toggle->onValueChanged.RemoveAllListeners();
    toggle->SetIsOnWithoutNotify(i == current);
    toggle->onValueChanged.AddListener([this, i](bool) { OnSelectItem(i); });
    item->SetActive(true);
    items.push_back(item);
  }
  prototype->SetActive(false);
  GameObject::Destroy(prototype);
  // The items' parent grows to hold them; a list taller than its items shrinks to fit.
  if (parent != listObject) {
    const float needed = top + options.size() * itemHeight;
    const float extra = parent->parent()->transform()->rect().height - needed;  // room the viewport leaves
    parent->transform()->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, needed);
    if (extra > 0) {
      RectTransform* lt = listObject->transform();
      lt->SetSizeDelta({lt->sizeDelta().x, lt->sizeDelta().y - extra});
    }
  }
}

void Dropdown::KeepInside(RectTransform* listRect, RectTransform* canvasRect, RectTransform* dropdownRect) {
  const Rect box = WorldBox(listRect), screen = WorldBox(canvasRect), owner = WorldBox(dropdownRect);
  Vector3 p = listRect->position();
  if (box.yMin() < screen.yMin()) {
    // Not enough room below: open upwards from the dropdown's top, or as high as the screen allows.
    const float up = owner.yMax() - box.yMin();
    p.y += std::min(up, screen.yMax() - box.yMax());
  }
  if (box.xMax() > screen.xMax()) p.x -= box.xMax() - screen.xMax();
  if (box.xMin() < screen.xMin()) p.x += screen.xMin() - box.xMin();
  listRect->SetPosition(p);
}

void Dropdown::Show() {
  if (!IsActive() || !IsInteractable() || IsExpanded() || !templateRect) return;
  GameObject* canvasObject = TopCanvasObject();
  if (!canvasObject) return;
  blocker = CreateBlocker(canvasObject);
  GameObject* copy = GameObject::Instantiate(templateRect->gameObject(), gameObject());
  copy->SetName("Dropdown List");
  FillItems(copy);
  // Moved to the canvas with its place and size: the template's anchors meant the dropdown's edges,
  // on the canvas they would stretch the list to the canvas's.
  RectTransform* lt = copy->transform();
  const Vector2 size = lt->rect().size();
  const Vector3 pivot = lt->position();
  copy->SetParent(canvasObject, true);
  lt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  lt->SetSizeDelta(size);
  lt->SetPosition(pivot);
  copy->SetActive(true);
  KeepInside(copy->transform(), canvasObject->transform(), transform());
  list = copy;
}

void Dropdown::Hide() {
  for (Ref<GameObject>* r : {&list, &blocker}) {
    if (GameObject* go = r->Get()) {
      go->SetActive(false);
      GameObject::Destroy(go);
    }
    *r = nullptr;
  }
  items.clear();
}

void Dropdown::OnSelectItem(int index) {
  SetValue(index);
  Hide();
}

GameObject* Dropdown::FindShownItem(const std::string& text) const {
  if (!IsExpanded()) return nullptr;
  for (int i = 0; i < static_cast<int>(items.size()) && i < static_cast<int>(options.size()); ++i)
    if (options[i].text == text && items[i]) return items[i].Get();
  return nullptr;
}
