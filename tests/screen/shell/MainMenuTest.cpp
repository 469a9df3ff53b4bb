// The main menu on the real scene: the continue button, the hidden debug code and its entry cleared
// by focus and resume, the back key and the quit popup with the parent's wait, the menu key, the
// panorama's place by the time of day, the sound, about and more buttons, and the one music track per run.
#include <gtest/gtest.h>

#include "audio/MusicManager.h"
#include "log/LogCapture.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/controls/Toggle.h"
#include "platform/ui/RawImage.h"
#include "screen/shell/MenusFixture.h"
#include "toolkit/common/SpriteSelector.h"

namespace {

// Drives the main menu by taps, keys and lifecycle events on the full scene and checks which
// windows, flags and music result. Tests bring the menu up with StartUpOnTheMainMenu and run
// frames before sending input, since a window that has just come back ignores the back key for a
// few checks. Many tests run a table of cases on one scene, so each case has to leave the menu
// shown for the next one. The quit request is static state, so the destructor clears it for the
// tests that follow.
class MainMenuTest : public MenusFixture {
 protected:
  ~MainMenuTest() override { Application::ResetQuit(); }

  // Each letter is tapped on its own menu object, named Code plus the letter, such as CodeC, so
  // the menu must be on screen and must have an object for every letter passed.
  void TapCode(const std::string& letters) {
    for (char c : letters) TapObject(InMenu(std::string("Code") + c));
  }
  // Queues the event and runs one frame, so it is delivered before the next tap.
  void SendLifeCycle(InputEventType type, bool flag) {
    InputEvent e = Event(type, {});
    e.flag = flag;
    Queue({e});
    Frames(1);
  }
  bool QuitPopupShown() const { return Menu()->QuitGamePopup->IsShown(); }
};

TEST_F(MainMenuTest, StartUpShowsTheMainMenuWithoutParentAndEveryOtherWindowHidden) {
  StartUpOnTheMainMenu();
  Frames(1);
  EXPECT_TRUE(Menu()->IsShown());
  EXPECT_EQ(Menu()->Parent(), nullptr);
  EXPECT_FALSE(game->IsShown());
  EXPECT_FALSE(Settings()->IsShown());
  EXPECT_FALSE(Menu()->QuitGamePopup->IsShown());
  EXPECT_EQ(built.program->TheMainMenu(), Menu());
  EXPECT_EQ(built.program->TheSettingsMenu(), Settings());
}

TEST_F(MainMenuTest, ContinueIsShownOnlyWhenThereIsSomethingToContinue) {
  struct Case {
    const char* name;
    int player1Wins, player2Wins;
    bool oneMove, shown;
  };
  const Case cases[] = {{"a fresh install", 0, 0, false, false},
                        {"one move of a new game", 0, 0, true, true},
                        {"a won game of player 1", 1, 0, false, true},
                        {"a won game of player 2", 0, 1, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The win counts are static and the rows share one game, so each row sets all of this state
    // again before it looks at the button.
    VornGameState::Player1WinCount = c.player1Wins;
    VornGameState::Player2WinCount = c.player2Wins;
    game->gameState.Reset(15);
    if (c.oneMove) {
      Menu()->ButtonContinue_Clicked();
      Frames(2);
      TapCell({7, 7});
      ASSERT_EQ(game->gameState.MoveList.size(), 1u);
      // Goes back to the menu, which the button check and the rows after this one need.
      game->ButtonMainMenu_Clicked();
    } else if (!Menu()->IsShown()) {
      // Only the first row gets here. The one-move row relies on that, because it presses a menu
      // button straight away.
      StartUpOnTheMainMenu();
    }
    // Later rows change the counts while the menu is already up, so the refresh is asked for
    // directly.
    Menu()->RefreshUI();
    Frames(1);
    EXPECT_TRUE(Menu()->IsShown());
    EXPECT_EQ(InMenu("ButtonContinue")->activeSelf(), c.shown);
  }
}

TEST_F(MainMenuTest, ContinueOpensTheGameOverTheSettingsScreenWithItsModesPicture) {
  StartUpOnTheMainMenu();
  game->gameState.SetAndApplyGameModeIndex(4);
  Menu()->RefreshUI();
  Frames(1);
  EXPECT_EQ(Menu()->GameModeSpriteSelector->Index(), 4);
  Menu()->ButtonContinue_Clicked();
  Frames(1);
  EXPECT_TRUE(game->IsShown());
  EXPECT_FALSE(Menu()->IsShown());
  // The menu opens the game but does not become its parent. The settings screen does, and that is
  // where the back key leads.
  EXPECT_EQ(game->Parent(), Settings());
  // Leaving the game lands on the settings screen, in settings use.
  Key(KeyCode::Escape);
  EXPECT_TRUE(Settings()->IsShown());
  EXPECT_TRUE(Settings()->showAsSettings);
}

TEST_F(MainMenuTest, TheCodeSwitchesDebugModeOnAndOffAndTheSettingsCheckboxFollows) {
  StartUpOnTheMainMenu();
  Frames(2);
  ASSERT_FALSE(built.program->IsDebug());
  const std::string code = Menu()->tempvar;
  ASSERT_EQ(code.size(), 11u);
  // The C tap ends the entry, so eleven letters make twelve taps.
  TapCode(code + "C");
  EXPECT_TRUE(built.program->IsDebug());
  OpenNewTournament();
  // activeInHierarchy also needs every parent to be active, so the settings screen has to be open
  // before this is checked.
  EXPECT_TRUE(InSettings("CheckboxShowDebugControls")->activeInHierarchy());
  EXPECT_TRUE(Settings()->CheckboxShowDebugControls->isOn());
  // The code objects belong to the menu, so the test returns there before it enters the code
  // again.
  Key(KeyCode::Escape);
  ASSERT_TRUE(Menu()->IsShown());
  TapCode(code + "C");
  EXPECT_FALSE(built.program->IsDebug());
  OpenNewTournament();
  EXPECT_FALSE(InSettings("CheckboxShowDebugControls")->activeInHierarchy());
}

TEST_F(MainMenuTest, AWrongCodeOrAnEntryBrokenByTheBackgroundSwitchesNothing) {
  StartUpOnTheMainMenu();
  Frames(2);
  const std::string code = Menu()->tempvar;
  struct Case {
    const char* name;
    InputEventType between;
    bool flag;
  };
  // The first letter, then the application leaves the foreground and comes back, then the rest.
  const Case cases[] = {{"paused and resumed", InputEventType::Pause, true},
                        {"focus lost and regained", InputEventType::Focus, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TapCode(code.substr(0, 1));
    // The two flags run opposite ways: Pause with true and Focus with false both mean leaving.
    // Sending the flag and then its negation is therefore leaving and coming back in either row.
    SendLifeCycle(c.between, c.flag);
    SendLifeCycle(c.between, !c.flag);
    // Had the first letter survived the interruption, these taps would complete the code and debug
    // would come on.
    TapCode(code.substr(1) + "C");
    EXPECT_FALSE(built.program->IsDebug());
  }
  // One letter too many, or one too few, then C: the entry starts over, and the code then works.
  TapCode("A" + code + "C");
  EXPECT_FALSE(built.program->IsDebug());
  TapCode(code.substr(0, code.size() - 1) + "C");
  EXPECT_FALSE(built.program->IsDebug());
  TapCode(code + "C");
  EXPECT_TRUE(built.program->IsDebug());
}

TEST_F(MainMenuTest, TheBackKeyOpensTheQuitPopupWhichTheBackKeyClosesAndTheMenuWaitsThreeFrames) {
  StartUpOnTheMainMenu();
  Frames(2);
  Key(KeyCode::Escape);
  EXPECT_TRUE(QuitPopupShown());
  EXPECT_TRUE(Menu()->IsShown()) << "the menu stays under its popup";
  Key(KeyCode::Escape);
  EXPECT_FALSE(QuitPopupShown());
  // A press at once still belongs to the one that closed the popup.
  Key(KeyCode::Escape);
  EXPECT_FALSE(QuitPopupShown());
  // Together with the ignored press, these frames outlast the menu's wait, so the next press is
  // heard.
  Frames(2);
  Key(KeyCode::Escape);
  EXPECT_TRUE(QuitPopupShown());
  // Cancel closes it; the exit button opens it as the back key does; quit saves and ends the program.
  TapObject(Below(Menu()->QuitGamePopup->gameObject(), "ButtonCancel"));
  EXPECT_FALSE(QuitPopupShown());
  Frames(4);
  TapObject(InMenu("ButtonExit"));
  EXPECT_TRUE(QuitPopupShown());
  // With no save file before the tap, finding one afterwards shows that quitting wrote it.
  ASSERT_FALSE(std::filesystem::exists(SavePath()));
  TapObject(Below(Menu()->QuitGamePopup->gameObject(), "ButtonQuit"));
  EXPECT_TRUE(Application::isQuitRequested());
  EXPECT_TRUE(std::filesystem::exists(SavePath()));
}

TEST_F(MainMenuTest, TheMenuKeyOpensAndClosesTheSoundPopupAlsoOverTheQuitPopup) {
  StartUpOnTheMainMenu();
  Frames(2);
  EscHandlerWindow* sound = built.program->SoundPopup.Get();
  ASSERT_NE(sound, nullptr);
  ASSERT_FALSE(sound->IsShown());
  Key(KeyCode::Menu);
  EXPECT_TRUE(sound->IsShown());
  EXPECT_EQ(sound->Parent(), Menu());
  Key(KeyCode::Menu);
  EXPECT_FALSE(sound->IsShown());
  // Closing the sound popup sets its parent, the menu, waiting for three checks again. Four frames
  // outlast that, so the back key below is heard.
  Frames(4);
  Key(KeyCode::Escape);
  ASSERT_TRUE(QuitPopupShown());
  Key(KeyCode::Menu);
  EXPECT_TRUE(sound->IsShown()) << "the menu key does not wait for the back key's countdown";
}

TEST_F(MainMenuTest, SoundAboutAndMoreOpenTheirWindowsAndOneBackKeyReturnsToTheMenu) {
  StartUpOnTheMainMenu();
  Frames(4);
  struct Case {
    const char* button;
    EscHandlerWindow* window;
    bool menuStaysVisible;
  };
  // The sound window is a popup and leaves the menu visible beneath it, while the other two are
  // full windows that hide their caller.
  const Case cases[] = {{"ButtonSound", built.program->SoundPopup.Get(), true},
                        {"ButtonAbout", built.program->AboutMenu.Get(), false},
                        {"ButtonMore", built.program->MoreMenu.Get(), false}};
  const bool musicPlaying = built.music->IsPlaying();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_NE(c.window, nullptr);
    TapObject(InMenu(c.button));
    EXPECT_TRUE(c.window->IsShown());
    EXPECT_EQ(c.window->Parent(), Menu());
    EXPECT_EQ(Menu()->IsShown(), c.menuStaysVisible);
    EXPECT_EQ(built.music->IsPlaying(), musicPlaying) << "these windows leave the music alone";
    Frames(4);
    Key(KeyCode::Escape);
    EXPECT_FALSE(c.window->IsShown());
    EXPECT_TRUE(Menu()->IsShown());
    // The menu answers the back key by opening the quit popup, so a press that reached both
    // windows would show up here.
    EXPECT_FALSE(QuitPopupShown()) << "one press closes one window";
    Frames(4);
  }
}

TEST_F(MainMenuTest, ThePanoramaPansWithTheTimeOfDayAtTheScreensShape) {
  StartUpOnTheMainMenu();
  Frames(1);
  struct Case {
    double seconds;
    float x;
  };
  // The offset is the seconds divided by 43200, one unit per twelve hours: 7:30 is 27000 seconds
  // and gives 0.625. It runs on past 1 in the afternoon, so 18:00 gives 1.5.
  for (const Case& c : {Case{0, 0}, Case{6 * 3600, 0.5f}, Case{7 * 3600 + 1800, 0.625f}, Case{12 * 3600, 1},
                        Case{18 * 3600, 1.5f}}) {
    Menu()->RefreshBackgroundAt(c.seconds);
    EXPECT_FLOAT_EQ(Menu()->BackgroundImage->uvRect().x, c.x) << c.seconds;
  }
  const Rect uv = Menu()->BackgroundImage->uvRect();
  // The width follows the screen's shape: 540 by 960 shows 0.5625 of the height value.
  EXPECT_FLOAT_EQ(uv.width, uv.height * 540.0f / 960.0f);
  Screen::SetSize(1600, 0);
  Menu()->RefreshBackgroundAt(0);
  EXPECT_FLOAT_EQ(Menu()->BackgroundImage->uvRect().width, uv.height * 1600) << "a height of 0 counts as 1";
  // The screen size is static and would otherwise carry over into later tests.
  Screen::SetSize(540, 960);
}

TEST_F(MainMenuTest, TheTrackDrawnAtTheFirstShowIsResumedOnEveryReturn) {
  // The list is filled before start-up because the track is drawn at the first show. Four clips
  // allow the indexes 0 to 3.
  built.music->MusicAudioList = {AudioTestScene::Clip("m0", 5), AudioTestScene::Clip("m1", 5),
                                 AudioTestScene::Clip("m2", 5), AudioTestScene::Clip("m3", 5)};
  StartUpOnTheMainMenu();
  Frames(1);
  const int track = Menu()->randomMusicAudioID;
  ASSERT_GE(track, 0);
  ASSERT_LT(track, 4);
  const AudioClipPtr clip = built.music->MusicAudioList[static_cast<size_t>(track)];
  EXPECT_EQ(built.music->CurrentAudioClip(), clip);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    // Into a game (the music pauses) and back through the settings screen to the menu.
    OpenNewTournament();
    Settings()->ButtonStart_Clicked();
    Frames(2);
    EXPECT_FALSE(built.music->IsPlaying());
    Key(KeyCode::Escape);
    // The first back key led from the game to the settings screen, which then waits three checks
    // before it hears the second one.
    Frames(3);
    Key(KeyCode::Escape);
    ASSERT_TRUE(Menu()->IsShown());
    // A new draw on each return could still hit the same track by chance, one time in four if the
    // draw is even. Over three rounds that falls to one in 64.
    EXPECT_EQ(Menu()->randomMusicAudioID, track);
    EXPECT_EQ(built.music->CurrentAudioClip(), clip);
    EXPECT_TRUE(built.music->IsPlaying());
  }
}

}  // namespace
