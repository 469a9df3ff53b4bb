// PopupScenes: the windows around the game and the sharing helper.
#include "scene/popups/PopupScenes.h"

#include "platform/ui/Resources.h"
#include "scene/popups/PopupSceneKit.h"
#include "shell/ProgramGlobal.h"
#include "shell/ShareHelper.h"
#include "windows/EscHandlerWindow.h"

namespace PopupScenes {
namespace {

constexpr const char* SHARE_PICTURE = "popups/share_card.svg";

}  // namespace

void Build(GameObject* canvas, ProgramGlobal& program, FPSController* fps) {
  program.SoundPopup = PopupSceneKit::BuildSoundPopup(canvas);
  program.AboutMenu = PopupSceneKit::BuildAbout(canvas, fps);
  program.MoreMenu = PopupSceneKit::BuildMore(canvas, program);
  program.RateAppPopup = PopupSceneKit::BuildRateAppPopup(canvas, program);
  program.ShareAppPopup = PopupSceneKit::BuildShareAppPopup(canvas, program);
  // No graphics of its own; it wakes with the canvas, before any share.
  GameObject* helper = HudSceneKit::Make("ShareHelper", canvas, HudSceneKit::Fill());
  helper->SetActive(false);  // it checks its picture when it wakes
  // The shared picture at its own size in pixels, whatever the screen's scale; made when first shared.
  helper->AddComponent<ShareHelper>()->DefaultPicture = Resources::LoadSvgAtOwnSize(SHARE_PICTURE);
  helper->SetActive(true);
}

}  // namespace PopupScenes
