// SvgStrips: a large SVG picture rasterised in horizontal strips on several threads at once. nanosvg
// (behind SDL_image) draws a picture on one core, and the main menu's 1920 x 1920 panorama alone takes
// 130 ms of it. Each strip is the same picture with its viewBox cut to the strip's rows, rasterised at
// the same scale, so the strips join without a seam. Level and upright edges, fills and gradients come
// out as drawn whole, to a step or two of 255. nanosvg follows an edge down the picture in fixed point,
// so a long slanting edge drifts by up to a pixel or two in the whole picture; a strip starts it afresh
// at its top, so such an edge may sit that far from where the whole picture has it. A picture whose
// root element gives no plain width and height in pixels, or whose viewBox has another shape (where
// nanosvg would centre it), is drawn whole.
#pragma once

#include <string>

namespace SvgStrips {

// Below this many pixels a picture is drawn whole: a strip costs a parse of the whole text.
inline constexpr long long MIN_PIXELS = 512 * 512;
inline constexpr int MIN_ROWS = 64;
inline constexpr int MAX_STRIPS = 12;

// How many strips a width x height rasterisation is cut into with `threads` threads (1: drawn whole).
int StripCount(int width, int height, int threads);

// The SVG text that draws rows [row0, row1) of the picture rasterised at width x height, as a picture of
// width x (row1 - row0) (SDL_image may make it a row taller); empty when the picture cannot be cut (see
// above) or width x height is not its shape (SDL_image would make a smaller surface).
std::string Cut(const std::string& svg, int width, int height, int row0, int row1);

}  // namespace SvgStrips
