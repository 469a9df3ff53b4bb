// SavedGameReader: rebuilds a game from a saved-game document. The options are stored in the
// class-wide fields of VornGameState as they are read (so a failure keeps those read before it); the
// game itself is returned only when the whole document is sound. Every failure raises an exception
// with a message; a malformed input never crashes, hangs or grows memory beyond its own size.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/VornGameState.h"
#include "model/xml/SimpleXmlReader.h"

class SavedGameReader {
 public:
  static constexpr int MIN_TABLE_ARRAY_SIZE = 1;
  static constexpr int MAX_TABLE_ARRAY_SIZE = 99;
  // Far above the largest real saved game (a full 99 x 99 board is about 400 KB).
  static constexpr uintmax_t MAX_FILE_SIZE = 16u << 20;

  // Reads from the start of the document through VerifyAndClose; the caller closes the reader.
  static VornGameState Read(SimpleXml::SimpleXmlReader& reader);
  // The same on bytes in memory.
  static VornGameState ReadFromBytes(std::string_view bytes);
};
