// FPSVote: how often a voter wants the screen drawn. Third draws every third display frame (no vote),
// Half every second, Max every frame.
#pragma once

#include <cstdint>

enum class FPSVote : int32_t { Third = 0, Half = 1, Max = 2 };
