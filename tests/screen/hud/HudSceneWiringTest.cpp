// The HUD builders inside the program's real scene: after start-up and a game ended by giving up,
// nothing the HUDs, popups and banners need is missing, the HUD tokens sit in their places, and every
// avatar picture exists.
#include "log/LogCapture.h"
#include "platform/controls/Button.h"
#include "screen/GameScreenFixture.h"
#include "screen/hud/BannerController.h"
#include "screen/hud/GameOverPopupController.h"
#include "toolkit/common/SpriteSelector.h"

namespace {

class HudSceneWiringTest : public GameScreenFixture {};

TEST_F(HudSceneWiringTest, NothingIsMissingThroughAWholeGame) {
  ScopedLogCapture log;
  StartUp();
  Frames(3);
  ASSERT_EQ(game->uiState, UIState::Player1Turn);
  GameObject* screen = game->gameObject();
  screen->Find("HUD1/ButtonGiveUp")->GetComponent<Button>()->onClick.Invoke();
  Frames(2);
  screen->Find("GiveUpPopup/Frame/ButtonGiveUp")->GetComponent<Button>()->onClick.Invoke();
  Frames(2);
  ASSERT_EQ(game->uiState, UIState::GameOver);

  for (const LogEntry& e : log.Entries()) {
    EXPECT_EQ(e.Message.find("EnsureNotNull"), std::string::npos) << e.Context << ": " << e.Message;
    EXPECT_EQ(e.Message.find("BannerController."), std::string::npos) << e.Context << ": " << e.Message;
  }
  EXPECT_EQ(game->HUD1Token->transform()->parent(), game->HUD1TokenPlaceHolder->transform());
  EXPECT_EQ(game->HUD2Token->transform()->parent(), game->HUD2TokenPlaceHolder->transform());
  const auto& avatars = game->HUD2PlayerAvatarSpriteSelector->SpriteList;
  ASSERT_EQ(avatars.size(), 37u);
  for (Sprite* s : avatars) EXPECT_NE(s, nullptr);
  ASSERT_NE(game->GameOverPopup->BannerTop.Get(), nullptr);
  EXPECT_EQ(game->GameOverPopup->BannerTop->Title->text(), "");  // hidden against the computer, never filled
  EXPECT_EQ(game->GameOverPopup->BannerBottom->Title->text(), "You gave up");
}

}  // namespace
