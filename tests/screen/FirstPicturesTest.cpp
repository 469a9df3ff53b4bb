// The main menu's pictures are made before the first frame (while the window opens), at the scale the
// first frame's layout gives, so the first frame draws them without making them again; on a screen
// narrower than 9:16 that is the scale of the width the application root will fit.
#include "screen/GameScreenFixture.h"

#include "platform/ui/Resources.h"
#include "scene/menus/MenuArt.h"

namespace {

class FirstPicturesTest : public GameScreenFixture {};

TEST_F(FirstPicturesTest, TheMainMenusPicturesAreMadeAtTheFirstFramesScale) {
  struct Case {
    int width, height;
    int panoramaPixels;  // 1920 canvas units at the canvas factor
  } cases[] = {{540, 960, 960}, {540, 1200, 960}, {720, 960, 960}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    Screen::SetSize(c.width, c.height);
    Resources::SetRasterScale(3);  // whatever came before
    GameScreenScene::PrepareFirstPictures(built);
    Texture* panorama = MenuArt::Load().Panorama;
    ASSERT_NE(panorama, nullptr);
    EXPECT_GT(panorama->PixelBytes(), 0);
    EXPECT_EQ(panorama->width(), c.panoramaPixels);
    const unsigned made = panorama->contentVersion();
    if (c.width == 540 && c.height == 960) StartUpOnTheMainMenu();
    Frames(1);
    EXPECT_EQ(panorama->contentVersion(), made) << "made again for the first frame";
    EXPECT_GT(panorama->PixelBytes(), 0);
  }
}

}  // namespace
