// Resources: loading and caching pictures.
#include "platform/ui/Resources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "log/Mydebug.h"
#include "platform/ui/SvgStrips.h"

namespace {
namespace fs = std::filesystem;

// Finds, decodes and caches pictures, and owns the stored textures and sprites until Clear, while
// callers get raw pointers. A cached load looks in the name maps first, then resolves the path and
// reads the file. A bitmap is decoded at once, whereas an SVG gets a one-pixel probe and a
// deferred texture whose lambda rasterises it later, in parallel strips where possible and
// otherwise in one pass. SVG textures that follow the raster scale are also listed in svgSources,
// which SetRasterScale walks to invalidate them and LoadSprite searches for exact design sizes.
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

// Only s is lowered, so the suffix must be given in lower case: "A.SVG" matches ".svg".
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

bool ReadText(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  text = ss.str();
  return true;
}

// A number attribute of the <svg> element ("width", "height"), in user units.
bool SvgAttribute(const std::string& svg, const char* name, float& value) {
  const size_t tag = svg.find("<svg");
  if (tag == std::string::npos) return false;
  const size_t end = svg.find('>', tag);
  // Cut down to the opening tag, so that a child element's width is not taken for the picture's.
  const std::string element = svg.substr(tag, end == std::string::npos ? std::string::npos : end - tag);
  // The leading space keeps "width" from matching inside "stroke-width".
  const std::string key = std::string(" ") + name + "=\"";
  const size_t at = element.find(key);
  if (at == std::string::npos) return false;
  char* stop = nullptr;
  const char* from = element.c_str() + at + key.size();
  value = std::strtof(from, &stop);
  // strtof stops at the first character that is not part of the number, so "24px" gives 24; text
  // without a number, zero and negative values are refused.
  return stop != from && value > 0;
}

bool SvgSize(const std::string& svg, Vector2& size) { return SvgAttribute(svg, "width", size.x) && SvgAttribute(svg, "height", size.y); }

std::string SvgKey(const std::string& path, Vector2 designSize) {
  return path + "@" + std::to_string(designSize.x) + "x" + std::to_string(designSize.y);
}

Texture* Known(const std::string& key) {
  auto it = store().byName.find(key);
  return it == store().byName.end() ? nullptr : it->second;
}

std::string ResolvePath(const std::string& path) {
  if (fs::path(path).is_absolute()) return path;
  return (fs::path(Resources::AssetsFolder()) / path).string();
}
}  // namespace

// Takes the first place that fits. The environment variable counts only if it names an existing
// folder, and a place near the program only if it holds "showcase" or "fonts"; the source tree's
// folder is returned unchecked.
std::string Resources::AssetsFolder() {
  if (const char* dir = std::getenv("VORN_ASSETS_DIR"); dir && fs::is_directory(dir)) return dir;
  if (char* base = SDL_GetBasePath()) {
    fs::path b(base);
    // SDL hands this string over to the caller; b already holds its own copy.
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

SDL_Surface* Resources::RasteriseSvg(const std::string& svg, int width, int height) {
  // Done before any strip thread starts: the flag in EnsureImage is a plain bool, and
  // RasteriseWhole, which the threads run, does not touch it.
  EnsureImage();
  const int strips = SvgStrips::StripCount(width, height, RasterThreads());
  if (strips > 1)
    if (SDL_Surface* joined = RasteriseInStrips(svg, width, height, strips)) return joined;
  return RasteriseWhole(svg, width, height);
}

SDL_Surface* Resources::RasteriseWhole(const std::string& svg, int width, int height) {
  // The stream reads svg's own memory without copying it, so the text must stay alive and
  // unchanged until the close below. The caller frees the returned surface.
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  return surface;
}

// nullptr when the picture cannot be cut or a strip fails: it is then drawn whole.
SDL_Surface* Resources::RasteriseInStrips(const std::string& svg, int width, int height, int strips) {
  // All cuts are made before the surface and the threads, so a picture that cannot be cut costs
  // neither.
  std::vector<std::string> cuts;
  for (int i = 0; i < strips; ++i) {
    // Each strip ends on the row where the next begins, so rounding leaves no gap or overlap: 1000
    // rows in 3 strips split at 0, 333, 666 and 1000.
    cuts.push_back(SvgStrips::Cut(svg, width, height, height * i / strips, height * (i + 1) / strips));
    if (cuts.back().empty()) return nullptr;
  }
  SDL_Surface* joined = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!joined) return nullptr;
  std::atomic<bool> failed{false};
  // Each strip writes only its own rows of `joined`.
  auto draw = [&](int i) {
    // Must use the same arithmetic as the cuts above, or a strip would land on the wrong rows.
    const int row0 = height * i / strips, rows = height * (i + 1) / strips - row0;
    SDL_Surface* part = RasteriseWhole(cuts[i], width, rows);
    // The copy below relies on this: four bytes per pixel, the full width, and at least as many
    // rows as are read.
    if (!part || part->format->format != SDL_PIXELFORMAT_RGBA32 || part->w != width || part->h < rows) {
      failed = true;
    } else {
      // Copied row by row because the two surfaces may have different pitches.
      for (int y = 0; y < rows; ++y)
        std::memcpy(static_cast<uint8_t*>(joined->pixels) + static_cast<size_t>(row0 + y) * joined->pitch,
                    static_cast<const uint8_t*>(part->pixels) + static_cast<size_t>(y) * part->pitch,
                    static_cast<size_t>(width) * 4);
    }
    if (part) SDL_FreeSurface(part);
  };
  std::vector<std::thread> helpers;
  // The calling thread draws strip 0 itself, so four strips need three helpers.
  for (int i = 1; i < strips; ++i) helpers.emplace_back(draw, i);
  draw(0);
  // The helpers use this function's locals by reference, so all must have ended before failed is
  // read or joined is returned or freed.
  for (std::thread& t : helpers) t.join();
  if (!failed) return joined;
  SDL_FreeSurface(joined);
  return nullptr;
}

int Resources::RasterThreads() {
#ifdef __EMSCRIPTEN__
  // A page's threads come from a small fixed pool, and one asked beyond it starts only once the main
  // thread is free again: a main thread that waited for its strips would wait for ever.
  return 1;
#else
  // hardware_concurrency may return 0 when the number is unknown; the result is still at least 1.
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
#endif
}

// Pixels of a design size at a raster scale, as the SVG is rasterised.
int Resources::PixelsFor(float units, float rasterScale) { return std::max(1, static_cast<int>(std::lround(units * rasterScale))); }

bool Resources::CanRasterise(const std::string& svg, const std::string& name) {
  SDL_Surface* probe = RasteriseSvg(svg, 1, 1);
  if (!probe) {
    Mydebug::LogErrorFormat("Cannot rasterise picture {0}: {1}", name, std::string(IMG_GetError()));
    return false;
  }
  SDL_FreeSurface(probe);
  return true;
}

// The picture is checked now, rasterised at its size when first drawn.
Texture* Resources::AddSvg(const std::string& key, const std::string& name, std::string svg, Vector2 designSize) {
  if (!CanRasterise(svg, name)) return nullptr;
  // Shared, so that copies of the lambda below hold one text between them.
  auto text = std::make_shared<const std::string>(std::move(svg));
  // The lambda reads scale when it runs, not when it is made: a 24 x 24 design gives 36 x 36
  // pixels at scale 1.5 and 48 x 48 once the scale is 2.
  Texture* t = Add(Texture::Deferred(
      PixelsFor(designSize.x, scale), PixelsFor(designSize.y, scale),
      [text, designSize] { return RasteriseSvg(*text, PixelsFor(designSize.x, scale), PixelsFor(designSize.y, scale)); },
      name));
  store().byName[key] = t;
  svgSources().push_back({t, designSize});
  return t;
}

// A failed load leaves nothing in the cache, so the next call reads the file again.
Texture* Resources::LoadSvgTexture(const std::string& path, Vector2 designSize) {
  const std::string key = SvgKey(path, designSize);
  if (Texture* known = Known(key)) return known;
  std::string svg;
  if (!ReadText(ResolvePath(path), svg)) {
    Mydebug::LogErrorFormat("Cannot load picture {0}: {1}", path, std::string("cannot read the file"));
    return nullptr;
  }
  return AddSvg(key, path, std::move(svg), designSize);
}

Texture* Resources::LoadSvgAtOwnSize(const std::string& path) {
  std::string svg;
  Vector2 size;
  if (!ReadText(ResolvePath(path), svg) || !SvgSize(svg, size)) {
    Mydebug::LogErrorFormat("Cannot load picture {0}: {1}", path, std::string("no SVG with a width and a height"));
    return nullptr;
  }
  // This texture is not entered in svgSources, so a change of raster scale leaves it alone. Each
  // successful call stores a further texture that stays until Clear.
  if (!CanRasterise(svg, path)) return nullptr;
  // Rounded up, so a width of 24.2 gives 25 pixels.
  const int w = static_cast<int>(std::ceil(size.x)), h = static_cast<int>(std::ceil(size.y));
  auto text = std::make_shared<const std::string>(std::move(svg));
  return Add(Texture::Deferred(w, h, [text, w, h] { return RasteriseSvg(*text, w, h); }, path));
}

// The "svg:" prefix keeps keys made by code apart from plain file paths in the shared map. A known
// key returns its first texture, even if the text or size now differs.
Texture* Resources::TextureFromSvgText(const std::string& key, const std::string& svg, Vector2 designSize) {
  if (Texture* known = Known("svg:" + key)) return known;
  return AddSvg("svg:" + key, key, svg, designSize);
}

Texture* Resources::LoadTexture(const std::string& path) {
  auto& st = store();
  if (auto it = st.byName.find(path); it != st.byName.end()) return it->second;
  std::string full = ResolvePath(path);
  if (EndsWith(path, ".svg")) {
    // The SVG's own width and height are its design size.
    std::string svg;
    Vector2 size;
    if (!ReadText(full, svg) || !SvgSize(svg, size)) {
      Mydebug::LogErrorFormat("Cannot load picture {0}: {1}", path, std::string("no SVG with a width and a height"));
      return nullptr;
    }
    // The text is at hand: it is not read a second time.
    const std::string key = SvgKey(path, size);
    // LoadSvgTexture may already have made this picture at the same size; that texture is then
    // shared.
    Texture* t = Known(key);
    if (!t) t = AddSvg(key, path, std::move(svg), size);
    // Also entered under the bare path, so the next call returns before reading the file.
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
// Turns pixels back into canvas units for an SVG, 36 pixels at scale 1.5 being 24 units; other
// pictures count one unit per pixel.
Vector2 DesignSizeOf(Texture* t, float scale, bool svg) {
  return svg ? Vector2(t->width() / scale, t->height() / scale)
             : Vector2(static_cast<float>(t->width()), static_cast<float>(t->height()));
}
}  // namespace

Sprite* Resources::LoadSprite(const std::string& path, SpriteBorder border) {
  auto& st = store();
  // The borders belong to the key: the same file with other borders is another sprite on the same
  // texture.
  std::string key = path + "#" + std::to_string(border.left) + "," + std::to_string(border.bottom) + "," +
                    std::to_string(border.right) + "," + std::to_string(border.top);
  if (auto it = st.spritesByName.find(key); it != st.spritesByName.end()) return it->second;
  Texture* t = LoadTexture(path);
  if (!t) return nullptr;
  Vector2 size = DesignSizeOf(t, scale, EndsWith(path, ".svg"));
  // The recorded design size replaces the one worked out from pixels, which has been rounded: 10.3
  // units at scale 1 are 10 pixels and would come back as 10.
  for (auto& s : svgSources())
    if (s.texture == t) size = s.designSize;
  Sprite* sp = AddSprite(std::make_unique<Sprite>(t, size, border, Rect(0, 0, 1, 1), path));
  st.spritesByName[key] = sp;
  return sp;
}

Sprite* Resources::SpriteFromSvgText(const std::string& key, const std::string& svg, Vector2 designSize,
                                     SpriteBorder border) {
  auto& st = store();
  // Size and borders are not in the key, so the first call for a key settles both.
  if (auto it = st.spritesByName.find("svg:" + key); it != st.spritesByName.end()) return it->second;
  Texture* t = TextureFromSvgText(key, svg, designSize);
  if (!t) return nullptr;
  Sprite* sp = AddSprite(std::make_unique<Sprite>(t, designSize, border, Rect(0, 0, 1, 1), key));
  st.spritesByName["svg:" + key] = sp;
  return sp;
}

// The vector holds owning pointers, so its growth moves those and not the textures; the returned
// address holds until Clear.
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
  // Tiny changes are ignored because each accepted one invalidates every listed SVG texture.
  if (pixelsPerUnit <= 0 || std::fabs(pixelsPerUnit - scale) < 1e-4f) return;
  // Set before the loop, so the announced sizes agree with what the lambdas will rasterise.
  scale = pixelsPerUnit;
  for (auto& src : svgSources())
    src.texture->Invalidate(PixelsFor(src.designSize.x, scale), PixelsFor(src.designSize.y, scale));
}

// Sources and maps go first because they hold plain pointers into the stores, and sprites go
// before the textures they point to. Pointers handed out earlier are invalid afterwards; the
// raster scale is kept.
void Resources::Clear() {
  svgSources().clear();
  auto& st = store();
  st.byName.clear();
  st.spritesByName.clear();
  st.sprites.clear();
  st.textures.clear();
}
