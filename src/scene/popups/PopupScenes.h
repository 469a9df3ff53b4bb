// PopupScenes: the windows around the game and the sharing helper, built in code: the sound popup, the
// about and more screens, the rate and share popups and the ShareHelper with its default picture.
// Build adds them to the canvas (drawn over the windows built before them) and gives the application
// root its references; the windows start hidden. Objects are named for scripts, below the canvas:
//   SoundPopup/Frame/SoundSlider, MusicSlider, ButtonOK
//   About/TextVersion, About/ScrollArea (its text: ScrollArea/Viewport/Content/Text), About/ButtonMore,
//     About/ButtonBack
//   More/Buttons/ButtonWeb, ButtonEmail, ButtonRate, ButtonShare, ButtonDeveloper; More/ButtonBack
//   RateAppPopup/Frame/ButtonRate, ButtonLater; ShareAppPopup/Frame/ButtonShare, ButtonLater
//   ShareHelper (the blocker it makes while waiting is the canvas's last child
//     "ShareHelper.BackgroundClicker")
#pragma once

class FPSController;
class GameObject;
class ProgramGlobal;

namespace PopupScenes {

// The volume steps of both sliders.
inline constexpr float VOLUME_STEPS[] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

void Build(GameObject* canvas, ProgramGlobal& program, FPSController* fps);

}  // namespace PopupScenes
