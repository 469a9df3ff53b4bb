// Token: a marker on a board cell, the base of the playable tokens and the debug markers. Value is 1 or
// 2 for the players' tokens and 0 on the debug score markers.
#pragma once

#include <cstdint>

#include "toolkit/common/CommonBehaviour.h"

class Token : public CommonBehaviour {
 public:
  int32_t X = 0;
  int32_t Y = 0;
  uint8_t Value = 0;
};
