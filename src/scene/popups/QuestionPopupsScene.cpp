// QuestionPopupsScene: the rate and share popups, shown after a won tournament: a short text, the button
// that rates or recommends through the application root, and "Not now". Either button closes the popup.
#include "scene/popups/PopupSceneKit.h"
#include "shell/ProgramGlobal.h"
#include "windows/EscHandlerWindow.h"

using namespace HudSceneKit;

namespace PopupSceneKit {
namespace {

// Turns a small record of texts, names and one ProgramGlobal handler into a complete question
// popup. BuildQuestion lays out backdrop, panel, icon, note and two buttons from that record, and
// the two public builders differ in nothing but the record they pass. The handler acts on the
// program, while closing is a separate listener on the popup. The popup is returned hidden.
struct Question {
  const char* root;
  const char* title;
  const char* note;
  const char* button;
  const char* label;
  const char* icon;
  void (ProgramGlobal::*handler)();
};

EscHandlerWindow* BuildQuestion(GameObject* canvas, ProgramGlobal& program, const Question& q) {
  GameObject* root = Make(q.root, canvas, Fill());
  auto* popup = root->AddComponent<EscHandlerWindow>();
  // Passing the popup makes a tap beside the frame count as "Not now".
  Backdrop(root, 0.45f, popup);
  GameObject* frame = Panel(root, {900, 760}, q.title);
  AddImage(Make("Icon", frame, Centered({0, 80}, {150, 150})), q.icon, {1, 0.82f, 0.4f, 1});
  AddLabel(Make("Note", frame, Centered({0, -60}, {800, 70})), q.note, 44, NOTE_COLOR, false);
  Button* later =
      TextButton("ButtonLater", frame, At({0.5f, 0}, {-200, 130}, {360, 130}), "ui/button_plate_blue.svg", "Not now");
  later->onClick.AddListener(popup, &EscHandlerWindow::Close);
  // The two buttons are centred 200 units either side of the middle and are 360 wide, which leaves
  // a gap of 40 between them.
  Button* act = TextButton(q.button, frame, At({0.5f, 0}, {200, 130}, {360, 130}), "ui/button_plate_gold.svg", q.label);
  act->onClick.AddListener(&program, q.handler);
  // The handler belongs to ProgramGlobal and is shared with the more screen, so closing this popup
  // has to be a listener of its own.
  act->onClick.AddListener(popup, &EscHandlerWindow::Close);
  root->SetActive(false);
  return popup;
}

}  // namespace

// The record is filled by position and all its fields but the last are plain strings, so two
// swapped texts would still compile. It is a temporary that ends with the call, so BuildQuestion
// must not keep a reference to it.
EscHandlerWindow* BuildRateAppPopup(GameObject* canvas, ProgramGlobal& program) {
  return BuildQuestion(canvas, program,
                       {"RateAppPopup", "Enjoying Vorn?", "A rating in the store helps a lot.", "ButtonRate", "Rate",
                        "icons/rate.svg", &ProgramGlobal::ButtonRateApp_Clicked});
}

EscHandlerWindow* BuildShareAppPopup(GameObject* canvas, ProgramGlobal& program) {
  return BuildQuestion(canvas, program,
                       {"ShareAppPopup", "Well played!", "Tell a friend about Vorn?", "ButtonShare", "Share",
                        "icons/share.svg", &ProgramGlobal::ButtonShare_Clicked});
}

}  // namespace PopupSceneKit
