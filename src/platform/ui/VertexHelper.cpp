// VertexHelper: quads and triangle streams.
#include "platform/ui/VertexHelper.h"

// Appends quads and loose triangles to one vertex list, offsetting their indices by the vertex
// count beforehand so earlier geometry stays intact, and expands the indices back into plain
// vertices, a quad's four becoming six.
void VertexHelper::AddUIVertexQuad(const UIVertex quad[4]) {
  int start = currentVertCount();
  for (int i = 0; i < 4; ++i) vertices.push_back(quad[i]);
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
  int start = currentVertCount();
  for (size_t i = 0; i < stream.size(); ++i) {
    vertices.push_back(stream[i]);
    indices.push_back(start + static_cast<int>(i));
  }
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& out) const {
  out.clear();
  for (int i : indices) out.push_back(vertices[i]);
}
