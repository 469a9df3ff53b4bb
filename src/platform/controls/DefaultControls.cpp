// DefaultControls: the object trees of the standard controls.
#include "platform/controls/DefaultControls.h"

#include "platform/controls/Button.h"
#include "platform/controls/Dropdown.h"
#include "platform/controls/ScrollRect.h"
#include "platform/controls/Slider.h"
#include "platform/controls/Toggle.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"

namespace {

// Builds each control as a small tree of objects laid out by anchors and offsets, so that most
// parts stretch with the control. A Create method makes an inactive root, adds the component and
// its parts, sets the references between them and activates the root last; hooks that run on
// activation then find a complete control. BuildSlider and BuildScrollView fill an object that
// already carries its component, and neither deactivates nor activates it. Missing sprites fall
// back to another one or to a plain colour.
GameObject* Child(GameObject* parent, const std::string& name, Vector2 size = {100, 100}) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetSizeDelta(size);
  return go;
}

// Anchors spanning (min..max) of the parent, with offsets.
void Span(RectTransform* t, Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin = {}, Vector2 offsetMax = {}) {
  t->SetAnchors(anchorMin, anchorMax);
  // Offsets count from the anchored corners, so a positive minimum and a negative maximum shrink
  // the rectangle: (6, 6) and (-6, -6) leave a margin of 6 on every side.
  t->SetOffsetMin(offsetMin);
  t->SetOffsetMax(offsetMax);
}

Image* AddImage(GameObject* go, Sprite* sprite, Color color = Color::white()) {
  auto* image = go->AddComponent<Image>();
  image->SetSprite(sprite);
  // A sprite with a border is drawn sliced, so its corners keep their shape at any size. Without a
  // sprite the type stays at its default.
  if (sprite && !sprite->border().IsZero()) image->SetType(Image::Type::Sliced);
  image->SetColor(color);
  return image;
}

Text* AddText(GameObject* go, const std::string& text, const DefaultControls::Resources& res, TextAnchor align) {
  auto* t = go->AddComponent<Text>();
  t->SetFont(res.font ? res.font : Font::GetDefault());
  t->SetFontSize(res.fontSize);
  t->SetColor(res.textColor);
  t->SetAlignment(align);
  t->SetText(text);
  // Labels take no pointer hits, so a press on the text reaches the control's graphic behind it.
  t->SetRaycastTarget(false);
  return t;
}

// Objects are built inactive, so that every reference is set before the components' creation hooks.
GameObject* Root(GameObject* parent, const std::string& name, Vector2 size) {
  GameObject* go = Child(parent, name, size);
  // The caller has to activate the object once its references are set.
  go->SetActive(false);
  return go;
}

}  // namespace

Button* DefaultControls::CreateButton(GameObject* parent, const std::string& name, const std::string& label,
                                      const Resources& res, Vector2 size) {
  GameObject* go = Root(parent, name, size);
  Image* image = AddImage(go, res.standard);
  auto* button = go->AddComponent<Button>();
  button->targetGraphic = image;
  GameObject* text = Child(go, "Text");
  Span(text->transform(), {0, 0}, {1, 1});
  AddText(text, label, res, TextAnchor::MiddleCenter);
  go->SetActive(true);
  return button;
}

Toggle* DefaultControls::CreateToggle(GameObject* parent, const std::string& name, const std::string& label,
                                      const Resources& res, Vector2 size) {
  GameObject* go = Root(parent, name, size);
  AddImage(go, nullptr, Color::clear());  // the whole row, label included, takes the tap
  auto* toggle = go->AddComponent<Toggle>();
  const float box = size.y * 0.8f;
  GameObject* background = Child(go, "Background", {box, box});
  background->transform()->SetAnchors({0, 0.5f}, {0, 0.5f});
  // For a row 40 high the box is 32 wide and its centre lies at 16 + 4 = 20, which leaves 4 free
  // on the left. The label below starts at 44, 8 after the box.
  background->transform()->SetAnchoredPosition({box / 2 + size.y * 0.1f, 0});
  toggle->targetGraphic = AddImage(background, res.background ? res.background : res.standard);
  GameObject* check = Child(background, "Checkmark");
  Span(check->transform(), {0, 0}, {1, 1}, {box * 0.1f, box * 0.1f}, {-box * 0.1f, -box * 0.1f});
  // Without a checkmark sprite the mark is a plain blue rectangle; white leaves a sprite's own
  // colours as they are.
  toggle->graphic = AddImage(check, res.checkmark, res.checkmark ? Color::white() : Color(0.2f, 0.5f, 0.9f, 1));
  GameObject* text = Child(go, "Label");
  Span(text->transform(), {0, 0}, {1, 1}, {size.y * 1.1f, 0}, {0, 0});
  AddText(text, label, res, TextAnchor::MiddleLeft);
  go->SetActive(true);
  return toggle;
}

Slider* DefaultControls::CreateSlider(GameObject* parent, const std::string& name, const Resources& res, Vector2 size) {
  GameObject* go = Root(parent, name, size);
  auto* slider = go->AddComponent<Slider>();
  // Reads the root's size, so it has to follow Root.
  BuildSlider(slider, res);
  go->SetActive(true);
  return slider;
}

void DefaultControls::BuildSlider(Slider* slider, const Resources& res) {
  GameObject* go = slider->gameObject();
  // sizeDelta is the height only while the vertical anchors coincide; a slider stretched
  // vertically would give a difference instead.
  const float h = go->transform()->sizeDelta().y;
  GameObject* background = Child(go, "Background");
  Span(background->transform(), {0, 0.25f}, {1, 0.75f});
  AddImage(background, res.background ? res.background : res.standard, Color(0.8f, 0.8f, 0.8f, 1));
  GameObject* fillArea = Child(go, "Fill Area");
  Span(fillArea->transform(), {0, 0.25f}, {1, 0.75f}, {h / 4, 0}, {-h / 4, 0});
  GameObject* fill = Child(fillArea, "Fill");
  // The area is inset by h / 4 and the fill reaches h / 4 beyond its anchors. For a slider 200 x
  // 40 the area runs from 10 to 190 and the fill, with both anchors at the left, from 0 to 20;
  // with its right anchor at 1 it would end at 200.
  Span(fill->transform(), {0, 0}, {0, 1}, {-h / 4, 0}, {h / 4, 0});
  AddImage(fill, res.background ? res.background : res.standard, Color(0.3f, 0.6f, 0.95f, 1));
  GameObject* area = Child(go, "Handle Slide Area");
  // Half a handle is kept free at both ends. In the same 200 x 40 slider the handle is 40 wide
  // around its anchor, so it covers 0 to 40 at the left end and 160 to 200 at the right and never
  // sticks out.
  Span(area->transform(), {0, 0}, {1, 1}, {h / 2, 0}, {-h / 2, 0});
  GameObject* handle = Child(area, "Handle");
  Span(handle->transform(), {0, 0}, {0, 1}, {-h / 2, 0}, {h / 2, 0});
  slider->fillRect = fill->transform();
  slider->handleRect = handle->transform();
  slider->targetGraphic = AddImage(handle, res.knob ? res.knob : res.standard);
}

Dropdown* DefaultControls::CreateDropdown(GameObject* parent, const std::string& name,
                                          const std::vector<std::string>& options, const Resources& res, Vector2 size,
                                          float listHeight) {
  GameObject* go = Root(parent, name, size);
  Image* image = AddImage(go, res.standard);
  auto* dropdown = go->AddComponent<Dropdown>();
  dropdown->targetGraphic = image;
  const float h = size.y;

  GameObject* label = Child(go, "Label");
  // The right end, as wide as the control is high, stays free for the arrow, which is half that
  // size and centred in it.
  Span(label->transform(), {0, 0}, {1, 1}, {h * 0.3f, 0}, {-h, 0});
  dropdown->captionText = AddText(label, "", res, TextAnchor::MiddleLeft);
  GameObject* arrow = Child(go, "Arrow", {h * 0.5f, h * 0.5f});
  arrow->transform()->SetAnchors({1, 0.5f}, {1, 0.5f});
  arrow->transform()->SetAnchoredPosition({-h * 0.5f, 0});
  // Like the labels, the arrow lets presses through to the dropdown's own image.
  AddImage(arrow, res.arrow, Color(0.3f, 0.3f, 0.3f, 1))->SetRaycastTarget(false);

  GameObject* templ = Child(go, "Template");
  RectTransform* tt = templ->transform();
  tt->SetAnchors({0, 0}, {1, 0});
  // With the pivot on its upper edge and the anchors on the control's lower edge, the list hangs
  // below the control, 4 units away and listHeight high.
  tt->SetPivot({0.5f, 1});
  tt->SetSizeDelta({0, listHeight});
  tt->SetAnchoredPosition({0, -4});
  AddImage(templ, res.standard);
  auto* scroll = templ->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  scroll->movementType = ScrollRect::MovementType::Clamped;
  GameObject* viewport = Child(templ, "Viewport");
  Span(viewport->transform(), {0, 0}, {1, 1}, {6, 6}, {-6, -6});
  // Clips the rows to the viewport when the content is taller.
  viewport->AddComponent<RectMask2D>();
  GameObject* content = Child(viewport, "Content");
  RectTransform* ct = content->transform();
  ct->SetAnchors({0, 1}, {1, 1});
  // Fixed at the top, the content grows downwards when its height changes; it starts one row high.
  ct->SetPivot({0.5f, 1});
  ct->SetSizeDelta({0, h});
  ct->SetAnchoredPosition({0, 0});
  scroll->content = ct;
  scroll->viewport = viewport->transform();

  GameObject* item = Child(content, "Item");
  RectTransform* it = item->transform();
  it->SetAnchors({0, 1}, {1, 1});
  it->SetPivot({0.5f, 1});
  it->SetSizeDelta({0, h});
  it->SetAnchoredPosition({0, 0});
  auto* toggle = item->AddComponent<Toggle>();
  GameObject* itemBackground = Child(item, "Item Background");
  Span(itemBackground->transform(), {0, 0}, {1, 1});
  toggle->targetGraphic = AddImage(itemBackground, nullptr, Color(0.96f, 0.96f, 0.96f, 1));
  toggle->colors.normalColor = Color(0.96f, 0.96f, 0.96f, 1);
  GameObject* check = Child(item, "Item Checkmark", {h * 0.4f, h * 0.4f});
  check->transform()->SetAnchors({0, 0.5f}, {0, 0.5f});
  // For a row 40 high the mark is 16 wide and centred at 16, so it covers 8 to 24; the label
  // starts at 32.
  check->transform()->SetAnchoredPosition({h * 0.4f, 0});
  toggle->graphic = AddImage(check, res.checkmark, res.checkmark ? Color::white() : Color(0.2f, 0.5f, 0.9f, 1));
  GameObject* itemLabel = Child(item, "Item Label");
  Span(itemLabel->transform(), {0, 0}, {1, 1}, {h * 0.8f, 0}, {-h * 0.2f, 0});
  dropdown->itemText = AddText(itemLabel, "Option", res, TextAnchor::MiddleLeft);
  // Switched off by itself, so activating the root below does not show the list.
  templ->SetActive(false);
  dropdown->templateRect = tt;

  // Comes after the caption, item text and template are set, and before activation.
  dropdown->AddOptions(options);
  go->SetActive(true);
  return dropdown;
}

ScrollRect* DefaultControls::CreateScrollView(GameObject* parent, const std::string& name, const Resources& res,
                                              Vector2 size) {
  GameObject* go = Root(parent, name, size);
  auto* scroll = go->AddComponent<ScrollRect>();
  BuildScrollView(scroll, res);
  go->SetActive(true);
  return scroll;
}

void DefaultControls::BuildScrollView(ScrollRect* scroll, const Resources& res) {
  GameObject* go = scroll->gameObject();
  // As in BuildSlider, the object needs its size beforehand, and the height is real only without
  // vertical stretching.
  const Vector2 size = go->transform()->sizeDelta();
  AddImage(go, res.standard, Color(1, 1, 1, 0.4f));
  GameObject* viewport = Child(go, "Viewport");
  Span(viewport->transform(), {0, 0}, {1, 1});
  viewport->transform()->SetPivot({0, 1});
  viewport->AddComponent<RectMask2D>();
  AddImage(viewport, nullptr, Color(1, 1, 1, 0.01f));  // catches drags between the items
  GameObject* content = Child(viewport, "Content");
  RectTransform* ct = content->transform();
  ct->SetAnchors({0, 1}, {1, 1});
  ct->SetPivot({0, 1});
  // As wide as the viewport and twice the view's height to begin with: a view 300 high gets 600,
  // so there is something to scroll until the content is resized.
  ct->SetSizeDelta({0, size.y * 2});
  ct->SetAnchoredPosition({0, 0});
  scroll->content = ct;
  scroll->viewport = viewport->transform();
}
