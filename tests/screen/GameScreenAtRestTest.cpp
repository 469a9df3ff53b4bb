// The game screen at rest: with nobody playing and no clock nothing in the scene changes, so no frame
// is even built; a running clock is built and drawn once a second, and a tap after the rest is drawn at once.
#include "screen/GameScreenFixture.h"

namespace {

class GameScreenAtRestTest : public GameScreenFixture {
 protected:
  // Starts the game, lets the start-up's animations end, then draws every due frame.
  void StartAndSettle() {
    StartUp();
    Seconds(4);
    Application::SetRenderFrameInterval(1);
    Frames(2);
  }
};

TEST_F(GameScreenAtRestTest, WithoutAClockNothingIsBuilt) {
  StartAndSettle();
  const int built = engine.builtFrameCount(), drawn = engine.changedFrameCount();
  Seconds(3);
  EXPECT_EQ(engine.builtFrameCount() - built, 0);
  EXPECT_EQ(engine.changedFrameCount() - drawn, 0);
  TapCell({7, 7});  // the first move: a token appears
  Frames(2);
  EXPECT_GE(engine.changedFrameCount() - drawn, 1);
}

TEST_F(GameScreenAtRestTest, ARunningClockIsDrawnOnceASecond) {
  VornGameState::GameTimeLimit = 300;
  StartAndSettle();
  Seconds(10);  // every digit was shown once: no new glyph grows the atlas
  const int drawn = engine.changedFrameCount(), built = engine.builtFrameCount();
  Seconds(4);
  const int perFourSeconds = engine.changedFrameCount() - drawn;
  EXPECT_GE(perFourSeconds, 3);
  EXPECT_LE(perFourSeconds, 5);
  // Built as often as drawn: the new second's text is one change, not two.
  EXPECT_EQ(engine.builtFrameCount() - built, perFourSeconds);
}

}  // namespace
