// Canvas: the root of a user-interface tree drawn over the screen (screen-space overlay). In the
// layout phase it sizes its own rect transform to the screen divided by its scale factor and scales it
// by the factor, so that world units are screen pixels (origin lower left) and canvas units are
// pixels / scaleFactor. With a CanvasScaler on the same object, the scaler decides the factor.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneVersion.h"

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
 public:
  Canvas() {
    wantsLayout = true;
    kinds = KIND_CANVAS;
  }
  float scaleFactor() const { return factor; }
  void SetScaleFactor(float f) { SceneVersion::Assign(factor, f > 0 ? f : 1.0f); }
  RenderMode renderMode() const { return RenderMode::ScreenSpaceOverlay; }
  int sortingOrder() const { return order; }
  void SetSortingOrder(int v) { SceneVersion::Assign(order, v); }
  float referencePixelsPerUnit() const { return 100; }

  void Awake() override { SetLayout(); }
  void SetLayout() override;
  // Runs the layout phase of the current scene now (pending layouts and size-change hooks).
  static void ForceUpdateCanvases();
  // The object's canvas, found by its kind flag (no cast: the frame loop asks every frame); nullptr
  // when there is none.
  static Canvas* On(const GameObject* go);

 private:
  float factor = 1;
  int order = 0;
};
