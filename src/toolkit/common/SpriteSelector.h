// SpriteSelector: shows entry Index of SpriteList on the image of its object (no picture for an index
// outside the list). Changing Index refreshes the picture; callers that also change other things may
// store index and call RefreshGraphic once.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

class SpriteSelector : public Component {
 public:
  std::vector<Sprite*> SpriteList;
  int32_t index = 0;

  int32_t Index() const { return index; }
  void SetIndex(int32_t value) {
    index = value;
    RefreshGraphic();
  }
  // The image's tint; opaque white without an image.
  Color color() const { return image ? image->color() : Color::white(); }
  void SetColor(Color c) {
    if (image) image->SetColor(c);
  }
  void RefreshGraphic();
  void OnValidate() { RefreshGraphic(); }

  void Awake() override { image = GetComponent<Image>(); }
  void OnEnable() override { RefreshGraphic(); }
  void VisitReferences(ReferenceVisitor& v) override { v(image); }

 private:
  Ref<Image> image;
};
