// UIRenderer: mesh to screen triangles, batching and submission.
#include "platform/render/UIRenderer.h"

#include <algorithm>
#include <cmath>

#include "log/Mydebug.h"
#include "platform/math/Color32.h"
#include "platform/render/CanvasWalk.h"
#include "platform/scene/SceneVersion.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Texture.h"

UIRenderer::UIRenderer() {
  vertices.reserve(1 << 14);
  batches.reserve(256);
  presentedVertices.reserve(1 << 14);
  presentedBatches.reserve(256);
}

namespace {

bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && a.color.r == b.color.r &&
         a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a &&
         a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

}  // namespace

bool UIRenderer::SameAsPresented(Color clearColor) const {
  if (!presentedValid || screenW != presentedW || screenH != presentedH) return false;
  if (!(Color32(clearColor) == Color32(presentedClear))) return false;
  if (batches.size() != presentedBatches.size() || vertices.size() != presentedVertices.size()) return false;
  for (size_t i = 0; i < batches.size(); ++i) {
    const Batch& now = batches[i];
    const PresentedBatch& then = presentedBatches[i];
    if (now.texture != then.batch.texture || now.blend != then.batch.blend || now.first != then.batch.first ||
        now.count != then.batch.count)
      return false;
    if (now.texture && now.texture->contentVersion() != then.textureVersion) return false;
  }
  for (size_t i = 0; i < vertices.size(); ++i)
    if (!SameVertex(vertices[i], presentedVertices[i])) return false;
  return true;
}

bool UIRenderer::PresentedIsCurrent(Color clearColor, int screenWidth, int screenHeight) const {
  return presentedValid && builtVersion == SceneVersion::value() && screenWidth == presentedW &&
         screenHeight == presentedH && Color32(clearColor) == Color32(presentedClear);
}

void UIRenderer::KeepAsPresented(Color clearColor) {
  presentedVertices.assign(vertices.begin(), vertices.end());
  presentedBatches.clear();
  for (const Batch& b : batches) presentedBatches.push_back({b, b.texture ? b.texture->contentVersion() : 0u});
  presentedClear = clearColor;
  presentedW = screenW;
  presentedH = screenH;
  presentedValid = true;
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
  // Counted before: a change made while building (a glyph atlas that grows) builds the next frame too.
  builtVersion = SceneVersion::value();
  screenW = screenWidth;
  screenH = screenHeight;
  vertices.clear();
  batches.clear();
  graphics = 0;
  auto visit = [this](GameObject* go, const CanvasWalkState& s) {
    if (s.alpha <= 0) return false;  // nothing below can show
    for (int i = 1; i < go->componentCount(); ++i)
      if (Component* c = go->GetComponentAt(i); c->Is(Component::KIND_GRAPHIC) && c->enabled())
        EmitGraphic(static_cast<Graphic*>(c), s);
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
  // Onto the pixel grid by the rectangle's upper-left corner, which the mesh is laid out from.
  Vector2 snap(0, 0);
  const bool upright = std::fabs(s.world.b) < 1e-5f && std::fabs(s.world.c) < 1e-5f;  // 180 degrees leaves a trace
  if (g->snapsToPixels() && upright && std::fabs(std::fabs(s.world.a) - s.canvasScale) < 1e-4f &&
      std::fabs(std::fabs(s.world.d) - s.canvasScale) < 1e-4f) {
    Vector2 corner = s.world.MultiplyPoint({s.rect.xMin(), s.rect.yMax()});
    snap = {std::round(corner.x) - corner.x, std::round(corner.y) - corner.y};
  }
  for (size_t t = 0; t + 2 < idx.size(); t += 3) {
    ClipVertex tri[3];
    for (int k = 0; k < 3; ++k) {
      const UIVertex& v = verts[idx[t + k]];
      Vector2 p = s.world.MultiplyPoint({v.position.x, v.position.y}) + snap;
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

namespace {

float TriangleArea(const SDL_Vertex* t) {
  return std::fabs((t[1].position.x - t[0].position.x) * (t[2].position.y - t[0].position.y) -
                   (t[2].position.x - t[0].position.x) * (t[1].position.y - t[0].position.y)) / 2;
}

bool Whole(float f) { return std::fabs(f - std::round(f)) < 1e-3f; }

// Two triangles that are the halves of an axis-aligned rectangle on whole pixels, in one colour, with
// an axis-aligned texture mapping onto whole texels (mirrored when turned by 180 degrees): the
// rectangle a copy of src to dst draws.
bool AsTexelCopy(const SDL_Vertex* v, int texW, int texH, SDL_Rect& src, SDL_Rect& dst, SDL_RendererFlip& flip) {
  float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
  for (int k = 1; k < 6; ++k) {
    x0 = std::min(x0, v[k].position.x), x1 = std::max(x1, v[k].position.x);
    y0 = std::min(y0, v[k].position.y), y1 = std::max(y1, v[k].position.y);
  }
  if (x1 - x0 < 0.5f || y1 - y0 < 0.5f || !Whole(x0) || !Whole(x1) || !Whole(y0) || !Whole(y1)) return false;
  float uLeft = -1, uRight = -1, vTop = -1, vBottom = -1;
  int corners[6];
  for (int k = 0; k < 6; ++k) {
    const SDL_Vertex& p = v[k];
    const SDL_Color& c0 = v[0].color;
    if (p.color.r != c0.r || p.color.g != c0.g || p.color.b != c0.b || p.color.a != c0.a) return false;
    const bool left = std::fabs(p.position.x - x0) < 1e-3f, right = std::fabs(p.position.x - x1) < 1e-3f;
    const bool top = std::fabs(p.position.y - y0) < 1e-3f, bottom = std::fabs(p.position.y - y1) < 1e-3f;
    if (!(left || right) || !(top || bottom)) return false;
    float& u = left ? uLeft : uRight;
    float& w = top ? vTop : vBottom;
    if (u < 0) u = p.tex_coord.x; else if (std::fabs(u - p.tex_coord.x) > 1e-6f) return false;
    if (w < 0) w = p.tex_coord.y; else if (std::fabs(w - p.tex_coord.y) > 1e-6f) return false;
    corners[k] = (right ? 1 : 0) | (bottom ? 2 : 0);
  }
  // Each triangle is half of the rectangle, and they share a diagonal.
  const float half = (x1 - x0) * (y1 - y0) / 2;
  if (std::fabs(TriangleArea(v) - half) > 1e-2f || std::fabs(TriangleArea(v + 3) - half) > 1e-2f) return false;
  int in0 = (1 << corners[0]) | (1 << corners[1]) | (1 << corners[2]);
  int in1 = (1 << corners[3]) | (1 << corners[4]) | (1 << corners[5]);
  const int shared = in0 & in1;
  if ((in0 | in1) != 15 || (shared != ((1 << 0) | (1 << 3)) && shared != ((1 << 1) | (1 << 2)))) return false;
  flip = SDL_FLIP_NONE;
  if (uRight < uLeft) {
    std::swap(uLeft, uRight);
    flip = static_cast<SDL_RendererFlip>(flip | SDL_FLIP_HORIZONTAL);
  }
  if (vBottom < vTop) {
    std::swap(vTop, vBottom);
    flip = static_cast<SDL_RendererFlip>(flip | SDL_FLIP_VERTICAL);
  }
  if (uRight <= uLeft || vBottom <= vTop) return false;
  const float sx = uLeft * texW, sw = (uRight - uLeft) * texW, sy = vTop * texH, sh = (vBottom - vTop) * texH;
  if (!Whole(sx) || !Whole(sy) || !Whole(sw) || !Whole(sh)) return false;
  src = {static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)), static_cast<int>(std::lround(sw)),
         static_cast<int>(std::lround(sh))};
  dst = {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)), static_cast<int>(std::lround(x1 - x0)),
         static_cast<int>(std::lround(y1 - y0))};
  return true;
}

}  // namespace

void UIRenderer::DrawTriangles(SDL_Renderer* renderer, SDL_Texture* texture, int first, int count) {
  if (count <= 0) return;
  const int refused = SDL_RenderGeometry(renderer, texture, vertices.data() + first, count, nullptr, 0);
  if (refused != 0 && !geometryRefusalLogged) {
    geometryRefusalLogged = true;  // once: it would repeat every frame
    Mydebug::LogErrorFormat("UIRenderer: the renderer refused {0} vertices: {1}", count, std::string(SDL_GetError()));
  }
}

void UIRenderer::Submit(SDL_Renderer* renderer, Color clear) {
  Color32 c(clear);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer);
  // SDL's software rasteriser maps a texture onto triangles with a small error of scale (a glyph drawn
  // 1:1 shows a doubled column), so rectangles that are exact texel copies are blitted there instead.
  SDL_RendererInfo info;
  const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  Texture* white = Resources::WhiteTexture();
  for (const Batch& b : batches) {
    if (b.count == 0) continue;
    Texture* t = b.texture ? b.texture : white;
    SDL_Texture* st = t->GetRendererTexture(renderer);
    if (!st) continue;
    SDL_SetTextureBlendMode(st, b.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    if (!software) {
      DrawTriangles(renderer, st, b.first, b.count);
      continue;
    }
    int run = b.first;  // first vertex of the triangles not drawn yet
    const int end = b.first + b.count;
    // The rasteriser drops the fraction of every triangle corner, but a pair of triangles it takes for a
    // rectangle it copies with its position and size cut separately, one pixel short where the
    // fractions add up: a hairline between the tiles of a repeated texture, in whichever pair of tiles
    // it happens to take. Cut here, both ways cover the same pixels (triangles draw as before).
    for (int i = b.first; i < end; ++i) {
      vertices[i].position.x = std::trunc(vertices[i].position.x);
      vertices[i].position.y = std::trunc(vertices[i].position.y);
    }
    for (int i = b.first; i + 6 <= end;) {
      SDL_Rect src, dst;
      SDL_RendererFlip flip;
      if (!AsTexelCopy(vertices.data() + i, t->width(), t->height(), src, dst, flip)) {
        i += 3;
        continue;
      }
      DrawTriangles(renderer, st, run, i - run);
      const SDL_Color& col = vertices[i].color;
      SDL_SetTextureColorMod(st, col.r, col.g, col.b);
      SDL_SetTextureAlphaMod(st, col.a);
      if (flip == SDL_FLIP_NONE)
        SDL_RenderCopy(renderer, st, &src, &dst);
      else
        SDL_RenderCopyEx(renderer, st, &src, &dst, 0, nullptr, flip);
      SDL_SetTextureColorMod(st, 255, 255, 255);
      SDL_SetTextureAlphaMod(st, 255);
      i += 6;
      run = i;
    }
    DrawTriangles(renderer, st, run, end - run);
  }
}
