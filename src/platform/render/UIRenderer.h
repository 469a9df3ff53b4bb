// UIRenderer: draws the scene's canvases through SDL_RenderGeometry. BuildFrame walks the trees in
// hierarchy order and turns every visible graphic's cached mesh into screen triangles (group opacity
// multiplied in, repeated textures split at tile borders, masks clipped), batched by texture and blend
// mode; Submit hands the batches to an SDL renderer. The buffers are kept from frame to frame, so a
// warm frame allocates nothing.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/render/PolygonClipper.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Graphic.h"

class UIRenderer {
 public:
  UIRenderer();
  void BuildFrame(Scene& scene, int screenWidth, int screenHeight);
  // On the software renderer the frame's corners are cut to whole pixels in place.
  void Submit(SDL_Renderer* renderer, Color clearColor = Color::black());

  // True when the frame built last would show exactly the pixels of the frame last kept with
  // KeepAsPresented: the same triangles, batches and blend modes, every texture's pixels unchanged, the
  // same clear colour and screen size. Drawing and presenting it again would change nothing.
  bool SameAsPresented(Color clearColor) const;
  // True when the frame on the screen was built from the scene as it is now (nothing counted by
  // SceneVersion since), with the same clear colour and screen size: building it again would give it.
  bool PresentedIsCurrent(Color clearColor, int screenWidth, int screenHeight) const;
  // Remembers the frame built last as the one on the screen.
  void KeepAsPresented(Color clearColor);
  // The screen's content is lost (an expose, a new window size): the next frame is drawn in any case.
  void ForgetPresented() { presentedValid = false; }

  int triangleCount() const { return static_cast<int>(vertices.size() / 3); }
  int batchCount() const { return static_cast<int>(batches.size()); }
  int graphicCount() const { return graphics; }
  const std::vector<SDL_Vertex>& Vertices() const { return vertices; }

 private:
  struct Batch {
    Texture* texture;
    BlendMode blend;
    int first, count;
  };
  struct PresentedBatch {
    Batch batch;
    unsigned textureVersion;
  };
  void EmitGraphic(Graphic* g, const struct CanvasWalkState& s);
  // A triangle, or a quad that is an axis-aligned rectangle: split at tile borders, clipped, emitted.
  void EmitShape(const ClipPolygon& shape, bool repeat, const struct CanvasWalkState& s);
  void EmitPolygon(const ClipPolygon& p);
  void BeginBatch(Texture* texture, BlendMode blend);
  void DrawTriangles(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* first, int count);
  // On the software renderer: triangles too large for its texture mapping are drawn in pieces.
  void DrawTrianglesInSoftware(SDL_Renderer* renderer, Texture* t, SDL_Texture* texture, int first, int count);
  void CutForSoftwareRasteriser(const SDL_Vertex* triangle, int texelReach);

  std::vector<SDL_Vertex> vertices;
  std::vector<Batch> batches;
  int screenW = 0, screenH = 0;
  int graphics = 0;
  // The frame on the screen, for SameAsPresented (kept buffers: a warm frame allocates nothing).
  std::vector<SDL_Vertex> presentedVertices;
  std::vector<PresentedBatch> presentedBatches;
  Color presentedClear;
  int presentedW = 0, presentedH = 0;
  bool presentedValid = false;
  unsigned long long builtVersion = 0;  // SceneVersion as the frame built last began
  bool geometryRefusalLogged = false;
  std::vector<SDL_Vertex> pieces;  // one large triangle cut for the software renderer
};
