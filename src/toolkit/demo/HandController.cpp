// HandController: the pointing hand's pose, side, tint and opacity.
#include "toolkit/demo/HandController.h"

#include <cmath>

void HandController::Awake() {
  myImage = GetComponent<Image>();
  EnsureNotNull(myImage, HandUpSprite, HandDownSprite);
  ApplyPicture();
  ApplyTint();
  ApplyAlpha();
  prevRight = !Right;
  prevDown = !Down;
  prevAlpha = -1;
  transform()->SetLocalScale(scale);
}

void HandController::SetScale(Vector3 value) {
  scale = value;
  ApplyScale();
}

void HandController::ApplyScale() {
  // The pictures show a left hand; the right hand is its mirror image.
  transform()->SetLocalScale(Right ? Vector3{-scale.x, scale.y, 0} : scale);
}

void HandController::ApplyTint() {
  if (myImage) myImage->SetColor(Right ? ColorRight : ColorLeft);
}

void HandController::ApplyAlpha() {
  if (!myImage) return;
  Color c = myImage->color();
  c.a = Alpha;
  myImage->SetColor(c);
}

void HandController::ApplyPicture() {
  if (myImage) myImage->SetSprite(Down ? HandDownSprite : HandUpSprite);
}

void HandController::Update() {
  if (Right != prevRight) {
    // The full tint, its own alpha included: the hand's Alpha shows again only when it changes.
    ApplyScale();
    ApplyTint();
    prevRight = Right;
  }
  if (Down != prevDown) {
    ApplyPicture();
    prevDown = Down;
  }
  if (std::fabs(Alpha - prevAlpha) >= ALPHA_THRESHOLD) {
    ApplyAlpha();
    prevAlpha = Alpha;
  }
}

void HandController::VisitReferences(ReferenceVisitor& v) {
  CommonBehaviour::VisitReferences(v);
  v(myImage);
}
