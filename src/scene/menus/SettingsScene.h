// SettingsScene: builds the settings / new-tournament screen below the canvas and connects its controls.
// Objects are named for scripts ("@Settings/**/ButtonStart"): TitleText, TableSizeSlider,
// TableSizeText, GameTimeLimitSlider, GameTimeLimitText, SafeMoveToggleSwitch, StartPlayerModeDropDown,
// GameModeControls (GameModePicture, GameModeText, ButtonLeft, ButtonRight), SkinSlider, SkinIndexText,
// SkinPreview (the skin's background, grid and rail, SkinToken1PlaceHolder, SkinToken2PlaceHolder),
// ButtonSwapSides, CheckboxShowDebugControls, ButtonStart, ButtonBack.
#pragma once

#include <vector>

class GameObject;
class SettingsMenuController;
class TokenController;
struct MenuArt;

namespace SettingsScene {

// The sliders' values: board sizes, and clock limits in seconds (0: no clock).
inline const std::vector<float> TABLE_SIZES{7, 9, 11, 13, 15, 17, 19, 21, 25};
inline const std::vector<float> TIME_LIMITS{0, 60, 120, 180, 300, 600, 900, 1200, 1800};

// skins: the game screen's skin folder; tokenTemplate: the board's token template.
SettingsMenuController* Build(GameObject* canvas, const MenuArt& art, GameObject* skins, TokenController* tokenTemplate);

}  // namespace SettingsScene
