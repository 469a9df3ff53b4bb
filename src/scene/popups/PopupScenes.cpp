// PopupScenes: the windows around the game and the sharing helper.
#include "scene/popups/PopupScenes.h"

#include <SDL_image.h>

#include <memory>

#include "log/Mydebug.h"
#include "platform/ui/Texture.h"
#include "scene/popups/PopupSceneKit.h"
#include "shell/ProgramGlobal.h"
#include "shell/ShareHelper.h"
#include "windows/EscHandlerWindow.h"

namespace PopupScenes {
namespace {

constexpr const char* SHARE_PICTURE = "popups/share_card.svg";

// The shared picture at its own size in pixels, whatever the screen's scale.
Texture* SharePicture() {
  const std::string path = Resources::AssetsFolder() + "/" + SHARE_PICTURE;
  SDL_Surface* pixels = IMG_Load(path.c_str());
  if (!pixels) {
    Mydebug::LogErrorFormat("The share picture cannot be read: {0}", path);
    return nullptr;
  }
  return Resources::Add(std::make_unique<Texture>(pixels, SHARE_PICTURE));
}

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
  helper->AddComponent<ShareHelper>()->DefaultPicture = SharePicture();
  helper->SetActive(true);
}

}  // namespace PopupScenes
