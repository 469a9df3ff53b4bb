// VornGameState::Load: the sample files, defaults of missing attributes, booleans and start-player
// modes, and every way a file can be refused (with its message), including the checks that keep a
// bad file from building a broken game.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "SavedGameTestSupport.h"
#include "model/SavedGameReader.h"

namespace {

// Each helper ends in a real load from a file in the scratch folder or builds text for one.
// Loading writes the class-wide options as well as the returned state, so a test that calls
// LoadText or LoadError several times carries the options of one call into the next.
class SavedGameLoad : public SavedGameTest {
 protected:
  // Loads the text as a file.
  VornGameState LoadText(const std::string& text) {
    // The same name is used for each call, so a later text replaces the earlier one within a test.
    const std::string file = scratch.File("LastGame.xml");
    WriteWholeFile(file, text);
    VornGameState s;
    s.Load(file);
    return s;
  }
  std::string LoadError(const std::string& text) {
    // Gives the message of the exception, or "no error" when the load succeeds; tests for accepted
    // input compare with that text. The loaded state is dropped, but changes to the class-wide
    // options remain.
    return ErrorOf([&] { LoadText(text); });
  }
  // The full sample with one piece of text replaced.
  static std::string FullWith(const std::string& from, const std::string& to) {
    std::string text = ReadWholeFile(SavedGameSample("full.xml"));
    size_t at = text.find(from);
    // A piece that is not in the sample fails the test here; otherwise the unchanged sample would
    // be loaded and the case would test nothing. EXPECT is used because ASSERT cannot appear in a
    // function that returns a value.
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  }
  // A one-line document with an empty move list. Whatever the caller does not name takes its
  // default, so a case depends only on the attributes it passes.
  static std::string Root(const std::string& attributes) {
    return "<VornGameState " + attributes + "><MoveList /></VornGameState>";
  }
};

TEST_F(SavedGameLoad, FullSample) {
  VornGameState s;
  s.Load(SavedGameSample("full.xml"));
  const VornGameState expected = [] {
    ResetStatics();
    return FullSampleGame();
  }();
  EXPECT_EQ(VornGameState::SoundVolume, 80);
  EXPECT_EQ(VornGameState::StartPlayerMode, StartPlayerModes::Loser);
  EXPECT_EQ(s.TableArraySize, 11);
  EXPECT_EQ(s.GameModeIndex, 5);
  EXPECT_EQ(s.Player2Type, PlayerType::Computer);
  EXPECT_EQ(s.ComputerLevel, 4);
  EXPECT_EQ(s.Player1TimeLeft, 123.0f);
  EXPECT_EQ(s.MoveList, expected.MoveList);
  // Equal boards show that loading also sets the cell of each move and does not just fill the
  // list.
  EXPECT_EQ(s.TableArray, expected.TableArray);
}

TEST_F(SavedGameLoad, MissingAttributesTakeTheirDefaults) {
  // These three are set to something other than their defaults first. The fields are class-wide,
  // so a load that skipped a missing attribute would leave 2, 5 and false standing, and the checks
  // below would see it.
  VornGameState::StartPlayer = 2;
  VornGameState::SoundVolume = 5;
  VornGameState::SafeMove = false;
  VornGameState s;
  s.Load(SavedGameSample("minimal.xml"));
  EXPECT_EQ(VornGameState::SoundVolume, 100);
  EXPECT_EQ(VornGameState::MusicVolume, 40);
  EXPECT_EQ(VornGameState::PressedRateApp, 0);
  EXPECT_EQ(VornGameState::StartPlayerMode, StartPlayerModes::Vary);
  EXPECT_EQ(VornGameState::StartPlayer, 1);  // not the program-start value 2
  EXPECT_EQ(VornGameState::GameTimeLimit, 0);
  EXPECT_TRUE(VornGameState::SafeMove);
  EXPECT_FALSE(VornGameState::SwapSides);
  EXPECT_EQ(s.TableArraySize, 15);
  EXPECT_EQ(s.GameModeIndex, 0);
  EXPECT_EQ(s.Player2Type, PlayerType::Human);
  EXPECT_FALSE(s.Player2UpsideDownIfHuman);
  EXPECT_EQ(s.GameModeIndexUnlocked, 2);
  EXPECT_EQ(s.ActPlayer, 1);
  EXPECT_EQ(s.Winner, 0);
  EXPECT_FALSE(s.IsGivenUp);
  EXPECT_EQ(s.Player1TimeLeft, 0.0f);
  EXPECT_TRUE(s.MoveList.empty());
}

TEST_F(SavedGameLoad, NoMovesAndLenientFiles) {
  VornGameState empty;
  empty.Load(SavedGameSample("no-moves.xml"));
  // An empty list does not mean a game without a result: this file has a winner and a player who
  // gave up, and both are kept.
  EXPECT_TRUE(empty.MoveList.empty());
  EXPECT_EQ(empty.Winner, 1);
  EXPECT_TRUE(empty.IsGivenUp);

  VornGameState edited;
  edited.Load(SavedGameSample("lenient.xml"));
  EXPECT_EQ(edited.TableArraySize, 9);
  EXPECT_TRUE(VornGameState::SafeMove);  // "false" does not start with "0"
  EXPECT_EQ(VornGameState::StartPlayerMode, StartPlayerModes::Loser);
  EXPECT_EQ(VornGameState::SoundVolume, 55);
  EXPECT_EQ(edited.MoveList, (std::vector<FMove>{FMove(4, 4, 1), FMove(4, 3, 2)}));
  EXPECT_EQ(edited.Cell(4, 3), 2);
}

// Only the first character counts: "0" at the front means false and any other start means true. So
// "0junk" is false, while "no" and "false" are true. An empty value has no first character and is
// refused instead of being given a meaning.
TEST_F(SavedGameLoad, Booleans) {
  struct Case {
    const char* value;
    bool safeMove;
  } cases[] = {{"0", false}, {"00", false}, {"0junk", false}, {"1", true}, {"false", true}, {"False", true},
               {"no", true}};
  for (const Case& c : cases) {
    LoadText(Root(std::string("SafeMove=\"") + c.value + "\""));
    EXPECT_EQ(VornGameState::SafeMove, c.safeMove) << c.value;
  }
  EXPECT_EQ(LoadError(Root("SafeMove=\"\"")),
            "Empty value for attribute: 'SafeMove' at line: 1, pos: 28, xml-path: 'VornGameState/VornGameState'");
}

// FirstValue and LastValue are second names for Player1 and Loser, and the numbers 1 to 4 work as
// well, even with spaces around them. Names are case-sensitive, so "loser" is refused, and an
// empty value is not replaced by the default.
TEST_F(SavedGameLoad, StartPlayerModeByEveryNameAndNumber) {
  struct Case {
    const char* value;
    StartPlayerModes mode;
  } cases[] = {{"Player1", StartPlayerModes::Player1}, {"FirstValue", StartPlayerModes::Player1},
               {"1", StartPlayerModes::Player1},       {"Player2", StartPlayerModes::Player2},
               {"Vary", StartPlayerModes::Vary},       {"Loser", StartPlayerModes::Loser},
               {"LastValue", StartPlayerModes::Loser}, {"4", StartPlayerModes::Loser},
               {" 4 ", StartPlayerModes::Loser}};
  for (const Case& c : cases) {
    LoadText(Root(std::string("StartPlayerMode=\"") + c.value + "\""));
    EXPECT_EQ(VornGameState::StartPlayerMode, c.mode) << c.value;
  }
  EXPECT_EQ(LoadError(Root("StartPlayerMode=\"loser\"")), "Requested value 'loser' was not found.");
  EXPECT_EQ(LoadError(Root("StartPlayerMode=\"\"")), "Requested value '' was not found.");
}

// An index outside 0 to 6 is moved to the nearer end instead of being refused: -3 becomes 0 and 99
// becomes 6. The opponent settings are then derived from the clamped index; for the computer modes
// tested here the level is one less than the index, so 3 gives level 2 and 6 gives level 5.
TEST_F(SavedGameLoad, GameModeIndexIsClampedAndApplied) {
  struct Case {
    int stored, index;
    PlayerType type;
    int level;
    bool upsideDown;
  } cases[] = {{-3, 0, PlayerType::Human, 0, false}, {1, 1, PlayerType::Human, 0, true},
               {3, 3, PlayerType::Computer, 2, false}, {99, 6, PlayerType::Computer, 5, false}};
  for (const Case& c : cases) {
    VornGameState s = LoadText(Root("GameModeIndex=\"" + std::to_string(c.stored) + "\""));
    EXPECT_EQ(s.GameModeIndex, c.index);
    EXPECT_EQ(s.Player2Type, c.type);
    EXPECT_EQ(s.ComputerLevel, c.level);
    EXPECT_EQ(s.Player2UpsideDownIfHuman, c.upsideDown);
  }
}

TEST_F(SavedGameLoad, TheSizedConstructorSetsTurnAndClocksBeforeTheFileOverwritesThem) {
  // StartPlayer and GameTimeLimit are read first; ActPlayer and the clocks from the file win.
  VornGameState s = LoadText(Root("StartPlayer=\"2\" GameTimeLimit=\"60\" ActPlayer=\"1\" Player2TimeLeft=\"12.5\""));
  EXPECT_EQ(s.ActPlayer, 1);
  // Player1TimeLeft is not in the text, so its default of 0 stands and not the limit of 60.
  EXPECT_EQ(s.Player1TimeLeft, 0.0f);
  EXPECT_EQ(s.Player2TimeLeft, 12.5f);
}

// The cases go through the stages of a load: broken XML, nodes that are missing or in the wrong
// place, numbers that do not parse, and numbers that parse but are out of range. The stage decides
// the message: "256" does not fit the byte of StartPlayer and fails in the parser, while "3" for
// ActPlayer parses and is refused by the range check.
TEST_F(SavedGameLoad, MalformedFilesFailWithTheirMessage) {
  const std::string moveNode = "<Move X=\"6\" Y=\"5\" Value=\"2\" />";
  struct Case {
    const char* what;
    std::string text;
    std::string error;  // the start of the message
  } cases[] = {
      {"move without Value", ReadWholeFile(SavedGameSample("move-without-value.xml")),
       "Attribute missing: 'Value' at line: 5, pos: 28, xml-path: 'VornGameState/MoveList/Move'"},
      {"unclosed root, end after white space", ReadWholeFile(SavedGameSample("unclosed-root.xml")),
       "EOF reached, but no closing nodes found for some nodes. at line: 11, pos: 16, "
       "xml-path: 'VornGameState//MoveList'"},
      {"unclosed root, end inside a tag", FullWith("</VornGameState>", "</VornGame"), "Unexpected EOF. at line: 12"},
      {"unclosed root, end in the move list", FullWith("   </MoveList>\r\n</VornGameState>", ""),
       "Unexpected EOF. at line: 11"},
      {"unexpected node", FullWith(moveNode, "<Mov X=\"6\" Y=\"5\" Value=\"2\" />"),
       "Unexpected xml-node at line: 5, pos: 37, xml-path: 'VornGameState/MoveList/Mov'"},
      {"move with children", FullWith(moveNode, "<Move X=\"6\" Y=\"5\" Value=\"2\"></Move>"),
       "Unexpected xml-node at line: 5"},
      {"no root", "<Other><MoveList /></Other>", "Xml-node not found: 'VornGameState'"},
      {"no move list", "<VornGameState></VornGameState>", "Xml-node not found: 'MoveList'"},
      {"bad number", FullWith("SoundVolume=\"80\"", "SoundVolume=\"12,5\""),
       "Input string '12,5' is not a valid 32-bit integer."},
      {"bad byte", FullWith("StartPlayer=\"2\"", "StartPlayer=\"256\""), "Value '256' was either too large"},
      {"bad clock", FullWith("Player1TimeLeft=\"123\"", "Player1TimeLeft=\"1,5\""), "Input string '1,5'"},
      {"not XML at all", "\x01\x02 garbage", "Xml-node not found: 'VornGameState'"},
      {"empty file", "", "Xml-node not found: 'VornGameState'"},
      // Values the rest of the program cannot handle.
      {"board size 0", FullWith("TableArraySize=\"11\"", "TableArraySize=\"0\""),
       "Invalid value for attribute 'TableArraySize': '0' at line: 2"},
      {"negative board size", FullWith("TableArraySize=\"11\"", "TableArraySize=\"-5\""),
       "Invalid value for attribute 'TableArraySize': '-5'"},
      {"board size 100", FullWith("TableArraySize=\"11\"", "TableArraySize=\"100\""),
       "Invalid value for attribute 'TableArraySize': '100'"},
      {"huge board size", FullWith("TableArraySize=\"11\"", "TableArraySize=\"2147483647\""),
       "Invalid value for attribute 'TableArraySize': '2147483647'"},
      {"token value 3", FullWith(moveNode, "<Move X=\"6\" Y=\"5\" Value=\"3\" />"),
       "Invalid value for attribute 'Value': '3' at line: 5, pos: 38, xml-path: 'VornGameState/MoveList/Move'"},
      {"token value 0", FullWith(moveNode, "<Move X=\"6\" Y=\"5\" Value=\"0\" />"),
       "Invalid value for attribute 'Value': '0'"},
      {"cell twice", ReadWholeFile(SavedGameSample("duplicate-cell.xml")),
       "Cell occurs twice in the move list: (5, 5) at line: 5"},
      {"X beyond the board", ReadWholeFile(SavedGameSample("outside-board.xml")), "Move outside the board: (11, 5)"},
      {"negative X", FullWith(moveNode, "<Move X=\"-1\" Y=\"5\" Value=\"2\" />"), "Move outside the board: (-1, 5)"},
      {"Y beyond the board", FullWith(moveNode, "<Move X=\"1\" Y=\"11\" Value=\"2\" />"),
       "Move outside the board: (1, 11)"},
      {"huge Y", FullWith(moveNode, "<Move X=\"1\" Y=\"2147483647\" Value=\"2\" />"),
       "Move outside the board: (1, 2147483647)"},
      {"ActPlayer 0", FullWith("ActPlayer=\"2\"", "ActPlayer=\"0\""), "Invalid value for attribute 'ActPlayer': '0'"},
      {"ActPlayer 3", FullWith("ActPlayer=\"2\"", "ActPlayer=\"3\""), "Invalid value for attribute 'ActPlayer': '3'"},
      {"Winner 4", FullWith("Winner=\"0\"", "Winner=\"4\""), "Invalid value for attribute 'Winner': '4'"},
  };
  for (const Case& c : cases) {
    const std::string error = LoadError(c.text);
    // Only the start of the message is compared, so a case may leave out the position and path
    // that follow. An expected text must not be empty, since that would match any message.
    EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.what << "\n  full message: " << error;
  }
}

// Values that only a damaged or hand-edited file carries and that would later crash or trap the game
// (a win count of 6 makes the next win unrecordable) are refused, naming the attribute and the value.
TEST_F(SavedGameLoad, OutOfRangeOptionsAndClocksAreRefused) {
  // Together with the accepted values of the next test these cases fix the ranges: win counts 0 to
  // 5, volumes 0 to 100, StartPlayer 1 or 2, GameModeIndexUnlocked 0 to 6. The time limit, the
  // clocks and SkinIndex must not be negative. The largest and smallest 32-bit numbers still
  // parse, so it is the range check that has to stop them.
  struct Case {
    // The first text must stand in the full sample exactly as written here, so a change to the
    // sample's values means changing these rows too.
    std::string from, to, error;
  } cases[] = {
      {"Player1WinCount=\"3\"", "Player1WinCount=\"6\"", "Invalid value for attribute 'Player1WinCount': '6' at line: 2"},
      {"Player1WinCount=\"3\"", "Player1WinCount=\"99\"", "Invalid value for attribute 'Player1WinCount': '99'"},
      {"Player1WinCount=\"3\"", "Player1WinCount=\"2147483647\"",
       "Invalid value for attribute 'Player1WinCount': '2147483647'"},
      {"Player1WinCount=\"3\"", "Player1WinCount=\"-1\"", "Invalid value for attribute 'Player1WinCount': '-1'"},
      {"Player2WinCount=\"1\"", "Player2WinCount=\"6\"", "Invalid value for attribute 'Player2WinCount': '6'"},
      {"Player2WinCount=\"1\"", "Player2WinCount=\"-2147483648\"",
       "Invalid value for attribute 'Player2WinCount': '-2147483648'"},
      {"StartPlayer=\"2\"", "StartPlayer=\"0\"", "Invalid value for attribute 'StartPlayer': '0'"},
      {"StartPlayer=\"2\"", "StartPlayer=\"3\"", "Invalid value for attribute 'StartPlayer': '3'"},
      {"GameTimeLimit=\"300\"", "GameTimeLimit=\"-1\"", "Invalid value for attribute 'GameTimeLimit': '-1'"},
      {"Player1TimeLeft=\"123\"", "Player1TimeLeft=\"-1\"", "Invalid value for attribute 'Player1TimeLeft': '-1'"},
      {"Player2TimeLeft=\"0\"", "Player2TimeLeft=\"-0.5\"", "Invalid value for attribute 'Player2TimeLeft': '-0.5'"},
      {"SoundVolume=\"80\"", "SoundVolume=\"101\"", "Invalid value for attribute 'SoundVolume': '101'"},
      {"SoundVolume=\"80\"", "SoundVolume=\"-1\"", "Invalid value for attribute 'SoundVolume': '-1'"},
      {"MusicVolume=\"25\"", "MusicVolume=\"1000\"", "Invalid value for attribute 'MusicVolume': '1000'"},
      {"MusicVolume=\"25\"", "MusicVolume=\"-40\"", "Invalid value for attribute 'MusicVolume': '-40'"},
      {"SkinIndex=\"4\"", "SkinIndex=\"-1\"", "Invalid value for attribute 'SkinIndex': '-1'"},
      {"GameModeIndexUnlocked=\"6\"", "GameModeIndexUnlocked=\"7\"",
       "Invalid value for attribute 'GameModeIndexUnlocked': '7'"},
      {"GameModeIndexUnlocked=\"6\"", "GameModeIndexUnlocked=\"-1\"",
       "Invalid value for attribute 'GameModeIndexUnlocked': '-1'"},
  };
  for (const Case& c : cases) {
    const std::string error = LoadError(FullWith(c.from, c.to));
    EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.to << "\n  full message: " << error;
  }
}

// Everything the program itself can write keeps loading as it is: the ends of every range, a count of
// 5 (an ended tournament), a skin beyond the list, and a clock above its limit (an undo raises a clock
// that is short of 10 s to 10 s).
TEST_F(SavedGameLoad, InRangeEndsAndValuesTheProgramWritesLoadUnchanged) {
  struct Case {
    std::string attributes;
    // A predicate per row, because the rows look at different fields. Many of those are
    // class-wide, which is why several predicates ignore the state they are given.
    std::function<bool(const VornGameState&)> holds;
  } cases[] = {
      {"Player1WinCount=\"5\" Player2WinCount=\"4\"",
       [](const VornGameState&) { return VornGameState::Player1WinCount == 5 && VornGameState::IsTournamentEnded(); }},
      {"Player1WinCount=\"0\" Player2WinCount=\"5\"",
       [](const VornGameState&) { return VornGameState::Player2WinCount == 5 && VornGameState::IsTournamentEnded(); }},
      {"StartPlayer=\"2\"", [](const VornGameState&) { return VornGameState::StartPlayer == 2; }},
      {"SoundVolume=\"0\" MusicVolume=\"100\"",
       [](const VornGameState&) { return VornGameState::SoundVolume == 0 && VornGameState::MusicVolume == 100; }},
      {"SkinIndex=\"9999\"", [](const VornGameState&) { return VornGameState::SkinIndex == 9999; }},
      {"GameModeIndexUnlocked=\"0\"", [](const VornGameState& s) { return s.GameModeIndexUnlocked == 0; }},
      {"GameModeIndexUnlocked=\"6\"", [](const VornGameState& s) { return s.GameModeIndexUnlocked == 6; }},
      {"GameTimeLimit=\"5\" Player1TimeLeft=\"10\" Player2TimeLeft=\"0\"",
       [](const VornGameState& s) { return s.Player1TimeLeft == 10.0f && s.Player2TimeLeft == 0.0f; }},
  };
  for (const Case& c : cases) {
    // Starts each row from the same options, so that a value left by the row before cannot make a
    // predicate true.
    ResetStatics();
    VornGameState loaded;
    // After an exception the variable keeps its freshly constructed state and the loop goes on, so
    // one refused row does not hide the others.
    EXPECT_NO_THROW(loaded = LoadText(Root(c.attributes))) << c.attributes;
    EXPECT_TRUE(c.holds(loaded)) << c.attributes;
  }
}

// A file cut inside a UTF-16 character, and a name cut by a NUL character (which would read as another
// name), are damage: refused, not read around. A NUL in a value fails that value's parse; between
// nodes it is ignored like any other text there.
TEST_F(SavedGameLoad, CutUtf16AndNulCharactersInNamesAreRefused) {
  // Turns ASCII text into little-endian UTF-16: the byte order mark FF FE, then each character
  // followed by a zero byte. It would be wrong for characters beyond ASCII.
  auto utf16 = [](const std::string& ascii) {
    std::string bytes = "\xFF\xFE";
    for (char c : ascii) bytes += std::string{c, '\0'};
    return bytes;
  };
  const std::string text = ReadWholeFile(SavedGameSample("full.xml"));
  // The whole converted file must load first; only then do the errors below come from the cut and
  // not from the encoding.
  EXPECT_EQ(LoadError(utf16(text)), "no error");
  // One extra byte is half a character, so the file ends in the middle of one even though the
  // document before it is complete.
  const std::string cut = LoadError(utf16(text) + "<");
  EXPECT_EQ(cut.rfind("Incomplete character at the end of the file", 0), 0u) << cut;
  // 301 bytes are 2 for the byte order mark, 298 for 149 whole characters, and 1 byte of the next.
  const std::string cutInside = LoadError(utf16(text).substr(0, 301));
  EXPECT_EQ(cutInside.rfind("Incomplete character at the end of the file", 0), 0u) << cutInside;

  // Built by count, because a "\0" literal passed as a C string would end at once and give an
  // empty string.
  const std::string nul(1, '\0');
  struct Case {
    std::string text, error;
  } cases[] = {
      {FullWith("SoundVolume=", "Sound" + nul + "Volume="), "Forbidden char found: NUL at line: 2, pos: 23"},
      {FullWith("<MoveList>", "<Move" + nul + "List>"), "Forbidden char found: NUL at line: 3"},
      {FullWith("<Move X=", "<Move X" + nul + "="), "Forbidden char found: NUL at line: 4"},
      {FullWith("SoundVolume=\"80\"", "SoundVolume=\"8" + nul + "0\""), "Input string '8"},
      {FullWith("<MoveList>", "<MoveList>" + nul), "no error"},
  };
  for (const Case& c : cases) {
    const std::string error = LoadError(c.text);
    // For the NUL inside the number the expected text stops after the 8, just before the NUL that
    // the message would show next.
    EXPECT_EQ(error.substr(0, c.error.size()), c.error) << error;
  }
}

// These are the partners of the refused sizes 0 and 100 and the refused Winner 4: the limits
// themselves, 1, 99 and 3, must load.
TEST_F(SavedGameLoad, TheBoundaryValuesAreAccepted) {
  for (const char* attributes : {"TableArraySize=\"1\"", "TableArraySize=\"99\"", "ActPlayer=\"2\" Winner=\"3\""})
    EXPECT_EQ(LoadError(Root(attributes)), "no error") << attributes;
  VornGameState tiny = LoadText(
      "<VornGameState TableArraySize=\"1\"><MoveList><Move X=\"0\" Y=\"0\" Value=\"2\" /></MoveList></VornGameState>");
  // A board of size 1 has the single cell (0, 0), so the smallest size must still accept a move.
  EXPECT_EQ(tiny.Cell(0, 0), 2);
}

// The state is replaced only when the whole load succeeds, but the class-wide options are written
// one by one as they are read and are not rolled back. The test therefore depends on the reading
// order: PressedRateApp, then StartPlayerMode, then SkinIndex, then TableArraySize. Reading them
// in another order changes which options survive a failure.
TEST_F(SavedGameLoad, AFailureKeepsTheStateAndTheOptionsReadBeforeIt) {
  // Size 9 and a single move differ from the sample's 11 and its longer list, so a partly replaced
  // state would show.
  VornGameState s(9);
  s.MoveList.push_back(FMove(2, 2, 1));
  s.Cell(2, 2) = 1;
  VornGameState::SkinIndex = 3;
  WriteWholeFile(scratch.File("bad.xml"), FullWith("TableArraySize=\"11\"", "TableArraySize=\"0\""));
  EXPECT_ANY_THROW(s.Load(scratch.File("bad.xml")));
  EXPECT_EQ(s.TableArraySize, 9);
  EXPECT_EQ(s.MoveList.size(), 1u);
  EXPECT_EQ(VornGameState::SoundVolume, 80);  // read before the failure
  EXPECT_EQ(VornGameState::SkinIndex, 4);

  // The first load has already stored the sample's options. Without the reset, the 2 expected in
  // PressedRateApp could be left over from it.
  ResetStatics();
  VornGameState::SkinIndex = 3;
  WriteWholeFile(scratch.File("bad.xml"), FullWith("StartPlayerMode=\"Loser\"", "StartPlayerMode=\"loser\""));
  EXPECT_ANY_THROW(s.Load(scratch.File("bad.xml")));
  EXPECT_EQ(VornGameState::PressedRateApp, 2);  // before the failing attribute
  EXPECT_EQ(VornGameState::SkinIndex, 3);       // after it: unchanged
}

TEST_F(SavedGameLoad, MissingOrUnreadableFiles) {
  const std::string missing = scratch.File("LastGame.xml");
  EXPECT_EQ(ErrorOf([&] { VornGameState().Load(missing); }), "File not found: '" + missing + "'.");
  EXPECT_EQ(ErrorOf([&] { VornGameState().Load(scratch.path.string()); }),
            "Not a regular file: '" + scratch.path.string() + "'.");
  // A device such as this one never reaches an end, so the kind of file has to be checked before
  // reading starts.
  EXPECT_EQ(ErrorOf([] { VornGameState().Load("/dev/zero"); }), "Not a regular file: '/dev/zero'.");
}

TEST_F(SavedGameLoad, BytesInMemoryLoadLikeTheFile) {
  const std::string text = ReadWholeFile(SavedGameSample("full.xml"));
  VornGameState fromFile;
  fromFile.Load(SavedGameSample("full.xml"));
  VornGameState fromBytes = SavedGameReader::ReadFromBytes(text);
  EXPECT_EQ(fromBytes.MoveList, fromFile.MoveList);
  EXPECT_EQ(fromBytes.TableArray, fromFile.TableArray);
  // The limit is 16777216 bytes, and one more is refused. The content is only spaces, yet the
  // error is about the size and not about a missing root node, so the size is checked before the
  // text is parsed.
  EXPECT_EQ(ErrorOf([] { SavedGameReader::ReadFromBytes(std::string(SavedGameReader::MAX_FILE_SIZE + 1, ' ')); }),
            "Saved game too large: 16777217 bytes.");
}

}  // namespace
