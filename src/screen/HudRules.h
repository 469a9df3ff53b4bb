// HudRules: what the two players' HUDs show for a state of the game: turn markers, tints, outlines,
// which of player 2's human or computer graphics are up, the HUD tokens' outlines, the avatars' tints
// and indices, the upside-down parts of a human player 2 seated opposite, the clocks' texts and looks,
// which buttons may be used, and the cog wheel's turn. GameController's RefreshHUDs,
// RefreshPlayer12Time, RefreshPlayer2TypeButtonImage and RefreshPlayer2AICogWheelAnimation apply it.
#pragma once

#include <cstdint>
#include <optional>

#include "model/PlayerType.h"
#include "platform/math/Color.h"
#include "screen/UIState.h"

class HudRules {
 public:
  static constexpr int AVATARS_PER_LEVEL = 6;
  static constexpr int HUMAN_AVATAR_INDEX = 36;
  static constexpr float BACKGROUND_ALPHA = 0.6f;
  static constexpr float COG_WHEEL_DEGREES_PER_SECOND = 40;
  // A waiting human's avatar: the same picture, dimmed (a black silhouette reads as a missing picture).
  static constexpr Color WAITING_AVATAR_TINT{0.5f, 0.52f, 0.58f, 0.8f};
  // Below this many seconds the running clock shows its warning look.
  static constexpr float CLOCK_WARNING_SEC = 10;

  struct PlayerColors {
    Color color;
    Color highlight;
  };

  struct Inputs {
    int actPlayer = 1;
    PlayerType player2Type = PlayerType::Computer;
    bool player2UpsideDownIfHuman = false;
    PlayerColors player1, player2;
    UIState uiState = UIState::EnteringPlayer1Turn;
    bool handedOverToComputer = false;  // thisHumanPlayerIsReplacedByComputerInThisTurn
    bool hasMoves = false;
    bool hasRedoMoves = false;
    bool computerIdle = true;
  };

  struct View {
    bool hud1TriangleShown = false;
    Color hud1BackgroundTint;
    bool hud1OutlineShown = false;
    Color hud1OutlineTint;
    bool hud1TokenHighlighted = false;
    Color hud1AvatarTint;

    bool hud2TriangleShown = false;
    bool hud2HumanBackgroundShown = false;
    bool hud2ComputerBackgroundShown = false;
    Color hud2BackgroundTint;
    bool hud2HumanOutlineShown = false;
    bool hud2ComputerOutlineShown = false;
    Color hud2OutlineTint;
    bool hud2TokenHighlighted = false;
    Color hud2AvatarTint;
    bool hud2UpsideDown = false;  // trophy parts and clock text

    bool player2TypeInteractable = false;
    bool undoInteractable = false;
    bool redoInteractable = false;
    bool okInteractable = false;
    bool debugButtonsShown = false;
  };

  static View Compute(const Inputs& in);

  // Player 2's text and face parts are turned only for a human seated opposite.
  static bool IsPlayer2UpsideDown(PlayerType player2Type, bool player2UpsideDownIfHuman) {
    return player2Type == PlayerType::Human && player2UpsideDownIfHuman;
  }

  struct ClockView {
    bool shown = false;
    int32_t seconds = 0;      // the time rounded up to a whole second
    bool activeLook = false;  // white with the active material; otherwise the player's colour
    bool warning = false;     // the running clock's last seconds: the warning material
    Color color;
  };
  // One player's clock; it takes the trophy's place when a clock is on.
  static ClockView Clock(int player, int actPlayer, float timeLeft, bool clockOn, bool trophyShown,
                         const PlayerColors& colors);

  static int GetAvatarSpriteIndexFor(PlayerType playerType, int levelAI, int mood) {
    return playerType == PlayerType::Computer ? levelAI * AVATARS_PER_LEVEL + mood : HUMAN_AVATAR_INDEX;
  }

  struct Player2Avatar {
    int index = HUMAN_AVATAR_INDEX;
    std::optional<bool> upsideDown;  // nothing: leave the rotation as it is
  };
  // mood: the computer's mood when there is an opponent object, nothing otherwise.
  static Player2Avatar Player2AvatarFor(PlayerType player2Type, int computerLevel, std::optional<int> mood,
                                        bool player2UpsideDownIfHuman);

  // Degrees to turn the cog wheel this frame (clockwise while the search runs, back once it is idle and
  // the minimum thinking time runs out), or nothing when the wheel is hidden.
  static std::optional<float> CogWheelTurn(UIState uiState, PlayerType player2Type, int actPlayer, bool hasComputer,
                                           bool searchRunning, bool hurry, float deltaTime);
};
