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
  pieces.reserve(1 << 10);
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

namespace {

// The quad of six indices as one rectangle, corners in turn, when it is one: a quad's two triangles
// (a, b, c) and (c, d, a), as meshes lay them out, axis-aligned with UVs along the axes. When false with
// out.count 4, out.v[0..2] are the first triangle's corners.
template <class Corner>
bool AsRectangle(const int* six, const Corner& corner, ClipPolygon& out) {
  if (six[3] != six[2] || six[5] != six[0]) return false;
  const int order[4] = {six[0], six[1], six[2], six[4]};
  out.count = 4;
  for (int k = 0; k < 4; ++k) out.v[k] = corner(order[k]);
  // Cut at tile borders or a mask it stays rectangles, which the software renderer copies with one
  // mapping. Cut as two triangles, each is mapped on its own (SDL holds every corner's texel to a whole
  // one), and a line crossing their seam jogs by a pixel.
  auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
  for (int k = 0; k < 4; ++k) {
    const ClipVertex& p = out.v[k];
    const ClipVertex& q = out.v[(k + 1) % 4];
    const bool vertical = same(p.x, q.x) && !same(p.y, q.y), horizontal = same(p.y, q.y) && !same(p.x, q.x);
    if (!vertical && !horizontal) return false;
    if (vertical ? !same(p.u, q.u) : !same(p.v, q.v)) return false;
  }
  return true;
}

}  // namespace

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
  auto corner = [&](int index) {
    const UIVertex& v = verts[index];
    Vector2 p = s.world.MultiplyPoint({v.position.x, v.position.y}) + snap;
    return ClipVertex{p.x, p.y, static_cast<float>(v.color.r), static_cast<float>(v.color.g),
                      static_cast<float>(v.color.b), v.color.a * s.alpha, v.uv0.x, v.uv0.y};
  };
  for (size_t t = 0; t + 2 < idx.size();) {
    ClipPolygon shape;
    if (t + 5 < idx.size() && AsRectangle(&idx[t], corner, shape)) {
      t += 6;
    } else {
      // A quad found not to be a rectangle already holds its first triangle's corners.
      if (shape.count != 4)
        for (int k = 0; k < 3; ++k) shape.v[k] = corner(idx[t + k]);
      shape.count = 3;
      t += 3;
    }
    EmitShape(shape, repeat, s);
  }
  batches.back().count += static_cast<int>(vertices.size() - before);
}

void UIRenderer::EmitShape(const ClipPolygon& shape, bool repeat, const CanvasWalkState& s) {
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
  for (int k = 0; k < shape.count; ++k)
    crosses = crosses || shape.v[k].u < -1e-4f || shape.v[k].u > 1.0001f || shape.v[k].v < -1e-4f ||
              shape.v[k].v > 1.0001f;
  if (crosses) {
    PolygonClipper::SplitByTiles(shape, clipAndEmit, !repeat);
    return;
  }
  clipAndEmit(shape);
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

// SDL's software rasteriser keeps a texel coordinate times the triangle's area (in half pixels, so eight
// times its area in pixels) in a 32-bit int. Past that the mapping wraps and reads far outside the
// texture: a large textured triangle shows another texture's pixels. Held to half the int's reach, so
// that the rasteriser's own rounding of the corners cannot take a piece over.
constexpr double SOFTWARE_TEXEL_AREA_LIMIT = 1 << 30;

bool FitsSoftwareRasteriser(const SDL_Vertex* t, int texelReach) {
  return 8.0 * TriangleArea(t) * texelReach < SOFTWARE_TEXEL_AREA_LIMIT;
}

// The centre of a triangle, with the mean of its corners' colours and texture coordinates.
SDL_Vertex Centroid(const SDL_Vertex* t) {
  auto mean = [](Uint8 p, Uint8 q, Uint8 r) { return static_cast<Uint8>((p + q + r + 1) / 3); };
  return {{(t[0].position.x + t[1].position.x + t[2].position.x) / 3,
           (t[0].position.y + t[1].position.y + t[2].position.y) / 3},
          {mean(t[0].color.r, t[1].color.r, t[2].color.r), mean(t[0].color.g, t[1].color.g, t[2].color.g),
           mean(t[0].color.b, t[1].color.b, t[2].color.b), mean(t[0].color.a, t[1].color.a, t[2].color.a)},
          {(t[0].tex_coord.x + t[1].tex_coord.x + t[2].tex_coord.x) / 3,
           (t[0].tex_coord.y + t[1].tex_coord.y + t[2].tex_coord.y) / 3}};
}

// A texture coordinate within a hundredth of a texel of a texel border, set just past it (1 stays 1).
float OnTexelBorder(float uv, int texels) {
  const float at = uv * static_cast<float>(texels);
  const float border = std::round(at);
  if (std::fabs(at - border) > 1e-2f || border >= static_cast<float>(texels)) return uv;
  return (border + 5e-4f) / static_cast<float>(texels);  // still whole to AsTexelCopy
}

}  // namespace

void UIRenderer::CutForSoftwareRasteriser(const SDL_Vertex* triangle, int texelReach) {
  // Cut into three at the centre until every piece fits: each piece keeps one whole edge of its
  // triangle, so no new corner lies on an edge a neighbouring triangle shares (that would leave cracks).
  constexpr int STACK = 48;  // depth first: two more a level, far beyond any screen
  SDL_Vertex stack[STACK][3];
  int top = 0;
  std::copy(triangle, triangle + 3, stack[top++]);
  while (top > 0) {
    SDL_Vertex t[3];
    --top;
    std::copy(stack[top], stack[top] + 3, t);
    if (FitsSoftwareRasteriser(t, texelReach) || top + 3 > STACK) {
      pieces.insert(pieces.end(), t, t + 3);
      continue;
    }
    const SDL_Vertex centre = Centroid(t);
    for (int k = 0; k < 3; ++k) {
      SDL_Vertex* piece = stack[top++];
      piece[0] = t[k], piece[1] = t[(k + 1) % 3], piece[2] = centre;
    }
  }
}

void UIRenderer::DrawTriangles(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* first, int count) {
  if (count <= 0) return;
  const int refused = SDL_RenderGeometry(renderer, texture, first, count, nullptr, 0);
  if (refused != 0 && !geometryRefusalLogged) {
    geometryRefusalLogged = true;  // once: it would repeat every frame
    Mydebug::LogErrorFormat("UIRenderer: the renderer refused {0} vertices: {1}", count, std::string(SDL_GetError()));
  }
}

void UIRenderer::DrawTrianglesInSoftware(SDL_Renderer* renderer, Texture* t, SDL_Texture* texture, int first,
                                         int count) {
  const int texelReach = std::max(t->width(), t->height());
  int run = first;  // first vertex of the triangles not drawn yet
  for (int i = first; i + 3 <= first + count; i += 3) {
    if (FitsSoftwareRasteriser(vertices.data() + i, texelReach)) continue;
    DrawTriangles(renderer, texture, vertices.data() + run, i - run);
    pieces.clear();
    CutForSoftwareRasteriser(vertices.data() + i, texelReach);
    // One piece a call: SDL takes two triangles that share an edge for a rectangle to copy, and two
    // pieces (sharing an edge to the centre) would draw as an empty one.
    for (size_t k = 0; k < pieces.size(); k += 3) DrawTriangles(renderer, texture, pieces.data() + k, 3);
    run = i + 3;
  }
  DrawTriangles(renderer, texture, vertices.data() + run, first + count - run);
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
      DrawTriangles(renderer, st, vertices.data() + b.first, b.count);
      continue;
    }
    int run = b.first;  // first vertex of the triangles not drawn yet
    const int end = b.first + b.count;
    // The rasteriser drops the fraction of every triangle corner, but a pair of triangles it takes for a
    // rectangle it copies with its position and size cut separately, one pixel short where the
    // fractions add up: a hairline between the tiles of a repeated texture, in whichever pair of tiles
    // it happens to take. Cut here, both ways cover the same pixels (triangles draw as before).
    // It also cuts every texture coordinate to a whole texel: one a hair below a texel border (a cut
    // point's rounding) loses the whole texel, and that piece of a tiled or clipped picture is
    // stretched differently from its neighbours. Those are set just past the border.
    for (int i = b.first; i < end; ++i) {
      vertices[i].position.x = std::trunc(vertices[i].position.x);
      vertices[i].position.y = std::trunc(vertices[i].position.y);
      vertices[i].tex_coord.x = OnTexelBorder(vertices[i].tex_coord.x, t->width());
      vertices[i].tex_coord.y = OnTexelBorder(vertices[i].tex_coord.y, t->height());
    }
    for (int i = b.first; i + 6 <= end;) {
      SDL_Rect src, dst;
      SDL_RendererFlip flip;
      if (!AsTexelCopy(vertices.data() + i, t->width(), t->height(), src, dst, flip)) {
        i += 3;
        continue;
      }
      DrawTrianglesInSoftware(renderer, t, st, run, i - run);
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
    DrawTrianglesInSoftware(renderer, t, st, run, end - run);
  }
}
