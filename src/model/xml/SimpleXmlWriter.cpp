// The XML writer's output rules: indentation, start and end tags, attribute values and entities.
#include "model/xml/SimpleXmlWriter.h"

#include "model/xml/FileByteSink.h"
#include "model/xml/InvariantNumber.h"

namespace SimpleXml {
namespace {

// Checked before the file is touched, so that a bad argument leaves no empty file behind.
std::string LineEndingText(LineEndings lineEnding) {
  switch (lineEnding) {
    case LineEndings::Windows_CR_LF: return "\r\n";
    case LineEndings::Unix_LF: return "\n";
    case LineEndings::Mac_CR: return "\r";
  }
  // Reached when a number that matches no member was cast to the enumeration.
  throw SimpleXmlException("Line ending not implemented: " + std::to_string(static_cast<int32_t>(lineEnding)));
}

std::unique_ptr<ByteSink> CreateFile(const std::string& fileName, LineEndings lineEnding) {
  // Called only for its exception; the constructor that receives the sink asks for the text again.
  LineEndingText(lineEnding);
  return std::make_unique<FileByteSink>(fileName);
}

}  // namespace

SimpleXmlWriter::SimpleXmlWriter(const std::string& fileName, TextEncoding encoding, LineEndings lineEnding,
                                 int indentation)
    : SimpleXmlWriter(CreateFile(fileName, lineEnding), encoding, lineEnding, indentation) {}

SimpleXmlWriter::SimpleXmlWriter(std::unique_ptr<ByteSink> sink, TextEncoding encoding, LineEndings lineEnding,
                                 int indentation)
    : w(std::move(sink), encoding),
      indentationSpaceCount(indentation < 0 ? 0 : indentation),
      encoding(encoding),
      lineEnding(LineEndingText(lineEnding)) {}

void SimpleXmlWriter::WriteStartDocument() {
  Write(std::string("<?xml version=\"1.0\" encoding=\"") + HeaderName(encoding) + "\"?>");
}

// Builds the line break and spaces for a depth on first use and keeps them: with 2 spaces and LF,
// depth 2 is an LF and 4 spaces. With an indentation of 0 the entries are empty and the document
// stays on one line. A later call for a greater depth may move the entries, so use the returned
// reference at once.
const std::string& SimpleXmlWriter::GetIndent(size_t depth) {
  while (indentOnDepth.size() <= depth) {
    size_t d = indentOnDepth.size();
    indentOnDepth.push_back(indentationSpaceCount == 0
                                ? std::string()
                                : lineEnding + std::string(d * static_cast<size_t>(indentationSpaceCount), ' '));
  }
  return indentOnDepth[depth];
}

void SimpleXmlWriter::WriteStartNode(std::string_view name) {
  if (innerTextWritten || !w.IsOpen()) throw ExceptionBadState;
  scratch.clear();
  // A start tag is left without its ">" so that attributes can still be added. The first child
  // supplies it: starting b inside a writes ">", the indent and "<b". After a finished sibling the
  // flag is false and no ">" is written.
  if (attributesAllowed) scratch += '>';
  scratch += GetIndent(openNodes.size());
  scratch += '<';
  scratch += name;
  Write(scratch);
  openNodes.emplace_back(name);
  endNodeNeeded = false;
  attributesAllowed = true;
  innerTextWritten = false;
  innerTextAllowed = true;
}

void SimpleXmlWriter::CheckAttributeAllowed() const {
  if (openNodes.empty() || !attributesAllowed || innerTextWritten || !w.IsOpen()) throw ExceptionBadState;
}

void SimpleXmlWriter::WriteAttributeRaw(std::string_view attributeName, std::string_view value) {
  CheckAttributeAllowed();
  scratch.clear();
  scratch += ' ';
  scratch += attributeName;
  scratch += "=\"";
  scratch += value;
  scratch += '"';
  Write(scratch);
}

void SimpleXmlWriter::WriteAttributeText(std::string_view attributeName, std::string_view value,
                                         bool htmlEncodingEnabled) {
  if (!htmlEncodingEnabled) return WriteAttributeRaw(attributeName, value);
  // A separate string, because WriteAttributeRaw clears scratch before it copies the value.
  std::string encoded;
  encoded.reserve(value.size());
  // Going byte by byte does not split UTF-8 characters: bytes of multi-byte sequences are 0x80 or
  // above and match none of the encoded characters.
  for (char c : value) WriteHtmlEncodedChar(encoded, c);
  WriteAttributeRaw(attributeName, encoded);
}

void SimpleXmlWriter::WriteAttribute(std::string_view attributeName, std::nullptr_t, bool) {
  WriteAttributeRaw(attributeName, {});
}

void SimpleXmlWriter::WriteAttribute(std::string_view attributeName, std::string_view value, bool htmlEncodingEnabled) {
  WriteAttributeText(attributeName, value, htmlEncodingEnabled);
}

void SimpleXmlWriter::WriteAttribute(std::string_view attributeName, const std::string& value,
                                     bool htmlEncodingEnabled) {
  WriteAttributeText(attributeName, value, htmlEncodingEnabled);
}

// Without this overload a string literal would choose the bool one, as pointer to bool is a
// standard conversion and beats building a string_view. Null is handled first because a
// string_view cannot be made from it.
void SimpleXmlWriter::WriteAttribute(std::string_view attributeName, const char* value, bool htmlEncodingEnabled) {
  if (!value) return WriteAttributeRaw(attributeName, {});
  WriteAttributeText(attributeName, value, htmlEncodingEnabled);
}

void SimpleXmlWriter::WriteAttribute(std::string_view attributeName, char value, bool) {
  WriteAttributeText(attributeName, std::string_view(&value, 1), true);
}

void SimpleXmlWriter::WriteAttribute(std::string_view attributeName, bool value, bool) {
  WriteAttributeRaw(attributeName, value ? "1" : "0");
}

void SimpleXmlWriter::WriteAttribute(std::string_view attributeName, int32_t value, bool) {
  WriteAttributeRaw(attributeName, std::to_string(value));
}

void SimpleXmlWriter::WriteAttribute(std::string_view attributeName, int64_t value, bool) {
  WriteAttributeRaw(attributeName, std::to_string(value));
}

void SimpleXmlWriter::WriteAttribute(std::string_view attributeName, uint8_t value, bool) {
  // The byte is promoted to int, so 65 is written as "65" and not as the letter A.
  WriteAttributeRaw(attributeName, std::to_string(value));
}

void SimpleXmlWriter::WriteAttribute(std::string_view attributeName, float value, bool) {
  WriteAttributeRaw(attributeName, FormatFloat(value));
}

void SimpleXmlWriter::WriteAttribute(std::string_view attributeName, double value, bool) {
  WriteAttributeRaw(attributeName, FormatDouble(value));
}

void SimpleXmlWriter::WriteHtmlEncodedChar(std::string& out, char c) {
  switch (c) {
    case '\n': out += "&#xA;"; break;
    case '\r': out += "&#xD;"; break;
    case '"': out += "&quot;"; break;
    case '&': out += "&amp;"; break;
    case '\'': out += "&apos;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    default: out += c;
  }
}

void SimpleXmlWriter::WriteEndNode() {
  if (openNodes.empty() || !w.IsOpen()) throw ExceptionBadState;
  if (endNodeNeeded) {
    // One less than the number of open nodes is the depth the start tag was written at, so both
    // tags line up.
    scratch = GetIndent(openNodes.size() - 1);
    scratch += "</";
    scratch += openNodes.back();
    scratch += '>';
    Write(scratch);
  } else {
    // No child was written, so the tag is still open and is closed in place. The space matters:
    // SimpleXmlReader refuses a slash directly after a node name.
    Write(" />");
  }
  openNodes.pop_back();
  // This now speaks for the parent, which has had a child and so needs a full closing tag;
  // starting another node resets it.
  endNodeNeeded = true;
  attributesAllowed = false;
  innerTextWritten = false;
  innerTextAllowed = false;
}

void SimpleXmlWriter::WriteEndDocument() {
  while (!openNodes.empty()) WriteEndNode();
}

void SimpleXmlWriter::Close() {
  if (!w.IsOpen()) return;
  try {
    WriteEndDocument();
  } catch (...) {
    // The output is closed even when ending the nodes fails. A second failure here is dropped so
    // that the caller gets the first one.
    try {
      w.Close();
    } catch (...) {
    }
    throw;
  }
  w.Close();
}

}  // namespace SimpleXml
