// WindowScriptSteps: show and show-popup.
#include "scene/popups/WindowScriptSteps.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/script/ScriptRunner.h"
#include "windows/EscHandlerWindow.h"

namespace WindowScriptSteps {
namespace {

// The shown window that listens to the back key: the one on top of the stack.
EscHandlerWindow* TopWindow(Scene& scene) {
  // Roots are searched in index order and the first match wins, so the result is clear-cut as long
  // as one shown window listens at a time.
  for (int i = 0; i < scene.rootCount(); ++i)
    for (EscHandlerWindow* w : scene.GetRoot(i)->GetComponentsInChildren<EscHandlerWindow>(false))
      if (w->IsShown() && w->HandleUserInputKeysWaitFrame() != EscHandlerWindow::NOT_LISTENING) return w;
  return nullptr;
}

// Returns an empty string on success and otherwise the reason why the window was not opened.
std::string Open(GameObject& target, bool asPopup) {
  EscHandlerWindow* window = target.GetComponent<EscHandlerWindow>();
  if (!window) return "not a window";
  if (window->IsShown()) return "already shown";
  // Looked up before the target is shown, so a window cannot become its own parent. Without a
  // scene or a listening window the parent is null.
  EscHandlerWindow* top = target.scene() ? TopWindow(*target.scene()) : nullptr;
  if (asPopup)
    window->ShowPopup(top);
  else
    window->Show(top);
  return {};
}

}  // namespace

void Register() {
  ScriptRunner::AddObjectStep("show", [](GameObject& target) { return Open(target, false); });
  ScriptRunner::AddObjectStep("show-popup", [](GameObject& target) { return Open(target, true); });
}

}  // namespace WindowScriptSteps
