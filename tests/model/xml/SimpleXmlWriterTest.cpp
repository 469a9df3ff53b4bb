// SimpleXmlWriter: the exact bytes it writes (layout, indentation, line endings, encodings, value
// kinds and entities) and the bad-state error for misuse.
#include <gtest/gtest.h>

#include "model/xml/SimpleXmlWriter.h"
#include "model/xml/XmlTestSupport.h"

using namespace SimpleXml;

namespace {

// Runs the writer through small callbacks and compares the bytes of the resulting file. Written
// opens a writer on a scratch file, passes it to the callback, closes it and reads the file back;
// ValueWritten builds on that and cuts out a single attribute value. The misuse and closing tests
// drive a writer directly. Crimson shares its value with Red, which lets a test show which name is
// written.
enum class Colour { Red = 1, Green = 2, Crimson = 1 };
// Has no EnumNames, so the writer falls back to the number.
enum class Unnamed { A = 7 };

}  // namespace

template <>
struct SimpleXml::EnumNames<Colour> {
  // The order matters: the first entry with a matching value is written, so Crimson comes out as
  // "Red".
  static constexpr std::pair<const char*, Colour> Members[] = {
      {"Red", Colour::Red}, {"Green", Colour::Green}, {"Crimson", Colour::Crimson}};
};

namespace {

class SimpleXmlWriterTest : public ::testing::Test {
 protected:
  // Writes with the given settings through `body` and returns the file's bytes.
  std::string Written(const std::function<void(SimpleXmlWriter&)>& body, TextEncoding encoding = TextEncoding::Ascii,
                      LineEndings lineEnding = LineEndings::Windows_CR_LF, int indentation = 3) {
    std::string file = scratch.File("out.xml");
    {
      SimpleXmlWriter w(file, encoding, lineEnding, indentation);
      body(w);
      // Close comes before the read so that the file is complete. It also ends nodes the body left
      // open, which ValueWritten relies on.
      w.Close();
    }
    return ReadWholeFile(file);
  }

  // Root A (k = 5) holding an empty B and a C that holds an empty D.
  static void WriteExample(SimpleXmlWriter& w) {
    w.WriteStartDocument();
    w.WriteStartNode("A");
    w.WriteAttribute("k", 5);
    w.WriteStartNode("B");
    w.WriteEndNode();
    w.WriteStartNode("C");
    w.WriteStartNode("D");
    // The three ends close D, C and A in turn; a node without children becomes "<D />" rather than
    // a pair of tags.
    w.WriteEndNode();
    w.WriteEndNode();
    w.WriteEndNode();
  }

  // The value of attribute v of a single node, as written.
  std::string ValueWritten(const std::function<void(SimpleXmlWriter&)>& attribute,
                           TextEncoding encoding = TextEncoding::Ascii) {
    // Indentation 0 gives no line breaks, and without WriteStartDocument there is no declaration,
    // so the file is the single node and nothing else.
    std::string all = Written(
        [&](SimpleXmlWriter& w) {
          w.WriteStartNode("N");
          attribute(w);
        },
        encoding, LineEndings::Unix_LF, 0);
    const std::string prefix = "<N v=\"", suffix = "\" />";
    EXPECT_EQ(all.substr(0, prefix.size()), prefix) << all;
    EXPECT_EQ(all.substr(all.size() - suffix.size()), suffix) << all;
    // A value of 255 makes a file of 13 characters, of which 13 - 6 - 4 = 3 remain.
    return all.substr(prefix.size(), all.size() - prefix.size() - suffix.size());
  }

  ScratchFolder scratch;
};

TEST_F(SimpleXmlWriterTest, ExampleDocumentByteForByte) {
  EXPECT_EQ(Written(WriteExample),
            "<?xml version=\"1.0\" encoding=\"us-ascii\"?>\r\n"
            "<A k=\"5\">\r\n"
            "   <B />\r\n"
            "   <C>\r\n"
            "      <D />\r\n"
            "   </C>\r\n"
            "</A>");
}

TEST_F(SimpleXmlWriterTest, LineEndingsAndIndentation) {
  struct Case {
    LineEndings lineEnding;
    int indentation;
    TextEncoding encoding;
    std::string expected;
  } cases[] = {
      {LineEndings::Unix_LF, 2, TextEncoding::Utf8,
       "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<A k=\"5\">\n  <B />\n  <C>\n    <D />\n  </C>\n</A>"},
      {LineEndings::Mac_CR, 1, TextEncoding::Ascii,
       "<?xml version=\"1.0\" encoding=\"us-ascii\"?>\r<A k=\"5\">\r <B />\r <C>\r  <D />\r </C>\r</A>"},
      // Indentation 0 (and a negative one, which counts as 0): one line, no line breaks at all.
      {LineEndings::Windows_CR_LF, 0, TextEncoding::Ascii,
       "<?xml version=\"1.0\" encoding=\"us-ascii\"?><A k=\"5\"><B /><C><D /></C></A>"},
      {LineEndings::Windows_CR_LF, -4, TextEncoding::Ascii,
       "<?xml version=\"1.0\" encoding=\"us-ascii\"?><A k=\"5\"><B /><C><D /></C></A>"},
  };
  // D lies two levels deep, so indentation 2 puts four blanks before it. No line break follows the
  // last tag.
  for (const Case& c : cases)
    EXPECT_EQ(Written(WriteExample, c.encoding, c.lineEnding, c.indentation), c.expected)
        << "indentation " << c.indentation;
}

TEST_F(SimpleXmlWriterTest, UnknownLineEndingIsRefusedBeforeTheFileIsCreated) {
  std::string file = scratch.File("never.xml");
  // 3 is no known line ending. The check has to run before the file is opened, or a refused call
  // would leave an empty file behind.
  EXPECT_THROW(SimpleXmlWriter(file, TextEncoding::Ascii, static_cast<LineEndings>(3), 3), SimpleXmlException);
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(SimpleXmlWriterTest, ValuesByKind) {
  // Raw text may hold characters the reader refuses in a value, such as <; a single character is
  // encoded even when false is passed. -2147483647 - 1 spells the smallest int32_t, because
  // 2147483648 does not fit an int.
  struct Case {
    const char* what;
    std::function<void(SimpleXmlWriter&)> write;
    std::string expected;
  } cases[] = {
      {"text encoded", [](SimpleXmlWriter& w) { w.WriteAttribute("v", "a<b&c\"d'e>f\ng\rh", true); },
       "a&lt;b&amp;c&quot;d&apos;e&gt;f&#xA;g&#xD;h"},
      {"text raw", [](SimpleXmlWriter& w) { w.WriteAttribute("v", std::string("a<b&c"), false); }, "a<b&c"},
      {"character, always encoded", [](SimpleXmlWriter& w) { w.WriteAttribute("v", '&', false); }, "&amp;"},
      {"none", [](SimpleXmlWriter& w) { w.WriteAttribute("v", nullptr); }, ""},
      {"bool true", [](SimpleXmlWriter& w) { w.WriteAttribute("v", true); }, "1"},
      {"bool false", [](SimpleXmlWriter& w) { w.WriteAttribute("v", false); }, "0"},
      {"int", [](SimpleXmlWriter& w) { w.WriteAttribute("v", int32_t{-2147483647 - 1}); }, "-2147483648"},
      {"byte", [](SimpleXmlWriter& w) { w.WriteAttribute("v", uint8_t{255}); }, "255"},
      {"float", [](SimpleXmlWriter& w) { w.WriteAttribute("v", 123.9f); }, "123.9"},
      {"double", [](SimpleXmlWriter& w) { w.WriteAttribute("v", -0.25); }, "-0.25"},
      {"enum by its first name", [](SimpleXmlWriter& w) { w.WriteAttribute("v", Colour::Crimson); }, "Red"},
      {"enum without names", [](SimpleXmlWriter& w) { w.WriteAttribute("v", Unnamed::A); }, "7"},
  };
  for (const Case& c : cases) EXPECT_EQ(ValueWritten(c.write), c.expected) << c.what;
}

TEST_F(SimpleXmlWriterTest, TextEncodings) {
  const std::string text = "caf\xC3\xA9 \xF0\x9F\x98\x80!";  // "café 😀!"
  // Replacement goes by character, not by byte: the two bytes of é and the four of the emoji each
  // become one question mark.
  EXPECT_EQ(ValueWritten([&](SimpleXmlWriter& w) { w.WriteAttribute("v", text); }, TextEncoding::Ascii), "caf? ?!");
  EXPECT_EQ(ValueWritten([&](SimpleXmlWriter& w) { w.WriteAttribute("v", text); }, TextEncoding::Utf8), text);
  // Bytes that are not UTF-8 are not passed on as they are.
  EXPECT_EQ(ValueWritten([&](SimpleXmlWriter& w) { w.WriteAttribute("v", "a\xFFz"); }, TextEncoding::Utf8),
            "a\xEF\xBF\xBDz");
}

TEST_F(SimpleXmlWriterTest, MisuseRaisesTheBadStateError) {
  struct Case {
    const char* what;
    std::function<void(SimpleXmlWriter&)> misuse;
  } cases[] = {
      {"attribute with no node", [](SimpleXmlWriter& w) { w.WriteAttribute("a", 1); }},
      {"attribute after a child",
       [](SimpleXmlWriter& w) {
         w.WriteStartNode("A");
         w.WriteStartNode("B");
         w.WriteEndNode();
         // A is the current node again, but its start tag was finished when B began, so there is
         // no place left for an attribute.
         w.WriteAttribute("a", 1);
       }},
      {"attribute after the node ended",
       [](SimpleXmlWriter& w) {
         w.WriteStartNode("A");
         w.WriteEndNode();
         w.WriteAttribute("a", 1);
       }},
      {"end with no node", [](SimpleXmlWriter& w) { w.WriteEndNode(); }},
  };
  for (const Case& c : cases) {
    SimpleXmlWriter w(scratch.File("bad.xml"), TextEncoding::Ascii, LineEndings::Windows_CR_LF, 3);
    EXPECT_EQ(ErrorOf([&] { c.misuse(w); }), "Bad State for this operation.") << c.what;
  }
}

TEST_F(SimpleXmlWriterTest, CloseEndsOpenNodesAndIsHarmlessTwice) {
  std::string file = scratch.File("close.xml");
  SimpleXmlWriter w(file, TextEncoding::Ascii, LineEndings::Unix_LF, 1);
  w.WriteStartNode("A");
  w.WriteStartNode("B");
  w.WriteAttribute("x", 1);
  w.Close();
  w.Close();
  // Without a declaration the file starts with a line break, since a start tag goes on a new line
  // when indentation is on. The second Close adds nothing, and writing afterwards is refused.
  EXPECT_EQ(ReadWholeFile(file), "\n<A>\n <B x=\"1\" />\n</A>");
  EXPECT_THROW(w.WriteStartNode("C"), SimpleXmlException);
}

}  // namespace
