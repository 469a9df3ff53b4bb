// MenuArt: small SVG drawings for the controls and the settings tile; the panorama and the game-mode
// pictures come from the art library.
#include "scene/menus/MenuArt.h"

#include <cmath>
#include <string>

#include "platform/ui/Resources.h"
#include "scene/art/GameModeArt.h"
#include "scene/art/PanoramaArt.h"

namespace {

std::string Svg(int w, int h, const std::string& shapes) {
  const std::string W = std::to_string(w), H = std::to_string(h);
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + W + "\" height=\"" + H + "\" viewBox=\"0 0 " + W + " " +
         H + "\">" + shapes + "</svg>";
}

Sprite* Drawing(const char* key, int w, int h, const std::string& shapes, SpriteBorder border = {}) {
  return Resources::SpriteFromSvgText(key, Svg(w, h, shapes), {static_cast<float>(w), static_cast<float>(h)}, border);
}

// One hexagon outline well inside the tile, on the screen's own clear colour: nothing crosses the tile's
// edges, so the hairlines the software renderer may leave between tiles show nothing.
std::string SettingsTileSvg() {
  std::string d = "M";
  for (int i = 0; i < 6; ++i) {
    const double a = (60.0 * i + 30) * 3.14159265358979 / 180;
    d += (i ? " L" : "") + std::to_string(96 + 60 * std::cos(a)) + " " + std::to_string(96 + 60 * std::sin(a));
  }
  return Svg(192, 192,
             R"(<rect x="0" y="0" width="192" height="192" fill="#0f142b"/>)"
             "<path d=\"" + d + " Z\" fill=\"none\" stroke=\"#26335e\" stroke-width=\"5\"/>");
}

}  // namespace

MenuArt MenuArt::Load() {
  MenuArt a;
  a.Track = Drawing("menu/track", 32, 32, R"(<rect x="0" y="0" width="32" height="32" rx="15" fill="#ffffff"/>)",
                    {15, 15, 15, 15});
  a.Knob = Drawing("menu/knob", 80, 80,
                   R"(<circle cx="40" cy="40" r="37" fill="#ffd66b" stroke="#8a5a12" stroke-width="5"/>)");
  a.Field = Drawing(
      "menu/field", 48, 48,
      R"(<rect x="2" y="2" width="44" height="44" rx="12" fill="#ffffff" stroke="#8d9bc4" stroke-width="3"/>)",
      {16, 16, 16, 16});
  a.Tick = Drawing("menu/tick", 64, 64,
                   R"(<path d="M10 34 L26 50 L54 14" fill="none" stroke="#2f9e55" stroke-width="10" )"
                   R"(stroke-linecap="round" stroke-linejoin="round"/>)");
  a.Arrow = Drawing("menu/arrow", 48, 48, R"(<path d="M8 16 L40 16 L24 36 Z" fill="#26335e"/>)");
  a.SwitchOn = Drawing("menu/switch_on", 160, 80,
                       R"(<rect x="2" y="2" width="156" height="76" rx="38" fill="#3fb868"/>)"
                       R"(<circle cx="120" cy="40" r="31" fill="#ffffff"/>)");
  a.SwitchOff = Drawing("menu/switch_off", 160, 80,
                        R"(<rect x="2" y="2" width="156" height="76" rx="38" fill="#6d7690"/>)"
                        R"(<circle cx="40" cy="40" r="31" fill="#e8ebf0"/>)");
  a.SettingsTile = Resources::TextureFromSvgText("menu/settings_tile", SettingsTileSvg(), {192, 192});
  if (a.SettingsTile) a.SettingsTile->SetWrapMode(TextureWrapMode::Repeat);
  // Drawn for the height of the reference screen, which it fills, so it is not enlarged.
  a.Panorama = Resources::TextureFromSvgText("menu/panorama", PanoramaSvg(), {1920, 1920});
  if (a.Panorama) a.Panorama->SetWrapMode(TextureWrapMode::Repeat);
  for (int i = 0; i < GAME_MODE_PICTURE_COUNT; ++i)
    a.GameModes.push_back(Resources::SpriteFromSvgText("gamemode/" + std::to_string(i), GameModeSvg(i),
                                                       {GAME_MODE_PICTURE_SIZE, GAME_MODE_PICTURE_SIZE}));
  return a;
}
