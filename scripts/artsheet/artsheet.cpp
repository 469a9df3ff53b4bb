// artsheet: rasterises the project's SVG pictures with SDL2_image (the same nanosvg the game uses) into PNG
// contact sheets, so the art can be looked at without starting the game.
//   artsheet sheet OUT.png CELL FILE.svg...     every picture fitted into a CELL x CELL square
//   artsheet avatars OUT.png CELL               the 37 avatars, one row per computer level, the human last
//   artsheet board ASSETS SKIN OUT.png SCALE    a 7 x 7 board of skin index SKIN drawn like the game draws it
//   artsheet dump DIR                           the avatars as DIR/avatar_NN.svg
// Built by scripts/artsheet/build.sh; not part of the game.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "scene/art/AvatarArt.h"
#include "scene/art/SkinPalette.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

SDL_Surface* Raster(const std::string& svg, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  if (!s) {
    std::fprintf(stderr, "cannot rasterise: %s\n", IMG_GetError());
    return nullptr;
  }
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  SDL_SetSurfaceBlendMode(c, SDL_BLENDMODE_BLEND);
  return c;
}

SDL_Surface* NewCanvas(int w, int h, Uint32 argb) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, argb);
  return s;
}

// Two-tone checker, so that transparency and white both show.
void Checker(SDL_Surface* dst, SDL_Rect r, int sq) {
  for (int y = r.y; y < r.y + r.h; y += sq)
    for (int x = r.x; x < r.x + r.w; x += sq) {
      SDL_Rect c{x, y, std::min(sq, r.x + r.w - x), std::min(sq, r.y + r.h - y)};
      bool odd = ((x - r.x) / sq + (y - r.y) / sq) & 1;
      SDL_FillRect(dst, &c, odd ? 0xFF6E7480 : 0xFF565B66);
    }
}

void Blit(SDL_Surface* src, SDL_Surface* dst, SDL_Rect r, ArtColor tint = {}) {
  SDL_SetSurfaceColorMod(src, Uint8(tint.R * 255 + 0.5f), Uint8(tint.G * 255 + 0.5f), Uint8(tint.B * 255 + 0.5f));
  SDL_SetSurfaceAlphaMod(src, Uint8(tint.A * 255 + 0.5f));
  if (r.w == src->w && r.h == src->h)
    SDL_BlitSurface(src, nullptr, dst, &r);
  else
    SDL_BlitScaled(src, nullptr, dst, &r);
}

int Sheet(const char* out, int cell, std::vector<std::string> files) {
  const int cols = std::min<int>(6, static_cast<int>(files.size()));
  const int rows = (static_cast<int>(files.size()) + cols - 1) / cols;
  const int pad = 8;
  SDL_Surface* sheet = NewCanvas(cols * (cell + pad) + pad, rows * (cell + pad) + pad, 0xFF2A2E36);
  for (size_t i = 0; i < files.size(); ++i) {
    SDL_Rect r{pad + int(i % cols) * (cell + pad), pad + int(i / cols) * (cell + pad), cell, cell};
    Checker(sheet, r, std::max(4, cell / 8));
    SDL_Surface* s = Raster(ReadFile(files[i]), cell, cell);
    if (!s) return 1;
    SDL_Rect d{r.x + (cell - s->w) / 2, r.y + (cell - s->h) / 2, s->w, s->h};
    Blit(s, sheet, d);
    SDL_FreeSurface(s);
  }
  IMG_SavePNG(sheet, out);
  SDL_FreeSurface(sheet);
  return 0;
}

int Avatars(const char* out, int cell) {
  const int pad = 6;
  SDL_Surface* sheet = NewCanvas(6 * (cell + pad) + pad, 7 * (cell + pad) + pad, 0xFF1E2740);
  for (int i = 0; i <= 36; ++i) {
    SDL_Rect r{pad + (i % 6) * (cell + pad), pad + (i / 6) * (cell + pad), cell, cell};
    SDL_Surface* s = Raster(AvatarSvg(i), cell, cell);
    if (!s) return 1;
    Blit(s, sheet, r);
    SDL_FreeSurface(s);
  }
  // The human once more tinted black, as player 1's HUD shows it while it is not player 1's turn.
  SDL_Rect r{pad + 1 * (cell + pad), pad + 6 * (cell + pad), cell, cell};
  SDL_Surface* s = Raster(AvatarSvg(36), cell, cell);
  Blit(s, sheet, r, {0, 0, 0, 1});
  SDL_FreeSurface(s);
  IMG_SavePNG(sheet, out);
  SDL_FreeSurface(sheet);
  return 0;
}

// The picture repeated nx x ny times as one SVG, rasterised in one go so that the copies meet exactly.
std::string Tiled(const std::string& svg, double tw, double th, int nx, int ny) {
  size_t open = svg.find("<svg");
  size_t bodyStart = svg.find('>', open) + 1;
  size_t bodyEnd = svg.rfind("</svg>");
  std::string body = svg.substr(bodyStart, bodyEnd - bodyStart);
  std::ostringstream o;
  o << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << tw * nx << "\" height=\"" << th * ny
    << "\" viewBox=\"0 0 " << tw * nx << " " << th * ny << "\">";
  for (int y = 0; y < ny; ++y)
    for (int x = 0; x < nx; ++x) o << "<g transform=\"translate(" << tw * x << " " << th * y << ")\">" << body << "</g>";
  o << "</svg>";
  return o.str();
}

void NineSlice(SDL_Surface* src, int border, SDL_Surface* dst, SDL_Rect r, int dstBorder, ArtColor tint) {
  SDL_SetSurfaceColorMod(src, Uint8(tint.R * 255), Uint8(tint.G * 255), Uint8(tint.B * 255));
  SDL_SetSurfaceAlphaMod(src, Uint8(tint.A * 255));
  const int sx[4] = {0, border, src->w - border, src->w}, sy[4] = {0, border, src->h - border, src->h};
  const int dx[4] = {r.x, r.x + dstBorder, r.x + r.w - dstBorder, r.x + r.w};
  const int dy[4] = {r.y, r.y + dstBorder, r.y + r.h - dstBorder, r.y + r.h};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1) continue;  // no centre
      SDL_Rect s{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
      SDL_Rect d{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
      SDL_BlitScaled(src, &s, dst, &d);
    }
}

int Board(const std::string& assets, int skinIndex, const char* out, double scale) {
  const SkinPalette* skin = SkinPalette::At(skinIndex);
  if (!skin) return 1;
  auto pic = [&](const char* f) { return ReadFile(assets + "/" + skin->PicturePath(f)); };
  const int n = 7;
  const double m = 72, cw = 128, ch = 110.85124969482422;
  const double bw = 2 * m + (n + 0.5) * cw, bh = 2 * m + n * ch + ch / 3;
  const int W = int(std::ceil(bw * scale)), H = int(std::ceil(bh * scale));
  SDL_Surface* board = NewCanvas(W, H, 0xFF000000);
  auto px = [&](double x) { return int(std::lround(x * scale)); };
  auto py = [&](double y) { return int(std::lround((bh - y) * scale)); };  // board y points up

  SDL_Surface* bg = Raster(Tiled(pic(SkinPictures::BACKGROUND), 512, 512, 4, 4), int(2048 * scale), 0);
  Blit(bg, board, {0, 0, bg->w, bg->h}, skin->BackgroundColor);
  // The grid: (n + 0.5) tiles across, n / 2 + 1/6 up, from the token area's lower-left corner.
  const double gh = 2 * ch;
  const int tilesUp = n / 2 + 1;
  SDL_Surface* grid = Raster(Tiled(pic(SkinPictures::GRID), cw, gh, n + 1, tilesUp), int(std::lround((n + 1) * cw * scale)), 0);
  const double areaW = (n + 0.5) * cw, areaH = n * ch + ch / 3;
  SDL_Rect src{0, grid->h - px(areaH), px(areaW), px(areaH)};
  SDL_Rect dst{px(m), py(m + areaH), src.w, src.h};
  SDL_SetSurfaceColorMod(grid, Uint8(skin->GridColor.R * 255), Uint8(skin->GridColor.G * 255), Uint8(skin->GridColor.B * 255));
  SDL_SetSurfaceAlphaMod(grid, Uint8(skin->GridColor.A * 255));
  SDL_BlitSurface(grid, &src, board, &dst);

  SDL_Surface* rail = Raster(pic(SkinPictures::RAIL_SLICED), int(192 * scale), 0);
  NineSlice(rail, int(64 * scale), board, {0, 0, W, H}, int(64 * scale), skin->RailSlicedColor);
  SDL_Surface* railT = Raster(Tiled(pic(SkinPictures::RAIL_TILED), 128, 128, int(bw / 128) + 1, int(bh / 128) + 1), 0, 0);
  // Tiled ring, 46 units thick, in screen pixels as the game lays it out.
  for (int side = 0; side < 4; ++side) {
    int t = px(46);
    SDL_Rect r = side == 0 ? SDL_Rect{0, 0, W, t} : side == 1 ? SDL_Rect{0, H - t, W, t}
                           : side == 2 ? SDL_Rect{0, t, t, H - 2 * t} : SDL_Rect{W - t, t, t, H - 2 * t};
    SDL_SetSurfaceColorMod(railT, Uint8(skin->RailTiledColor.R * 255), Uint8(skin->RailTiledColor.G * 255), Uint8(skin->RailTiledColor.B * 255));
    SDL_SetSurfaceAlphaMod(railT, Uint8(skin->RailTiledColor.A * 255));
    SDL_Rect s = r;
    SDL_BlitSurface(railT, &s, board, &r);
  }

  auto cellCentre = [&](int x, int y) {
    return std::pair<double, double>{m + (x + 0.5 + (y & 1 ? 0.5 : 0)) * cw, m + (y + 0.6666667) * ch};
  };
  auto place = [&](const std::string& svg, int x, int y, double w, double h, ArtColor tint) {
    SDL_Surface* s = Raster(svg, px(w), px(h));
    auto [cx, cy] = cellCentre(x, y);
    Blit(s, board, {px(cx) - s->w / 2, py(cy) - s->h / 2, s->w, s->h}, tint);
    SDL_FreeSurface(s);
  };
  place(ReadFile(assets + "/board/centre_sign.svg"), 3, 3, 128, 147.80167, {});
  const int moves[][3] = {{3, 3, 1}, {4, 3, 2}, {2, 4, 1}, {3, 2, 2}, {4, 4, 1}, {2, 2, 2}, {1, 5, 1}, {5, 2, 2}, {3, 4, 1}};
  const int count = sizeof(moves) / sizeof(moves[0]);
  for (int i = 0; i < count; ++i) {
    const auto& mv = moves[i];
    const bool look1 = mv[2] == 1;
    std::string sprite = pic(look1 ? SkinPictures::TOKEN1 : SkinPictures::TOKEN2);
    if (i == count - 1) {  // the last token highlighted: the sprite in the highlight colour, eight ways
      SDL_Surface* s = Raster(sprite, px(128), px(128));
      auto [cx, cy] = cellCentre(mv[0], mv[1]);
      for (int k = 0; k < 8; ++k) {
        int ox = int(std::lround(std::cos(k * M_PI / 4) * 5)), oy = int(std::lround(std::sin(k * M_PI / 4) * 5));
        Blit(s, board, {px(cx) - s->w / 2 + ox, py(cy) - s->h / 2 + oy, s->w, s->h},
             look1 ? skin->Token1HighlightColor : skin->Token2HighlightColor);
      }
      SDL_FreeSurface(s);
    }
    place(sprite, mv[0], mv[1], 128, 128, look1 ? skin->Token1Color : skin->Token2Color);
  }
  place(ReadFile(assets + "/board/selection_frame.svg"), 5, 4, 128, 147.80167, {});
  IMG_SavePNG(board, out);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  SDL_Init(0);
  IMG_Init(IMG_INIT_PNG);
  std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "sheet" && argc > 4) return Sheet(argv[2], std::atoi(argv[3]), std::vector<std::string>(argv + 4, argv + argc));
  if (mode == "avatars" && argc > 3) return Avatars(argv[2], std::atoi(argv[3]));
  if (mode == "dump" && argc > 2) {  // the avatars as files, to look at them one by one
    for (int i = 0; i < AVATAR_COUNT; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "/avatar_%02d.svg", i);
      std::ofstream(std::string(argv[2]) + name) << AvatarSvg(i);
    }
    return 0;
  }
  if (mode == "board" && argc > 5) return Board(argv[2], std::atoi(argv[3]), argv[4], std::atof(argv[5]));
  std::fprintf(stderr, "usage: artsheet sheet OUT CELL FILES... | avatars OUT CELL | board ASSETS SKIN OUT SCALE\n");
  return 2;
}
