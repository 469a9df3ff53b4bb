// Resources: loading and caching pictures.
#include "platform/ui/Resources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "log/Mydebug.h"

namespace {
namespace fs = std::filesystem;

struct Store {
  std::vector<std::unique_ptr<Texture>> textures;
  std::vector<std::unique_ptr<Sprite>> sprites;
  std::unordered_map<std::string, Texture*> byName;
  std::unordered_map<std::string, Sprite*> spritesByName;
};
Store& store() {
  static Store s;
  return s;
}

bool EndsWith(const std::string& s, const char* suffix) {
  std::string low = s;
  for (auto& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string suf(suffix);
  return low.size() >= suf.size() && low.compare(low.size() - suf.size(), suf.size(), suf) == 0;
}

void EnsureImage() {
  static bool done = false;
  if (!done) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    done = true;
  }
}

std::string ResolvePath(const std::string& path) {
  if (fs::path(path).is_absolute()) return path;
  return (fs::path(Resources::AssetsFolder()) / path).string();
}
}  // namespace

std::string Resources::AssetsFolder() {
  if (const char* dir = std::getenv("VORN_ASSETS_DIR"); dir && fs::is_directory(dir)) return dir;
  if (char* base = SDL_GetBasePath()) {
    fs::path b(base);
    SDL_free(base);
    // Installed (PREFIX/bin/vorn beside PREFIX/share/vorn), then the build tree's places.
    for (fs::path p : {b / ".." / "share" / "vorn", b / "assets", b / ".." / "assets", b / ".." / ".." / "assets",
                       b / ".." / ".." / ".." / "assets"})
      if (fs::is_directory(p / "showcase") || fs::is_directory(p / "fonts")) return fs::weakly_canonical(p).string();
  }
  // Development runs straight from the build tree: the source tree's assets.
  fs::path src = fs::path(__FILE__).parent_path() / ".." / ".." / ".." / "assets";
  return fs::weakly_canonical(src).string();
}

SDL_Surface* Resources::RasteriseSvg(const SvgSource& src, float s) {
  EnsureImage();
  std::string text = src.text;
  if (!src.path.empty()) {
    std::ifstream in(src.path, std::ios::binary);
    if (!in) return nullptr;
    std::stringstream ss;
    ss << in.rdbuf();
    text = ss.str();
  }
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  int w = std::max(1, static_cast<int>(std::lround(src.designSize.x * s)));
  int h = std::max(1, static_cast<int>(std::lround(src.designSize.y * s)));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  return surface;
}

Texture* Resources::LoadSvgTexture(const std::string& path, Vector2 designSize) {
  std::string key = path + "@" + std::to_string(designSize.x) + "x" + std::to_string(designSize.y);
  auto& st = store();
  if (auto it = st.byName.find(key); it != st.byName.end()) return it->second;
  SvgSource src{nullptr, ResolvePath(path), {}, designSize};
  SDL_Surface* s = RasteriseSvg(src, scale);
  if (!s) {
    Mydebug::LogErrorFormat("Cannot load picture {0}: {1}", path, std::string(IMG_GetError()));
    return nullptr;
  }
  Texture* t = Add(std::make_unique<Texture>(s, path));
  st.byName[key] = t;
  svgSources().push_back({t, src.path, {}, designSize});
  return t;
}

Texture* Resources::TextureFromSvgText(const std::string& key, const std::string& svg, Vector2 designSize) {
  auto& st = store();
  if (auto it = st.byName.find("svg:" + key); it != st.byName.end()) return it->second;
  SvgSource src{nullptr, {}, svg, designSize};
  SDL_Surface* s = RasteriseSvg(src, scale);
  if (!s) {
    Mydebug::LogErrorFormat("Cannot rasterise picture {0}: {1}", key, std::string(IMG_GetError()));
    return nullptr;
  }
  Texture* t = Add(std::make_unique<Texture>(s, key));
  st.byName["svg:" + key] = t;
  svgSources().push_back({t, {}, svg, designSize});
  return t;
}

Texture* Resources::LoadTexture(const std::string& path) {
  auto& st = store();
  if (auto it = st.byName.find(path); it != st.byName.end()) return it->second;
  std::string full = ResolvePath(path);
  if (EndsWith(path, ".svg")) {
    // The SVG's own width and height are its design size.
    EnsureImage();
    SDL_Surface* probe = IMG_Load(full.c_str());
    if (!probe) {
      Mydebug::LogErrorFormat("Cannot load picture {0}: {1}", path, std::string(IMG_GetError()));
      return nullptr;
    }
    Vector2 size(static_cast<float>(probe->w), static_cast<float>(probe->h));
    SDL_FreeSurface(probe);
    Texture* t = LoadSvgTexture(path, size);
    if (t) st.byName[path] = t;
    return t;
  }
  EnsureImage();
  SDL_Surface* s = IMG_Load(full.c_str());
  if (!s) {
    Mydebug::LogErrorFormat("Cannot load picture {0}: {1}", path, std::string(IMG_GetError()));
    return nullptr;
  }
  Texture* t = Add(std::make_unique<Texture>(s, path));
  st.byName[path] = t;
  return t;
}

namespace {
Vector2 DesignSizeOf(Texture* t, float scale, bool svg) {
  return svg ? Vector2(t->width() / scale, t->height() / scale)
             : Vector2(static_cast<float>(t->width()), static_cast<float>(t->height()));
}
}  // namespace

Sprite* Resources::LoadSprite(const std::string& path, SpriteBorder border) {
  auto& st = store();
  std::string key = path + "#" + std::to_string(border.left) + "," + std::to_string(border.bottom) + "," +
                    std::to_string(border.right) + "," + std::to_string(border.top);
  if (auto it = st.spritesByName.find(key); it != st.spritesByName.end()) return it->second;
  Texture* t = LoadTexture(path);
  if (!t) return nullptr;
  Vector2 size = DesignSizeOf(t, scale, EndsWith(path, ".svg"));
  for (auto& s : svgSources())
    if (s.texture == t) size = s.designSize;
  Sprite* sp = AddSprite(std::make_unique<Sprite>(t, size, border, Rect(0, 0, 1, 1), path));
  st.spritesByName[key] = sp;
  return sp;
}

Sprite* Resources::SpriteFromSvgText(const std::string& key, const std::string& svg, Vector2 designSize,
                                     SpriteBorder border) {
  auto& st = store();
  if (auto it = st.spritesByName.find("svg:" + key); it != st.spritesByName.end()) return it->second;
  Texture* t = TextureFromSvgText(key, svg, designSize);
  if (!t) return nullptr;
  Sprite* sp = AddSprite(std::make_unique<Sprite>(t, designSize, border, Rect(0, 0, 1, 1), key));
  st.spritesByName["svg:" + key] = sp;
  return sp;
}

Texture* Resources::Add(std::unique_ptr<Texture> texture) {
  store().textures.push_back(std::move(texture));
  return store().textures.back().get();
}

Sprite* Resources::AddSprite(std::unique_ptr<Sprite> sprite) {
  store().sprites.push_back(std::move(sprite));
  return store().sprites.back().get();
}

Texture* Resources::WhiteTexture() {
  auto& st = store();
  if (auto it = st.byName.find("white"); it != st.byName.end()) return it->second;
  Texture* white = Add(Texture::CreateSolid(4, 4, 0xFFFFFFFFu, "white"));
  st.byName["white"] = white;
  return white;
}

std::vector<Resources::SvgSource>& Resources::svgSources() {
  static std::vector<SvgSource> sources;
  return sources;
}

void Resources::SetRasterScale(float pixelsPerUnit) {
  if (pixelsPerUnit <= 0 || std::fabs(pixelsPerUnit - scale) < 1e-4f) return;
  scale = pixelsPerUnit;
  for (auto& src : svgSources())
    if (SDL_Surface* s = RasteriseSvg(src, scale)) src.texture->ReplaceSurface(s);
}

void Resources::Clear() {
  svgSources().clear();
  auto& st = store();
  st.byName.clear();
  st.spritesByName.clear();
  st.sprites.clear();
  st.textures.clear();
}
