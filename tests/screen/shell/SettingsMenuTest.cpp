// The settings and new-tournament screen on the real scene: the screen's own refresh changes no
// temporary value and makes no sound; applying in settings use (size, clock) and leaving with the back
// key; the game-mode buttons' ends; starting a tournament; 30 skins and the preview; and the popup
// after a tournament.
#include <gtest/gtest.h>

#include "log/LogCapture.h"
#include "model/HexRules.h"
#include "platform/controls/Dropdown.h"
#include "platform/controls/Toggle.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "screen/TableSkin.h"
#include "screen/TokenController.h"
#include "screen/shell/MenusFixture.h"
#include "toolkit/common/SpriteSelector.h"
#include "toolkit/controls/DistinctSlider.h"
#include "toolkit/controls/ToggleSwitch.h"

namespace {

// Drives the settings and new-tournament screen on the built scene by taps, keys and direct
// changes of its controls, then compares the values the screen holds with those stored in
// VornGameState and in the game. An edit lands in a temporary value first; ButtonBack or
// ButtonStart carries it into the stored values, while Escape drops it. The stored options are
// static, so a test that depends on one sets it before the screen opens and reads it. The last two
// tests cover the popup after a tournament, first as a pure choice and then as windows on the
// scene.
class SettingsMenuTest : public MenusFixture {
 protected:
  // A running tournament on the game screen, then the way back to the settings screen.
  // (The saved game is loaded at start-up, so the game is set up after it.)
  void PlayThenLeaveToSettings(std::initializer_list<FMove> moves, int clock = 0) {
    // A test that calls this in a loop is already back on the main menu the second time, so the
    // start-up runs only when that menu is not showing.
    if (!Menu()->IsShown()) StartUpOnTheMainMenu();
    VornGameState::GameTimeLimit = clock;
    game->gameState.SetAndApplyGameModeIndex(0);  // two humans: no search to wait for
    game->gameState.Reset(15);
    HexRules rules;
    // The moves go through the rules straight into the game state, before the game screen is
    // opened, so no pointer input is needed.
    for (FMove m : moves) EXPECT_TRUE(rules.DoMoveWithChecks(game->gameState, m));
    Menu()->ButtonContinue_Clicked();
    Frames(30);
    Key(KeyCode::Escape);
    ASSERT_TRUE(Settings()->IsShown());
    // One screen serves two uses and this flag tells them apart: true when it is opened from a
    // running game, false for a new tournament.
    ASSERT_TRUE(Settings()->showAsSettings);
  }
  std::string TextOf(const char* name) const { return InSettings(name)->GetComponent<Text>()->text(); }
};

TEST_F(SettingsMenuTest, TheScreensOwnRefreshChangesNoTemporaryValueAndMakesNoSound) {
  // Stored values that none of the sliders' entries hold, so a handler run by the refresh would change
  // them to the nearest entry.
  VornGameState::GameTimeLimit = 75;
  VornGameState::SafeMove = false;
  VornGameState::SkinIndex = 1;
  VornGameState::StartPlayerMode = StartPlayerModes::Loser;
  StartUpOnTheMainMenu();
  game->gameState.Reset(8);
  Frames(2);
  // A baseline taken once the scene has run; the later checks compare with it, so the test does
  // not depend on the level being exactly zero.
  const float silence = OutputLevel();
  Settings()->Show(Menu(), nullptr);
  EXPECT_EQ(Settings()->tempGameTimeLimit, 75);
  EXPECT_EQ(Settings()->tempTableArraySize, 8);
  EXPECT_FALSE(Settings()->tempSafeMove);
  EXPECT_EQ(Settings()->tempSkinIndex, 1);
  EXPECT_EQ(Settings()->tempStartPlayerMode, 4);
  // The list entry is one below the temporary value: Loser is held as 4 and shown as entry 3.
  EXPECT_EQ(Settings()->StartPlayerModeDropDown->value(), 3);
  // The two bytes are the UTF-8 multiplication sign. The literal is split because a hex escape
  // takes in every hex digit that follows, so the 8 would otherwise become part of it.
  EXPECT_EQ(TextOf("TableSizeText"), "8\xC3\x97" "8");
  EXPECT_EQ(TextOf("GameTimeLimitText"), "1:15");
  EXPECT_NEAR(OutputLevel(), silence, 1e-4) << "no button sound";
  // The user moving a control is heard and changes the temporary value.
  Frames(1);
  // SetValue takes the place on the slider and not seconds: place 2 stands for 120 seconds, shown
  // as 2:00.
  Settings()->GameTimeLimitSlider->SetValue(2);
  EXPECT_EQ(Settings()->tempGameTimeLimit, 120);
  EXPECT_EQ(TextOf("GameTimeLimitText"), "2:00");
  EXPECT_GT(OutputLevel(), silence + 0.01f);
}

TEST_F(SettingsMenuTest, ResizingTheRunningGameKeepsItsClocksAndATooSmallBoardIsRefused) {
  struct Case {
    const char* name;
    // The place on the size slider, where 0 is the board of 7 and 1 the board of 9.
    int sizeIndex;
    int expectedSize;
  };
  // Tokens 8 cells apart in x fit a 9 x 9 board but not a 7 x 7 one.
  const Case cases[] = {{"fits", 1, 9}, {"too small", 0, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The tokens run from x 3 to x 11, which takes nine columns: just enough room on the board of
    // 9, and two too many for the board of 7, where the resize is refused and the size stays 15.
    PlayThenLeaveToSettings({FMove{3, 7, 1}, FMove{11, 7, 2}, FMove{4, 8, 1}}, 300);
    const float p1 = game->gameState.Player1TimeLeft, p2 = game->gameState.Player2TimeLeft;
    Settings()->TableSizeSlider->SetValue(static_cast<float>(c.sizeIndex));
    // ButtonBack applies the temporary values and returns to the game, unlike Escape, which leaves
    // for the main menu without applying them.
    TapObject(InSettings("ButtonBack"));
    EXPECT_TRUE(game->IsShown());
    EXPECT_EQ(game->gameState.TableArraySize, c.expectedSize);
    EXPECT_EQ(game->gameState.MoveList.size(), 3u);
    EXPECT_EQ(TokenCount(), 3);
    // Only the frames since the return have run off the clock of the player to move.
    EXPECT_NEAR(game->gameState.Player1TimeLeft, p1, 3 * DT);
    // After moves by players 1, 2 and 1 it is player 2's turn, so this is the clock that ran
    // during the 30 frames on the game screen. A resize that refilled it to 300 would miss p2 by
    // more than the three frames allowed.
    EXPECT_NEAR(game->gameState.Player2TimeLeft, p2, 3 * DT);
    // The screen shows the game's real size next time.
    Key(KeyCode::Escape);
    // In the refused case this reads 15 again, although the slider was left on the smallest size.
    EXPECT_EQ(TextOf("TableSizeText"), std::to_string(c.expectedSize) + "\xC3\x97" + std::to_string(c.expectedSize));
    // Leads from the settings to the main menu, where the next case begins.
    Key(KeyCode::Escape);
  }
}

// A changed limit refills both clocks, whereas the resize above, which leaves the limit alone,
// must keep them.
TEST_F(SettingsMenuTest, ANewTimeLimitRefillsBothClocksAndTheOtherOptionsApply) {
  PlayThenLeaveToSettings({FMove{7, 7, 1}, FMove{8, 7, 2}}, 300);
  // With two moves played it is player 1's turn, so a clock below 300 shows that the game really
  // ran before the settings were opened.
  ASSERT_LT(game->gameState.Player1TimeLeft, 300);
  Settings()->GameTimeLimitSlider->SetValue(2);
  Settings()->SafeMoveToggleSwitch->Set(true);
  Settings()->StartPlayerModeDropDown->SetValue(1);
  Settings()->SkinSlider->SetValue(2);
  TapObject(InSettings("ButtonBack"));
  EXPECT_EQ(VornGameState::GameTimeLimit, 120);
  // The game runs on after the tap, hence the leeway of three frames.
  EXPECT_NEAR(game->gameState.Player1TimeLeft, 120, 3 * DT);
  EXPECT_NEAR(game->gameState.Player2TimeLeft, 120, 3 * DT);
  EXPECT_TRUE(VornGameState::SafeMove);
  EXPECT_EQ(VornGameState::StartPlayerMode, StartPlayerModes::Player2);
  EXPECT_EQ(VornGameState::SkinIndex, 2);
  // SkinIndex is the position of the skin among the children of TableSkinFolder, counted from 0.
  EXPECT_EQ(game->tableSkin.Get(), game->TableSkinFolder->GetChild(2)->GetComponent<TableSkin>());
  EXPECT_EQ(game->gameState.MoveList.size(), 2u) << "the moves stay";
}

// The other options wait in temporary values, so leaving is enough to drop them. ButtonSwapSides
// writes the stored SwapSides at once, which is why the swap outlives the Escape key.
TEST_F(SettingsMenuTest, TheBackKeyDiscardsEveryChangeButKeepsASideSwap) {
  VornGameState::SafeMove = false;
  PlayThenLeaveToSettings({FMove{7, 7, 1}}, 300);
  Settings()->TableSizeSlider->SetValue(0);
  Settings()->GameTimeLimitSlider->SetValue(1);
  Settings()->SafeMoveToggleSwitch->Set(true);
  Settings()->SkinSlider->SetValue(1);
  TapObject(InSettings("ButtonSwapSides"));
  ASSERT_TRUE(VornGameState::SwapSides);
  Frames(3);
  Key(KeyCode::Escape);
  EXPECT_TRUE(Menu()->IsShown());
  EXPECT_FALSE(Settings()->IsShown());
  EXPECT_EQ(game->gameState.TableArraySize, 15);
  EXPECT_EQ(VornGameState::GameTimeLimit, 300);
  EXPECT_FALSE(VornGameState::SafeMove);
  EXPECT_EQ(VornGameState::SkinIndex, 0);
  EXPECT_TRUE(VornGameState::SwapSides);
}

// The key goes to the innermost open thing: the first press reaches the expanded list, and only
// the second reaches the screen.
TEST_F(SettingsMenuTest, TheBackKeyOverTheOpenStartPlayerListClosesOnlyTheList) {
  StartUpOnTheMainMenu();
  OpenNewTournament();
  TapObject(InSettings("StartPlayerModeDropDown"));
  ASSERT_TRUE(Settings()->StartPlayerModeDropDown->IsExpanded());
  Key(KeyCode::Escape);
  EXPECT_FALSE(Settings()->StartPlayerModeDropDown->IsExpanded());
  EXPECT_TRUE(Settings()->IsShown());
  Key(KeyCode::Escape);
  EXPECT_FALSE(Settings()->IsShown());
  EXPECT_TRUE(Menu()->IsShown());
}

TEST_F(SettingsMenuTest, TheGameModeButtonsStopAtBothEnds) {
  StartUpOnTheMainMenu();
  OpenNewTournament();
  const int last = VornGameState::GameModeListCount() - 1;
  // Reaching the last mode takes at most `last` taps from wherever the screen opens, so at least
  // three more taps fall on the end and must change nothing.
  for (int i = 0; i < last + 3; ++i) TapObject(InSettings("ButtonRight"));
  EXPECT_EQ(Settings()->tempGameModeIndex, last);
  EXPECT_EQ(TextOf("GameModeText"), VornGameState::GetGameModeName(last));
  EXPECT_EQ(Settings()->GameModeSpriteSelector->Index(), last);
  for (int i = 0; i < last + 3; ++i) TapObject(InSettings("ButtonLeft"));
  EXPECT_EQ(Settings()->tempGameModeIndex, 0);
  EXPECT_EQ(TextOf("GameModeText"), VornGameState::GetGameModeName(0));
}

TEST_F(SettingsMenuTest, StartingATournamentZeroesBothCountsAndResetsTheBoardToTheChosenSize) {
  VornGameState::Player1WinCount = 3;
  VornGameState::Player2WinCount = 2;
  VornGameState::StartPlayerMode = StartPlayerModes::Player1;
  StartUpOnTheMainMenu();
  HexRules rules;
  // Puts a token on the old board, so that the empty move list at the end proves a reset.
  ASSERT_TRUE(rules.DoMoveWithChecks(game->gameState, {7, 7, 2}));
  OpenNewTournament();
  EXPECT_EQ(TextOf("TitleText"), "new tournament");
  EXPECT_TRUE(InSettings("GameModeControls")->activeInHierarchy());
  // The new-tournament use shows the mode controls and hides the back button of the settings use.
  EXPECT_FALSE(InSettings("ButtonBack")->activeInHierarchy());
  Settings()->TableSizeSlider->SetValue(1);
  // One step left ends at mode 1 in the last check, so the screen opens on mode 2 here.
  TapObject(InSettings("ButtonLeft"));
  TapObject(InSettings("ButtonStart"));
  EXPECT_TRUE(game->IsShown());
  EXPECT_FALSE(Settings()->IsShown());
  // The parent is where the game returns to when it closes: this screen, not the main menu.
  EXPECT_EQ(game->Parent(), Settings());
  EXPECT_EQ(VornGameState::Player1WinCount, 0);
  EXPECT_EQ(VornGameState::Player2WinCount, 0);
  EXPECT_EQ(game->gameState.TableArraySize, 9);
  EXPECT_TRUE(game->gameState.MoveList.empty());
  EXPECT_EQ(TokenCount(), 0);
  EXPECT_EQ(game->gameState.GameModeIndex, 1);
}

TEST_F(SettingsMenuTest, ThirtySkinsGiveTheSliderThirtyPlacesAndAStoredNumberBeyondShowsTheLast) {
  // The folder is filled before the screen opens, because the slider takes its range from the
  // number of skins: 30 children give places 0 to 29.
  GameObject* folder = game->TableSkinFolder;
  while (folder->childCount() < 30) GameObject::Create("Extra", folder)->AddComponent<TableSkin>();
  VornGameState::SkinIndex = 40;
  StartUpOnTheMainMenu();
  OpenNewTournament();
  EXPECT_FLOAT_EQ(Settings()->SkinSlider->maxValue(), 29);
  // The stored 40 is beyond the last skin, so the screen holds 29 instead; the label counts from 1
  // and shows it as #30.
  EXPECT_EQ(Settings()->tempSkinIndex, 29);
  EXPECT_EQ(TextOf("SkinIndexText"), "#30");
  Settings()->SkinSlider->SetValue(0);
  EXPECT_EQ(TextOf("SkinIndexText"), "#1");
  Settings()->SkinSlider->SetValue(29);
  TapObject(InSettings("ButtonStart"));
  EXPECT_EQ(VornGameState::SkinIndex, 29);
}

TEST_F(SettingsMenuTest, ThePreviewShowsTheChosenSkinAndTheSwapExchangesTheTokens) {
  StartUpOnTheMainMenu();
  OpenNewTournament();
  Settings()->SkinSlider->SetValue(1);
  const TableSkin* skin = game->TableSkinFolder->GetChild(1)->GetComponent<TableSkin>();
  TokenController* one = Settings()->SkinToken1;
  TokenController* two = Settings()->SkinToken2;
  ASSERT_NE(one, nullptr);
  // The suffix shows that the preview uses a clone, which the next check finds below its
  // placeholder.
  EXPECT_EQ(one->gameObject()->GetName(), "SkinToken1(Cloned)");
  EXPECT_EQ(one->transform()->parent(), Settings()->SkinToken1PlaceHolder->transform());
  EXPECT_EQ(Settings()->SkinBackground->texture(), skin->BackgroundTexture);
  EXPECT_EQ(Settings()->SkinGrid->texture(), skin->GridTexture);
  EXPECT_EQ(Settings()->SkinRailSliced->sprite(), skin->RailSlicedSprite);
  EXPECT_EQ(one->GetSprite(), skin->Token1Sprite);
  EXPECT_EQ(two->GetColor(), skin->Token2Color);
  TapObject(InSettings("ButtonSwapSides"));
  // The swap changes the looks and not the objects: SkinToken1 is still the same token but now
  // carries the second token's sprite, and SkinToken2 the first one's colour.
  EXPECT_EQ(one->GetSprite(), skin->Token2Sprite);
  EXPECT_EQ(two->GetColor(), skin->Token1Color);
  EXPECT_FALSE(one->Highlighted());
  // The background tile shows at its own size, which differs between skins (wood 800, night 512).
  for (int index : {1, 0, 1}) {
    // Going to skin 0 and back to 1 changes the tile size both ways, so a size left over from the
    // previous skin would be noticed.
    Settings()->SkinSlider->SetValue(static_cast<float>(index));
    const TableSkin* shown = game->TableSkinFolder->GetChild(index)->GetComponent<TableSkin>();
    const float width = Settings()->SkinBackground->rectTransform()->rect().width;
    // The quotients below need a rectangle that has been laid out.
    ASSERT_GT(width, 0);
    // The width of uvRect is the number of tiles across, so dividing by it gives the size of one
    // tile: a background 1600 wide with 2 repeats shows tiles of 800.
    EXPECT_NEAR(width / Settings()->SkinBackground->uvRect().width, shown->BackgroundTileSize, 1e-2f) << index;
    // Repeats across and down must stand in the same ratio as the sides, or the tiles would be
    // stretched.
    EXPECT_NEAR(Settings()->SkinBackground->uvRect().width, Settings()->SkinBackground->uvRect().height *
                    width / Settings()->SkinBackground->rectTransform()->rect().height, 1e-4f) << index;
  }
}

TEST_F(SettingsMenuTest, WithoutSkinsTheSkinControlsKeepWhatTheyShowAndTheLogSaysWhy) {
  StartUpOnTheMainMenu();
  OpenNewTournament();
  Settings()->SkinSlider->SetValue(2);
  ASSERT_EQ(TextOf("SkinIndexText"), "#3");
  GameObject* empty = GameObject::Create("NoSkins", built.canvas);
  // Only the screen's own reference is turned to the empty folder; the game's reference is left as
  // it is.
  Settings()->TableSkinFolder = empty;
  ScopedLogCapture log;
  Settings()->RefreshUI();
  EXPECT_EQ(TextOf("SkinIndexText"), "#3");
  bool said = false;
  // Looks through all entries, so other messages logged by the refresh do not matter.
  for (const LogEntry& e : log.Entries()) said = said || e.Message == "No table skins found.";
  EXPECT_TRUE(said);
}

// Player 1 must have won an ended tournament, otherwise nothing opens. With no press so far the
// rate popup comes at modes 2 and 5 alike; after one press it comes again only at mode 5, and
// after two no more. Mode 4 then brings the share popup: one press with mode 4 unlocked gives
// ShareApp, with mode 3 None.
TEST(SettingsPopupChoice, OnlyAWonTournamentAsksAndTheRatePopupComesFirst) {
  using P = SettingsMenuController::PopupChoice;
  struct Case {
    bool ended;
    int winner, pressedRate, unlocked;
    P expected;
  };
  const Case cases[] = {
      {true, 1, 0, 2, P::RateApp},   {true, 1, 0, 5, P::RateApp},  {true, 1, 1, 5, P::RateApp},
      {true, 1, 1, 4, P::ShareApp},  {true, 1, 2, 4, P::ShareApp}, {true, 1, 2, 5, P::None},
      {true, 1, 1, 3, P::None},      {true, 2, 0, 4, P::None},     {false, 1, 0, 4, P::None},
      {true, 3, 0, 2, P::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SettingsMenuController::ChoosePopup(c.ended, c.winner, c.pressedRate, c.unlocked), c.expected)
        << c.ended << " winner " << c.winner << " pressed " << c.pressedRate << " unlocked " << c.unlocked;
}

TEST_F(SettingsMenuTest, AfterATournamentTheChosenPopupOpensOverTheScreenAndNoneAfterALostOne) {
  EscHandlerWindow* rate = built.program->RateAppPopup.Get();
  EscHandlerWindow* share = built.program->ShareAppPopup.Get();
  ASSERT_NE(rate, nullptr);
  ASSERT_NE(share, nullptr);
  struct Case {
    const char* name;
    int winner, pressedRate, unlocked;
    // The window expected to open, or null when both must stay closed.
    EscHandlerWindow* opens;
  };
  const Case cases[] = {{"won, never rated", 1, 0, 3, rate},
                        {"won, rated once, top mode", 1, 1, 5, rate},
                        {"won, rated once, mode 4", 1, 1, 4, share},
                        {"lost", 2, 0, 4, nullptr}};
  StartUp();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VornGameState::PressedRateApp = c.pressedRate;
    game->gameState.GameModeIndexUnlocked = c.unlocked;
    game->gameState.Winner = static_cast<uint8_t>(c.winner);
    // Winner and counts are set by hand to the state of an ended tournament, 5 to 1 or 2 to 5,
    // instead of playing the games.
    VornGameState::Player1WinCount = c.winner == 1 ? 5 : 2;
    VornGameState::Player2WinCount = c.winner == 1 ? 1 : 5;
    Frames(2);
    // Closing the game brings up the settings screen, which picks the popup at that moment.
    game->Close();
    Frames(1);
    EXPECT_TRUE(Settings()->IsShown());
    EXPECT_FALSE(Settings()->showAsSettings) << "an ended tournament comes back as a new one";
    // Both windows are compared in each case, so the one not chosen is also checked to be closed.
    EXPECT_EQ(rate->IsShown(), c.opens == rate);
    EXPECT_EQ(share->IsShown(), c.opens == share);
    if (c.opens) {
      EXPECT_EQ(c.opens->Parent(), Settings());
      TapObject(Below(c.opens->gameObject(), "ButtonLater"));
      EXPECT_FALSE(c.opens->IsShown()) << "\"Not now\" closes the popup";
      EXPECT_TRUE(Settings()->IsShown());
    }
    // Leaves the screen again, so that the next case's Close has to bring it up anew.
    Settings()->ButtonApplyAndBack_Clicked();
  }
}

}  // namespace
