// MenuArt: the pictures of the menus that are made by code: the controls' parts (slider track and
// knob, field, check mark, dropdown arrow, the switch's two faces), the settings screen's background
// tile, the main menu's panorama and the game-mode pictures. Loaded once and cached by the resources.
#pragma once

#include <vector>

class Sprite;
class Texture;

struct MenuArt {
  Sprite* Track = nullptr;
  Sprite* Knob = nullptr;
  Sprite* Field = nullptr;
  Sprite* Tick = nullptr;
  Sprite* Arrow = nullptr;
  Sprite* SwitchOn = nullptr;
  Sprite* SwitchOff = nullptr;
  // Repeats in both directions.
  Texture* SettingsTile = nullptr;
  // Repeats horizontally; square.
  Texture* Panorama = nullptr;
  // One per game mode, in the order of the game-mode list.
  std::vector<Sprite*> GameModes;

  static MenuArt Load();
};
