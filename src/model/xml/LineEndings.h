// The line endings the XML writer can put between lines.
#pragma once

#include <cstdint>

namespace SimpleXml {

enum class LineEndings : int32_t {
  Windows_CR_LF = 0,
  Unix_LF = 1,
  Mac_CR = 2,
};

}  // namespace SimpleXml
