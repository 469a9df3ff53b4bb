// EscHandlerWindow: the window stack and the back key.
#include "windows/EscHandlerWindow.h"

#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "windows/AppServices.h"

// Links windows into a chain through parent and uses one countdown per window to decide which of
// them answers the back key. Opening silences the caller and lets the new window listen at once;
// closing silences this window and wakes its parent.
void EscHandlerWindow::Show(EscHandlerWindow* callerWindow, EscHandlerWindow* newParentWindow) {
  if (callerWindow) callerWindow->gameObject()->SetActive(false);
  ShowPopup(callerWindow, newParentWindow);
}

void EscHandlerWindow::Show(EscHandlerWindow* callerWindow) {
  if (callerWindow) callerWindow->gameObject()->SetActive(false);
  ShowPopup(callerWindow);
}

void EscHandlerWindow::ShowPopup(EscHandlerWindow* callerWindow, EscHandlerWindow* newParentWindow) {
  OpenOver(callerWindow);
  // Closing returns to the given parent, or to the caller when none is given.
  parent = newParentWindow ? newParentWindow : callerWindow;
}

void EscHandlerWindow::ShowPopup(EscHandlerWindow* callerWindow) {
  OpenOver(callerWindow);
  parent = callerWindow;
}

void EscHandlerWindow::OpenOver(EscHandlerWindow* callerWindow) {
  if (callerWindow) callerWindow->handleUserInputKeysWaitFrame = NOT_LISTENING;
  handleUserInputKeysWaitFrame = 0;
  gameObject()->SetActive(true);
}

void EscHandlerWindow::ReShow(EscHandlerWindow* /*closedChildWindow*/) {
  // Updates reading 3, 2 and 1 ignore the key; the fourth reads 0 and listens. The window's own
  // parent is untouched, so the chain further up survives.
  handleUserInputKeysWaitFrame = RESHOW_WAIT_FRAMES;
  gameObject()->SetActive(true);
}

void EscHandlerWindow::Close() {
  if (AppServices::The) AppServices::The->PlayButtonCloseAudio();
  handleUserInputKeysWaitFrame = NOT_LISTENING;
  gameObject()->SetActive(false);
  // The parent stays set; the next Show overwrites it.
  if (EscHandlerWindow* p = parent) p->ReShow(this);
}

void EscHandlerWindow::Update() { HandleUserInputs(); }

bool EscHandlerWindow::IsShown() const { return gameObject() && gameObject()->activeInHierarchy(); }

void EscHandlerWindow::HandleUserInputs() {
  const int32_t wait = handleUserInputKeysWaitFrame;
  // Only the test on the value read matters; stopping at 0 keeps the count from wrapping around.
  handleUserInputKeysWaitFrame = wait > 0 ? wait - 1 : 0;
  if (wait <= 0 && Input::GetKeyDown(KeyCode::Escape)) Close();
}
