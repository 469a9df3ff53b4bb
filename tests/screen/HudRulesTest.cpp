// HUD refresh rules: outlines, tints, upside-down parts, clocks, buttons, avatars and the cog wheel.
#include <gtest/gtest.h>

#include "screen/HudRules.h"
#include "screen/TokenLookRule.h"

namespace {

// Feeds hand-built inputs to the HUD rules and compares the values they return, so no scene is
// needed. Tests of the whole view start from Base(), change a few fields and call Compute again,
// so each expectation depends on the fields just set. The clock, avatar and cog wheel rules are
// called directly with plain arguments. Player colours come in pairs, the token colour first and
// the highlight colour second.
const HudRules::PlayerColors RED{{1, 0, 0, 1}, {1, 1, 1, 1}};
const HudRules::PlayerColors BLUE{{0, 0, 1, 1}, {1, 1, 0, 1}};
const HudRules::PlayerColors BLACK{Color::black(), {1, 1, 1, 1}};

// Common starting point with a move already played. Fields not set here keep their defaults, and
// tests rely on that: player 2 is a computer until player2Type is changed.
HudRules::Inputs Base() {
  HudRules::Inputs in;
  in.player1 = RED;
  in.player2 = BLUE;
  in.hasMoves = true;
  return in;
}

// The second argument is the swap flag: when it is set, player 1 gets look 2 and player 2 gets
// look 1.
TEST(TokenLookRule, SwappedSidesExchangeTheLooks) {
  EXPECT_EQ(TokenLookRule::LookOf(1, false), 1);
  EXPECT_EQ(TokenLookRule::LookOf(2, false), 2);
  EXPECT_EQ(TokenLookRule::LookOf(1, true), 2);
  EXPECT_EQ(TokenLookRule::LookOf(2, true), 1);
}

TEST(HudRules, TurnMarkersOutlinesAndTints) {
  HudRules::Inputs in = Base();
  in.actPlayer = 1;
  in.uiState = UIState::Player1Turn;
  HudRules::View v = HudRules::Compute(in);
  EXPECT_TRUE(v.hud1TriangleShown);
  EXPECT_TRUE(v.hud1OutlineShown);
  EXPECT_TRUE(v.hud1TokenHighlighted);
  EXPECT_FALSE(v.hud2TokenHighlighted);
  EXPECT_FALSE(v.hud2ComputerOutlineShown);
  // The background tint is the player's own colour with alpha 0.6, and the waiting player 2 gets
  // it as well.
  EXPECT_EQ(v.hud1BackgroundTint, (Color{1, 0, 0, 0.6f}));
  EXPECT_EQ(v.hud2BackgroundTint, (Color{0, 0, 1, 0.6f}));
  // The outline takes the highlight colour of the pair, not the token colour used for the
  // background.
  EXPECT_EQ(v.hud2OutlineTint, BLUE.highlight);
  EXPECT_EQ(v.hud1AvatarTint, Color::white());
  EXPECT_TRUE(v.hud2ComputerBackgroundShown);
  EXPECT_FALSE(v.hud2HumanBackgroundShown);
  // The computer's avatar stays white; its turn marker never shows.
  EXPECT_EQ(v.hud2AvatarTint, Color::white());

  in.actPlayer = 2;
  in.uiState = UIState::Player2Turn;
  v = HudRules::Compute(in);
  EXPECT_FALSE(v.hud2TriangleShown);
  EXPECT_TRUE(v.hud2ComputerOutlineShown);
  EXPECT_FALSE(v.hud2HumanOutlineShown);
  EXPECT_EQ(v.hud1AvatarTint, HudRules::WAITING_AVATAR_TINT);

  in.player2Type = PlayerType::Human;
  v = HudRules::Compute(in);
  EXPECT_TRUE(v.hud2TriangleShown);
  EXPECT_TRUE(v.hud2HumanOutlineShown);
  EXPECT_TRUE(v.hud2HumanBackgroundShown);
  // uiState still says Player2Turn here, so the waiting tint must come from actPlayer alone.
  in.actPlayer = 1;
  EXPECT_EQ(HudRules::Compute(in).hud2AvatarTint, HudRules::WAITING_AVATAR_TINT);
}

// Normally the highlight marks the player to move, so player 2's is off while player 1 acts. A
// black player 1 overrides this for both HUDs, whichever player acts.
TEST(HudRules, BlackPlayer1KeepsBothHudTokenOutlines) {
  HudRules::Inputs in = Base();
  in.player1 = BLACK;
  for (int act : {1, 2}) {
    in.actPlayer = act;
    const HudRules::View v = HudRules::Compute(in);
    EXPECT_TRUE(v.hud1TokenHighlighted) << act;
    EXPECT_TRUE(v.hud2TokenHighlighted) << act;
  }
  // Only player 1's colour decides.
  in = Base();
  in.player2 = BLACK;
  in.actPlayer = 1;
  EXPECT_FALSE(HudRules::Compute(in).hud2TokenHighlighted);
}

TEST(HudRules, UpsideDownOnlyForAHumanOpposite) {
  EXPECT_TRUE(HudRules::IsPlayer2UpsideDown(PlayerType::Human, true));
  EXPECT_FALSE(HudRules::IsPlayer2UpsideDown(PlayerType::Human, false));
  EXPECT_FALSE(HudRules::IsPlayer2UpsideDown(PlayerType::Computer, true));
  HudRules::Inputs in = Base();
  // The type is still the computer default, so the flag has no effect until player2Type becomes
  // Human.
  in.player2UpsideDownIfHuman = true;
  EXPECT_FALSE(HudRules::Compute(in).hud2UpsideDown);
  in.player2Type = PlayerType::Human;
  EXPECT_TRUE(HudRules::Compute(in).hud2UpsideDown);
}

// In these rows OK is enabled only in Paused, and the debug buttons follow computerIdle exactly.
// Undo and the player 2 type are locked in both Entering states and in Player2Turn against a
// computer. Handing player 1's turn to the computer locks undo but leaves the type button usable.
TEST(HudRules, ButtonsDuringTheComputersTurnAndPause) {
  struct Case {
    UIState state; int act; PlayerType p2; bool handedOver; bool idle;
    bool player2Type, undo, ok, debug;
  };
  const PlayerType C = PlayerType::Computer, H = PlayerType::Human;
  for (const Case& c : {
           Case{UIState::Player2Turn, 2, C, false, false, false, false, false, false},
           Case{UIState::EnteringPlayer2Turn, 2, C, false, true, false, false, false, true},
           Case{UIState::Player2Turn, 2, H, false, true, true, true, false, true},
           Case{UIState::Player1Turn, 1, C, false, true, true, true, false, true},
           Case{UIState::EnteringPlayer1Turn, 1, C, false, true, false, false, false, true},
           Case{UIState::Player1Turn, 1, C, true, false, true, false, false, false},
           Case{UIState::Paused, 2, C, false, true, true, true, true, true},
           Case{UIState::GameOver, 2, C, false, true, true, true, false, true},
       }) {
    HudRules::Inputs in = Base();
    in.uiState = c.state;
    in.actPlayer = c.act;
    in.player2Type = c.p2;
    in.handedOverToComputer = c.handedOver;
    in.computerIdle = c.idle;
    const HudRules::View v = HudRules::Compute(in);
    const int state = static_cast<int>(c.state);
    EXPECT_EQ(v.player2TypeInteractable, c.player2Type) << state;
    EXPECT_EQ(v.undoInteractable, c.undo) << state;
    // Base() does not set hasRedoMoves, so redo is expected off in each row, even in Paused where
    // undo is on.
    EXPECT_FALSE(v.redoInteractable) << state;
    EXPECT_EQ(v.okInteractable, c.ok) << state;
    EXPECT_EQ(v.debugButtonsShown, c.debug) << state;
  }
  // Paused permits both history buttons, so here each depends on its own list: no moves disables
  // undo, and waiting redo moves enable redo.
  HudRules::Inputs in = Base();
  in.uiState = UIState::Paused;
  in.hasMoves = false;
  in.hasRedoMoves = true;
  const HudRules::View v = HudRules::Compute(in);
  EXPECT_FALSE(v.undoInteractable);
  EXPECT_TRUE(v.redoInteractable);
}

TEST(HudRules, ClockTexts) {
  struct Case { float t; int seconds; };
  // Seconds are rounded up, so 0.3 still reads 1 and 0 appears only once the time is used up. A
  // whole value such as 60 is not raised.
  for (const Case& c : {Case{59.01f, 60}, Case{60, 60}, Case{0.3f, 1}, Case{1.2f, 2}, Case{0, 0}, Case{299.5f, 300}}) {
    EXPECT_EQ(HudRules::Clock(1, 1, c.t, true, false, RED).seconds, c.seconds) << c.t;
  }
  // The arguments are the clock's player, the player to move, the time left, clock on, trophy up
  // and the colours. The running clock is white, while the waiting one takes its player's token
  // colour.
  const HudRules::ClockView active = HudRules::Clock(2, 2, 10, true, false, BLUE);
  EXPECT_TRUE(active.shown);
  EXPECT_TRUE(active.activeLook);
  EXPECT_EQ(active.color, Color::white());
  const HudRules::ClockView other = HudRules::Clock(2, 1, 10, true, false, BLUE);
  EXPECT_FALSE(other.activeLook);
  EXPECT_EQ(other.color, BLUE.color);
  // Without a clock, or where the trophy is up, the text is hidden.
  EXPECT_FALSE(HudRules::Clock(1, 1, 10, false, false, RED).shown);
  EXPECT_FALSE(HudRules::Clock(1, 1, 10, false, true, RED).shown);
  EXPECT_FALSE(HudRules::Clock(1, 1, 10, true, true, RED).shown);
}

// Only the running clock warns, only below ten seconds, and its text and colour stay as they are.
TEST(HudRules, ClockWarningLook) {
  // The limit is exclusive: 9.99 warns and 10 does not, while 0 still warns. The last three rows
  // each remove one condition: the player's turn, the clock being on, and the trophy being absent.
  struct Case { int player, act; float t; bool clockOn, trophy, warning; };
  for (const Case& c : {Case{1, 1, 9.99f, true, false, true}, Case{1, 1, 10, true, false, false},
                        Case{2, 2, 0.2f, true, false, true}, Case{2, 2, 0, true, false, true},
                        Case{2, 1, 3, true, false, false}, Case{1, 1, 3, false, false, false},
                        Case{1, 1, 3, true, true, false}}) {
    const HudRules::ClockView v = HudRules::Clock(c.player, c.act, c.t, c.clockOn, c.trophy, RED);
    EXPECT_EQ(v.warning, c.warning) << c.player << " " << c.act << " " << c.t;
    if (v.warning) {
      EXPECT_EQ(v.color, Color::white());
    }
  }
}

TEST(HudRules, AvatarIndices) {
  // For a computer the index is 6 times the second argument plus the third: 6 * 3 + 4 = 22, and 5
  // with 5 gives 35. The human picture follows at 36 and ignores both numbers.
  EXPECT_EQ(HudRules::GetAvatarSpriteIndexFor(PlayerType::Computer, 3, 4), 22);
  EXPECT_EQ(HudRules::GetAvatarSpriteIndexFor(PlayerType::Computer, 0, 0), 0);
  EXPECT_EQ(HudRules::GetAvatarSpriteIndexFor(PlayerType::Computer, 5, 5), 35);
  EXPECT_EQ(HudRules::GetAvatarSpriteIndexFor(PlayerType::Human, 3, 4), 36);

  const auto computer = HudRules::Player2AvatarFor(PlayerType::Computer, 3, 4, true);
  EXPECT_EQ(computer.index, 22);
  // upsideDown is optional, so false is a definite answer here and differs from the empty value
  // expected further down.
  EXPECT_EQ(computer.upsideDown, false);
  const auto human = HudRules::Player2AvatarFor(PlayerType::Human, 3, std::nullopt, true);
  EXPECT_EQ(human.index, 36);
  EXPECT_EQ(human.upsideDown, true);
  EXPECT_EQ(HudRules::Player2AvatarFor(PlayerType::Human, 3, 2, false).upsideDown, false);
  // A computer without an opponent object yet shows the human picture and leaves the rotation alone.
  const auto noAI = HudRules::Player2AvatarFor(PlayerType::Computer, 3, std::nullopt, true);
  EXPECT_EQ(noAI.index, 36);
  EXPECT_FALSE(noAI.upsideDown.has_value());
}

TEST(HudRules, CogWheel) {
  const float dt = 0.5f;
  // The turn is a rate times dt, here 40 * 0.5 = 20. The fifth argument chooses the direction, and
  // setting the sixth doubles the rate, giving 80 * 0.5 = 40.
  EXPECT_FLOAT_EQ(*HudRules::CogWheelTurn(UIState::Player2Turn, PlayerType::Computer, 2, true, true, false, dt), -20);
  EXPECT_FLOAT_EQ(*HudRules::CogWheelTurn(UIState::Player2Turn, PlayerType::Computer, 2, true, true, true, dt), -40);
  EXPECT_FLOAT_EQ(*HudRules::CogWheelTurn(UIState::Player2Turn, PlayerType::Computer, 2, true, false, false, dt), 20);
  // Each of these four calls changes one argument of the first call, and that alone gives an empty
  // result rather than a turn of 0.
  EXPECT_FALSE(HudRules::CogWheelTurn(UIState::EnteringPlayer2Turn, PlayerType::Computer, 2, true, true, false, dt));
  EXPECT_FALSE(HudRules::CogWheelTurn(UIState::Player2Turn, PlayerType::Human, 2, true, true, false, dt));
  EXPECT_FALSE(HudRules::CogWheelTurn(UIState::Player2Turn, PlayerType::Computer, 1, true, true, false, dt));
  EXPECT_FALSE(HudRules::CogWheelTurn(UIState::Player2Turn, PlayerType::Computer, 2, false, true, false, dt));
}

}  // namespace
