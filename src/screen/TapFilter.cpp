// TapFilter: tap acceptance and the safe-move decision.
#include "screen/TapFilter.h"

#include "toolkit/common/ExtensionMethods.h"

TapFilter::FrameInput TapFilter::ChooseFrameInput(int touchCount, std::size_t queuedTaps) {
  // A queued tap goes first: its finger may already be up again, and the touch count alone would
  // then call the frame quiet.
  if (queuedTaps > 0) return FrameInput::Tap;
  if (touchCount == 0) return FrameInput::Quiet;
  return touchCount == 2 ? FrameInput::Pinch : FrameInput::None;
}

bool TapFilter::IsTapAccepted(const MouseClickInfo& tap, float screenWidth, float dragThresholdPixels,
                              bool clickEnabled) {
  const Vector2 d = tap.MouseDownPosition;
  if (!ExtensionMethods::Between(d.x / screenWidth, SIDE_STRIP, 1 - SIDE_STRIP, SIDE_STRIP_TOLERANCE)) return false;
  // Squared lengths spare the root. A move of exactly the threshold is already a drag: (6, 8)
  // against 10 gives 100 >= 100.
  if ((tap.MouseUpPosition - d).sqrMagnitude() >= dragThresholdPixels * dragThresholdPixels) return false;
  return clickEnabled;
}

TapFilter::TapAction TapFilter::ChooseTapAction(int mouseButton, bool safeMove, std::optional<Int2> selectedCell,
                                                Int2 tappedCell) {
  // Comes before the safe-move test, so a removal needs no second tap.
  if (mouseButton == 1) return TapAction::RemoveToken;
  if (mouseButton != 0) return TapAction::Nothing;
  if (!safeMove) return TapAction::PlaceToken;
  // An empty selectedCell never matches, so with the frame hidden a tap selects first.
  if (selectedCell && *selectedCell == tappedCell) return TapAction::ConfirmSelection;
  return TapAction::ShowSelection;
}
