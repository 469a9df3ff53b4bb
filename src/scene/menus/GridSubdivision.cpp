// GridSubdivision: the corners of the quad give the position and texture coordinate at every grid
// point by linear interpolation.
#include "scene/menus/GridSubdivision.h"

#include <algorithm>

#include "platform/ui/VertexHelper.h"

void GridSubdivision::ModifyMesh(VertexHelper& vh) {
  if (vh.currentVertCount() != 4 || Cells < 2) return;
  quad.resize(4);
  for (int i = 0; i < 4; ++i) vh.PopulateUIVertex(quad[static_cast<size_t>(i)], i);
  // The corners with the smallest and the largest position carry the mapping's ends.
  auto byCorner = [](const UIVertex& a, const UIVertex& b) {
    return a.position.x + a.position.y < b.position.x + b.position.y;
  };
  const UIVertex lo = *std::min_element(quad.begin(), quad.end(), byCorner);
  const UIVertex hi = *std::max_element(quad.begin(), quad.end(), byCorner);
  vh.Clear();
  const int n = Cells;
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) {
      const float fx = static_cast<float>(i) / static_cast<float>(n), fy = static_cast<float>(j) / static_cast<float>(n);
      UIVertex v = lo;
      v.position.x = lo.position.x + (hi.position.x - lo.position.x) * fx;
      v.position.y = lo.position.y + (hi.position.y - lo.position.y) * fy;
      v.uv0.x = lo.uv0.x + (hi.uv0.x - lo.uv0.x) * fx;
      v.uv0.y = lo.uv0.y + (hi.uv0.y - lo.uv0.y) * fy;
      vh.AddVert(v);
    }
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
      vh.AddTriangle(a, c, d);
      vh.AddTriangle(d, b, a);
    }
}
