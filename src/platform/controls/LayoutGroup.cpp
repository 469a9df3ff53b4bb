// LayoutGroup: children, totals and placement along one axis.
#include "platform/controls/LayoutGroup.h"

#include "platform/controls/ContentSizeFitter.h"
#include "platform/controls/LayoutUtility.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

void LayoutGroup::CollectChildren() {
  children.clear();
  RectTransform* t = transform();
  for (int i = 0; i < t->childCount(); ++i) {
    RectTransform* c = t->GetChild(i);
    if (c->gameObject()->activeInHierarchy() && !LayoutUtility::IgnoresLayout(c)) children.push_back(c);
  }
}

void LayoutGroup::CalculateLayout() {
  CollectChildren();
  CalculateLayoutInputAxis(0);
  CalculateLayoutInputAxis(1);
}

void LayoutGroup::SetLayout() {
  // A fitter on the same object sizes it first, so that the children are placed in the final size.
  if (auto* fitter = GetComponent<ContentSizeFitter>(); fitter && fitter->isActiveAndEnabled()) fitter->SetLayout();
  SetLayoutAxis(0);
  SetLayoutAxis(1);
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  totalMin[axis] = min;
  totalPreferred[axis] = preferred;
  totalFlexible[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  const int a = static_cast<int>(childAlignment);
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
  const float available = axis == 0 ? transform()->rect().width : transform()->rect().height;
  return (axis == 0 ? padding.left : padding.top) + (available - required) * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  if (!child) return;
  child->SetAnchors({0, 1}, {0, 1});
  Vector2 sd = child->sizeDelta();
  if (size >= 0) (axis == 0 ? sd.x : sd.y) = size;
  child->SetSizeDelta(sd);
  Vector2 ap = child->anchoredPosition();
  const Vector2 pivot = child->pivot();
  if (axis == 0)
    ap.x = pos + sd.x * pivot.x;
  else
    ap.y = -pos - sd.y * (1 - pivot.y);
  child->SetAnchoredPosition(ap);
}
