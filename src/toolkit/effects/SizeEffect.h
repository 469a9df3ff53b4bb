// SizeEffect: drives the object's uniform local scale along the curve.
#pragma once

#include "toolkit/effects/PropertyEffect.h"

class SizeEffect : public PropertyEffect {
 public:
  void SetProperty(float value) override { transform()->SetLocalScale({value, value, value}); }
  void OnValidate() override {
    PropertyEffect::OnValidate();
    if (!ExecuteInEditMode) transform()->SetLocalScale({1, 1, 1});
  }
};
