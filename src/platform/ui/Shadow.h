// Shadow: the shadow mesh effect. Settings: effect colour, effect distance (canvas units) and whether
// the shadow's alpha is multiplied by each vertex's alpha. ModifyMesh adds one shifted copy behind the
// graphic; derived effects (outlines) call ApplyShadowZeroAlloc for more copies.
#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Color32.h"
#include "platform/math/Vector2.h"
#include "platform/ui/BaseMeshEffect.h"

class Shadow : public BaseMeshEffect {
 public:
  Color effectColor() const { return colorValue; }
  void SetEffectColor(Color c) { colorValue = c; Touch(); }
  Vector2 effectDistance() const { return distance; }
  void SetEffectDistance(Vector2 d) { distance = d; Touch(); }
  bool useGraphicAlpha() const { return graphicAlpha; }
  void SetUseGraphicAlpha(bool v) { graphicAlpha = v; Touch(); }

  void ModifyMesh(VertexHelper& vh) override;

 protected:
  // For each vertex of verts[start, end): appends an unchanged copy at the end of the list and turns
  // the vertex in place into a shadow vertex (moved by (x, y), coloured with color; with
  // useGraphicAlpha its alpha becomes color.a * vertex alpha / 255). The list must have room or grows.
  void ApplyShadowZeroAlloc(std::vector<UIVertex>& verts, Color32 color, int start, int end, float x, float y) const;

 private:
  Color colorValue{0, 0, 0, 0.5f};
  Vector2 distance{1, -1};
  bool graphicAlpha = true;
};
