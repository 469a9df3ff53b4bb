// MoveObjectMode: how MoveObjectAlongPolygon2D moves its subject along the path.
#pragma once

#include <cstdint>

enum class MoveObjectMode : int32_t {
  Continous = 0,        // glide along the path
  Discrete = 1,         // stand on the marker at or behind the travelled distance
  RandomContinous = 2,  // jump to a random place on the path
  RandomDiscrete = 3,   // jump to a random marker
  Manual = 4,           // move only through SetPercent
};
