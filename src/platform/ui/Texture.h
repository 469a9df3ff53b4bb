// Texture: a picture in memory (RGBA pixels in an SDL surface) and its copy on the renderer, made on
// first use and renewed when the pixels change. A deferred texture (pictures rasterised from SVG) knows
// its size at once but makes its pixels only when they are first needed, and lets them go once the
// renderer has its copy: they can be made again (a new renderer, a new raster scale). Textures are
// assets: Resources owns them and they live as long as the program, so components hold plain Texture
// pointers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/SceneVersion.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

enum class TextureWrapMode { Repeat, Clamp };

class Texture {
 public:
  // Makes the pixels of a deferred texture (ownership passes to the texture); nullptr when it cannot.
  using Rasteriser = std::function<SDL_Surface*()>;

  // Takes ownership of the surface (converted to RGBA32).
  explicit Texture(SDL_Surface* surface, std::string name = {});
  // A width x height texture whose pixels `rasterise` makes when first needed (and again when needed
  // after they were let go); it must make them at that size.
  static std::unique_ptr<Texture> Deferred(int width, int height, Rasteriser rasterise, std::string name = {});
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // A width x height texture filled with one colour (tests, plain quads).
  static std::unique_ptr<Texture> CreateSolid(int width, int height, unsigned rgba, std::string name = {});

  int width() const;
  int height() const;
  const std::string& name() const { return textureName; }
  TextureWrapMode wrapMode() const { return wrap; }
  void SetWrapMode(TextureWrapMode m) { SceneVersion::Assign(wrap, m); }

  // The pixels, made first for a deferred texture (nullptr when they cannot be made).
  SDL_Surface* surface();
  // Whether its pixels can be read: it holds them, or it is deferred and makes them when asked.
  bool isReadable() const { return pixels != nullptr || static_cast<bool>(rasteriser); }
  // Replaces the pixels (same object, so every holder sees the new picture).
  void ReplaceSurface(SDL_Surface* surface);
  // A deferred texture's picture changed (a new raster scale): the new size now, the pixels when needed.
  void Invalidate(int width, int height);
  // The pixels were changed in place (glyph atlases).
  void MarkDirty() { NewContent(); }
  // Changes whenever the pixels do (a new surface or a change in place).
  unsigned contentVersion() const { return version; }
  // The renderer's copy, made or refreshed as needed; nullptr when it cannot be made.
  SDL_Texture* GetRendererTexture(SDL_Renderer* renderer);
  // Drops every texture's copy on a renderer about to be destroyed (a later renderer may get the same
  // address, and must not be taken for the old one). Backends call it before SDL_DestroyRenderer.
  static void ForgetRenderer(SDL_Renderer* renderer);

  // Every texture alive, for memory figures.
  static const std::vector<Texture*>& Live();
  // Bytes of the program's own pixels and of the renderer's copy.
  long long PixelBytes() const;
  long long RendererBytes() const;

 private:
  Texture(int width, int height, Rasteriser rasterise, std::string name);
  bool EnsurePixels();
  void NewContent() {
    ++version;
    SceneVersion::Bump();
  }

  SDL_Surface* pixels = nullptr;
  int w = 0, h = 0;
  Rasteriser rasteriser;
  SDL_Texture* uploaded = nullptr;
  SDL_Renderer* uploadedFor = nullptr;
  unsigned version = 1, uploadedVersion = 0;
  int uploadedW = 0, uploadedH = 0;
  TextureWrapMode wrap = TextureWrapMode::Clamp;
  std::string textureName;
};
