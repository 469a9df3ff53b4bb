// H6Dir: the six directions of the hexagonal grid. Up directions increase Y, Down directions
// decrease it; direction 5 - d is the opposite of d.
#pragma once

enum class H6Dir : int { Right = 0, UpRight = 1, DownRight = 2, UpLeft = 3, DownLeft = 4, Left = 5 };

constexpr int H6DIR_COUNT = 6;

constexpr H6Dir Opposite(H6Dir d) { return static_cast<H6Dir>(5 - static_cast<int>(d)); }
