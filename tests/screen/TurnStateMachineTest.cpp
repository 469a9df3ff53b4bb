// The turn state machine against a game screen without a scene: thinking times, slow searches, the
// clocks, the tie offer, pausing, two humans and the debug hand-over.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "model/HexRules.h"
#include "model/VornGameState.h"
#include "screen/ScreenTestSupport.h"
#include "screen/TurnHost.h"
#include "screen/TurnStateMachine.h"

namespace {

// Sixty frames make one second of game time, so the tests can give times as frame counts:
// Frames(120) runs two seconds.
constexpr float DT = 1.0f / 60.0f;

// A game screen whose computer ends its search a set number of frames after it started.
class FakeScreen : public TurnHost {
 public:
  TurnStateMachine sm;
  VornGameState game{15};
  HexRules rules;
  float time = 0;
  // Frame counts a search down before it runs the state machine, so with the value 1 a search
  // started in one frame is idle in the next.
  int searchFrames = 1;
  int searchFramesLeft = 0;
  int searchesStarted = 0;
  float searchStartedAt = -1;
  // While set, it answers every search, so a test has to change it once its cell is taken. The
  // player in it is passed on as it stands.
  std::optional<FMove> nextComputerMove;

  // Holds only the moves that PlaceToken accepted. Tokens that a test sets through rules.DoMove do
  // not show up here, so placed[0] can be the computer's move even when player 1 moved first.
  struct Placed { FMove move; bool autoScroll; float time; };
  std::vector<Placed> placed;
  bool clickEnabled = false;
  bool tieOfferShown = false;
  bool trophiesShown = true;
  bool humanAvatarOnHud1 = true;
  int endOfGameCalls = 0;
  int redoCleared = 0;

  // One frame: the search advances, then the state machine and the clock, as the game screen does.
  void Frame() {
    time += DT;
    // Comes before the state machine, so a search that ends in this frame can have its move placed
    // in this same frame.
    if (searchFramesLeft > 0) --searchFramesLeft;
    sm.RefreshUIStateMachine(*this);
    // The clock runs last: a five completed by a tap is found before this frame's time is taken
    // off.
    sm.DecreaseGameRemainingTimeLeft(*this);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // A human tap that placed a token, as the tap handling does before the state machine runs.
  bool Tap(Int2 cell) {
    // Taps count only while the state machine has opened them, so a false result leaves board and
    // trigger untouched.
    if (!clickEnabled) return false;
    if (!PlaceToken({cell, game.ActPlayer}, false)) return false;
    // Raised only for a token that was really placed; the next Frame uses it up and hands the turn
    // over.
    sm.triggerHumanPlayerPlacedATokenOnTheTable = true;
    return true;
  }
  void CancelSearch() { searchFramesLeft = 0; }

  // TurnHost
  VornGameState& GameState() override { return game; }
  float GameTime() override { return time; }
  float DeltaTime() override { return DT; }
  // Also true before the first search and right after CancelSearch, since both leave no frames to
  // wait for.
  bool IsComputerIdle() override { return searchFramesLeft == 0; }
  void StartComputerSearch() override {
    ++searchesStarted;
    searchStartedAt = time;
    searchFramesLeft = searchFrames;
  }
  // Without a preset move it takes the first free cell from the highest row and column downwards:
  // (14, 14), (12, 14), (10, 14) on a board of 15. Skipping every second column keeps these tokens
  // from forming a five along a row. The move belongs to player 2, so a test that lets the
  // computer play for player 1 must preset one.
  FMove ComputerResultMove() override {
    if (nextComputerMove) return *nextComputerMove;
    for (int y = game.TableArraySize - 1; y >= 0; --y)
      for (int x = game.TableArraySize - 1; x >= 0; x -= 2)
        if (game.Cell(x, y) == 0) return {x, y, 2};
    return FMove::Empty;
  }
  void LogComputerMoveStatistics() override {}
  bool IsEndOfGame() override { return rules.IsEndOfGame(game); }
  // A refused move leaves no entry in placed and returns false, which is how the tests tell a
  // refusal from a placed token.
  bool PlaceToken(FMove move, bool autoScroll) override {
    if (!rules.DoMoveWithChecks(game, move)) return false;
    placed.push_back({move, autoScroll, time});
    return true;
  }
  void SetClickEnabled(bool value) override { clickEnabled = value; }
  void HideSelectedCellRectangle() override {}
  void HideTrophyParts() override { trophiesShown = false; }
  void SetTieOfferShown(bool shown) override { tieOfferShown = shown; }
  void ClearRedoMoveList() override { ++redoCleared; }
  void ShowHumanAvatarOnHUD1() override { humanAvatarOnHud1 = true; }
  void RefreshHUDs() override {}
  void RefreshPlayer2TypeButtonImage() override {}
  void RefreshPlayer12Time() override {}
  void ShowEndOfGameOver(bool increaseWinnerWinCount) override {
    ++endOfGameCalls;
    sm.uiState = UIState::GameOver;
    // Only a winner of 1 or 2 is counted; any other result ends the game with the win counts
    // unchanged.
    if (increaseWinnerWinCount && (game.Winner == 1 || game.Winner == 2))
      game.IncreaseWinnerWinCountAndTryToUnlockNextGameModeIndex();
    clickEnabled = false;
  }
};

class TurnStateMachineTest : public ::testing::Test {
 protected:
  ScreenStaticsGuard guard;
  FakeScreen s;

  // The time limit and win counts are static and outlive a single game, so each test sets them to
  // a known start. A limit of 0 means a game without clocks.
  void SetUp() override {
    VornGameState::GameTimeLimit = 0;
    VornGameState::Player1WinCount = 0;
    VornGameState::Player2WinCount = 0;
    s.game.Player2Type = PlayerType::Computer;
  }
  // Starts a clocked game; the computer's clock then shows p2Left.
  void Clock(int limit, float p2Left) {
    // The limit must be set before Reset, which fills the clocks from it. The computer's clock
    // comes after Reset, or it would be overwritten.
    VornGameState::GameTimeLimit = limit;
    s.game.Reset(15);
    s.game.Player2TimeLeft = p2Left;
  }
};

// Without a clock or with 40 s left the wait is 1.5 s, or 90 frames. With 20 s left it drops to
// 1.0 s, and to 0.75 s when the computer opens on an empty board. The search itself takes one
// frame, so the minimum time alone decides when the token comes.
TEST_F(TurnStateMachineTest, ComputerWaitsItsMinimumThinkingTime) {
  struct Case { int limit; float p2Left; bool humanMovedFirst; float wait; };
  for (const Case& c : {Case{0, 0, true, 1.5f}, Case{300, 40, true, 1.5f}, Case{300, 20, true, 1.0f},
                        Case{300, 20, false, 0.75f}, Case{0, 0, false, 1.5f}}) {
    // A new screen for each case, so that the searches and placed tokens count from zero.
    FakeScreen f;
    VornGameState::GameTimeLimit = c.limit;
    f.game.Reset(15);
    f.game.Player2Type = PlayerType::Computer;
    if (c.limit) f.game.Player2TimeLeft = c.p2Left;
    if (c.humanMovedFirst) f.rules.DoMove(f.game, {7, 7, 1});
    f.sm.uiState = UIState::EnteringPlayer2Turn;
    f.Frame();
    const float started = f.time;
    ASSERT_EQ(f.searchesStarted, 1);
    ASSERT_FALSE(f.clickEnabled);
    while (f.placed.empty() && f.time < 5) f.Frame();
    ASSERT_EQ(f.placed.size(), 1u);
    const float waited = f.placed[0].time - started;
    // The small margin absorbs the rounding of many added frame times. Together with the next
    // check it pins the token to the first frame in which the wait is over.
    EXPECT_GE(waited, c.wait - 1e-4f) << c.limit << " " << c.p2Left;
    EXPECT_LT(waited, c.wait + DT) << c.limit << " " << c.p2Left;
    EXPECT_TRUE(f.placed[0].autoScroll);
    EXPECT_EQ(f.sm.uiState, UIState::EnteringPlayer1Turn);
  }
}

TEST_F(TurnStateMachineTest, ASlowSearchIsPlacedAsSoonAsItEnds) {
  s.searchFrames = 200;  // 3.3 s, well past the minimum thinking time
  s.sm.uiState = UIState::EnteringPlayer2Turn;
  s.Frame();
  // Idleness is read after each frame, so the loop ends right after the frame that counted the
  // search down to 0. In the passes before that, no token may have been placed.
  while (!s.IsComputerIdle()) {
    EXPECT_TRUE(s.placed.empty());
    s.Frame();
  }
  // The frame in which the search became idle placed its move.
  EXPECT_EQ(s.placed.size(), 1u);
}

TEST_F(TurnStateMachineTest, ARefusedComputerMoveEndsItsTurnWithoutARetry) {
  // An occupied cell and one off the board: the turn passes to player 1 as if the move had been
  // placed, and no second search starts for it.
  for (const FMove refused : {FMove{7, 7, 2}, FMove{15, 3, 2}}) {
    SCOPED_TRACE(refused.ToString());
    FakeScreen f;
    f.game.Player2Type = PlayerType::Computer;
    f.rules.DoMove(f.game, {7, 7, 1});
    f.nextComputerMove = refused;
    f.sm.uiState = UIState::EnteringPlayer2Turn;
    // Two seconds are more than the 1.5 s minimum, so the refusal happens and there is still time
    // to reach player 1's turn.
    f.Frames(2 * 60);
    EXPECT_TRUE(f.placed.empty());
    EXPECT_EQ(f.searchesStarted, 1);
    EXPECT_EQ(f.sm.uiState, UIState::Player1Turn);
    EXPECT_EQ(f.game.ActPlayer, 1);
    EXPECT_TRUE(f.clickEnabled);
    EXPECT_EQ(f.game.MoveList.size(), 1u);
  }
}

TEST_F(TurnStateMachineTest, Player2ClockRunsOutWhileTheComputerThinks) {
  Clock(300, 0.5f);
  s.rules.DoMove(s.game, {7, 7, 1});
  // The clock of 0.5 s runs out after about 30 frames, in the middle of this search. The 200
  // frames run on past the search's end, so a late result would show up in placed.
  s.searchFrames = 120;
  s.sm.uiState = UIState::EnteringPlayer2Turn;
  s.Frames(200);
  EXPECT_TRUE(s.placed.empty());
  EXPECT_EQ(s.game.Winner, 1);
  EXPECT_EQ(s.endOfGameCalls, 1);
  EXPECT_EQ(VornGameState::Player1WinCount, 1);
  EXPECT_EQ(s.sm.uiState, UIState::GameOver);
  EXPECT_FALSE(s.clickEnabled);
  EXPECT_FLOAT_EQ(s.game.Player2TimeLeft, 0);
}

TEST_F(TurnStateMachineTest, TheClockRunsForThePlayerToMoveAlsoInEnteringStates) {
  Clock(300, 300);
  s.sm.uiState = UIState::EnteringPlayer1Turn;
  s.Frames(60);
  // The entering frame costs time as well: 60 frames take 300 down to 299, while 59 would leave
  // about 299.017, outside the tolerance.
  EXPECT_NEAR(s.game.Player1TimeLeft, 299, 1e-3);
  EXPECT_FLOAT_EQ(s.game.Player2TimeLeft, 300);
  EXPECT_FALSE(s.trophiesShown);
  s.sm.uiState = UIState::Paused;
  s.Frames(60);
  EXPECT_NEAR(s.game.Player1TimeLeft, 299, 1e-3);
}

TEST_F(TurnStateMachineTest, AWinningMoveInTheClocksLastFrameStillWins) {
  Clock(300, 300);
  for (int x = 3; x < 7; ++x) s.rules.DoMove(s.game, {x, 4, 1});
  for (int x = 3; x < 7; ++x) s.rules.DoMove(s.game, {x, 9, 2});
  s.sm.uiState = UIState::EnteringPlayer1Turn;
  s.Frame();
  s.game.Player1TimeLeft = DT / 2;  // runs out in the frame of the winning move
  ASSERT_TRUE(s.Tap({7, 4}));
  s.Frame();
  // The win is noticed in the frame of the tap, and the half frame left on the clock no longer
  // turns it into a loss.
  EXPECT_EQ(s.sm.uiState, UIState::EnteringGameOver);
  s.Frames(3);
  EXPECT_EQ(s.game.Winner, 1);
  EXPECT_EQ(s.endOfGameCalls, 1);
  EXPECT_EQ(VornGameState::Player1WinCount, 1);
  EXPECT_EQ(VornGameState::Player2WinCount, 0);
}

TEST_F(TurnStateMachineTest, HumanTurnWaitsForTheTapAndHandsOver) {
  s.sm.uiState = UIState::EnteringPlayer1Turn;
  s.Frames(30);
  EXPECT_EQ(s.sm.uiState, UIState::Player1Turn);
  EXPECT_TRUE(s.clickEnabled);
  EXPECT_EQ(s.game.ActPlayer, 1);
  ASSERT_TRUE(s.Tap({7, 7}));
  // The first frame after the tap uses up the trigger and closes taps; the second makes player 2
  // the one to move and starts the search.
  s.Frame();
  EXPECT_EQ(s.sm.uiState, UIState::EnteringPlayer2Turn);
  EXPECT_FALSE(s.clickEnabled);
  EXPECT_FALSE(s.sm.triggerHumanPlayerPlacedATokenOnTheTable);
  s.Frame();
  EXPECT_EQ(s.sm.uiState, UIState::Player2Turn);
  EXPECT_EQ(s.game.ActPlayer, 2);
  EXPECT_EQ(s.searchesStarted, 1);
  EXPECT_FALSE(s.Tap({8, 8}));
}

TEST_F(TurnStateMachineTest, AWinOnTheBoardEndsTheGameOnceAndTapsStayOff) {
  for (int x = 3; x < 7; ++x) s.rules.DoMove(s.game, {x, 4, 1});
  s.sm.uiState = UIState::EnteringPlayer1Turn;
  s.Frame();
  ASSERT_TRUE(s.Tap({7, 4}));
  s.Frame();
  EXPECT_EQ(s.sm.uiState, UIState::EnteringGameOver);
  s.Frame();
  EXPECT_EQ(s.sm.uiState, UIState::GameOver);
  s.clickEnabled = true;  // the popup's background tap
  // In GameOver the state machine closes taps again whenever they were opened, and does not end
  // the game a second time.
  s.Frames(10);
  EXPECT_FALSE(s.clickEnabled);
  EXPECT_EQ(s.endOfGameCalls, 1);
  EXPECT_EQ(VornGameState::Player1WinCount, 1);
  EXPECT_EQ(s.searchesStarted, 0);
}

TEST_F(TurnStateMachineTest, TieOfferAfterTheComputersFiftiethTokenUntilItsNextTurn) {
  // 48 tokens without a line of five, player 1's move makes 49, the computer's 50.
  for (int i = 0; i < 48; ++i) {
    // Each row goes 1 1 2 2 1 1 and so on, with the colours swapped from row to row. The 48 tokens
    // fill three rows and three cells of a fourth, so no column or diagonal can reach five.
    const int x = i % 15, y = i / 15;
    s.rules.DoMove(s.game, {x, y, static_cast<uint8_t>((x / 2 + y) % 2 + 1)});
  }
  ASSERT_FALSE(s.rules.IsEndOfGame(s.game));
  s.nextComputerMove = FMove{10, 10, 2};
  s.sm.uiState = UIState::EnteringPlayer1Turn;
  s.Frame();
  ASSERT_TRUE(s.Tap({7, 7}));
  s.Frame();
  EXPECT_FALSE(s.tieOfferShown);
  s.Frames(120);
  ASSERT_EQ(s.game.MoveList.size(), 50u);
  EXPECT_TRUE(s.tieOfferShown);
  EXPECT_EQ(s.game.ActPlayer, 1);
  // It stays up during player 1's turn and goes at the start of the computer's next turn.
  s.nextComputerMove = FMove{11, 11, 2};
  s.Frames(5);
  EXPECT_TRUE(s.tieOfferShown);
  ASSERT_TRUE(s.Tap({7, 8}));
  // One frame takes in the tap, the next enters the computer's turn and removes the offer. Its
  // token is then number 52, a count without an offer.
  s.Frames(2);
  EXPECT_FALSE(s.tieOfferShown);
  s.Frames(120);
  EXPECT_EQ(s.game.MoveList.size(), 52u);
  EXPECT_FALSE(s.tieOfferShown);
}

TEST_F(TurnStateMachineTest, PausingDuringTheComputersTurnStartsAFreshSearchLater) {
  s.rules.DoMove(s.game, {7, 7, 1});
  s.sm.uiState = UIState::EnteringPlayer2Turn;
  s.Frames(30);
  s.sm.PauseTurn();
  s.CancelSearch();
  EXPECT_EQ(s.sm.uiState, UIState::EnteringPlayer2Turn);
  // If the old start time were kept, the move would come at once after this gap; the wait has to
  // begin again with the new search.
  s.time += 100;  // the screen was away for a while
  s.Frame();
  EXPECT_EQ(s.searchesStarted, 2);
  const float restarted = s.time;
  while (s.placed.empty()) s.Frame();
  EXPECT_GE(s.placed[0].time - restarted, 1.0f - 1e-4f);
}

TEST_F(TurnStateMachineTest, TwoHumansTakeTurnsWithoutTheComputer) {
  s.game.Player2Type = PlayerType::Human;
  s.sm.uiState = UIState::EnteringPlayer1Turn;
  for (int i = 0; i < 60; ++i) {
    s.Frame();
    s.Frame();
    ASSERT_TRUE(s.clickEnabled) << i;
    // Player 1 gets even rows and player 2 odd rows, each in every second column: (0, 0), (1, 1),
    // (2, 0), and (0, 3) for i = 15. No two tokens of one player touch, so no five ends the game
    // early.
    ASSERT_TRUE(s.Tap({i % 15, 2 * (i / 15) + (i % 2)}));
  }
  s.Frame();
  // The game passes 50 tokens, yet no tie is offered because player 2 is human.
  EXPECT_EQ(s.searchesStarted, 0);
  EXPECT_FALSE(s.tieOfferShown);
  EXPECT_EQ(s.game.MoveList.size(), 60u);
}

TEST_F(TurnStateMachineTest, AHandedOverTurnIsPlayedByTheComputer) {
  s.sm.uiState = UIState::EnteringPlayer1Turn;
  s.Frame();
  s.sm.thisHumanPlayerIsReplacedByComputerInThisTurn = true;
  s.humanAvatarOnHud1 = false;
  s.nextComputerMove = FMove{5, 5, 1};
  s.StartComputerSearch();
  // Must follow StartComputerSearch, which sets the countdown to searchFrames. Two frames leave 1,
  // and the third places the token at once, with no minimum thinking time.
  s.searchFramesLeft = 3;
  s.Frames(2);
  EXPECT_TRUE(s.placed.empty());
  s.Frame();
  ASSERT_EQ(s.placed.size(), 1u);
  EXPECT_EQ(s.placed[0].move, (FMove{5, 5, 1}));
  EXPECT_TRUE(s.placed[0].autoScroll);
  EXPECT_FALSE(s.sm.thisHumanPlayerIsReplacedByComputerInThisTurn);
  EXPECT_TRUE(s.humanAvatarOnHud1);
  EXPECT_EQ(s.sm.uiState, UIState::EnteringPlayer2Turn);
}

// A running turn goes back to its entering state so that it starts afresh on return. The other
// states listed stay as they are, and the hand-over to the computer is dropped in each case.
TEST(TurnStateMachineRules, PauseMapsRunningTurnsToTheirEnteringStates) {
  struct Case { UIState before, after; };
  for (const Case& c : {Case{UIState::Player1Turn, UIState::EnteringPlayer1Turn},
                        Case{UIState::Player2Turn, UIState::EnteringPlayer2Turn},
                        Case{UIState::GameOver, UIState::GameOver}, Case{UIState::Paused, UIState::Paused},
                        Case{UIState::EnteringGameOver, UIState::EnteringGameOver}}) {
    TurnStateMachine sm;
    sm.uiState = c.before;
    sm.thisHumanPlayerIsReplacedByComputerInThisTurn = true;
    sm.PauseTurn();
    EXPECT_EQ(sm.uiState, c.after);
    EXPECT_FALSE(sm.thisHumanPlayerIsReplacedByComputerInThisTurn);
  }
}

TEST(TurnStateMachineRules, ActPlayerAfterMovesAndTieCounts) {
  ScreenStaticsGuard guard;
  VornGameState g(15);
  VornGameState::StartPlayer = 2;
  // With no moves yet the start player is next; after that it is the opponent of whoever made the
  // last move.
  EXPECT_EQ(TurnStateMachine::ActPlayerAfterMoves(g), 2);
  g.MoveList.push_back({1, 1, 2});
  EXPECT_EQ(TurnStateMachine::ActPlayerAfterMoves(g), 1);
  g.MoveList.push_back({1, 2, 1});
  EXPECT_EQ(TurnStateMachine::ActPlayerAfterMoves(g), 2);

  // Offers come at pairs of counts because the computer's tokens are the even ones if player 1
  // began and the odd ones if it began itself: its token is number 50 or number 51.
  for (size_t n : {50u, 51u, 100u, 101u, 150u, 151u, 300u, 301u, 500u, 501u})
    EXPECT_TRUE(TurnStateMachine::IsTieOffered(PlayerType::Computer, n)) << n;
  for (size_t n : {0u, 49u, 52u, 102u, 200u, 502u}) EXPECT_FALSE(TurnStateMachine::IsTieOffered(PlayerType::Computer, n)) << n;
  EXPECT_FALSE(TurnStateMachine::IsTieOffered(PlayerType::Human, 50));
}

}  // namespace
