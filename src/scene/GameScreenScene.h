// GameScreenScene: the program's scene, built in code: the sound-effect pool, the music player, the
// frame-rate governor, and the canvas with the application root, the game screen (the board in a scroll
// view between the two HUDs, the table skins, the token template, the zoom, menu and settings buttons,
// the HUDs, popups, banners and debug buttons), the main menu with its quit popup and the settings
// screen. It is the composition root: every scene-provided reference of the windows is set here or by
// the builders it calls (scene/hud, scene/menus).
//
// Objects are named for scripts, below the canvas "Vorn":
//   GameScreen                               the game screen (GameController)
//   GameScreen/Table                         the board's scroll view
//   GameScreen/Table/TableUI/Background      the board itself (the tap target)
//   GameScreen/Table/TableUI/Cells/Tokens    one child per token, named "x:07 y:07 value:1"
//   GameScreen/Table/TableUI/Cells/Selection the safe-move selection frame
//   GameScreen/Buttons/ButtonMainMenu, ButtonSettings, ButtonZoomIn, ButtonZoomOut
//   and the HUD builder's names (GameScreen/HUD1/Clock, GameScreen/GameOverPopup/BannerBottom ...);
//   MainMenu, QuitGamePopup, Settings       the menus (names in scene/menus/MainMenuScene.h, SettingsScene.h)
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"

class FPSController;
class GameController;
class GameObject;
class MainMenuController;
class MusicManager;
class ProgramGlobal;
class SettingsMenuController;
class SoundManager;

namespace GameScreenScene {

// The board's margin around the token area (room for the rail), canvas units.
inline constexpr float BOARD_MARGIN = 72;
// Thickness of the tiled rail ring.
inline constexpr float RAIL_RING = 46;
inline constexpr float SIDE_BUTTON = 120;
// How far the board's edge can be pulled in from either side: the buttons' column and a gap.
inline constexpr float SCROLL_SIDE_MARGIN = 24 + SIDE_BUTTON + 24;

// The colour beside and behind the board: the frame loop's clear colour.
inline constexpr float SCREEN_COLOR[4] = {0.06f, 0.08f, 0.17f, 1};

struct Clips {
  AudioClipPtr Button, GameStarted, TokenPlaced, TokenError, GameWon, GameLost, GameTie;
  // The main menu's tracks; one is drawn per run.
  std::vector<AudioClipPtr> MenuMusic;
};

struct Built {
  GameObject* canvas = nullptr;
  ProgramGlobal* program = nullptr;
  GameController* game = nullptr;
  MainMenuController* mainMenu = nullptr;
  SettingsMenuController* settings = nullptr;
  SoundManager* sounds = nullptr;
  MusicManager* music = nullptr;
  FPSController* fps = nullptr;
};

// Builds everything with the canvas inactive; Start activates it, which runs the start-up: the saved
// game is loaded and the main menu shown.
Built Build(const Clips& clips);
void Start(const Built& built);
// Makes the pictures of the window shown first (the main menu) now, at the scale the first frame's
// layout will give on this screen, so that the first frame need not make them (run while the window
// opens; a scale misjudged only has them made again when drawn).
void PrepareFirstPictures(const Built& built);

}  // namespace GameScreenScene
