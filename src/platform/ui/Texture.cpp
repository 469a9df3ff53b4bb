// Texture: pixel ownership and upload to the renderer.
#include "platform/ui/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {
// Never destroyed: textures held in other static stores (pictures, font atlases) leave it during the
// program's exit, in whatever order those stores go.
std::vector<Texture*>& liveTextures() {
  // The list itself is allocated once, on the first call, so a texture made during static
  // initialisation elsewhere finds it ready.
  static auto* list = new std::vector<Texture*>;
  return *list;
}

// Consumes the surface passed in: one already in RGBA32 comes straight back, any other is freed
// after the conversion, even when that fails and throws. Callers must not use or free their own
// pointer afterwards.
SDL_Surface* ToRgba(SDL_Surface* s) {
  if (!s) throw std::runtime_error("Texture: no pixels");
  if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!c) throw std::runtime_error(std::string("Texture: cannot convert pixels: ") + SDL_GetError());
  return c;
}
}  // namespace

// The size is read from pixels, which works because the class declares pixels before w and h, and
// members are initialised in that order.
Texture::Texture(SDL_Surface* surface, std::string name)
    : pixels(ToRgba(surface)), w(pixels->w), h(pixels->h), textureName(std::move(name)) {
  liveTextures().push_back(this);
}

Texture::Texture(int width, int height, Rasteriser rasterise, std::string name)
    : w(width), h(height), rasteriser(std::move(rasterise)), textureName(std::move(name)) {
  liveTextures().push_back(this);
}

std::unique_ptr<Texture> Texture::Deferred(int width, int height, Rasteriser rasterise, std::string name) {
  return std::unique_ptr<Texture>(new Texture(width, height, std::move(rasterise), std::move(name)));
}

bool Texture::EnsurePixels() {
  if (pixels) return true;
  if (!rasteriser) return false;
  SDL_Surface* made = rasteriser();
  // A failed attempt changes nothing, so the next call runs the rasteriser again.
  if (!made) return false;
  pixels = ToRgba(made);
  // The size of the surface actually made replaces the announced one, because the renderer's copy
  // is created from w and h and then filled from these pixels.
  w = pixels->w;
  h = pixels->h;
  return true;
}

SDL_Surface* Texture::surface() { return EnsurePixels() ? pixels : nullptr; }

void Texture::Invalidate(int width, int height) {
  if (pixels) SDL_FreeSurface(pixels);
  pixels = nullptr;
  w = width;
  h = height;
  // The renderer's old copy stays for now; the new version number makes GetRendererTexture refresh
  // or replace it on its next call.
  NewContent();
}

Texture::~Texture() {
  auto& list = liveTextures();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  if (uploaded) SDL_DestroyTexture(uploaded);
  if (pixels) SDL_FreeSurface(pixels);
}

std::unique_ptr<Texture> Texture::CreateSolid(int width, int height, unsigned rgba, std::string name) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) throw std::runtime_error(std::string("Texture: cannot create pixels: ") + SDL_GetError());
  // Red sits in the top byte and alpha in the lowest: 0xFF8000FF gives red 255, green 128, blue 0,
  // alpha 255.
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, rgba >> 24, (rgba >> 16) & 255, (rgba >> 8) & 255, rgba & 255));
  return std::make_unique<Texture>(s, std::move(name));
}

void Texture::ForgetRenderer(SDL_Renderer* renderer) {
  for (Texture* t : liveTextures())
    if (t->uploaded && t->uploadedFor == renderer) {
      SDL_DestroyTexture(t->uploaded);
      t->uploaded = nullptr;
      t->uploadedFor = nullptr;
    }
}

const std::vector<Texture*>& Texture::Live() { return liveTextures(); }

long long Texture::PixelBytes() const { return pixels ? static_cast<long long>(pixels->pitch) * pixels->h : 0; }

// Four bytes per pixel at the uploaded size, since w and h may already have moved on: a 256 x 256
// copy counts 262144.
long long Texture::RendererBytes() const { return uploaded ? 4LL * uploadedW * uploadedH : 0; }

int Texture::width() const { return w; }
int Texture::height() const { return h; }

void Texture::ReplaceSurface(SDL_Surface* surface) {
  // Converted before the old pixels are freed, so a throw here leaves the texture with its
  // previous picture.
  SDL_Surface* next = ToRgba(surface);
  if (pixels) SDL_FreeSurface(pixels);
  pixels = next;
  w = pixels->w;
  h = pixels->h;
  NewContent();
}

SDL_Texture* Texture::GetRendererTexture(SDL_Renderer* renderer) {
  if (uploaded && uploadedFor == renderer && uploadedVersion == version) return uploaded;
  if (!EnsurePixels()) return nullptr;
  // A renderer texture belongs to one renderer and has a fixed size; when both still match, it is
  // kept and only its pixels are rewritten.
  if (uploaded && (uploadedFor != renderer || uploadedW != w || uploadedH != h)) {
    SDL_DestroyTexture(uploaded);
    uploaded = nullptr;
  }
  if (!uploaded) {
    uploaded = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!uploaded) return nullptr;
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
    uploadedFor = renderer;
    uploadedW = w;
    uploadedH = h;
  }
  SDL_UpdateTexture(uploaded, nullptr, pixels->pixels, pixels->pitch);
  uploadedVersion = version;
  // The renderer has its own copy now (the software renderer's textures are surfaces of their own
  // too); a deferred texture makes its pixels again if it ever needs them.
  if (rasteriser) {
    // Letting the pixels go leaves the version alone, so later calls return the copy at the first
    // test without rasterising again.
    SDL_FreeSurface(pixels);
    pixels = nullptr;
  }
  return uploaded;
}
