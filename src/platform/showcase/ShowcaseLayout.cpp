// ShowcaseLayout: placing helpers of the showcase pages.
#include "platform/showcase/ShowcaseLayout.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace showcase_layout {

// Creates and positions the objects that showcase pages are built from. The creating helpers go
// through Place, which sets anchors, pivot, position and size, while PutTopLeft repositions an
// existing object. Section combines InColumn, Place and Label.
GameObject* Place(const char* name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                  Vector2 position, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  RectTransform* t = go->transform();
  t->SetAnchors(anchorMin, anchorMax);
  t->SetPivot(pivot);
  t->SetAnchoredPosition(position);
  t->SetSizeDelta(size);
  return go;
}

void PutTopLeft(GameObject* go, float x, float y, float w, float h) {
  RectTransform* t = go->transform();
  t->SetAnchors({0, 1}, {0, 1});
  t->SetPivot({0, 1});
  // Anchored y grows upwards, so a layout y of 40 becomes -40, below the parent's top edge.
  t->SetAnchoredPosition({x, -y});
  t->SetSizeDelta({w, h});
}

GameObject* TopLeft(const char* name, GameObject* parent, float x, float y, float w, float h) {
  return Place(name, parent, {0, 1}, {0, 1}, {0, 1}, {x, -y}, {w, h});
}

GameObject* InColumn(const char* name, GameObject* page, float x, float y, float w, float h) {
  // Anchored to the page's top centre, so x = 0 lands at -540, the column's left edge, however
  // wide the page is.
  return Place(name, page, {0.5f, 1}, {0.5f, 1}, {0, 1}, {x - COLUMN_WIDTH / 2, -y}, {w, h});
}

Text* Label(GameObject* go, const std::string& text, int size, Color color, TextAnchor anchor) {
  Text* t = go->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetColor(color);
  t->SetAlignment(anchor);
  t->SetRaycastTarget(false);
  return t;
}

GameObject* Section(const char* name, GameObject* page, float x, float y, float w, float h, const char* caption,
                    float captionGap) {
  GameObject* s = InColumn(name, page, x, y, w, h);
  // Stretched anchors with a zero width delta give the caption the section's width; its bottom
  // edge sits captionGap above the section's top.
  GameObject* cap = Place("Caption", s, {0, 1}, {1, 1}, {0.5f, 0}, {0, captionGap}, {0, 40});
  Label(cap, caption, 30, CAPTION_COLOR, TextAnchor::LowerLeft)->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  return s;
}

}  // namespace showcase_layout
