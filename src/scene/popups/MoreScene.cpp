// MoreScene: the more screen: one button for each way out of the program (the web site, the support
// e-mail, rating, recommending, the developer page) and the back button.
#include "scene/popups/PopupSceneKit.h"
#include "shell/MoreMenuController.h"
#include "shell/ProgramGlobal.h"

using namespace HudSceneKit;

namespace PopupSceneKit {

// Builds one full-screen window from a table: each entry becomes a plate button whose click calls
// a member of ProgramGlobal through a stored member pointer. The listeners are given the program's
// own address, while the back button acts on the window itself. The object tree is switched off at
// the end, so the caller receives a complete but hidden window. A further way out needs just one
// more table entry, because the column's height and row positions follow from the table's size.
EscHandlerWindow* BuildMore(GameObject* canvas, ProgramGlobal& program) {
  GameObject* root = Make("More", canvas, Fill());
  auto* more = root->AddComponent<MoreMenuController>();
  AddImage(root, nullptr, WINDOW_BACKGROUND, true);
  Title(root, At({0.5f, 1}, {0, -200}, {900, 130}), "More", 96);

  struct Entry {
    const char* name;
    const char* icon;
    const char* label;
    void (ProgramGlobal::*handler)();
  };
  const Entry entries[] = {
      {"ButtonWeb", "popups/icon_web.svg", "Web site", &ProgramGlobal::ButtonWeb_Clicked},
      {"ButtonEmail", "icons/mail.svg", "Write to us", &ProgramGlobal::ButtonEmail_Clicked},
      {"ButtonRate", "icons/rate.svg", "Rate Vorn", &ProgramGlobal::ButtonRateApp_Clicked},
      {"ButtonShare", "icons/share.svg", "Recommend Vorn", &ProgramGlobal::ButtonShare_Clicked},
      {"ButtonDeveloper", "popups/icon_developer.svg", "More games", &ProgramGlobal::ButtonDeveloper_Clicked},
  };
  constexpr float ROW = 190, WIDTH = 760, HEIGHT = 150, ICON_ROOM = 160;
  // Offset of the first row from the column's centre. Five entries give 4 * 190 / 2 = 380, so the
  // rows sit at 380, 190, 0, -190 and -380, balanced around the middle.
  const float top = (std::size(entries) - 1) * ROW / 2;
  GameObject* column = Make("Buttons", root, Centered({0, 40}, {WIDTH, std::size(entries) * ROW}));
  for (size_t i = 0; i < std::size(entries); ++i) {
    const Entry& e = entries[i];
    Button* b = TextButton(e.name, column, Centered({0, top - i * ROW}, {WIDTH, HEIGHT}), "ui/button_plate_blue.svg",
                           e.label);
    b->onClick.AddListener(&program, e.handler);
    // The icon sits in the plate's left end, the label in the rest.
    AddImage(Make("Icon", b->gameObject(), At({0, 0.5f}, {90, 0}, {96, 96})), e.icon, ICON_TINT);
    // With its centre at 90 and a width of 96, the icon reaches 138 from the plate's left edge, so
    // a label starting at 160 keeps clear of it.
    const Place label = Fill(ICON_ROOM, 8, 24, 8);
    RectTransform* text = b->gameObject()->Find("Text")->transform();
    // Just position and size are taken over from the Place. They produce these insets as long as
    // the label's anchors are the stretched ones that Fill assumes.
    text->SetAnchoredPosition(label.position);
    text->SetSizeDelta(label.size);
  }
  // The cast makes the listener's object type agree with the class of the Close member pointer.
  TextButton("ButtonBack", root, At({0.5f, 0}, {0, 190}, {420, 150}), "ui/button_plate_gold.svg", "Back")
      ->onClick.AddListener(static_cast<EscHandlerWindow*>(more), &EscHandlerWindow::Close);
  root->SetActive(false);
  return more;
}

}  // namespace PopupSceneKit
