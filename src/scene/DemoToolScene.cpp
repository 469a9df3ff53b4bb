// DemoToolScene: the hand, the logo and the tool on a canvas of their own.
#include "scene/DemoToolScene.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RawImage.h"
#include "scene/GameScreenScene.h"
#include "scene/hud/HudSceneKit.h"
#include "toolkit/demo/DemoVideoHelper.h"
#include "toolkit/demo/HandController.h"

namespace DemoToolScene {

namespace {

using namespace HudSceneKit;

// The hand's size in canvas units, and its fingertip (the pivot) as a fraction of the picture.
constexpr Vector2 HAND_SIZE{120, 168};
constexpr Vector2 FINGERTIP{0.34f, 1 - 6.0f / 140};
constexpr Vector2 LOGO_SIZE{900, 300};

HandController* BuildHand(GameObject* canvas) {
  GameObject* go = Make("Hand", canvas, At({0, 0}, {0, 0}, HAND_SIZE));
  go->transform()->SetPivot(FINGERTIP);
  AddImage(go, "demo/hand_up.svg");
  auto* hand = go->AddComponent<HandController>();
  hand->HandUpSprite = Picture("demo/hand_up.svg");
  hand->HandDownSprite = Picture("demo/hand_down.svg");
  return hand;
}

GameObject* BuildLogo(GameObject* canvas, RawImage*& fader) {
  GameObject* logo = Make("FullScreenLogo", canvas, Fill());
  const float* c = GameScreenScene::SCREEN_COLOR;
  AddImage(logo, nullptr, {c[0], c[1], c[2], c[3]});
  AddImage(Make("Logo", logo, Centered({0, 0}, LOGO_SIZE)), "menu/logo.svg");
  GameObject* black = Make("BlackFader", logo, Fill());
  fader = black->AddComponent<RawImage>();
  fader->SetColor(Color::clear());
  fader->SetRaycastTarget(false);
  logo->SetActive(false);
  return logo;
}

}  // namespace

DemoVideoHelper* Build(const Options& options, bool developmentBuild) {
  if (!developmentBuild) return nullptr;
  GameObject* canvas = GameObject::Create("Demo");
  canvas->SetActive(false);
  canvas->AddComponent<Canvas>()->SetSortingOrder(SORTING_ORDER);
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetMatchWidthOrHeight(1);

  auto* tool = canvas->AddComponent<DemoVideoHelper>();
  // The hand is drawn last, over the logo too.
  RawImage* fader = nullptr;
  tool->FullScreenLogo = BuildLogo(canvas, fader);
  tool->FullScreenLogoBlackFader = fader;
  tool->Hand = BuildHand(canvas);
  tool->SavePath = options.SavePath;
  tool->FilenamePrefix = options.FilenamePrefix;
  canvas->SetActive(true);
  return tool;
}

}  // namespace DemoToolScene
