// FMove's text form, used in log lines.
#include "model/FMove.h"

#include "log/CompositeFormat.h"

std::string FMove::ToString() const {
  return Format("x:{0:00} y:{1:00} value:{2}", Cell.X, Cell.Y, static_cast<int>(Value));
}
