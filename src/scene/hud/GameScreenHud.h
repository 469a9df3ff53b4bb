// GameScreenHud: the game screen's HUDs, popups, banners, tie offer and debug buttons, built in code for
// the game screen's scene builder. Each function makes its objects below the given parent, sets the
// GameController fields they stand for and connects their taps to its handlers. Call them before the
// game screen's object first becomes active (its creation clones the token template into the HUDs'
// token places).
//
// Layout on the 1080 x 1920 reference, portrait: player 2's HUD along the top edge, player 1's along
// the bottom edge, each HUD_HEIGHT tall and EDGE_MARGIN from its edge; the board goes between them. In
// a landscape window (GameScreenLayout) each HUD is a column HUD_COLUMN_WIDTH x HUD_COLUMN_HEIGHT at
// the middle of its side, player 1's at the left, player 2's at the right, its parts stacked from the
// avatar down to the give-up button or the tie offer. Objects are named for scripts:
//   HUD1/Background (tap: trophies <-> clocks), HUD1/Avatar, HUD1/Trophy/Count, HUD1/Clock,
//   HUD1/TokenPlace, HUD1/ButtonGiveUp;
//   HUD2/Background, HUD2/ComputerBackground, HUD2/Avatar (the debug player-2 switch), HUD2/CogWheel,
//   HUD2/Trophy/Count, HUD2/Clock, HUD2/TokenPlace, HUD2/ButtonTie, HUD2/Background/ButtonGiveUp;
//   DebugButtons/ButtonUndo, DebugButtons/ButtonRedo, DebugButtons/ButtonOk;
//   GiveUpPopup/Frame/ButtonGiveUp, GiveUpPopup/Frame/ButtonCancel, GiveUpPopup/Frame/TokenPlace;
//   GameOverPopup/Fader, GameOverPopup/BannerBottom, GameOverPopup/BannerTop (made when the popup wakes),
//   each banner with Title, Subtitle and Hint.
#pragma once

#include "platform/audio/AudioClip.h"

class EscHandlerWindow;
class GameController;
class GameObject;
class GameOverPopupController;

namespace GameScreenHud {

// Height of each HUD strip, canvas units.
inline constexpr float HUD_HEIGHT = 240;
// Between the screen's top and bottom edges and the HUDs: room for a phone's status bar and notch,
// about 3 % of the height (the canvas is always 1920 units tall).
inline constexpr float EDGE_MARGIN = 58;
// From the screen's top or bottom edge to the board.
inline constexpr float HUD_BAND = HUD_HEIGHT + EDGE_MARGIN;
// A HUD as a column beside the board in a landscape window.
inline constexpr float HUD_COLUMN_WIDTH = 420;
inline constexpr float HUD_COLUMN_HEIGHT = 960;
// Width of the debug button column at the right edge of the board area.
inline constexpr float DEBUG_COLUMN_WIDTH = 150;
inline constexpr float DEBUG_BUTTON_SIZE = 120;

struct EndOfGameClips {
  AudioClipPtr GameWon, GameLost, GameTie;
};

// Both HUDs as children of screen (a full-screen object of the game screen); also sets the clock text
// materials and the 37 avatar pictures.
void BuildHuds(GameController& gc, GameObject* screen);
// The column of debug buttons (undo, redo, OK) at the right edge between the HUDs; drawn only in debug
// mode. It is gc.DebugButtonsOnTheSide; further debug buttons added to it are stacked below the three by
// its vertical layout group (DEBUG_BUTTON_SIZE square each).
GameObject* BuildDebugButtons(GameController& gc, GameObject* screen);
// The give-up question as a popup window over the board (inactive until shown).
EscHandlerWindow* BuildGiveUpPopup(GameController& gc, GameObject* screen);
// The end-of-game popup with its fader and player 1's banner (inactive until a game ends).
GameOverPopupController* BuildGameOverPopup(GameController& gc, GameObject* screen, const EndOfGameClips& clips);

// Everything above, in drawing order (HUDs, debug column, end-of-game popup, give-up popup on top).
void BuildAll(GameController& gc, GameObject* screen, const EndOfGameClips& clips);

}  // namespace GameScreenHud
