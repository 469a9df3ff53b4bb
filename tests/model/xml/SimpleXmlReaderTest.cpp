// SimpleXmlReader: walking nodes, attributes and their getters, entities, leniencies, encodings,
// and every error with its line, position and xml-path.
#include <gtest/gtest.h>

#include "model/xml/SimpleXmlWriter.h"
#include "model/xml/XmlTestSupport.h"

using namespace SimpleXml;

namespace {

// Feeds XML texts to the reader, from memory or a scratch file, and checks nodes, attributes and
// complete error strings. ReadNextNode moves forward through the document, returning a closing tag
// as "/Name" and the end as an empty string; the attribute getters work on the node read last.
// VerifyAndClose then reads whatever is left and fails if a node is still open. Mode gives the
// enum getter two names, Four and Last, for the same value.
enum class Mode { One = 1, Two = 2, Four = 4, Last = 4 };

}  // namespace

// A template can be specialised only in a namespace that encloses it, so the unnamed namespace is
// closed before this and opened again after it.
template <>
struct SimpleXml::EnumNames<Mode> {
  static constexpr std::pair<const char*, Mode> Members[] = {
      {"One", Mode::One}, {"Two", Mode::Two}, {"Four", Mode::Four}, {"Last", Mode::Last}};
};

namespace {

// The error raised while reading the text as a loader does: the first node, then VerifyAndClose.
std::string ReadError(const std::string& text) {
  MemoryReader r(text);
  return ErrorOf([&] {
    r->ReadNextNode();
    // Only the first node is read by hand; errors further on, as in "<A><B></A>", come out of
    // VerifyAndClose, which reads the rest.
    r->VerifyAndClose();
  });
}

// The value of attribute v of the first node.
std::string ValueRead(const std::string& value) {
  MemoryReader r("<N v=\"" + value + "\" />");
  r->ReadNextNode();
  return r->GetAttribute("v", "<missing>");
}

TEST(SimpleXmlReader, WalksNodesAndTheirKinds) {
  MemoryReader r(
      "<?xml version=\"1.0\" encoding=\"us-ascii\"?>\r\n<Root a=\"1\">\r\n   <Empty />\r\n   <List>\r\n"
      "      <Item x=\"2\" />\r\n   </List>\r\n</Root>");
  // A path is the list of open nodes, a slash and the current name. A node that can have children
  // is open as soon as it is read, so Root gives "Root/Root". Empty is not left open and gives
  // "Root/Empty". A closing tag first removes its node and brings its own slash: "Root" + "/" +
  // "/List" is "Root//List".
  struct Step {
    const char* name;
    bool canHaveChildren;
    const char* path;
  } steps[] = {
      {"Root", true, "Root/Root"},  {"Empty", false, "Root/Empty"},       {"List", true, "Root/List/List"},
      {"Item", false, "Root/List/Item"}, {"/List", false, "Root//List"}, {"/Root", false, "//Root"},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(r->ReadNextNode(), s.name);
    EXPECT_EQ(r->NodeName(), s.name);
    EXPECT_EQ(r->NodeCanHaveChildren(), s.canHaveChildren) << s.name;
    EXPECT_EQ(r->XmlNodePath(), s.path);
  }
  EXPECT_EQ(r->ReadNextNode(), "");
  EXPECT_NO_THROW(r->VerifyAndClose());
}

TEST(SimpleXmlReader, FindNodeSkipsOtherNodesAndFailsAtTheEnd) {
  MemoryReader r("<A><B k=\"1\" /><C k=\"2\" /></A>");
  r->FindNode("C");
  EXPECT_EQ(r->GetAttributeInt("k"), 2);
  // The search goes forward only: A lies behind, so the rest is read to the end. The text has 29
  // characters and counting starts at 2, so the last one is at 30.
  EXPECT_EQ(ErrorOf([&] { r->FindNode("A"); }), "Xml-node not found: 'A' at line: 1, pos: 30, xml-path: '/'");
}

TEST(SimpleXmlReader, AttributeGetters) {
  MemoryReader r(
      "<N t=\"text\" i=\" -12 \" b=\"255\" f=\"-0.25\" f0=\"False\" z=\"0x\" e=\"\" m=\"Last\" n=\"2\" "
      "lower=\"four\" i=\"99\" />");
  r->ReadNextNode();
  EXPECT_EQ(r->GetAttribute("t"), "text");
  EXPECT_EQ(r->GetAttribute("T", "dflt"), "dflt");  // names are case-sensitive
  EXPECT_EQ(r->GetAttributeInt("i"), -12);           // the first of two wins
  EXPECT_EQ(r->GetAttributeInt("missing", 7), 7);
  EXPECT_EQ(r->GetAttributeByte("b"), 255);
  EXPECT_FLOAT_EQ(r->GetAttributeFloat("f"), -0.25f);
  EXPECT_TRUE(r->GetAttributeBool("f0"));  // only a leading "0" is false
  EXPECT_FALSE(r->GetAttributeBool("z"));
  EXPECT_FALSE(r->GetAttributeBool("missing", false));
  // An empty value has no first character to judge by, so it is an error. The position is where
  // the reader stands, the end of the 100-character tag, not the attribute's own place.
  EXPECT_EQ(ErrorOf([&] { r->GetAttributeBool("e"); }),
            "Empty value for attribute: 'e' at line: 1, pos: 101, xml-path: '/N'");
  EXPECT_EQ(r->GetAttributeEnum<Mode>("m"), Mode::Four);
  // A number is accepted in place of a name: "2" is Mode::Two.
  EXPECT_EQ(r->GetAttributeEnum<Mode>("n"), Mode::Two);
  EXPECT_EQ(r->GetAttributeEnum<Mode>("missing", Mode::One), Mode::One);
  EXPECT_EQ(ErrorOf([&] { r->GetAttributeEnum<Mode>("lower"); }), "Requested value 'four' was not found.");
  for (const char* name : {"i", "b", "f", "m"}) {
    EXPECT_EQ(ErrorOf([&] { r->GetAttributeInt(std::string(name) + "x"); }),
              "Attribute missing: '" + std::string(name) + "x' at line: 1, pos: 101, xml-path: '/N'");
  }
  EXPECT_EQ(ErrorOf([&] { r->GetAttributeInt("t"); }), "Input string 'text' is not a valid 32-bit integer.");
  // The text parses as -12 but lies outside 0 to 255. Conversion errors like this one carry no
  // line, position or path.
  EXPECT_EQ(ErrorOf([&] { r->GetAttributeByte("i"); }),
            "Value ' -12 ' was either too large or too small for an unsigned byte.");
}

TEST(SimpleXmlReader, DecodesEntities) {
  struct Case {
    const char* encoded;
    const char* decoded;
  } cases[] = {
      {"&gt;", ">"}, {"&gx;", ">"}, {"&lt;", "<"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"},
      {"&#xA;", "\n"}, {"&#xAB;", "\n"}, {"&#xD;", "\r"}, {"a&amp;b&lt;c", "a&b<c"},
      // Raw line breaks are kept.
      {"1\r\n2\n", "1\r\n2\n"},
  };
  // The first characters of an entity can be enough: "&gx;" reads as > and "&#xAB;" as a line
  // feed. Case counts, so "&#xa;" is refused below.
  for (const Case& c : cases) EXPECT_EQ(ValueRead(c.encoded), c.decoded) << c.encoded;
  // The first 25 characters are the message up to the blank after "char"; the position behind it
  // is not compared.
  for (const char* bad : {"&#10;", "&#x9;", "&#xa;", "&ab;", "&x;", "&#;"})
    EXPECT_EQ(ErrorOf([&] { ValueRead(bad); }).substr(0, 25), "Invalid htmlEncoded char ") << bad;
}

TEST(SimpleXmlReader, WriterOutputReadsBack) {
  ScratchFolder scratch;
  const std::string file = scratch.File("round.xml");
  const std::string tricky = "<a & \"b\" 'c'>\r\n\tend";
  const std::string unicode = "\xC3\x84rger \xCE\xB1\xCE\xB2 \xE4\xB8\xAD \xF0\x9F\x98\x80";  // Ärger αβ 中 😀
  {
    SimpleXmlWriter w(file, TextEncoding::Utf8, LineEndings::Windows_CR_LF, 3);
    w.WriteStartDocument();
    w.WriteStartNode("Root");
    w.WriteAttribute("tricky", tricky);
    w.WriteAttribute("unicode", unicode);
    w.WriteAttribute("long", std::string(100000, 'x'));
    w.WriteStartNode("\xC3\x84rger2");  // a name in another alphabet
    w.WriteEndNode();
    // Root is still open here. Close writes its end tag, without which VerifyAndClose below would
    // fail.
    w.Close();
  }
  SimpleXmlReader r(file);
  r.FindNode("Root");
  EXPECT_EQ(r.GetAttribute("tricky"), tricky);
  EXPECT_EQ(r.GetAttribute("unicode"), unicode);
  EXPECT_EQ(r.GetAttribute("long"), std::string(100000, 'x'));
  EXPECT_EQ(r.ReadNextNode(), "\xC3\x84rger2");
  EXPECT_NO_THROW(r.VerifyAndClose());
  r.Close();
}

TEST(SimpleXmlReader, Leniencies) {
  // Anything before the first "<", any declaration, text between nodes, white space around "=".
  MemoryReader r("junk<?xml whatever it says?>text<A k = \"1\"\tj=\"2\">more text<B /></A>trailing");
  EXPECT_EQ(r->ReadNextNode(), "A");
  EXPECT_EQ(r->GetAttributeInt("k"), 1);
  EXPECT_EQ(r->GetAttributeInt("j"), 2);
  EXPECT_EQ(r->ReadNextNode(), "B");
  EXPECT_FALSE(r->NodeCanHaveChildren());
  EXPECT_EQ(r->ReadNextNode(), "/A");
  // The trailing text is no error because A is closed; with a node still open, text before the end
  // gives "Unexpected EOF."
  EXPECT_NO_THROW(r->VerifyAndClose());
  // No declaration at all; an empty file has no nodes and no error.
  MemoryReader plain("<A />");
  EXPECT_EQ(plain->ReadNextNode(), "A");
  MemoryReader empty("");
  EXPECT_EQ(empty->ReadNextNode(), "");
  EXPECT_NO_THROW(empty->VerifyAndClose());
}

TEST(SimpleXmlReader, ByteOrderMarksChooseTheEncoding) {
  auto utf16 = [](const std::u16string& text, bool littleEndian) {
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    // Each 16-bit unit becomes two bytes in the chosen order: U+4E2D is 2D 4E in little-endian and
    // 4E 2D in big-endian.
    for (char16_t c : text) {
      char lo = static_cast<char>(c & 0xFF), hi = static_cast<char>(c >> 8);
      bytes += littleEndian ? lo : hi;
      bytes += littleEndian ? hi : lo;
    }
    return bytes;
  };
  const std::u16string text = u"<A v=\"\u00C4\u4E2D\" />";
  const std::string utf8 = "<A v=\"\xC3\x84\xE4\xB8\xAD\" />";
  // The last input has no mark and is read as UTF-8. In all four cases the attribute value comes
  // out as UTF-8.
  for (const std::string& bytes : {utf16(text, true), utf16(text, false), "\xEF\xBB\xBF" + utf8, utf8}) {
    MemoryReader r(bytes);
    EXPECT_EQ(r->ReadNextNode(), "A");
    EXPECT_EQ(r->GetAttribute("v"), "\xC3\x84\xE4\xB8\xAD");
  }
  // The mark is no character: the first node still starts at position 2.
  EXPECT_EQ(ReadError(utf16(u"<1", true)), ReadError("<1"));
  EXPECT_EQ(ReadError("<1"), "Invalid Literal name. at line: 1, pos: 3, xml-path: '/'");
}

// Positions: the first character of the file is at 2, the first after LF at 2, after CR LF at 3.
TEST(SimpleXmlReader, ErrorsWithLinePositionAndPath) {
  // Positions point at the character that raised the error. In "<Name/>" the slash is the sixth
  // character, so it is at 7; a blank is needed before "/>". A wrong closing tag is noticed at its
  // ">": in "<A><B></A>" that is the tenth character, at 11.
  struct Case {
    std::string text;
    std::string error;
  } cases[] = {
      {"<Name/>", "Invalid literal name. at line: 1, pos: 7, xml-path: '/'"},
      {"<A k/=\"1\" />", "Invalid literal name. at line: 1, pos: 6, xml-path: 'A/A'"},
      {"<1A />", "Invalid Literal name. at line: 1, pos: 3, xml-path: '/'"},
      {"< A />", "Invalid Literal name. at line: 1, pos: 3, xml-path: '/'"},
      {"<A><B></A>", "Unexpected closing node: </A> at line: 1, pos: 11, xml-path: 'A/B//A'"},
      {"<A><AB></A>", "Unexpected closing node: </A> at line: 1, pos: 12, xml-path: 'A/AB//A'"},
      {"<A />\n</A>", "Unexpected closing node: </A> at line: 2, pos: 5, xml-path: '//A'"},
      {"<A v=\"it's\" />", "Forbidden char found: ''' at line: 1, pos: 10, xml-path: 'A/A'"},
      {"<A v=\"a<b\" />", "Forbidden char found: '<' at line: 1, pos: 9, xml-path: 'A/A'"},
      {"<A v=\"a>b\" />", "Forbidden char found: '>' at line: 1, pos: 9, xml-path: 'A/A'"},
      {"<A \"v\" />", "Forbidden char found: '\"' at line: 1, pos: 5, xml-path: 'A/A'"},
      {"<A & />", "Forbidden char found: '&' at line: 1, pos: 5, xml-path: 'A/A'"},
      {"<A '/>", "Forbidden char found: ''' at line: 1, pos: 5, xml-path: 'A/A'"},
      {"<A <B />", "Forbidden char found: '<' at line: 1, pos: 5, xml-path: 'A/A'"},
      {"<A v=\"&x;\" />", "Invalid htmlEncoded char at line: 1, pos: 9, xml-path: 'A/A'"},
      // The end: inside a tag, while looking for the next node, and after white space.
      {"<A>\r\n<B", "Unexpected EOF. at line: 2, pos: 4, xml-path: 'A/'"},
      {"<A>\r\n<B k=\"1", "Unexpected EOF. at line: 2, pos: 9, xml-path: 'A/B/B'"},
      {"<A><B />text", "Unexpected EOF. at line: 1, pos: 13, xml-path: 'A/'"},
      {"<A>\r\n   <B />\r\n", "EOF reached, but no closing nodes found for some nodes. at line: 3, pos: 2, "
                               "xml-path: 'A/B'"},
      // Later lines: LF files count one more than an editor's column, CR LF files two more.
      {"<A>\n<B x=\"'\" />", "Forbidden char found: ''' at line: 2, pos: 8, xml-path: 'A/B/B'"},
      {"<A>\r\n<B x=\"'\" />", "Forbidden char found: ''' at line: 2, pos: 9, xml-path: 'A/B/B'"},
      {"<A>\r\r<B x=\"'\" />", "Forbidden char found: ''' at line: 3, pos: 8, xml-path: 'A/B/B'"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadError(c.text), c.error) << c.text;
}

TEST(SimpleXmlReader, UnexpectedNodeErrorUsesTheReaderFormat) {
  MemoryReader r("<A>\n  <Odd />\n</A>");
  r->ReadNextNode();
  r->ReadNextNode();
  // The position is the end of the node read last: two blanks at 2 and 3, then the seven
  // characters of "<Odd />" up to 10.
  EXPECT_EQ(ErrorOf([&] { r->ThrowUnexpectedXmlNodeAtException(); }),
            "Unexpected xml-node at line: 2, pos: 10, xml-path: 'A/Odd'");
}

TEST(SimpleXmlReader, ReadsFilesWithLfAndCrLfAlike) {
  ScratchFolder scratch;
  for (const char* lineBreak : {"\n", "\r\n"}) {
    const std::string file = scratch.File("lines.xml");
    WriteWholeFile(file, std::string("<A>") + lineBreak + "<B k=\"1\" />" + lineBreak + "<C");
    SimpleXmlReader r(file);
    EXPECT_EQ(r.ReadNextNode(), "A");
    EXPECT_EQ(r.ReadNextNode(), "B");
    EXPECT_EQ(r.LineIndex(), 2);
    // The node has 11 characters. After LF the first is at 2 and the last at 12; after CR LF they
    // are at 3 and 13.
    EXPECT_EQ(r.ColumnIndex(), std::string(lineBreak).size() + 11);
    EXPECT_EQ(ErrorOf([&] { r.ReadNextNode(); }),
              "Unexpected EOF. at line: 3, pos: " + std::to_string(std::string(lineBreak).size() + 2) +
                  ", xml-path: 'A/'");
    r.Close();
  }
}

TEST(SimpleXmlReader, MissingFileIsAnError) {
  // The constructor opens the file, so the error comes before any read.
  EXPECT_THROW(SimpleXmlReader("/nonexistent/folder/file.xml"), std::runtime_error);
}

}  // namespace
