// UIRenderer: mesh to screen triangles, batching and submission.
#include "platform/render/UIRenderer.h"

#include <cmath>

#include "platform/render/CanvasWalk.h"
#include "platform/ui/Resources.h"
#include "toolkit/log/Mydebug.h"

UIRenderer::UIRenderer() {
  vertices.reserve(1 << 14);
  batches.reserve(256);
}

void UIRenderer::BeginBatch(Texture* texture, BlendMode blend) {
  if (!batches.empty() && batches.back().texture == texture && batches.back().blend == blend) return;
  if (!batches.empty() && batches.back().count == 0) {
    batches.back().texture = texture;
    batches.back().blend = blend;
    return;
  }
  batches.push_back({texture, blend, static_cast<int>(vertices.size()), 0});
}

void UIRenderer::BuildFrame(Scene& scene, int screenWidth, int screenHeight) {
  (void)screenWidth;
  screenH = screenHeight;
  vertices.clear();
  batches.clear();
  graphics = 0;
  auto visit = [this](GameObject* go, const CanvasWalkState& s) {
    if (s.alpha <= 0) return false;  // nothing below can show
    for (int i = 1; i < go->componentCount(); ++i)
      if (auto g = dynamic_cast<Graphic*>(go->GetComponentAt(i)); g && g->enabled()) EmitGraphic(g, s);
    return true;
  };
  WalkCanvases(scene, visit);
}

void UIRenderer::EmitGraphic(Graphic* g, const CanvasWalkState& s) {
  const VertexHelper& mesh = g->GetMesh(s.canvasScale);
  if (mesh.currentIndexCount() == 0) return;
  ++graphics;
  Texture* tex = g->mainTexture();
  bool repeat = tex && tex->wrapMode() == TextureWrapMode::Repeat;
  BeginBatch(tex, g->blendMode());
  const auto& verts = mesh.Vertices();
  const auto& idx = mesh.Indices();
  size_t before = vertices.size();
  for (size_t t = 0; t + 2 < idx.size(); t += 3) {
    ClipVertex tri[3];
    for (int k = 0; k < 3; ++k) {
      const UIVertex& v = verts[idx[t + k]];
      Vector2 p = s.world.MultiplyPoint({v.position.x, v.position.y});
      tri[k] = {p.x, p.y, static_cast<float>(v.color.r), static_cast<float>(v.color.g), static_cast<float>(v.color.b),
                v.color.a * s.alpha, v.uv0.x, v.uv0.y};
    }
    EmitTriangle(tri, repeat, s);
  }
  batches.back().count += static_cast<int>(vertices.size() - before);
}

void UIRenderer::EmitTriangle(const ClipVertex tri[3], bool repeat, const CanvasWalkState& s) {
  auto clipAndEmit = [&](const ClipPolygon& piece) {
    if (!s.hasClip) {
      EmitPolygon(piece);
      return;
    }
    bool inside = true;
    for (int k = 0; k < piece.count && inside; ++k)
      inside = piece.v[k].x >= s.clip.xMin() && piece.v[k].x <= s.clip.xMax() && piece.v[k].y >= s.clip.yMin() &&
               piece.v[k].y <= s.clip.yMax();
    if (inside) {
      EmitPolygon(piece);
      return;
    }
    ClipPolygon out;
    PolygonClipper::ClipToRect(piece, out, s.clip);
    if (out.count >= 3) EmitPolygon(out);
  };
  bool crosses = false;
  for (int k = 0; k < 3; ++k)
    crosses = crosses || tri[k].u < -1e-4f || tri[k].u > 1.0001f || tri[k].v < -1e-4f || tri[k].v > 1.0001f;
  if (crosses) {
    PolygonClipper::SplitByTiles(tri, clipAndEmit, !repeat);
    return;
  }
  ClipPolygon p;
  p.count = 3;
  for (int k = 0; k < 3; ++k) p.v[k] = tri[k];
  clipAndEmit(p);
}

void UIRenderer::EmitPolygon(const ClipPolygon& p) {
  // UVs within a hair of 0..1 (meshes, mask cuts) are held inside it: one stray UV would make SDL
  // refuse the whole batch.
  auto toSdl = [this](const ClipVertex& c) {
    auto byte = [](float f) { return static_cast<Uint8>(f <= 0 ? 0 : (f >= 255 ? 255 : std::lround(f))); };
    auto unit = [](float f) { return f <= 0 ? 0.0f : (f >= 1 ? 1.0f : f); };
    return SDL_Vertex{{c.x, static_cast<float>(screenH) - c.y}, {byte(c.r), byte(c.g), byte(c.b), byte(c.a)},
                      {unit(c.u), 1 - unit(c.v)}};
  };
  for (int k = 1; k + 1 < p.count; ++k) {
    vertices.push_back(toSdl(p.v[0]));
    vertices.push_back(toSdl(p.v[k]));
    vertices.push_back(toSdl(p.v[k + 1]));
  }
}

void UIRenderer::Submit(SDL_Renderer* renderer, Color clear) {
  Color32 c(clear);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer);
  Texture* white = Resources::WhiteTexture();
  for (const Batch& b : batches) {
    if (b.count == 0) continue;
    Texture* t = b.texture ? b.texture : white;
    SDL_Texture* st = t->GetRendererTexture(renderer);
    if (!st) continue;
    SDL_SetTextureBlendMode(st, b.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    if (SDL_RenderGeometry(renderer, st, vertices.data() + b.first, b.count, nullptr, 0) != 0 && !geometryRefusalLogged) {
      geometryRefusalLogged = true;  // once: it would repeat every frame
      Mydebug::LogErrorFormat("UIRenderer: the renderer refused {0} vertices: {1}", b.count, std::string(SDL_GetError()));
    }
  }
}
