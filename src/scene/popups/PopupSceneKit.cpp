// PopupSceneKit: the shared pieces.
#include "scene/popups/PopupSceneKit.h"

#include "windows/EscHandlerWindow.h"

using namespace HudSceneKit;

namespace PopupSceneKit {

// Assembles the layers that popups have in common. Backdrop and Panel each hang a child under the
// given root, so a builder calls Backdrop first to keep it behind the frame. Without a window to
// close, the backdrop's button simply has no listener.
GameObject* Backdrop(GameObject* root, float opacity, EscHandlerWindow* closes) {
  GameObject* backdrop = Make("Backdrop", root, Fill());
  AddImage(backdrop, nullptr, {0, 0, 0, opacity}, true);
  Button* b = AddPlainButton(backdrop);
  if (closes) b->onClick.AddListener(closes, &EscHandlerWindow::Close);
  return backdrop;
}

Text* Title(GameObject* parent, const Place& place, const std::string& title, int size) {
  Text* t = AddLabel(Make("Title", parent, place), title, size, TEXT_LIGHT);
  t->SetLook(TextLook::Outlined);
  t->SetEffectColor(TEXT_SHADOW);
  return t;
}

GameObject* Panel(GameObject* root, Vector2 size, const std::string& title) {
  GameObject* frame = Make("Frame", root, Centered({0, 0}, size));
  AddImage(frame, "ui/panel.svg", PANEL_TINT, true);
  // The title is 100 units narrower than the frame: a 900 wide panel leaves it 800.
  Title(frame, At({0.5f, 1}, {0, -110}, {size.x - 100, 100}), title);
  return frame;
}

}  // namespace PopupSceneKit
