// Which presses and releases count as taps, one tap per frame, and safe move's two taps.
#include <gtest/gtest.h>

#include "screen/TapFilter.h"

namespace {

constexpr float WIDTH = 1000;
constexpr float DRAG = 38;  // a 1920-high screen

MouseClickInfo TapAt(float x, float y, float upDx = 0, float upDy = 0, int button = 0) {
  return {{x, y}, {x + upDx, y + upDy}, button};
}

TEST(TapFilter, SideStripsAreIgnored) {
  struct Case { float x; bool accepted; };
  for (const Case& c : {Case{500, true}, Case{951, true}, Case{952, false}, Case{49, true}, Case{48, false},
                        Case{10, false}, Case{990, false}, Case{50, true}, Case{950, true}}) {
    EXPECT_EQ(TapFilter::IsTapAccepted(TapAt(c.x, 700), WIDTH, DRAG, true), c.accepted) << c.x;
  }
}

TEST(TapFilter, DragsAndDisabledClicksAreIgnored) {
  EXPECT_TRUE(TapFilter::IsTapAccepted(TapAt(500, 700, 37, 0), WIDTH, DRAG, true));
  EXPECT_FALSE(TapFilter::IsTapAccepted(TapAt(500, 700, 38, 0), WIDTH, DRAG, true));
  EXPECT_FALSE(TapFilter::IsTapAccepted(TapAt(500, 700, 27, 27), WIDTH, DRAG, true));
  EXPECT_TRUE(TapFilter::IsTapAccepted(TapAt(500, 700, 26, 26), WIDTH, DRAG, true));
  EXPECT_FALSE(TapFilter::IsTapAccepted(TapAt(500, 700), WIDTH, DRAG, false));
}

TEST(TapFilter, FrameInputChoice) {
  using F = TapFilter::FrameInput;
  struct Case { int touches; size_t queued; F expected; };
  for (const Case& c : {Case{0, 0, F::Quiet}, Case{0, 1, F::Tap}, Case{0, 2, F::Tap}, Case{1, 1, F::Tap},
                        Case{2, 1, F::Tap}, Case{2, 0, F::Pinch}, Case{1, 0, F::None}, Case{3, 0, F::None}}) {
    EXPECT_EQ(TapFilter::ChooseFrameInput(c.touches, c.queued), c.expected) << c.touches << " " << c.queued;
  }
}

TEST(TapFilter, SafeMoveSelectsMovesAndConfirms) {
  using A = TapFilter::TapAction;
  const Int2 c{4, 5}, other{6, 5};
  // First tap shows the frame on c, a tap elsewhere moves it, a tap on c again places.
  EXPECT_EQ(TapFilter::ChooseTapAction(0, true, std::nullopt, c), A::ShowSelection);
  EXPECT_EQ(TapFilter::ChooseTapAction(0, true, c, other), A::ShowSelection);
  EXPECT_EQ(TapFilter::ChooseTapAction(0, true, other, other), A::ConfirmSelection);
  // Without safe move every primary tap places, whatever the frame shows.
  EXPECT_EQ(TapFilter::ChooseTapAction(0, false, c, other), A::PlaceToken);
  EXPECT_EQ(TapFilter::ChooseTapAction(0, false, std::nullopt, c), A::PlaceToken);
  EXPECT_EQ(TapFilter::ChooseTapAction(1, true, c, c), A::RemoveToken);
  EXPECT_EQ(TapFilter::ChooseTapAction(2, false, std::nullopt, c), A::Nothing);
}

}  // namespace
