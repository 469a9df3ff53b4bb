// Texture: a picture in memory (RGBA pixels in an SDL surface) and its copy on the renderer, made on
// first use and renewed when the pixels change. Textures are assets: Resources owns them and they live
// as long as the program, so components hold plain Texture pointers.
#pragma once

#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

enum class TextureWrapMode { Repeat, Clamp };

class Texture {
 public:
  // Takes ownership of the surface (converted to RGBA32).
  explicit Texture(SDL_Surface* surface, std::string name = {});
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // A width x height texture filled with one colour (tests, plain quads).
  static std::unique_ptr<Texture> CreateSolid(int width, int height, unsigned rgba, std::string name = {});

  int width() const;
  int height() const;
  const std::string& name() const { return textureName; }
  TextureWrapMode wrapMode() const { return wrap; }
  void SetWrapMode(TextureWrapMode m) { wrap = m; }

  SDL_Surface* surface() const { return pixels; }
  // Replaces the pixels (same object, so every holder sees the new picture).
  void ReplaceSurface(SDL_Surface* surface);
  // The pixels were changed in place (glyph atlases).
  void MarkDirty() { ++version; }
  // Changes whenever the pixels do (a new surface or a change in place).
  unsigned contentVersion() const { return version; }
  // The renderer's copy, made or refreshed as needed; nullptr when it cannot be made.
  SDL_Texture* GetRendererTexture(SDL_Renderer* renderer);
  // Drops every texture's copy on a renderer about to be destroyed (a later renderer may get the same
  // address, and must not be taken for the old one). Backends call it before SDL_DestroyRenderer.
  static void ForgetRenderer(SDL_Renderer* renderer);

 private:
  SDL_Surface* pixels = nullptr;
  SDL_Texture* uploaded = nullptr;
  SDL_Renderer* uploadedFor = nullptr;
  unsigned version = 1, uploadedVersion = 0;
  int uploadedW = 0, uploadedH = 0;
  TextureWrapMode wrap = TextureWrapMode::Clamp;
  std::string textureName;
};
