// Image: shows a sprite (or a plain tinted rectangle without one). Simple stretches the sprite over
// the rectangle; Sliced draws it as nine slices whose corners keep their size (the sprite's borders,
// divided by pixelsPerUnitMultiplier, shrunk proportionally when the rectangle is too small), with or
// without the centre.
#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced };

  Sprite* sprite() const { return spriteValue; }
  void SetSprite(Sprite* s);
  Type type() const { return typeValue; }
  void SetType(Type t) { typeValue = t; SetVerticesDirty(); }
  bool fillCenter() const { return center; }
  void SetFillCenter(bool v) { center = v; SetVerticesDirty(); }
  float pixelsPerUnitMultiplier() const { return ppuMultiplier; }
  void SetPixelsPerUnitMultiplier(float v) { ppuMultiplier = v > 0.01f ? v : 0.01f; SetVerticesDirty(); }
  bool preserveAspect() const { return keepAspect; }
  void SetPreserveAspect(bool v) { keepAspect = v; SetVerticesDirty(); }

  Texture* mainTexture() const override { return spriteValue ? spriteValue->texture() : nullptr; }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  void PopulateSimple(VertexHelper& vh);
  void PopulateSliced(VertexHelper& vh);

  Sprite* spriteValue = nullptr;
  Type typeValue = Type::Simple;
  bool center = true;
  bool keepAspect = false;
  float ppuMultiplier = 1;
};
