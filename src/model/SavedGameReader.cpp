// The saved game's attributes with their defaults, the move list and the checks that keep a bad file
// from building a game the rest of the program cannot handle.
#include "model/SavedGameReader.h"

#include <stdexcept>

#include "model/SavedGameEnumNames.h"
#include "model/xml/MemoryByteSource.h"

using SimpleXml::SimpleXmlReader;

namespace {

[[noreturn]] void ThrowInvalidValue(const SimpleXmlReader& reader, std::string_view attributeName, int value) {
  reader.ThrowErrorAt("Invalid value for attribute '" + std::string(attributeName) + "': '" + std::to_string(value) +
                      "'");
}

void ReadOptions(SimpleXmlReader& r) {
  using S = VornGameState;
  S::SoundVolume = r.GetAttributeInt("SoundVolume", S::DEFAULT_SOUND_VOLUME);
  S::MusicVolume = r.GetAttributeInt("MusicVolume", S::DEFAULT_MUSIC_VOLUME);
  S::PressedRateApp = r.GetAttributeInt("PressedRateApp", 0);
  S::StartPlayerMode = r.GetAttributeEnum<StartPlayerModes>("StartPlayerMode", StartPlayerModes::Vary);
  S::StartPlayer = r.GetAttributeByte("StartPlayer", 1);
  S::GameTimeLimit = r.GetAttributeInt("GameTimeLimit", 0);
  S::Player1WinCount = r.GetAttributeInt("Player1WinCount", 0);
  S::Player2WinCount = r.GetAttributeInt("Player2WinCount", 0);
  S::SafeMove = r.GetAttributeBool("SafeMove", true);
  S::SkinIndex = r.GetAttributeInt("SkinIndex", 0);
  S::SwapSides = r.GetAttributeBool("SwapSides", false);
}

VornGameState ReadGame(SimpleXmlReader& r) {
  const int size = r.GetAttributeInt("TableArraySize", VornGameState::DEFAULT_TABLE_ARRAY_SIZE);
  if (size < SavedGameReader::MIN_TABLE_ARRAY_SIZE || size > SavedGameReader::MAX_TABLE_ARRAY_SIZE)
    ThrowInvalidValue(r, "TableArraySize", size);
  VornGameState game(size);
  game.SetAndApplyGameModeIndex(r.GetAttributeInt("GameModeIndex", 0));
  game.GameModeIndexUnlocked = r.GetAttributeInt("GameModeIndexUnlocked", VornGameState::GAME_MODE_INDEX_UNLOCKED_DEFAULT);
  game.ActPlayer = r.GetAttributeByte("ActPlayer", 1);
  if (game.ActPlayer != 1 && game.ActPlayer != 2) ThrowInvalidValue(r, "ActPlayer", game.ActPlayer);
  game.Winner = r.GetAttributeByte("Winner", VornGameState::NO_WINNER_YET);
  if (game.Winner > VornGameState::RESULT_TIE) ThrowInvalidValue(r, "Winner", game.Winner);
  game.IsGivenUp = r.GetAttributeBool("GivenUp", false);
  game.Player1TimeLeft = r.GetAttributeFloat("Player1TimeLeft", 0.0f);
  game.Player2TimeLeft = r.GetAttributeFloat("Player2TimeLeft", 0.0f);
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
