// BaseMeshEffect: a mesh modifier. Sits on the object of a graphic and rewrites the graphic's mesh
// each time the mesh is rebuilt (ModifyMesh). Enabling, disabling or removing it rebuilds the mesh.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/VertexHelper.h"

class BaseMeshEffect : public Component {
 public:
  virtual void ModifyMesh(VertexHelper& vh) = 0;
  Graphic* graphic() const { return GetComponent<Graphic>(); }
  void OnEnable() override { Touch(); }
  void OnDisable() override { Touch(); }
  void OnDestroy() override { Touch(); }

 protected:
  // Call after changing a setting, so that the graphic rebuilds its mesh.
  void Touch() {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
  }
};
