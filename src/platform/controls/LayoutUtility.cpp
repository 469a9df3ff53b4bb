// LayoutUtility: gathering the reported sizes of an object.
#include "platform/controls/LayoutUtility.h"

#include <algorithm>

#include "platform/controls/ILayoutElement.h"
#include "platform/controls/LayoutElement.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// Works out how much room a rectangle wants along one axis by asking the components of its game
// object. The public getters pass a Kind to Reported, which takes a value set on the layout
// element first and otherwise the largest report among the enabled components. Nothing is cached
// here, so each call reads the components as they are now.
enum class Kind { Min, Preferred, Flexible };

// The object's first layout element, found by its flag (this runs for every child of every layout
// group in every frame).
const LayoutElement* ElementOf(const GameObject* go) {
  return static_cast<const LayoutElement*>(go->FirstOfKind(Component::KIND_LAYOUT_ELEMENT));
}

// A negative result means "not set". Reported accepts anything from 0 up, so an explicit 0 wins
// over larger reports, while a missing or disabled element leaves the choice to the other
// components.
float Override(const LayoutElement* e, Kind kind, int axis) {
  if (!e || !e->enabled()) return -1;
  switch (kind) {
    case Kind::Min: return axis == 0 ? e->minWidth : e->minHeight;
    case Kind::Preferred: return axis == 0 ? e->preferredWidth : e->preferredHeight;
    case Kind::Flexible: return axis == 0 ? e->flexibleWidth : e->flexibleHeight;
  }
  return -1;
}

// Texts want the room their characters need; images the size of their sprite.
float GraphicPreferredSize(Component* c, int axis) {
  if (auto* text = dynamic_cast<Text*>(c)) return axis == 0 ? text->preferredWidth() : text->preferredHeight();
  if (auto* image = dynamic_cast<Image*>(c); image && image->sprite())
    return axis == 0 ? image->sprite()->size().x : image->sprite()->size().y;
  return 0;
}

float Reported(const RectTransform* rect, Kind kind, int axis) {
  if (!rect || !rect->gameObject()) return 0;
  const GameObject* go = rect->gameObject();
  const float set = Override(ElementOf(go), kind, axis);
  if (set >= 0) return set;
  // Starting from 0 means that a negative report can't win and that an object without reports
  // yields 0.
  float best = 0;
  for (int i = 0; i < go->componentCount(); ++i) {
    Component* c = go->GetComponentAt(i);
    if (!c->enabled()) continue;
    // Tested before the graphic fallback, so a component that implements ILayoutElement speaks for
    // itself and is not measured as a text or image as well.
    if (auto* e = dynamic_cast<const ILayoutElement*>(c)) {
      float v = kind == Kind::Min ? e->GetMinSize(axis)
                : kind == Kind::Preferred ? e->GetPreferredSize(axis) : e->GetFlexibleSize(axis);
      best = std::max(best, v);
    } else if (kind == Kind::Preferred) {
      best = std::max(best, GraphicPreferredSize(c, axis));
    }
  }
  return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) { return Reported(rect, Kind::Min, axis); }

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  // Preferred never falls below minimum: with a minimum of 80 and a preferred size of 50 the
  // answer is 80.
  return std::max(Reported(rect, Kind::Min, axis), Reported(rect, Kind::Preferred, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return Reported(rect, Kind::Flexible, axis);
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
  const auto* e = rect && rect->gameObject() ? ElementOf(rect->gameObject()) : nullptr;
  return e && e->enabled() && e->ignoreLayout;
}
