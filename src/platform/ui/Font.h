// Font: a font file and its atlases, one per pixel size, made on first use. The default fonts are
// DejaVu Sans and DejaVu Sans Bold (found under $VORN_FONT_DIR, the assets' fonts folder or the
// system's fonts-dejavu-core folder).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/ui/FontAtlas.h"

class Font {
 public:
  Font(std::string path, std::string name);
  static Font* GetDefault();
  static Font* GetDefaultBold();

  const std::string& name() const { return fontName; }
  const std::string& path() const { return fontPath; }
  FontAtlas& GetAtlas(int pixelSize);

 private:
  std::string fontPath, fontName;
  std::map<int, std::unique_ptr<FontAtlas>> atlases;
};
