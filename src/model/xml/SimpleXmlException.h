// The error the XML reader and writer raise for malformed input and misuse.
#pragma once

#include <stdexcept>

namespace SimpleXml {

class SimpleXmlException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace SimpleXml
