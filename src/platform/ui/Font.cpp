// Font: finding the default fonts and caching atlases.
#include "platform/ui/Font.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "platform/ui/Resources.h"

Font::Font(std::string path, std::string name) : fontPath(std::move(path)), fontName(std::move(name)) {}

// The atlas is built before it is inserted, so a constructor that throws leaves no entry behind.
// Being held by unique_ptr, an atlas keeps its address while other sizes are added.
FontAtlas& Font::GetAtlas(int pixelSize) {
  auto it = atlases.find(pixelSize);
  if (it != atlases.end()) return *it->second;
  return *atlases.emplace(pixelSize, std::make_unique<FontAtlas>(fontPath, pixelSize)).first->second;
}

namespace {
std::string FindFont(const char* file) {
  namespace fs = std::filesystem;
  // A set directory that lacks the file is passed over and the search goes on.
  if (const char* dir = std::getenv("VORN_FONT_DIR"); dir && fs::exists(fs::path(dir) / file))
    return (fs::path(dir) / file).string();
  fs::path assets = fs::path(Resources::AssetsFolder()) / "fonts" / file;
  if (fs::exists(assets)) return assets.string();
  // The last resort is returned unchecked; if the file is absent, GetAtlas throws when FontAtlas
  // opens it.
  return (fs::path("/usr/share/fonts/truetype/dejavu") / file).string();
}
}  // namespace

Font* Font::GetDefault() {
  // The search runs once, on the first call; later changes to the environment have no effect.
  static Font font(FindFont("DejaVuSans.ttf"), "DejaVuSans");
  return &font;
}

Font* Font::GetDefaultBold() {
  static Font font(FindFont("DejaVuSans-Bold.ttf"), "DejaVuSans-Bold");
  return &font;
}
