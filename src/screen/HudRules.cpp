// HudRules: the HUD refresh decisions.
#include "screen/HudRules.h"

#include <cmath>

namespace {
Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// Buttons that change the game may be used while a human plays, and while the game is over or paused.
bool ButtonsOpen(UIState s, int act, bool human2) {
  // Tested first, so in these two states the buttons are open even on a computer's turn. Otherwise
  // only the two turn states count, and the states entered between them keep the buttons shut.
  if (s == UIState::GameOver || s == UIState::Paused) return true;
  return (s == UIState::Player1Turn || s == UIState::Player2Turn) && (act == 1 || human2);
}
}  // namespace

// Works from its inputs alone and keeps nothing between calls, so the same inputs give the same
// View.
HudRules::View HudRules::Compute(const Inputs& in) {
  const bool human2 = in.player2Type == PlayerType::Human;
  const bool act1 = in.actPlayer == 1, act2 = in.actPlayer == 2;
  // A black token has no visible edge without its outline.
  const bool black1 = in.player1.color == Color::black();
  View v;
  v.hud1TriangleShown = act1;
  v.hud1BackgroundTint = WithAlpha(in.player1.color, BACKGROUND_ALPHA);
  v.hud1OutlineShown = act1;
  v.hud1OutlineTint = in.player1.highlight;
  v.hud1TokenHighlighted = act1 || black1;
  v.hud1AvatarTint = act1 ? Color::white() : WAITING_AVATAR_TINT;

  v.hud2TriangleShown = act2 && human2;
  v.hud2HumanBackgroundShown = human2;
  v.hud2ComputerBackgroundShown = !human2;
  v.hud2BackgroundTint = WithAlpha(in.player2.color, BACKGROUND_ALPHA);
  v.hud2HumanOutlineShown = act2 && human2;
  v.hud2ComputerOutlineShown = act2 && !human2;
  v.hud2OutlineTint = in.player2.highlight;
  v.hud2TokenHighlighted = act2 || black1;
  // Only a waiting human is dimmed; a computer's avatar keeps its full colours on both players'
  // turns.
  v.hud2AvatarTint = human2 && !act2 ? WAITING_AVATAR_TINT : Color::white();
  v.hud2UpsideDown = IsPlayer2UpsideDown(in.player2Type, in.player2UpsideDownIfHuman);

  const bool open = ButtonsOpen(in.uiState, in.actPlayer, human2);
  // While the computer plays the human's turn, undo, redo, OK and the debug buttons are shut. The
  // player 2 type button does not depend on this.
  const bool free = !in.handedOverToComputer;
  v.player2TypeInteractable = open;
  v.undoInteractable = open && free && in.hasMoves;
  v.redoInteractable = open && free && in.hasRedoMoves;
  v.okInteractable = free && in.uiState == UIState::Paused;
  v.debugButtonsShown = free && in.computerIdle;
  return v;
}

HudRules::ClockView HudRules::Clock(int player, int actPlayer, float timeLeft, bool clockOn, bool trophyShown,
                                    const PlayerColors& colors) {
  ClockView c;
  c.shown = clockOn && !trophyShown;
  // Rounding up keeps 1 on the clock at 0.3 seconds; 0 appears only when no time is left.
  c.seconds = static_cast<int32_t>(std::ceil(timeLeft));
  c.activeLook = player == actPlayer;
  c.color = c.activeLook ? Color::white() : colors.color;
  // Uses the exact time, not the rounded seconds, so the warning starts just below the limit.
  c.warning = c.shown && c.activeLook && timeLeft < CLOCK_WARNING_SEC;
  return c;
}

HudRules::Player2Avatar HudRules::Player2AvatarFor(PlayerType player2Type, int computerLevel, std::optional<int> mood,
                                                   bool player2UpsideDownIfHuman) {
  // Starts with the human picture and no turn. A computer without a mood matches neither branch
  // and keeps both defaults.
  Player2Avatar a;
  if (player2Type == PlayerType::Computer && mood) {
    a.index = GetAvatarSpriteIndexFor(PlayerType::Computer, computerLevel, *mood);
    a.upsideDown = false;
  } else if (player2Type == PlayerType::Human) {
    a.upsideDown = player2UpsideDownIfHuman;
  }
  return a;
}

std::optional<float> HudRules::CogWheelTurn(UIState uiState, PlayerType player2Type, int actPlayer, bool hasComputer,
                                            bool searchRunning, bool hurry, float deltaTime) {
  // The UI state and the player to move must both say player 2, or the wheel is hidden.
  const bool thinking =
      uiState == UIState::Player2Turn && player2Type == PlayerType::Computer && actPlayer == 2 && hasComputer;
  if (!thinking) return std::nullopt;
  // Scaled by the frame time, so the speed does not depend on the frame rate: 0.05 seconds gives 2
  // degrees, or 4 in a hurry.
  const float a = deltaTime * COG_WHEEL_DEGREES_PER_SECOND * (hurry ? 2.0f : 1.0f);
  // Rotation angles grow counter-clockwise.
  return searchRunning ? -a : a;
}
