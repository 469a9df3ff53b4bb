// AboutMenuController: the version label and the scroll position.
#include "shell/AboutMenuController.h"

#include "log/CompositeFormat.h"
#include "log/Mydebug.h"
#include "platform/app/Application.h"
#include "windows/AppServices.h"

void AboutMenuController::Awake() {
  EnsureNotNull(ScrollArea, TextVersion);
  if (!TextVersion) return;
  try {
    TextVersion->SetText(Format(TextVersion->text(), Application::version()));
  } catch (const FormatError& e) {
    // A label whose text is no format keeps it: the screen shows without the version.
    Mydebug::LogErrorFormat("AboutMenuController.TextVersion: {0}", std::string(e.what()));
  }
}

void AboutMenuController::Show(EscHandlerWindow* callerWindow) {
  EscHandlerWindow::Show(callerWindow);
  // The text's top left corner: vertical 1 is the top, horizontal 0 the left edge.
  if (ScrollArea) ScrollArea->SetNormalizedPosition({0, 1});
}

void AboutMenuController::ButtonMore_Clicked() {
  if (!AppServices::The) return;
  AppServices::The->PlayButtonAudio();
  if (EscHandlerWindow* more = AppServices::The->MoreMenu) more->Show(this);
}

void AboutMenuController::VisitReferences(ReferenceVisitor& v) {
  EscHandlerWindow::VisitReferences(v);
  v(ScrollArea);
  v(TextVersion);
}
