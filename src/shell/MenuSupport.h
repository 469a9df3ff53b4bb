// MenuSupport: what both menus ask of the application root and the screen, written once: the button
// sound, the game screen, and a background texture that repeats at its own aspect on any screen.
#pragma once

#include "platform/app/Screen.h"
#include "platform/math/Rect.h"
#include "platform/ui/RawImage.h"
#include "shell/ProgramGlobal.h"
#include "toolkit/common/CommonMath.h"

namespace MenuSupport {

inline void PlayButtonAudio() {
  if (AppServices::The) AppServices::The->PlayButtonAudio();
}

// The game screen; nullptr before the root wakes or without one.
inline GameController* TheGameScreen() {
  return ProgramGlobal::The ? ProgramGlobal::The->GameController.Get() : nullptr;
}

// The texture rectangle keeps its height; its width becomes height x (screen width / screen height),
// the height counted as at least 1.
inline Rect WithScreenAspect(Rect uv) {
  uv.width = uv.height * static_cast<float>(Screen::width()) / static_cast<float>(CommonMath::AtLeast(Screen::height(), 1));
  return uv;
}

}  // namespace MenuSupport
