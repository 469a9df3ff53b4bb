// VertexHelper: the mesh a graphic builds in OnPopulateMesh and mesh modifiers rewrite: vertices and
// a triangle index list. Its buffers are kept between rebuilds, so a rebuild allocates nothing once
// they have grown.
#pragma once

#include <vector>

#include "platform/ui/UIVertex.h"

class VertexHelper {
 public:
  void Clear() {
    vertices.clear();
    indices.clear();
  }
  int currentVertCount() const { return static_cast<int>(vertices.size()); }
  int currentIndexCount() const { return static_cast<int>(indices.size()); }

  void AddVert(const UIVertex& v) { vertices.push_back(v); }
  void AddVert(Vector3 position, Color32 color, Vector2 uv) { vertices.push_back({position, color, uv}); }
  void AddTriangle(int a, int b, int c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
  }
  // Four corners in order; two triangles (0, 1, 2) and (2, 3, 0).
  void AddUIVertexQuad(const UIVertex quad[4]);
  // Three vertices per triangle, as GetUIVertexStream gives them.
  void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
  // The triangles' vertices, three per triangle, into out (cleared first).
  void GetUIVertexStream(std::vector<UIVertex>& out) const;
  void PopulateUIVertex(UIVertex& v, int index) const { v = vertices[index]; }
  void SetUIVertex(const UIVertex& v, int index) { vertices[index] = v; }

  const std::vector<UIVertex>& Vertices() const { return vertices; }
  const std::vector<int>& Indices() const { return indices; }

 private:
  std::vector<UIVertex> vertices;
  std::vector<int> indices;
};
