// GridSubdivision: a mesh modifier that cuts a graphic's one axis-aligned quad into Cells x Cells
// smaller quads with the same texture mapping. SDL's software triangle filler maps texture wrongly on
// one half of a very tall textured quad (on a 1080 x 1920 screen the panorama's second triangle showed
// other textures' memory); smaller pieces draw correctly and look the same.
#pragma once

#include <vector>

#include "platform/ui/BaseMeshEffect.h"
#include "platform/ui/UIVertex.h"

class GridSubdivision : public BaseMeshEffect {
 public:
  int Cells = 4;

  void ModifyMesh(VertexHelper& vh) override;

 private:
  std::vector<UIVertex> quad;
};
