// SoundPopup: the sound and music volumes, each on a slider over the volume steps (0, 10, ..., 100 as
// the scene gives them). Moving a slider changes the stored setting and the audio at once (there is no
// cancel; the file takes them with the next save). The sound volume is the master volume: at 0 all
// audio is silent, music included. The music volume pauses the music when it reaches 0 and resumes it
// at the same place when it leaves 0. Opening the popup only shows the stored values.
#pragma once

#include "platform/scene/Ref.h"
#include "toolkit/controls/DistinctSlider.h"
#include "windows/EscHandlerWindow.h"

class SoundPopup : public EscHandlerWindow {
 public:
  Ref<DistinctSlider> SoundSlider;
  Ref<DistinctSlider> MusicSlider;

  using EscHandlerWindow::ShowPopup;
  // Shows the stored volumes on the sliders without running their handlers.
  void ShowPopup(EscHandlerWindow* callerWindow) override;

  void SoundSlider_OnValueChanged(float value);
  void MusicSlider_OnValueChanged(float value);
  void ButtonOK_Clicked();

  void Awake() override;
  void VisitReferences(ReferenceVisitor& v) override;

 private:
  bool _enable_value_change_functions = true;
};
