// Outline: the shadow effect in four diagonal directions (the engine's plain outline).
#pragma once

#include "platform/ui/Shadow.h"

class Outline : public Shadow {
 public:
  void ModifyMesh(VertexHelper& vh) override;
};
