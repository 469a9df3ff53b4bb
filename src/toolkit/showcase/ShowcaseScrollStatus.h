// ShowcaseScrollStatus: tells, every frame, what the controls page's gliding list is doing: its
// vertical position and whether it is held, gliding, or at rest (and at which edge), with its speed.
// Added after the list, so its late step sees the list's glide of the same frame.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Text.h"
#include "toolkit/controls/ScrollRectEx.h"

class ShowcaseScrollStatus : public Component {
 public:
  Ref<ScrollRectEx> View;
  Ref<Text> State;     // "held", "gliding", "stopped at the bottom", "stopped at the top", "at rest"
  Ref<Text> Position;  // "Position 0.42, speed 1234"

  void LateUpdate() override {
    if (!View) return;
    const float y = View->verticalNormalizedPosition();
    const float speed = std::fabs(View->velocity().y);
    const char* state = View->isDragging() ? "held"
                        : speed > 0        ? "gliding"
                        : y <= 0.001f      ? "stopped at the bottom"
                        : y >= 0.999f      ? "stopped at the top"
                                           : "at rest";
    // Lines kept between frames: an unchanged or same-length text costs no allocation.
    if (State) {
      stateLine.assign(state);
      State->SetText(stateLine);
    }
    if (Position) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "Position %.2f, speed %d", std::fabs(y) < 0.005f ? 0.0f : y,
                    static_cast<int>(std::lround(speed)));
      positionLine.assign(buf);
      Position->SetText(positionLine);
    }
  }
  void VisitReferences(ReferenceVisitor& v) override {
    Component::VisitReferences(v);
    v(View);
    v(State);
    v(Position);
  }

 private:
  std::string stateLine, positionLine;
};
