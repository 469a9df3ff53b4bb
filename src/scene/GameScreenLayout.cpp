// GameScreenLayout: the shape of the window and the parts' places for it.
#include "scene/GameScreenLayout.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneVersion.h"
#include "scene/GameScreenScene.h"
#include "scene/hud/GameScreenHud.h"

// Sorts the rectangle's size into one of three shapes and moves the registered parts to the places
// kept for that shape. Landscape is tested first, so a wide window that also passes the width test
// for wide portrait still counts as landscape. Add records a part's current transform as its
// portrait place, so a part must be standing there when it is added. Apply can then be called
// repeatedly: it does work only after the scene version has changed.
GameScreenLayout::Shape GameScreenLayout::ShapeOf(Vector2 size) {
  if (size.y > 0 && size.x >= size.y * LANDSCAPE_ASPECT) return Shape::Landscape;
  constexpr float PHONE_WIDTH = 1080;
  if (size.x >= PHONE_WIDTH + 2 * GameScreenScene::SCROLL_SIDE_MARGIN) return Shape::WidePortrait;
  return Shape::Portrait;
}

void GameScreenLayout::Add(GameObject* go, const std::optional<HudSceneKit::Place>& wide,
                           const std::optional<HudSceneKit::Place>& landscape, std::optional<float> landscapeRotation) {
  if (!go) return;
  RectTransform* t = go->transform();
  const HudSceneKit::Place portrait{t->anchorMin(), t->anchorMax(), t->pivot(), t->anchoredPosition(), t->sizeDelta()};
  Slot s;
  s.Target = t;
  s.Places[static_cast<int>(Shape::Portrait)] = portrait;
  // A shape given no place of its own falls back to the portrait one.
  s.Places[static_cast<int>(Shape::WidePortrait)] = wide.value_or(portrait);
  s.Places[static_cast<int>(Shape::Landscape)] = landscape.value_or(portrait);
  // Rotations are stored for all three shapes or for none: the portrait one turns the part back
  // after landscape, and without any ApplyShape leaves the rotation alone.
  if (landscapeRotation) {
    s.Rotations[static_cast<int>(Shape::Portrait)] = s.Rotations[static_cast<int>(Shape::WidePortrait)] =
        t->localRotation();
    s.Rotations[static_cast<int>(Shape::Landscape)] = landscapeRotation;
  }
  slots.push_back(s);
  applied.reset();  // the new part takes its place in the next pass
}

float GameScreenLayout::LandscapeBoardInset() {
  return GameScreenHud::HUD_COLUMN_WIDTH + GameScreenScene::SCROLL_SIDE_MARGIN;
}

void GameScreenLayout::AddLikeBoardView(GameObject* go) {
  using HudSceneKit::Fill;
  const float hud = GameScreenHud::HUD_BAND, buttons = GameScreenScene::SCROLL_SIDE_MARGIN;
  const float side = LandscapeBoardInset();
  // In landscape the HUD band's inset drops to zero, and the sides give up the HUD column's width
  // plus the margin instead.
  Add(go, Fill(buttons, hud, buttons, hud), Fill(side, 0, side, 0));
}

void GameScreenLayout::Apply() {
  if (applied && judgedVersion == SceneVersion::value()) return;
  const Shape now = ShapeOf(transform()->rect().size());
  // While the shape stays the same the parts are not touched, so a position set elsewhere lasts
  // until the shape changes or another part is added.
  if (applied != now) ApplyShape(now);
  judgedVersion = SceneVersion::value();  // after the parts moved
}

void GameScreenLayout::ApplyShape(Shape now) {
  applied = now;
  const int i = static_cast<int>(now);
  for (Slot& s : slots) {
    RectTransform* t = s.Target;
    if (!t) continue;
    const HudSceneKit::Place& p = s.Places[i];
    t->SetAnchors(p.anchorMin, p.anchorMax);
    t->SetPivot(p.pivot);
    t->SetAnchoredPosition(p.position);
    t->SetSizeDelta(p.size);
    if (s.Rotations[i]) t->SetLocalRotation(*s.Rotations[i]);
  }
}

void GameScreenLayout::VisitReferences(ReferenceVisitor& v) {
  Component::VisitReferences(v);
  for (Slot& s : slots) s.VisitReferences(v);
}
