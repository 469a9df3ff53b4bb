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
  static auto* list = new std::vector<Texture*>;
  return *list;
}

SDL_Surface* ToRgba(SDL_Surface* s) {
  if (!s) throw std::runtime_error("Texture: no pixels");
  if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!c) throw std::runtime_error(std::string("Texture: cannot convert pixels: ") + SDL_GetError());
  return c;
}
}  // namespace

Texture::Texture(SDL_Surface* surface, std::string name) : pixels(ToRgba(surface)), textureName(std::move(name)) {
  liveTextures().push_back(this);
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

long long Texture::RendererBytes() const { return uploaded ? 4LL * uploadedW * uploadedH : 0; }

int Texture::width() const { return pixels->w; }
int Texture::height() const { return pixels->h; }

void Texture::ReplaceSurface(SDL_Surface* surface) {
  SDL_Surface* next = ToRgba(surface);
  SDL_FreeSurface(pixels);
  pixels = next;
  ++version;
}

SDL_Texture* Texture::GetRendererTexture(SDL_Renderer* renderer) {
  if (uploaded && (uploadedFor != renderer || uploadedW != pixels->w || uploadedH != pixels->h)) {
    SDL_DestroyTexture(uploaded);
    uploaded = nullptr;
  }
  if (!uploaded) {
    uploaded = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h);
    if (!uploaded) return nullptr;
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
    uploadedFor = renderer;
    uploadedW = pixels->w;
    uploadedH = pixels->h;
    uploadedVersion = 0;
  }
  if (uploadedVersion != version) {
    SDL_UpdateTexture(uploaded, nullptr, pixels->pixels, pixels->pitch);
    uploadedVersion = version;
  }
  return uploaded;
}
