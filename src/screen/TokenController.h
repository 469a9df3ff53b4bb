// TokenController: a playable token, on the board, in a HUD or in the give-up popup; all are copies of
// one template. Its own image is the highlight backing (drawn only while highlighted) with an Outline8
// in the highlight colour; its first child's image shows the token. A highlighted board token also
// plays its pulse clip and keeps the frame rate up while it runs.
#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Ref.h"
#include "screen/Token.h"

class FPSController;
class Image;
class Sprite;

class TokenController : public Token {
 public:
  Ref<::FPSController> FPSController;
  // Whether highlighting also plays the pulse (board tokens only).
  bool AnimateHighlighted = false;

  // The image of the first child: the token itself.
  Image* ChildImage() const;

  bool Highlighted() const { return highlighted; }
  void SetHighlighted(bool value);
  // Opaque white without a child image.
  ::Color GetColor() const;
  void SetColor(::Color value);
  ::Sprite* GetSprite() const;
  // Both the backing and the token show the picture, so the outline follows the token's shape.
  void SetSprite(::Sprite* value);
  // The placing drop of a token just put on the board (the picture's size effect), from its first
  // size at once; the frame rate stays up while it runs. Nothing without the effect.
  void PlayPlacing();
  ::Color HighlightColor() const;
  void SetHighlightColor(::Color value);

  // Set just before the token's object is destroyed; lookups skip it until the end of the frame.
  bool IsBeingDestroyed() const { return isBeingDestroyed; }
  void SetIsBeingDestroyed(bool value) { isBeingDestroyed = value; }

  void Awake() override;
  void VisitReferences(ReferenceVisitor& v) override {
    Token::VisitReferences(v);
    v(FPSController);
  }

 private:
  bool isBeingDestroyed = false;
  bool highlighted = false;
};
