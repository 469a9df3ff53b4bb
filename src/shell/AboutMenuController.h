// AboutMenuController: the about screen: the version (the label's own text is a format with "{0}" for
// the build's version) and the about text in a scroll view, which is back at its top whenever the
// screen is opened. Its more button opens the more screen over it, so closing that returns here.
#pragma once

#include "platform/controls/ScrollRect.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "windows/EscHandlerWindow.h"

class AboutMenuController : public EscHandlerWindow {
 public:
  Ref<ScrollRect> ScrollArea;
  Ref<Text> TextVersion;

  using EscHandlerWindow::Show;
  void Show(EscHandlerWindow* callerWindow) override;

  void ButtonMore_Clicked();

  void Awake() override;
  void VisitReferences(ReferenceVisitor& v) override;
};
