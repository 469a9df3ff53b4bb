// Outline8: an outline around a text or image made of eight coloured copies of its geometry, one in
// each compass direction at the effect distance, drawn behind the graphic itself. Uses the shadow
// effect's colour, distance and graphic-alpha settings.
#pragma once

#include "platform/ui/Shadow.h"

class Outline8 : public Shadow {
 public:
  void ModifyMesh(VertexHelper& vh) override;
};
