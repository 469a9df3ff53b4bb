// ShowcaseFit: keeps the showcase's portrait column whole on a screen of any shape. The canvas scaler
// matches the width on screens narrower than the reference shape and the height on wider ones (where
// the column stands centred), and the background's tiles stay square whatever size the canvas has.
#pragma once

#include "platform/app/Screen.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RawImage.h"

class ShowcaseFit : public Component {
 public:
  Ref<CanvasScaler> Scaler;
  Ref<RawImage> Background;
  float TileSize = 120;  // canvas units per background tile

  void VisitReferences(ReferenceVisitor& v) override {
    v(Scaler);
    v(Background);
  }

  // Before the layout phase of the same frame, so that a resized window is fitted before it is drawn.
  void Update() override {
    if (!Scaler) return;
    const int w = Screen::width(), h = Screen::height();
    const Vector2 ref = Scaler->referenceResolution();
    const float match = static_cast<float>(w) * ref.y > static_cast<float>(h) * ref.x ? 1.0f : 0.0f;
    if (Scaler->matchWidthOrHeight() != match) Scaler->SetMatchWidthOrHeight(match);
    if (!Background) return;
    const float unitsPerPixel = 1 / Scaler->ComputeScaleFactor(w, h);
    Background->SetUvRect({0, 0, w * unitsPerPixel / TileSize, h * unitsPerPixel / TileSize});
  }
};
