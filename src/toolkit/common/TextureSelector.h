// TextureSelector: shows entry Index of TextureList on the raw image of its object (no texture for an
// index outside the list). Changing Index refreshes it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/ui/RawImage.h"
#include "toolkit/common/CommonBehaviour.h"

class TextureSelector : public CommonBehaviour {
 public:
  std::vector<Texture*> TextureList;
  int32_t index = 0;

  int32_t Index() const { return index; }
  void SetIndex(int32_t value) {
    index = value;
    RefreshGraphic();
  }
  // The raw image's tint; opaque white without one.
  Color color() const { return rawImage ? rawImage->color() : Color::white(); }
  void SetColor(Color c) {
    if (rawImage) rawImage->SetColor(c);
  }
  void RefreshGraphic();
  void OnValidate() { RefreshGraphic(); }

  void Awake() override { rawImage = GetComponent<RawImage>(); }
  void OnEnable() override { RefreshGraphic(); }
  void VisitReferences(ReferenceVisitor& v) override {
    CommonBehaviour::VisitReferences(v);
    v(rawImage);
  }

 private:
  Ref<RawImage> rawImage;
};
