// ShowcaseGovernorReset: draws every frame again once the controls page (whose frame-rate governor
// thins out drawing) is closed, so that the rest of the showcase animates smoothly.
#pragma once

#include "platform/app/Application.h"
#include "platform/scene/Component.h"

class ShowcaseGovernorReset : public Component {
 public:
  void OnDisable() override {
    Application::SetRenderFrameInterval(1);
    Application::SetTargetFrameRate(-1);
  }
};
