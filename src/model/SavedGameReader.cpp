// The saved game's attributes with their defaults, the move list and the checks that keep a bad file
// from building a game the rest of the program cannot handle.
#include "model/SavedGameReader.h"

#include <limits>
#include <stdexcept>

#include "model/SavedGameEnumNames.h"
#include "model/xml/InvariantNumber.h"
#include "model/xml/MemoryByteSource.h"

using SimpleXml::SimpleXmlReader;

namespace {

[[noreturn]] void ThrowInvalidValue(const SimpleXmlReader& reader, std::string_view attributeName,
                                   const std::string& value) {
  reader.ThrowErrorAt("Invalid value for attribute '" + std::string(attributeName) + "': '" + value + "'");
}
[[noreturn]] void ThrowInvalidValue(const SimpleXmlReader& reader, std::string_view attributeName, int value) {
  ThrowInvalidValue(reader, attributeName, std::to_string(value));
}

// An integer that must lie in min..max: only a damaged or hand-edited file holds another, and the
// value would reach code that indexes, counts or takes turns with it.
int ReadIntIn(SimpleXmlReader& r, std::string_view attributeName, int defaultValue, int min, int max) {
  const int value = r.GetAttributeInt(attributeName, defaultValue);
  if (value < min || value > max) ThrowInvalidValue(r, attributeName, value);
  return value;
}

// A player number: 1 or 2.
uint8_t ReadPlayer(SimpleXmlReader& r, std::string_view attributeName) {
  const uint8_t player = r.GetAttributeByte(attributeName, 1);
  if (player != 1 && player != 2) ThrowInvalidValue(r, attributeName, player);
  return player;
}

constexpr int NO_LIMIT = std::numeric_limits<int>::max();

void ReadOptions(SimpleXmlReader& r) {
  using S = VornGameState;
  S::SoundVolume = ReadIntIn(r, "SoundVolume", S::DEFAULT_SOUND_VOLUME, 0, S::MAX_VOLUME);
  S::MusicVolume = ReadIntIn(r, "MusicVolume", S::DEFAULT_MUSIC_VOLUME, 0, S::MAX_VOLUME);
  S::PressedRateApp = r.GetAttributeInt("PressedRateApp", 0);
  S::StartPlayerMode = r.GetAttributeEnum<StartPlayerModes>("StartPlayerMode", StartPlayerModes::Vary);
  S::StartPlayer = ReadPlayer(r, "StartPlayer");
  S::GameTimeLimit = ReadIntIn(r, "GameTimeLimit", 0, 0, NO_LIMIT);
  // A count of 5 is a tournament that has ended; beyond it the next win could not be counted.
  S::Player1WinCount = ReadIntIn(r, "Player1WinCount", 0, 0, S::TOURNAMENT_WIN_COUNT);
  S::Player2WinCount = ReadIntIn(r, "Player2WinCount", 0, 0, S::TOURNAMENT_WIN_COUNT);
  S::SafeMove = r.GetAttributeBool("SafeMove", true);
  // A number beyond the skins is allowed (the settings screen brings it into range).
  S::SkinIndex = ReadIntIn(r, "SkinIndex", 0, 0, NO_LIMIT);
  S::SwapSides = r.GetAttributeBool("SwapSides", false);
}

// A clock never runs below 0. It may stand above the time limit (an undo raises a short clock), so
// only the lower bound is checked.
float ReadClock(SimpleXmlReader& r, std::string_view attributeName) {
  const float value = r.GetAttributeFloat(attributeName, 0.0f);
  if (value < 0) ThrowInvalidValue(r, attributeName, SimpleXml::FormatFloat(value));
  return value;
}

VornGameState ReadGame(SimpleXmlReader& r) {
  const int size = r.GetAttributeInt("TableArraySize", VornGameState::DEFAULT_TABLE_ARRAY_SIZE);
  if (size < SavedGameReader::MIN_TABLE_ARRAY_SIZE || size > SavedGameReader::MAX_TABLE_ARRAY_SIZE)
    ThrowInvalidValue(r, "TableArraySize", size);
  VornGameState game(size);
  game.SetAndApplyGameModeIndex(r.GetAttributeInt("GameModeIndex", 0));
  game.GameModeIndexUnlocked = ReadIntIn(r, "GameModeIndexUnlocked", VornGameState::GAME_MODE_INDEX_UNLOCKED_DEFAULT,
                                         0, VornGameState::GameModeListCount() - 1);
  game.ActPlayer = ReadPlayer(r, "ActPlayer");
  game.Winner = r.GetAttributeByte("Winner", VornGameState::NO_WINNER_YET);
  if (game.Winner > VornGameState::RESULT_TIE) ThrowInvalidValue(r, "Winner", game.Winner);
  game.IsGivenUp = r.GetAttributeBool("GivenUp", false);
  game.Player1TimeLeft = ReadClock(r, "Player1TimeLeft");
  game.Player2TimeLeft = ReadClock(r, "Player2TimeLeft");
  return game;
}

// Each move must be a token of a player on a free cell of the board, so that board and move list
// agree as every other part of the program expects.
void ReadMove(SimpleXmlReader& r, VornGameState& game) {
  const int x = r.GetAttributeInt("X");
  const int y = r.GetAttributeInt("Y");
  const uint8_t value = r.GetAttributeByte("Value");
  if (value != 1 && value != 2) ThrowInvalidValue(r, "Value", value);
  const std::string cell = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
  if (!game.IsInside(x, y)) r.ThrowErrorAt("Move outside the board: " + cell);
  if (game.Cell(x, y) != 0) r.ThrowErrorAt("Cell occurs twice in the move list: " + cell);
  game.MoveList.emplace_back(x, y, value);
  game.Cell(x, y) = value;
}

}  // namespace

VornGameState SavedGameReader::Read(SimpleXmlReader& r) {
  r.FindNode("VornGameState");
  ReadOptions(r);
  VornGameState game = ReadGame(r);
  r.FindNode("MoveList");
  if (r.NodeCanHaveChildren()) {
    while (true) {
      const std::string node = r.ReadNextNode();
      if (node == "Move")
        ReadMove(r, game);
      else if (node == "/MoveList")
        break;
      else
        r.ThrowUnexpectedXmlNodeAtException();
    }
  }
  r.VerifyAndClose();
  return game;
}

VornGameState SavedGameReader::ReadFromBytes(std::string_view bytes) {
  if (bytes.size() > MAX_FILE_SIZE)
    throw std::runtime_error("Saved game too large: " + std::to_string(bytes.size()) + " bytes.");
  SimpleXmlReader reader(std::make_unique<SimpleXml::MemoryByteSource>(bytes));
  try {
    VornGameState game = Read(reader);
    reader.Close();
    return game;
  } catch (...) {
    reader.Close();
    throw;
  }
}
