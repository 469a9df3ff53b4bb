// Graphic: the base of everything drawn on the canvas (images, raw images, text, particles, custom
// meshes). It holds a tint colour, the raycast-target flag and a blend mode, and keeps its mesh:
// rebuilt only when marked dirty, when its rectangle or the canvas scale changed, by OnPopulateMesh
// followed by every enabled mesh modifier (BaseMeshEffect) on the same object in component order.
// Custom meshes derive from Graphic and override OnPopulateMesh (local coordinates of the rectangle).
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneVersion.h"
#include "platform/ui/Texture.h"
#include "platform/ui/VertexHelper.h"

class Canvas;

enum class BlendMode { Alpha, Additive };

class Graphic : public Component {
 public:
  Graphic() { kinds = KIND_GRAPHIC; }
  Color color() const { return colorValue; }
  void SetColor(Color c);
  bool raycastTarget() const { return raycast; }
  void SetRaycastTarget(bool v) { raycast = v; }
  BlendMode blendMode() const { return blend; }
  void SetBlendMode(BlendMode b) { SceneVersion::Assign(blend, b); }
  // The texture the mesh's UVs refer to; nullptr draws untextured (white).
  virtual Texture* mainTexture() const { return nullptr; }

  void SetVerticesDirty() {
    dirty = true;
    SceneVersion::Bump();
  }
  bool IsVerticesDirty() const { return dirty; }
  // The mesh as of now, rebuilt if needed (canvasScale: pixels per canvas unit; 0 = ask the canvas).
  const VertexHelper& GetMesh(float canvasScale = 0);
  // The canvas above this graphic, or nullptr.
  Canvas* canvas() const;

  // Graphics whose mesh is laid out in whole pixels from the rectangle's upper-left corner (text) are
  // moved onto the pixel grid when drawn upright (or turned by 180 degrees) at the canvas's scale: the
  // software renderer samples the nearest texel, and glyphs at a fraction of a pixel come out ragged.
  virtual bool snapsToPixels() const { return false; }

  // Refines the hit test beyond "inside the rectangle" (default: every point counts).
  virtual bool IsRaycastLocationValid(Vector2 /*screenPoint*/) const { return true; }

 protected:
  // Fills vh (cleared) with the graphic's triangles. Default: the rectangle in the tint colour.
  virtual void OnPopulateMesh(VertexHelper& vh);
  // Graphics that change every frame (particles) return true to be rebuilt each time they are drawn.
  virtual bool RebuildsEveryFrame() const { return false; }
  float builtCanvasScale() const { return builtScale; }

 private:
  Color colorValue = Color::white();
  bool raycast = true;
  BlendMode blend = BlendMode::Alpha;
  VertexHelper mesh;
  bool dirty = true;
  Rect builtRect;
  float builtScale = 0;
};
