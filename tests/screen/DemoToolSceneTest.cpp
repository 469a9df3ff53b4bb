// The demo recording tool in the program's scene: built only in development builds, drawn over every
// window, and never in the way of a tap.
#include <gtest/gtest.h>

#include "GameScreenFixture.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "scene/DemoToolScene.h"
#include "toolkit/common/CommonBehaviour.h"
#include "toolkit/demo/DemoVideoHelper.h"

namespace {

class DemoToolSceneTest : public GameScreenFixture {};

TEST_F(DemoToolSceneTest, NothingIsBuiltOutsideADevelopmentBuild) {
  StartUp();
  EXPECT_EQ(DemoToolScene::Build({DataDir(), "Prefix_"}, false), nullptr);
  Frames(2);
  EXPECT_EQ(Scene::Current()->Find("Demo"), nullptr);
}

TEST_F(DemoToolSceneTest, TheHandAndTheLogoLieOverEverythingAndLetTapsThrough) {
  StartUp();
  DemoVideoHelper* tool = DemoToolScene::Build({DataDir(), "Shot_"}, true);
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->SavePath, DataDir());
  EXPECT_EQ(tool->FilenamePrefix, "Shot_");
  EXPECT_EQ(tool->GetComponent<Canvas>()->sortingOrder(), DemoToolScene::SORTING_ORDER);
  tool->DevelopmentEnvironment = true;
  Frames(2);

  // The logo up and the hand over the main-menu button: the button is still what a tap there hits.
  Key(KeyCode::F10);
  RectTransform* button = game->gameObject()->Find("Buttons/ButtonMainMenu")->transform();
  const Vector3 centre = button->position();
  Queue({Event(InputEventType::MouseMove, {centre.x, centre.y})});
  Frames(2);
  EXPECT_TRUE(tool->FullScreenLogo->activeSelf());
  EXPECT_TRUE(tool->Hand->gameObject()->activeInHierarchy());
  EXPECT_FLOAT_EQ(tool->Hand->transform()->position().x, centre.x);
  GameObject* hit = CommonBehaviour::GetTopMostSceneObjectAt(CommonBehaviour::FlipY({centre.x, centre.y}));
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(CommonBehaviour::GetSceneObjectHierarchyPath(hit).rfind("Vorn", 0), 0u)
      << CommonBehaviour::GetSceneObjectHierarchyPath(hit);
}

}  // namespace
