// AvatarArt: the 37 HUD avatars as SVG text, made by code because they are one family of pictures.
// Index = level x 6 + mood for the computer at levels 0..5 in moods 0..5, 36 for the human. Each level has
// its own robot (head shape, colour, headgear); the moods are neutral, beaten, triumphant, thinking,
// thinking hard and waiting. Pure and deterministic: the same index always gives the same text.
#pragma once

#include <string>

inline constexpr int AVATAR_COUNT = 37;
inline constexpr int AVATAR_HUMAN_INDEX = 36;
inline constexpr int AVATAR_SIZE = 256;  // the pictures' own size, square

// SVG text of avatar `index`; throws std::out_of_range outside 0..36.
std::string AvatarSvg(int index);
