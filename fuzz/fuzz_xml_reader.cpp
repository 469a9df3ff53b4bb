// libFuzzer target: the XML reader on arbitrary bytes (every node, every getter, VerifyAndClose), and
// the writer and reader together: any text written as an attribute value reads back as written.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/xml/MemoryByteSource.h"
#include "model/xml/SimpleXmlReader.h"
#include "model/xml/SimpleXmlWriter.h"
#include "model/xml/StringByteSink.h"
#include "model/xml/Utf8.h"

using namespace SimpleXml;

namespace {

void ReadEverything(std::string_view bytes) {
  try {
    SimpleXmlReader r(std::make_unique<MemoryByteSource>(bytes));
    while (!r.ReadNextNode().empty()) {
      (void)r.GetAttribute("a");
      try {
        (void)r.GetAttributeInt("a", 0);
        (void)r.GetAttributeFloat("b", 0.0f);
        (void)r.GetAttributeBool("c", false);
        (void)r.GetAttributeByte("d");
      } catch (const std::exception&) {
      }
    }
    (void)r.XmlNodePath();
    r.VerifyAndClose();
    r.Close();
  } catch (const std::exception&) {
  }
}

void ValueRoundTrip(std::string_view bytes) {
  const std::string value(bytes);
  std::string document;
  {
    SimpleXmlWriter w(std::make_unique<StringByteSink>(document), TextEncoding::Utf8, LineEndings::Unix_LF, 2);
    w.WriteStartDocument();
    w.WriteStartNode("Root");
    w.WriteAttribute("a", value, true);
    w.WriteStartNode("Child");
    w.WriteEndNode();
    w.Close();
  }
  SimpleXmlReader r(std::make_unique<MemoryByteSource>(document));
  r.FindNode("Root");
  // Bytes that are not UTF-8 are written as U+FFFD, so that is what comes back.
  if (r.GetAttribute("a") != Utf16ToUtf8(Utf8ToUtf16(value))) std::abort();
  if (r.ReadNextNode() != "Child" || r.ReadNextNode() != "/Root") std::abort();
  r.VerifyAndClose();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReadEverything(bytes);
  ValueRoundTrip(bytes);
  return 0;
}
