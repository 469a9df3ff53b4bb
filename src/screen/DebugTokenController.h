// DebugTokenController: a debug marker laid over a board cell: a tint on its own image and a text on
// the first label among its children (a candidate move's score). Its Value is 0.
#pragma once

#include <string>

#include "platform/math/Color.h"
#include "screen/Token.h"

class DebugTokenController : public Token {
 public:
  void SetText(const std::string& text);
  void SetColor(::Color value);
};
