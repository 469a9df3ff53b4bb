// ColorHueEffect: drives the hue (0..1 around the colour circle, wrapped) of its graphic's colour along
// the curve, keeping saturation, value and alpha.
#pragma once

#include "platform/ui/Graphic.h"
#include "toolkit/effects/PropertyEffect.h"

class ColorHueEffect : public PropertyEffect {
 public:
  void Awake() override;
  void SetProperty(float value) override;
  void VisitReferences(ReferenceVisitor& v) override {
    PropertyEffect::VisitReferences(v);
    v(graphic);
  }

  // The standard conversions; h, s, v in 0..1.
  static void RGBToHSV(Color c, float& h, float& s, float& v);
  static Color HSVToRGB(float h, float s, float v);

 private:
  Ref<Graphic> graphic;
};
