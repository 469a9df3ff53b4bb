// HudStripWidth: keeps a HUD strip that stretches across its parent at most MaxWidth wide, centred, so
// that in a wide window the avatar, the score and the token stay together above and below the board
// instead of drifting to the far edges.
#pragma once

#include "platform/scene/Component.h"

class HudStripWidth : public Component {
 public:
  float MaxWidth = 1800;

  void Awake() override { Apply(); }
  void OnRectTransformDimensionsChange() override { Apply(); }
  void Apply();
};
