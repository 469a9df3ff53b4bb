// TableRail: the board's tiled rail frame, a graphic that draws a rectangular ring (its rectangle minus
// an inner one inset by offsetMin at the left and bottom and offsetMax at the right and top) filled
// with a repeating texture laid out in screen pixels when the mesh is built. The table skin supplies
// the texture and the tint at every board reset. It must not catch taps meant for the board: the scene
// switches its raycast target off.
#pragma once

#include <array>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIVertex.h"
#include "screen/RailMesh.h"

class TableRail : public Graphic {
 public:
  // Without a texture the ring is drawn in the tint (plain white texture).
  Texture* mainTexture() const override { return texture; }

  ::Texture* GetTexture() const { return texture; }
  // A different texture rebuilds the mesh; the same one changes nothing.
  void SetTexture(::Texture* value);
  Rect UVRect() const { return uvRect; }
  void SetUVRect(Rect value);
  Vector2 OffsetMin() const { return offsetMin; }
  Vector2 OffsetMax() const { return offsetMax; }
  void SetOffsets(Vector2 min, Vector2 max);

  // Marks the mesh for rebuilding.
  void Refresh() { SetVerticesDirty(); }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  ::Texture* texture = nullptr;
  // One repeat every width x height screen pixels, shifted by (x, y).
  Rect uvRect{0, 0, 300, 300};
  Vector2 offsetMin{100, 100};
  Vector2 offsetMax{100, 100};
  std::array<UIVertex, RailMesh::VERTEX_COUNT> tempUIVertices{};
};
