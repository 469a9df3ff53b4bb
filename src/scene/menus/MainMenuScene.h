// MainMenuScene: builds the main menu and the quit popup below the canvas and connects their buttons.
// Objects are named for scripts ("@MainMenu/**/ButtonContinue"):
//   MainMenu        Background (the panorama), BackgroundFader, Logo, GameModePicture, ButtonContinue,
//                   ButtonNewTournament, ButtonSound, ButtonAbout, ButtonMore, ButtonExit, and the
//                   invisible code buttons CodeA (upper left corner), CodeB (upper right), CodeC (lower left)
//   QuitGamePopup   Fader, Panel/Text, ButtonQuit, ButtonCancel
#pragma once

class GameObject;
class MainMenuController;
struct MenuArt;

namespace MainMenuScene {

// The size of the invisible code buttons in the screen's corners.
inline constexpr float CODE_BUTTON = 150;

MainMenuController* Build(GameObject* canvas, const MenuArt& art);

}  // namespace MainMenuScene
