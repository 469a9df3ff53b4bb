// EscHandlerWindow: the base of every screen and popup. A window is shown by activating its scene
// object and hidden by deactivating it. Opening a window as a full window hides the opener; opening it
// as a popup leaves the opener visible but deaf to the back key. Closing a window shows its parent
// again, which then ignores the back key for three frames, so one press of the back key closes exactly
// one window whatever order the windows are called in.
#pragma once

#include <cstdint>
#include <limits>

#include "platform/scene/Ref.h"
#include "toolkit/common/PauseableCommonBehaviour.h"

class EscHandlerWindow : public PauseableCommonBehaviour {
 public:
  // The countdown of a window that does not listen: closed, or covered by a window it opened.
  static constexpr int32_t NOT_LISTENING = std::numeric_limits<int32_t>::max();
  // Frames a re-shown parent waits before it reacts to the back key again.
  static constexpr int32_t RESHOW_WAIT_FRAMES = 3;

  // Result slot a window may fill for its opener.
  Ref<Object> ReturnValue;

  // Opens this window as a full window: the caller (if any) is hidden.
  virtual void Show(EscHandlerWindow* callerWindow, EscHandlerWindow* newParentWindow);
  virtual void Show(EscHandlerWindow* callerWindow);
  // Opens this window over the caller, which stays visible but stops listening to the back key.
  virtual void ShowPopup(EscHandlerWindow* callerWindow, EscHandlerWindow* newParentWindow);
  virtual void ShowPopup(EscHandlerWindow* callerWindow);
  // Called on the parent when its child closes.
  virtual void ReShow(EscHandlerWindow* closedChildWindow);
  virtual void Close();

  // The per-frame operation: the back-key check.
  void Update() override;

  // Active in the hierarchy.
  bool IsShown() const;
  // Counts the wait down and closes this window on a back-key press once the wait is over.
  void HandleUserInputs();

  int32_t HandleUserInputKeysWaitFrame() const { return handleUserInputKeysWaitFrame; }
  EscHandlerWindow* Parent() const { return parent; }

  void VisitReferences(ReferenceVisitor& v) override {
    PauseableCommonBehaviour::VisitReferences(v);
    v(ReturnValue);
    v(parent);
  }

 protected:
  int32_t handleUserInputKeysWaitFrame = 0;
  Ref<EscHandlerWindow> parent;

 private:
  void OpenOver(EscHandlerWindow* callerWindow);
};
