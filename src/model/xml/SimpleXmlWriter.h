// SimpleXmlWriter: writes an XML document of nodes with attributes and no inner text, indented by a
// fixed number of spaces per level, in a chosen encoding and line ending. Misuse raises the one
// bad-state error; file-system errors pass through as std::runtime_error.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/xml/ByteSink.h"
#include "model/xml/EnumNames.h"
#include "model/xml/LineEndings.h"
#include "model/xml/SimpleXmlException.h"
#include "model/xml/TextEncoding.h"
#include "model/xml/TextStreamWriter.h"

namespace SimpleXml {

class SimpleXmlWriter {
 public:
  // Creates (or truncates) the file.
  SimpleXmlWriter(const std::string& fileName, TextEncoding encoding, LineEndings lineEnding, int indentation);
  // Writes to a sink the caller chose (a temporary file, a buffer).
  SimpleXmlWriter(std::unique_ptr<ByteSink> sink, TextEncoding encoding, LineEndings lineEnding, int indentation);
  // Releases the file without ending open nodes; call Close() for a complete document.
  ~SimpleXmlWriter() = default;
  SimpleXmlWriter(const SimpleXmlWriter&) = delete;
  SimpleXmlWriter& operator=(const SimpleXmlWriter&) = delete;

  void WriteStartDocument();
  void WriteStartNode(std::string_view name);

  // The value's kind decides how it is written: text is encoded when htmlEncodingEnabled; a single
  // character always; bool as "1"/"0"; numbers raw in the invariant format; an enumeration value by
  // its member name (encoded when htmlEncodingEnabled); nullptr as an empty value.
  void WriteAttribute(std::string_view attributeName, std::nullptr_t, bool htmlEncodingEnabled = true);
  void WriteAttribute(std::string_view attributeName, std::string_view value, bool htmlEncodingEnabled = true);
  void WriteAttribute(std::string_view attributeName, const std::string& value, bool htmlEncodingEnabled = true);
  void WriteAttribute(std::string_view attributeName, const char* value, bool htmlEncodingEnabled = true);
  void WriteAttribute(std::string_view attributeName, char value, bool htmlEncodingEnabled = true);
  void WriteAttribute(std::string_view attributeName, bool value, bool htmlEncodingEnabled = true);
  void WriteAttribute(std::string_view attributeName, int32_t value, bool htmlEncodingEnabled = true);
  void WriteAttribute(std::string_view attributeName, int64_t value, bool htmlEncodingEnabled = true);
  void WriteAttribute(std::string_view attributeName, uint8_t value, bool htmlEncodingEnabled = true);
  void WriteAttribute(std::string_view attributeName, float value, bool htmlEncodingEnabled = true);
  void WriteAttribute(std::string_view attributeName, double value, bool htmlEncodingEnabled = true);
  template <class T>
    requires std::is_enum_v<T>
  void WriteAttribute(std::string_view attributeName, T value, bool htmlEncodingEnabled = true) {
    WriteAttributeText(attributeName, EnumToString(value), htmlEncodingEnabled);
  }

  void WriteEndNode();
  // Ends every node still open, innermost first.
  void WriteEndDocument();
  // WriteEndDocument(), then closes the file; a second call does nothing.
  void Close();

  // Appends the encoded form of c (an entity for LF, CR, quote, ampersand, apostrophe, '<', '>').
  static void WriteHtmlEncodedChar(std::string& out, char c);

 private:
  void WriteAttributeText(std::string_view attributeName, std::string_view value, bool htmlEncodingEnabled);
  void WriteAttributeRaw(std::string_view attributeName, std::string_view value);
  const std::string& GetIndent(size_t depth);
  void CheckAttributeAllowed() const;
  void Write(std::string_view text) { w.Write(text); }

  TextStreamWriter w;
  int indentationSpaceCount;
  TextEncoding encoding;
  std::string lineEnding;
  std::vector<std::string> openNodes;
  std::vector<std::string> indentOnDepth;
  SimpleXmlException ExceptionBadState{"Bad State for this operation."};
  bool endNodeNeeded = false;
  bool attributesAllowed = false;
  bool innerTextWritten = false;
  bool innerTextAllowed = false;
  std::string scratch;
};

}  // namespace SimpleXml
