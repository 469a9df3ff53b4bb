// HandController: a pointing hand drawn where the mouse is, for recorded videos: the up or pressed pose,
// the left hand or the mirrored right hand, each with its own tint, and an opacity of its own. Changes
// are applied when the values change, so a frame that changes nothing touches nothing.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "toolkit/common/CommonBehaviour.h"

class Sprite;

class HandController : public CommonBehaviour {
 public:
  // An opacity change smaller than this is no change.
  static constexpr float ALPHA_THRESHOLD = 0.0012f;

  Sprite* HandUpSprite = nullptr;
  Sprite* HandDownSprite = nullptr;
  bool Right = false;
  Color ColorRight{1, 0.95f, 0.75f, 1};
  Color ColorLeft{1, 0.95f, 0.75f, 1};
  bool Down = false;
  float Alpha = 1;

  // The left hand's local scale; the right hand shows it mirrored.
  Vector3 Scale() const { return scale; }
  void SetScale(Vector3 value);

  void Awake() override;
  void Update() override;
  // After a value was changed from outside: the scale is applied anew.
  void OnValidate() { SetScale(scale); }
  void VisitReferences(ReferenceVisitor& v) override;

 private:
  void ApplyScale();
  void ApplyTint();
  void ApplyAlpha();
  void ApplyPicture();

  bool prevRight = false;
  bool prevDown = false;
  float prevAlpha = -1;
  Ref<Image> myImage;
  Vector3 scale{1, 1, 1};
};
