// TapFilter: which presses and releases count as taps on the board and what a tap does. A tap counts
// when its press lies between 5 % and 95 % of the screen's width (the outer strips belong to the edge
// gestures of phones), press and release are closer than the drag threshold (farther, the scroll view
// panned) and taps are enabled. Per frame at most one queued tap is handled; with two fingers and no tap
// the board is pinched. With safe move a first tap selects a cell and a second tap on it places the
// token. GameController's HandleUserInputs uses it.
#pragma once

#include <cstddef>
#include <optional>

#include "model/Int2.h"
#include "screen/MouseClickInfo.h"

class TapFilter {
 public:
  static constexpr float SIDE_STRIP = 0.05f;
  static constexpr float SIDE_STRIP_TOLERANCE = 0.0012f;

  // What the frame's input handling does first.
  enum class FrameInput {
    Tap,    // take the oldest queued tap
    Pinch,  // exactly two fingers and no queued tap
    Quiet,  // no touches and no taps: the scroll view works again, the zoom change is judged
    None,   // one finger or three and more: the scroll view pans by itself
  };
  static FrameInput ChooseFrameInput(int touchCount, std::size_t queuedTaps);

  static bool IsTapAccepted(const MouseClickInfo& tap, float screenWidth, float dragThresholdPixels, bool clickEnabled);

  // What an accepted tap does.
  enum class TapAction {
    Nothing,
    RemoveToken,     // secondary button: the debug removal
    PlaceToken,      // place at the tapped cell
    ShowSelection,   // safe move: select the tapped cell (or move the selection there)
    ConfirmSelection,  // safe move: the selected cell tapped again; hide the frame and place
  };
  // selectedCell: the cell under the selection frame when it is shown, nothing when it is hidden.
  static TapAction ChooseTapAction(int mouseButton, bool safeMove, std::optional<Int2> selectedCell, Int2 tappedCell);
};
