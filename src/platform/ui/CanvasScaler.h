// CanvasScaler: chooses the canvas's scale factor. ScaleWithScreenSize with a reference resolution
// and a width-or-height match weight m gives 2^((1 - m) log2(W / refW) + m log2(H / refH)) for a
// screen of W x H pixels; ConstantPixelSize gives scaleFactor. A change counts in SceneVersion, so that
// the layout phase applies it.
#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneVersion.h"

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
 public:
  ScaleMode uiScaleMode() const { return mode; }
  void SetUiScaleMode(ScaleMode m) { SceneVersion::Assign(mode, m); }
  Vector2 referenceResolution() const { return reference; }
  void SetReferenceResolution(Vector2 r) { SceneVersion::Assign(reference, r); }
  float matchWidthOrHeight() const { return match; }
  void SetMatchWidthOrHeight(float m) { SceneVersion::Assign(match, m); }
  float scaleFactor() const { return constantFactor; }
  void SetScaleFactor(float f) { SceneVersion::Assign(constantFactor, f); }

  float ComputeScaleFactor(int screenWidth, int screenHeight) const {
    return ComputeScaleFactor(screenWidth, screenHeight, match);
  }
  // The factor the scaler would give with another match weight.
  float ComputeScaleFactor(int screenWidth, int screenHeight, float matchWeight) const;

 private:
  ScaleMode mode = ScaleMode::ScaleWithScreenSize;
  Vector2 reference{1080, 1920};
  float match = 0;
  float constantFactor = 1;
};
