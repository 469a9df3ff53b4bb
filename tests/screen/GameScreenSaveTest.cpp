// Start-up and the saved game on the real scene: continued from the main menu, the saved game is
// loaded once (an unusable file gives a new game and says why), and the game is saved when the
// application is paused, when the system announces the background, and when the program quits.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>

#include "log/LogCapture.h"
#include "platform/audio/AudioListener.h"
#include "screen/GameScreenFixture.h"
#include "screen/TableSkin.h"
#include "screen/hud/GameOverPopupController.h"
#include "shell/BackgroundSave.h"

namespace {

class GameScreenSaveTest : public GameScreenFixture {
 protected:
  ~GameScreenSaveTest() override { AudioListener::SetVolume(1); }

  static VornGameState Saved() {
    VornGameState g;
    g.Load(SavePath());
    return g;
  }
  static bool SaveExists() { return std::filesystem::exists(SavePath()); }
  void SendPause(bool paused) {
    InputEvent e = Event(InputEventType::Pause, {});
    e.flag = paused;
    Queue({e});
    Frames(1);
  }
};

TEST_F(GameScreenSaveTest, StartUpShowsTheGameScreenWithTheSavedGame) {
  VornGameState g(11);
  g.ActPlayer = 1;
  HexRules rules;
  for (FMove m : {FMove{5, 5, 2}, FMove{6, 5, 1}, FMove{5, 6, 2}}) ASSERT_TRUE(rules.DoMoveWithChecks(g, m));
  VornGameState::SoundVolume = 50;
  VornGameState::SkinIndex = 2;
  g.Save(SavePath());
  VornGameState::SoundVolume = 100;
  VornGameState::SkinIndex = 0;

  StartUp();
  Frames(1);
  EXPECT_EQ(ProgramGlobal::The, built.program);
  EXPECT_TRUE(game->IsShown());
  EXPECT_FALSE(game->GiveUpPopup->IsShown());
  EXPECT_FALSE(game->GameOverPopup->gameObject()->activeSelf());
  EXPECT_EQ(game->gameState.TableArraySize, 11);
  EXPECT_EQ(game->gameState.MoveList, g.MoveList);
  EXPECT_EQ(TokenCount(), 3);
  EXPECT_EQ(game->tableSkin.Get(), game->TableSkinFolder->GetChild(2)->GetComponent<TableSkin>());
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f) << "the stored volumes are applied after loading";
  EXPECT_EQ(game->uiState, UIState::Player1Turn);

  // The file is read once: a later change of it does not reach the running game.
  VornGameState(11).Save(SavePath());
  SendPause(true);
  SendPause(false);
  EXPECT_EQ(game->gameState.MoveList, g.MoveList);
}

TEST_F(GameScreenSaveTest, AnUnusableFileGivesANewGameAndSaysWhy) {
  std::ofstream(SavePath()) << "<VornGameState TableArraySize=\"7\"><MoveList><Move X=\"99\"";
  ScopedLogCapture log;
  StartUp();
  Frames(1);
  EXPECT_TRUE(game->gameState.MoveList.empty());
  EXPECT_EQ(game->gameState.TableArraySize, VornGameState::DEFAULT_TABLE_ARRAY_SIZE);
  bool said = false;
  for (const std::string& m : log.Messages())
    said = said ||
           (m.rfind("Error loading game-state: ", 0) == 0 && m.find(". New game is created.") != std::string::npos);
  EXPECT_TRUE(said);
}

// A damaged file may set the skin before it fails (settings are applied as they are read): the board
// still gets pictures, from the first skin, and the stored index stays as the file had it.
TEST_F(GameScreenSaveTest, ASkinIndexWithoutASkinAtStartUpShowsTheFirstSkin) {
  std::ofstream(SavePath()) << "<VornGameState SkinIndex=\"4\" TableArraySize=\"7\"><MoveList><Move X=\"99\"";
  ScopedLogCapture log;
  StartUp();
  Frames(1);
  EXPECT_TRUE(log.Contains("Cannot find TableSkin #4"));
  EXPECT_EQ(VornGameState::SkinIndex, 4);
  ASSERT_TRUE(game->tableSkin);
  EXPECT_EQ(game->tableSkin.Get(), game->TableSkinFolder->GetChild(0)->GetComponent<TableSkin>());
}

TEST_F(GameScreenSaveTest, PausingTheApplicationAndQuittingSaveTheGame) {
  StartUp();
  Frames(2);
  TapCell({7, 7});
  ASSERT_FALSE(SaveExists()) << "playing does not save by itself";
  SendPause(true);
  ASSERT_TRUE(SaveExists());
  EXPECT_EQ(Saved().MoveList, game->gameState.MoveList);
  std::filesystem::remove(SavePath());
  SendPause(false);
  EXPECT_FALSE(SaveExists()) << "resuming neither saves nor reloads";

  built.program->QuitGame();
  ASSERT_TRUE(SaveExists());
  EXPECT_EQ(Saved().MoveList, game->gameState.MoveList);
  EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(GameScreenSaveTest, TheBackgroundAnnouncementSavesWhileItIsRaised) {
  StartUp();
  Frames(2);
  TapCell({7, 7});
  ProgramGlobal* root = built.program;
  BackgroundSave::Install([root] { root->SaveGame(); });
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
  SDL_Event other{};
  other.type = SDL_APP_DIDENTERFOREGROUND;
  SDL_PushEvent(&other);
  EXPECT_FALSE(SaveExists());
  SDL_Event background{};
  background.type = SDL_APP_WILLENTERBACKGROUND;
  SDL_PushEvent(&background);
  // Saved inside the push, before any frame reads the queue.
  ASSERT_TRUE(SaveExists());
  EXPECT_EQ(Saved().MoveList.size(), 1u);
  BackgroundSave::Remove();
  std::filesystem::remove(SavePath());
  SDL_PushEvent(&background);
  EXPECT_FALSE(SaveExists());
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
