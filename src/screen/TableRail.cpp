// TableRail: the ring mesh with screen-laid texture coordinates.
#include "screen/TableRail.h"

#include "platform/scene/RectTransform.h"

void TableRail::SetTexture(::Texture* value) {
  if (value == texture) return;
  texture = value;
  SetVerticesDirty();
}

void TableRail::SetUVRect(Rect value) {
  uvRect = RailMesh::GuardUVRect(value);
  SetVerticesDirty();
}

void TableRail::SetOffsets(Vector2 min, Vector2 max) {
  offsetMin = min;
  offsetMax = max;
  SetVerticesDirty();
}

void TableRail::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  // The own rectangle is asked each time: a copied rail must not keep its template's transform.
  const RectTransform& t = *rectTransform();
  const Vector3 position = t.position();
  const Vector3 scale = t.lossyScale();
  const RailMesh::Placement placement{t.localToWorldMatrix(), {position.x, position.y}, {scale.x, scale.y}};
  RailMesh::Build(t.rect(), offsetMin, offsetMax, color(), placement, uvRect, tempUIVertices);
  for (const UIVertex& v : tempUIVertices) vh.AddVert(v);
  const auto& i = RailMesh::triangleIndices;
  for (size_t k = 0; k < i.size(); k += 3) vh.AddTriangle(i[k], i[k + 1], i[k + 2]);
}
