// The XML reader: position counting, node and attribute parsing, entities, getters and errors.
#include "model/xml/SimpleXmlReader.h"

#include "model/xml/FileByteSource.h"
#include "model/xml/UnicodeCategories.h"
#include "model/xml/Utf8.h"

namespace SimpleXml {

// Pulls nodes one at a time out of a character stream, with a single character of pushback.
// Construction moves past a leading declaration; after that, reading a node replaces the name and
// attributes held from the one before, and the getters look only at those. Start tags push their
// name on the stack of open nodes, and closing or self-closing tags pop it. That stack also
// decides whether the end of the input is an error, and it supplies the path in error messages.
SimpleXmlReader::SimpleXmlReader(const std::string& fileName)
    : SimpleXmlReader(std::make_unique<FileByteSource>(fileName)) {}

SimpleXmlReader::SimpleXmlReader(std::unique_ptr<ByteSource> source) : r(std::move(source)) { ReadStartDocument(); }

SimpleXmlReader::~SimpleXmlReader() { Close(); }

std::string SimpleXmlReader::ToUtf8(std::u16string_view text) { return Utf16ToUtf8(text); }

std::string SimpleXmlReader::NodeName() const {
  return lastNodeNameAndAttributes.empty() ? std::string() : ToUtf8(lastNodeNameAndAttributes.front());
}

// A start tag that is still open counts both as an open node and as the last one read: after
// reading b inside a the path is "a/b/b", while a self-closing b gives "a/b".
std::string SimpleXmlReader::XmlNodePath() const {
  std::string path;
  for (size_t i = 0; i < openNodes.size(); ++i) {
    if (i) path += '/';
    path += ToUtf8(openNodes[i]);
  }
  return path + "/" + NodeName();
}

SimpleXmlException SimpleXmlReader::CreateException(std::string_view text) const {
  return SimpleXmlException(std::string(text) + " at line: " + std::to_string(lineIndex) +
                            ", pos: " + std::to_string(columnIndex) + ", xml-path: '" + XmlNodePath() + "'");
}

// --- characters -------------------------------------------------------------------------------

char16_t SimpleXmlReader::ReadChar() {
  // The end of the input returns 0, but so does a NUL character, so callers test this flag to tell
  // them apart.
  lastReadHitEnd = false;
  if (unreaded) {
    unreaded = false;
    ++columnIndex;
    return lastChar;
  }
  int c = r.Read();
  if (c == TextStreamReader::END) {
    // The end moves no position, so an error here points at the last character read.
    eof = true;
    lastReadHitEnd = true;
    lastChar = 0;
    // With a node open the end is an error here, so loops inside a tag need no check of their own.
    // With none open, callers get 0 and must test lastReadHitEnd.
    if (!openNodes.empty()) ThrowErrorAt("Unexpected EOF.");
    return 0;
  }
  if (c == TextStreamReader::TRUNCATED) ThrowErrorAt("Incomplete character at the end of the file.");
  char16_t ch = static_cast<char16_t>(c);
  // CR, LF and the pair CR LF each count as one line break: the LF of a pair is skipped because
  // lastChar is still the CR.
  if (ch == u'\r' || (ch == u'\n' && lastChar != u'\r')) {
    ++lineIndex;
    columnIndex = 0;
  }
  ++columnIndex;
  lastChar = ch;
  return ch;
}

char16_t SimpleXmlReader::PeekChar() {
  if (unreaded) return lastChar;
  int c = r.Peek();
  if (c == TextStreamReader::END) {
    eof = true;
    // A value that is no white space, quote or markup, so SkipWhiteSpace stops and ReadValue goes
    // on to ReadChar, which raises the error. Peeking itself does not fail at the end.
    return 0xFFFF;
  }
  // Reading it raises the error.
  if (c == TextStreamReader::TRUNCATED) return 0xFFFD;
  return static_cast<char16_t>(c);
}

void SimpleXmlReader::UnreadLastChar() {
  // Only lastChar is kept, so just one character can be given back. The line count stays as it is,
  // because ReadChar does not count the character again.
  if (unreaded) ThrowErrorAt("Can't unread char twice");
  unreaded = true;
  --columnIndex;
}

void SimpleXmlReader::SkipWhiteSpace() {
  while (IsWhiteSpace(PeekChar())) ReadChar();
}

void SimpleXmlReader::SkipThrough(char16_t stop) {
  while (ReadChar() != stop && !lastReadHitEnd) {
  }
}

void SimpleXmlReader::AppendChar(char16_t c) {
  if (charCount == charArray.size()) charArray.resize(charArray.size() * 2);
  charArray[charCount++] = c;
}

std::u16string SimpleXmlReader::TakeChars() {
  std::u16string s(charArray.data(), charCount);
  charCount = 0;
  return s;
}

// --- document and nodes -----------------------------------------------------------------------

void SimpleXmlReader::ReadStartDocument() {
  // Whatever comes before the first "<" is ignored, as is a declaration "<?...>".
  while (ReadChar() != u'<') {
    if (lastReadHitEnd) return;
  }
  // Peeking leaves lastChar alone, so the "<" can still be given back for ReadNode, which expects
  // to read it.
  if (PeekChar() == u'?')
    SkipThrough(u'>');
  else
    UnreadLastChar();
}

std::string SimpleXmlReader::ReadNextNode() { return ToUtf8(ReadNextNodeName()); }

std::u16string SimpleXmlReader::ReadNextNodeName() {
  lastNodeNameAndAttributes.clear();
  while (ReadChar() != u'<') {
    // An empty name means the end and nothing else, since ReadNode refuses empty names; FindNode
    // and VerifyAndClose rely on this.
    if (lastReadHitEnd) return {};
  }
  UnreadLastChar();
  ReadNode();
  return lastNodeNameAndAttributes.front();
}

void SimpleXmlReader::FindNode(std::string_view name) {
  std::u16string wanted = Utf8ToUtf16(name);
  while (true) {
    std::u16string found = ReadNextNodeName();
    // Closing nodes are passed over because their name keeps the "/": "/item" does not match
    // "item".
    if (found == wanted) return;
    if (found.empty()) ThrowErrorAt("Xml-node not found: '" + std::string(name) + "'");
  }
}

void SimpleXmlReader::ReadNode() {
  lastNodeCanHaveChildren = true;
  if (ReadChar() != u'<') ThrowErrorAt("Node must be started with '<'");
  std::u16string name = ReadLiteral(true);
  if (name.empty()) ThrowErrorAt("Empty NodeName");
  lastNodeNameAndAttributes.push_back(name);

  if (name.front() == u'/') {
    lastNodeCanHaveChildren = false;
    SkipThrough(u'>');
    // The name without its slash must match the innermost open node, so "</a>" fails while b is
    // open inside a. The test for an empty stack must come first, as back() needs an element.
    if (openNodes.empty() || std::u16string_view(name).substr(1) != openNodes.back())
      ThrowErrorAt("Unexpected closing node: <" + ToUtf8(name) + ">");
    openNodes.pop_back();
    return;
  }

  // Pushed before the attributes are read, so that input ending inside the tag is reported by
  // ReadChar and errors show this node in their path.
  openNodes.push_back(name);
  while (true) {
    SkipWhiteSpace();
    char16_t c = ReadChar();
    if (c == u'/') {
      SkipThrough(u'>');
      lastNodeCanHaveChildren = false;
      openNodes.pop_back();
      return;
    }
    if (c == u'>') {
      lastNodeCanHaveChildren = true;
      return;
    }
    if (c == u'"' || c == u'&' || c == u'\'' || c == u'<')
      ThrowErrorAt("Forbidden char found: '" + ToUtf8(std::u16string(1, c)) + "'");
    UnreadLastChar();
    std::u16string attributeName = ReadLiteral(false);
    SkipThrough(u'"');  // "=" and any white space
    std::u16string value = ReadValue();
    ReadChar();  // the closing quote
    lastNodeNameAndAttributes.push_back(std::move(attributeName));
    lastNodeNameAndAttributes.push_back(std::move(value));
  }
}

// Letters and digits, the first a letter; for node names a leading "/" too. The character that
// ends the name is given back.
std::u16string SimpleXmlReader::ReadLiteral(bool leadingSlashAllowed) {
  charCount = 0;
  while (true) {
    char16_t c = ReadChar();
    // A slash is accepted only as the first character of a node name. One directly after a name
    // fails, so a self-closing tag without attributes needs a space, as in "<a />", which is how
    // the writer puts it.
    if (c == u'/') {
      if (leadingSlashAllowed && charCount == 0) {
        AppendChar(c);
        continue;
      }
      ThrowErrorAt("Invalid literal name.");
    }
    // A name cut by a NUL would read as another name: only damage puts one there.
    if (c == 0 && !lastReadHitEnd) ThrowErrorAt("Forbidden char found: NUL");
    bool atStart = charCount == 0 || (charCount == 1 && charArray[0] == u'/');
    if (atStart ? IsLetter(c) : IsLetterOrDigit(c)) {
      AppendChar(c);
      continue;
    }
    // This is also where comments and later processing instructions are refused: the "!" or "?"
    // after "<" is no letter, so the name stays empty.
    if (charCount == 0 && leadingSlashAllowed) ThrowErrorAt("Invalid Literal name.");
    UnreadLastChar();
    return TakeChars();
  }
}

std::u16string SimpleXmlReader::ReadValue() {
  charCount = 0;
  while (true) {
    // Peeking leaves the closing quote for ReadNode to consume. Only raw characters are tested
    // here, so a quote written as "&quot;" becomes part of the value and does not end it.
    char16_t next = PeekChar();
    if (next == u'"') break;
    if (next == u'\'' || next == u'<' || next == u'>') {
      ReadChar();  // so that the error points at the character itself
      ThrowErrorAt("Forbidden char found: '" + ToUtf8(std::u16string(1, next)) + "'");
    }
    AppendChar(ReadHtmlEncodedChar());
  }
  return TakeChars();
}

// Decodes the entities the writer produces, looking only at the letters needed to tell them apart:
// "&amp;" is settled by "a" then "m", "&apos;" by "a" then "p". The rest is skipped up to the ";",
// not compared.
char16_t SimpleXmlReader::ReadHtmlEncodedChar() {
  char16_t c = ReadChar();
  if (c != u'&') return c;
  char16_t decoded;
  switch (ReadChar()) {
    case u'g': decoded = u'>'; break;
    case u'l': decoded = u'<'; break;
    case u'q': decoded = u'"'; break;
    case u'a':
      switch (ReadChar()) {
        case u'p': decoded = u'\''; break;
        case u'm': decoded = u'&'; break;
        default: ThrowErrorAt("Invalid htmlEncoded char");
      }
      break;
    case u'#':
      if (ReadChar() != u'x') ThrowErrorAt("Invalid htmlEncoded char");
      switch (ReadChar()) {
        case u'A': decoded = u'\n'; break;
        case u'D': decoded = u'\r'; break;
        default: ThrowErrorAt("Invalid htmlEncoded char");
      }
      break;
    default: ThrowErrorAt("Invalid htmlEncoded char");
  }
  SkipThrough(u';');
  return decoded;
}

void SimpleXmlReader::VerifyAndClose() {
  try {
    while (true) {
      SkipWhiteSpace();
      // The peek has met the end without raising an error, so nodes left open are reported by the
      // more specific message below.
      if (eof) break;
      if (ReadNextNodeName().empty()) break;
    }
    if (!openNodes.empty()) ThrowErrorAt("EOF reached, but no closing nodes found for some nodes.");
  } catch (...) {
    Close();
    throw;
  }
}

void SimpleXmlReader::Close() { r.Close(); }

// --- attributes -------------------------------------------------------------------------------

const std::u16string* SimpleXmlReader::FindAttribute(std::string_view attributeName) const {
  std::u16string wanted = Utf8ToUtf16(attributeName);
  // Index 0 holds the node name; attribute names follow at odd indexes, each with its value right
  // after it. The returned pointer is valid only until the next node is read.
  for (size_t i = 1; i + 1 < lastNodeNameAndAttributes.size(); i += 2)
    if (lastNodeNameAndAttributes[i] == wanted) return &lastNodeNameAndAttributes[i + 1];
  return nullptr;
}

const std::u16string* SimpleXmlReader::RequiredValue(std::string_view attributeName, bool hasDefault) const {
  const std::u16string* value = FindAttribute(attributeName);
  // Null is returned only when a default exists, which is why the getters may dereference
  // defaultValue without a test.
  if (!value && !hasDefault) ThrowErrorAt("Attribute missing: '" + std::string(attributeName) + "'");
  return value;
}

// Judges by the first character that is not white space: " -5" and "12ab" pass, and ParseInt32
// then refuses the second with its own error. Blank text does not pass.
bool SimpleXmlReader::LooksLikeNumber(std::string_view text) {
  for (char c : text) {
    if (c == ' ' || (c >= '\t' && c <= '\r')) continue;
    return (c >= '0' && c <= '9') || c == '+' || c == '-';
  }
  return false;
}

std::string SimpleXmlReader::GetAttribute(std::string_view attributeName, std::string_view defaultValue) const {
  const std::u16string* value = FindAttribute(attributeName);
  return value ? ToUtf8(*value) : std::string(defaultValue);
}

int32_t SimpleXmlReader::GetAttributeInt(std::string_view attributeName, std::optional<int32_t> defaultValue) const {
  const std::u16string* value = RequiredValue(attributeName, defaultValue.has_value());
  return value ? ParseInt32(ToUtf8(*value)) : *defaultValue;
}

uint8_t SimpleXmlReader::GetAttributeByte(std::string_view attributeName, std::optional<uint8_t> defaultValue) const {
  const std::u16string* value = RequiredValue(attributeName, defaultValue.has_value());
  return value ? ParseByte(ToUtf8(*value)) : *defaultValue;
}

float SimpleXmlReader::GetAttributeFloat(std::string_view attributeName, std::optional<float> defaultValue) const {
  const std::u16string* value = RequiredValue(attributeName, defaultValue.has_value());
  return value ? ParseFloat(ToUtf8(*value)) : *defaultValue;
}

bool SimpleXmlReader::GetAttributeBool(std::string_view attributeName, std::optional<bool> defaultValue) const {
  const std::u16string* value = RequiredValue(attributeName, defaultValue.has_value());
  if (!value) return *defaultValue;
  if (value->empty()) ThrowErrorAt("Empty value for attribute: '" + std::string(attributeName) + "'");
  // Only the first character counts, so the word "false" reads as true.
  return value->front() != u'0';
}

}  // namespace SimpleXml
