// ShowcaseInputPanel: the showcase's reactions to raw input, read from Input each frame: the back key
// hides Toggled, the menu key shows it again, the wheel shifts Scrolled's texture, a two-finger pinch
// scales Zoomed; Status shows "wheel W   pinch Z", Count "particles N". Texts are formatted into a fixed buffer
// so that a steady frame allocates nothing.
#pragma once

#include <cmath>
#include <cstdio>

#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

class ShowcaseInputPanel : public Component {
 public:
  Ref<GameObject> Toggled;
  Ref<RawImage> Scrolled;
  Ref<RectTransform> Zoomed;
  Ref<ParticleSystem> Particles;
  Ref<Text> Status;
  Ref<Text> Count;
  int WheelSteps = 0;
  float Zoom = 1;

  void VisitReferences(ReferenceVisitor& v) override {
    v(Toggled);
    v(Scrolled);
    v(Zoomed);
    v(Particles);
    v(Status);
    v(Count);
  }

  void Update() override {
    if (Toggled && Input::GetKeyDown(KeyCode::Escape)) Toggled->SetActive(false);
    if (Toggled && Input::GetKeyDown(KeyCode::Menu)) Toggled->SetActive(true);
    float wheel = Input::mouseScrollDelta().y;
    if (std::fabs(wheel) >= 0.0012f) {
      WheelSteps += wheel > 0 ? 1 : -1;
      if (Scrolled) {
        Rect uv = Scrolled->uvRect();
        Scrolled->SetUvRect({WheelSteps * 0.25f, uv.y, uv.width, uv.height});
      }
    }
    if (Input::touchCount() == 2) {
      Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
      float now = Vector2::Distance(a.position, b.position);
      float before = Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
      if (before > 1) Zoom = std::clamp(Zoom * now / before, 0.5f, 2.0f);
      if (Zoomed) Zoomed->SetLocalScale({Zoom, Zoom, 1});
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "wheel %d   pinch %.2f", WheelSteps, Zoom);
    Show(Status, buf);
    std::snprintf(buf, sizeof buf, "particles %d", Particles ? Particles->particleCount() : 0);
    Show(Count, buf);
  }

 private:
  void Show(Text* label, const char* text) {
    if (!label || label->text() == text) return;
    scratch.assign(text);
    label->SetText(scratch);
  }
  std::string scratch;
};
