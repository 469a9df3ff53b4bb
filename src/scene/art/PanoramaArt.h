// PanoramaArt: the main menu's landscape, a square picture that repeats horizontally and reads, from
// left to right, as night, morning, day, evening and night again, so that its two edges meet. The menu
// pans it with the time of day. Pure, deterministic SVG text that nanosvg draws.
#pragma once

#include <string>

inline constexpr int PANORAMA_SIZE = 1024;

std::string PanoramaSvg();
