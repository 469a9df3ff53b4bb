// Resources: the program's pictures. Loads PNG, JPEG and SVG files from the assets folder and SVG text
// made by code, and caches every texture and sprite by name for the program's lifetime. SVG pictures
// are checked when loaded but rasterised (for the current raster scale: pixels per canvas unit) only
// when first drawn, and their pixels are let go once the renderer has them; when the raster scale
// changes (the window was resized) they are rasterised again at their next drawing: pointers stay valid.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"

struct SDL_Surface;

class Resources {
 public:
  // $VORN_ASSETS_DIR, else the installed share/vorn beside the program's bin folder, else the assets
  // folder next to (or above) the program, else the source tree's.
  static std::string AssetsFolder();

  // A texture from a file below the assets folder (or an absolute path); nullptr when missing or
  // unreadable (logged). SVG files are rasterised at their own size (canvas units) x raster scale.
  static Texture* LoadTexture(const std::string& path);
  // The same with the design size given (canvas units).
  static Texture* LoadSvgTexture(const std::string& path, Vector2 designSize);
  // An SVG file (below the assets folder) at its own width and height in pixels, whatever the raster
  // scale: a picture that leaves the program. Checked now, rasterised when its pixels are first asked
  // for; nullptr when missing or unreadable (logged). Not cached.
  static Texture* LoadSvgAtOwnSize(const std::string& path);
  // A texture from SVG text made by code, cached under key.
  static Texture* TextureFromSvgText(const std::string& key, const std::string& svg, Vector2 designSize);
  // A sprite of a whole texture file with nine-slice borders in canvas units.
  static Sprite* LoadSprite(const std::string& path, SpriteBorder border = {});
  static Sprite* SpriteFromSvgText(const std::string& key, const std::string& svg, Vector2 designSize,
                                   SpriteBorder border = {});
  // Keeps a texture made elsewhere; returns the stored pointer.
  static Texture* Add(std::unique_ptr<Texture> texture);
  static Sprite* AddSprite(std::unique_ptr<Sprite> sprite);

  // A 4 x 4 white texture (untextured drawing, particles).
  static Texture* WhiteTexture();

  // Threads a large picture is rasterised on.
  static int RasterThreads();

  static float rasterScale() { return scale; }
  static void SetRasterScale(float pixelsPerUnit);
  // Drops everything (tests).
  static void Clear();

 private:
  struct SvgSource {
    Texture* texture;
    Vector2 designSize;
  };
  // A large picture is drawn in strips on several threads at once (SvgStrips).
  static SDL_Surface* RasteriseSvg(const std::string& svg, int width, int height);
  static SDL_Surface* RasteriseWhole(const std::string& svg, int width, int height);
  static SDL_Surface* RasteriseInStrips(const std::string& svg, int width, int height, int strips);

  // The cheap check of a picture when it is loaded: a 1 x 1 rasterisation (logged when it fails).
  static bool CanRasterise(const std::string& svg, const std::string& name);
  static int PixelsFor(float units, float rasterScale);
  static Texture* AddSvg(const std::string& key, const std::string& name, std::string svg, Vector2 designSize);
  static std::vector<SvgSource>& svgSources();

  static inline float scale = 1;
};
