// Int2's text form.
#include "model/Int2.h"

#include "log/CompositeFormat.h"

std::string Int2::ToString() const { return Format("({0}, {1})", X, Y); }
