// GameModeArt: the pictures of the seven game modes, made from the avatars: two people side by side,
// two people facing each other across the table, and the computer of each level with as many stars as
// its level. Same rules as AvatarArt: pure, deterministic SVG text that nanosvg draws.
#pragma once

#include <string>

inline constexpr int GAME_MODE_PICTURE_COUNT = 7;
inline constexpr int GAME_MODE_PICTURE_SIZE = 256;

// SVG text of the picture of game mode `index` (0..6, the order of the game mode list); throws
// std::out_of_range outside it.
std::string GameModeSvg(int index);
