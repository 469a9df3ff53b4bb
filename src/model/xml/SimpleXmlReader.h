// SimpleXmlReader: a pull reader for the XML dialect SimpleXmlWriter writes. It walks the input node
// by node, keeps the list of open nodes, offers the attributes of the node read last, and reports
// every error as "<what> at line: L, pos: P, xml-path: 'a/b/c'". Input is read as 16-bit characters:
// UTF-8 unless a byte-order mark names UTF-16. Names are letters and digits of any alphabet.
// Comments, CDATA and processing instructions (other than a leading declaration) are not accepted.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/xml/ByteSource.h"
#include "model/xml/EnumNames.h"
#include "model/xml/InvariantNumber.h"
#include "model/xml/SimpleXmlException.h"
#include "model/xml/TextStreamReader.h"

namespace SimpleXml {

class SimpleXmlReader {
 public:
  // Opens the file (std::runtime_error if it cannot) and reads past the declaration.
  explicit SimpleXmlReader(const std::string& fileName);
  // Reads from any source, e.g. a MemoryByteSource.
  explicit SimpleXmlReader(std::unique_ptr<ByteSource> source);
  ~SimpleXmlReader();
  SimpleXmlReader(const SimpleXmlReader&) = delete;
  SimpleXmlReader& operator=(const SimpleXmlReader&) = delete;

  // Name of the node read last (a closing node keeps its "/"); empty if none.
  std::string NodeName() const;
  // The node read last was an open start tag, so children (or its closing tag) follow.
  bool NodeCanHaveChildren() const { return lastNodeCanHaveChildren; }
  // Open nodes joined by "/", then "/" and NodeName().
  std::string XmlNodePath() const;
  int32_t LineIndex() const { return lineIndex; }
  int32_t ColumnIndex() const { return columnIndex; }

  // Reads nodes until a start node with exactly this name; fails at the end of the input.
  void FindNode(std::string_view name);
  // Reads the next node and returns its name ("/Name" for a closing node), or "" at the end.
  std::string ReadNextNode();

  // Getters on the node read last; the first attribute of that name wins. Without a default a
  // missing attribute fails with "Attribute missing: '<name>'"; a value the parser refuses fails
  // with the parser's error.
  bool HasAttribute(std::string_view attributeName) const { return FindAttribute(attributeName) != nullptr; }
  std::string GetAttribute(std::string_view attributeName, std::string_view defaultValue = {}) const;
  int32_t GetAttributeInt(std::string_view attributeName, std::optional<int32_t> defaultValue = std::nullopt) const;
  uint8_t GetAttributeByte(std::string_view attributeName, std::optional<uint8_t> defaultValue = std::nullopt) const;
  float GetAttributeFloat(std::string_view attributeName, std::optional<float> defaultValue = std::nullopt) const;
  // False exactly when the value starts with "0"; an empty value fails.
  bool GetAttributeBool(std::string_view attributeName, std::optional<bool> defaultValue = std::nullopt) const;
  // A member name (exact case) or a number.
  template <class T>
    requires std::is_enum_v<T>
  T GetAttributeEnum(std::string_view attributeName, std::optional<T> defaultValue = std::nullopt) const {
    const std::u16string* value = RequiredValue(attributeName, defaultValue.has_value());
    if (!value) return *defaultValue;
    std::string text = ToUtf8(*value);
    if (auto member = EnumFromName<T>(text)) return *member;
    if (LooksLikeNumber(text)) return static_cast<T>(ParseInt32(text));
    throw std::runtime_error("Requested value '" + text + "' was not found.");
  }

  // Reads to the end; fails when a node is left open. Closes the input on failure.
  void VerifyAndClose();
  // Releases the input; harmless when already closed.
  void Close();

  // Errors in the reader's message format, at the current position.
  SimpleXmlException CreateException(std::string_view text) const;
  [[noreturn]] void ThrowErrorAt(std::string_view text) const { throw CreateException(text); }
  [[noreturn]] void ThrowUnexpectedXmlNodeAtException() const { ThrowErrorAt("Unexpected xml-node"); }

 private:
  void ReadStartDocument();
  char16_t ReadChar();
  char16_t PeekChar();
  void UnreadLastChar();
  void SkipWhiteSpace();
  void SkipThrough(char16_t stop);
  std::u16string ReadNextNodeName();
  void ReadNode();
  std::u16string ReadLiteral(bool leadingSlashAllowed);
  std::u16string ReadValue();
  char16_t ReadHtmlEncodedChar();
  void AppendChar(char16_t c);
  std::u16string TakeChars();

  const std::u16string* FindAttribute(std::string_view attributeName) const;
  // The attribute's value; null when it is missing and a default exists; fails when it is missing
  // and required.
  const std::u16string* RequiredValue(std::string_view attributeName, bool hasDefault) const;
  static std::string ToUtf8(std::u16string_view text);
  static bool LooksLikeNumber(std::string_view text);

  TextStreamReader r;
  bool eof = false;
  int32_t lineIndex = 1;
  int32_t columnIndex = 0;
  std::vector<std::u16string> openNodes;
  bool lastNodeCanHaveChildren = false;
  std::vector<std::u16string> lastNodeNameAndAttributes;
  std::vector<char16_t> charArray = std::vector<char16_t>(256);
  char16_t lastChar = 0;
  bool unreaded = true;
  size_t charCount = 0;
  bool lastReadHitEnd = false;  // the last ReadChar met the end (eof stays set once a peek met it)
};

}  // namespace SimpleXml
