// BlinkingColorsAnimation: alternates a graphic between Color1 and Color2 (abruptly or gliding) for
// Loops full blinks, then leaves it in ColorDisabled and switches itself off. Disabling it at any time
// also leaves ColorDisabled.
#pragma once

#include <cstdint>

#include "platform/math/Color.h"
#include "platform/ui/Graphic.h"
#include "toolkit/common/CommonBehaviour.h"

class BlinkingColorsAnimation : public CommonBehaviour {
 public:
  Ref<Graphic> graphic;  // the graphic on the same object when not set
  Color Color1 = Color::white();
  Color Color2 = Color::black();
  Color ColorDisabled = Color::white();
  float BlinkIntervalSec = 1;  // one half blink
  bool Smooth = false;
  int32_t Loops = 999999;

  // Activates the object and enables the component, which restarts the blinking.
  void TurnOn();
  void TurnOff(bool inactivate, bool disable);
  // Back to the first colour's phase, showing ColorDisabled.
  void Stop();

  void OnEnable() override;
  void Update() override;
  void OnDisable() override { Stop(); }
  void VisitReferences(ReferenceVisitor& v) override {
    CommonBehaviour::VisitReferences(v);
    v(graphic);
  }

  int32_t HalfLoopIndex() const { return halfLoopIndex; }

 private:
  bool FindGraphic();

  float timeLeft = 0;
  bool act1 = true;
  int32_t halfLoopIndex = 0;
};
