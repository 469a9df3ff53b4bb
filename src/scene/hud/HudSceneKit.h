// HudSceneKit: the few helpers the HUD, popup and debug-button builders share, so that a builder reads
// like the screen it makes: an object with its rectangle, an image of a catalogued picture, a label,
// a round icon button, a text button. Sizes are canvas units of the 1080 x 1920 reference.
#pragma once

#include <string>

#include "platform/controls/Button.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Text.h"
#include "scene/art/ArtCatalog.h"

namespace HudSceneKit {

// The palette of the game screen's own pieces (the players' colours come from the skin).
inline constexpr Color TEXT_LIGHT{1, 1, 1, 1};
inline constexpr Color TEXT_SHADOW{0.04f, 0.06f, 0.14f, 0.85f};
inline constexpr Color PANEL_TINT{1, 1, 1, 1};
inline constexpr Color ICON_TINT{1, 1, 1, 1};
inline constexpr Color TITLE_DARK{0.12f, 0.16f, 0.30f, 1};
// Icons on the gold plates are dark: white would fade into the gold.
inline constexpr Color ICON_ON_GOLD{0.14f, 0.18f, 0.34f, 1};

struct Place {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 position{0, 0};
  Vector2 size{100, 100};
};

inline Place Centered(Vector2 position, Vector2 size) {
  return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size};
}
inline Place At(Vector2 anchor, Vector2 position, Vector2 size) {
  return {anchor, anchor, {0.5f, 0.5f}, position, size};
}
// Fills the parent, inset by the given margins (left, bottom, right, top).
inline Place Fill(float left = 0, float bottom = 0, float right = 0, float top = 0) {
  return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {(left - right) / 2, (bottom - top) / 2}, {-(left + right), -(bottom + top)}};
}

// Between two offsets from the anchors (lower-left and upper-right corners), as the editor's fields give them.
inline Place Between(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 offsetMin, Vector2 offsetMax) {
  const Vector2 size = offsetMax - offsetMin;
  return {anchorMin, anchorMax, pivot, {offsetMin.x + size.x * pivot.x, offsetMin.y + size.y * pivot.y}, size};
}

inline GameObject* Make(const std::string& name, GameObject* parent, const Place& p) {
  GameObject* go = GameObject::Create(name, parent);
  RectTransform* t = go->transform();
  t->SetAnchors(p.anchorMin, p.anchorMax);
  t->SetPivot(p.pivot);
  t->SetAnchoredPosition(p.position);
  t->SetSizeDelta(p.size);
  return go;
}

// A catalogued picture as a sprite, with its nine-slice border.
inline Sprite* Picture(const char* path) {
  const ArtPicture* a = ArtCatalog::Find(path);
  SpriteBorder b;
  if (a)
    b = {static_cast<float>(a->Border.Left), static_cast<float>(a->Border.Bottom), static_cast<float>(a->Border.Right),
         static_cast<float>(a->Border.Top)};
  return Resources::LoadSprite(path, b);
}

inline Image* AddImage(GameObject* go, const char* path, Color tint = Color::white(), bool raycast = false) {
  Image* img = go->AddComponent<Image>();
  if (path) {
    Sprite* s = Picture(path);
    img->SetSprite(s);
    if (s && !s->border().IsZero()) img->SetType(Image::Type::Sliced);
  }
  img->SetColor(tint);
  img->SetRaycastTarget(raycast);
  return img;
}

inline Text* AddLabel(GameObject* go, const std::string& text, int size, Color color, bool bold = true,
                      TextAnchor align = TextAnchor::MiddleCenter) {
  Text* t = go->AddComponent<Text>();
  t->SetFont(bold ? Font::GetDefaultBold() : Font::GetDefault());
  t->SetFontSize(size);
  t->SetColor(color);
  t->SetAlignment(align);
  t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  t->SetText(text);
  t->SetRaycastTarget(false);
  return t;
}

// A button on an existing graphic that keeps the graphic's colour (the game tints it itself).
inline Button* AddPlainButton(GameObject* go) {
  Button* b = go->AddComponent<Button>();
  b->transition = Selectable::Transition::None;
  return b;
}

// A round plate with a white icon; pressed and disabled states tint the plate.
inline Button* RoundIconButton(const std::string& name, GameObject* parent, const Place& p, const char* plate,
                               const char* icon, Color iconTint = ICON_TINT) {
  GameObject* go = Make(name, parent, p);
  Image* img = AddImage(go, plate, Color::white(), true);
  Button* b = go->AddComponent<Button>();
  b->targetGraphic = img;
  GameObject* ic = Make("Icon", go, Fill(p.size.x * 0.2f, p.size.y * 0.2f, p.size.x * 0.2f, p.size.y * 0.2f));
  AddImage(ic, icon, iconTint);
  return b;
}

// A wide plate with a label.
inline Button* TextButton(const std::string& name, GameObject* parent, const Place& p, const char* plate,
                          const std::string& label, int fontSize = 52) {
  GameObject* go = Make(name, parent, p);
  Image* img = AddImage(go, plate, Color::white(), true);
  Button* b = go->AddComponent<Button>();
  b->targetGraphic = img;
  Text* t = AddLabel(Make("Text", go, Fill(24, 8, 24, 8)), label, fontSize, TEXT_LIGHT);
  t->SetLook(TextLook::Outlined);
  t->SetEffectColor(TEXT_SHADOW);
  return b;
}

}  // namespace HudSceneKit
