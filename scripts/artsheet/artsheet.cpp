// artsheet: rasterises the project's SVG pictures with SDL2_image (the same nanosvg the game uses) into PNG
// contact sheets, so the art can be looked at without starting the game.
//   artsheet sheet OUT.png CELL FILE.svg...     every picture fitted into a CELL x CELL square
//   artsheet avatars OUT.png CELL               the 37 avatars, one row per computer level, the human last
//   artsheet board ASSETS SKIN OUT.png SCALE    a 7 x 7 board of skin index SKIN drawn like the game draws it
//   artsheet dump DIR                           the avatars as DIR/avatar_NN.svg
//   artsheet modes OUT.png CELL                 the seven game-mode pictures
//   artsheet mock ASSETS SKIN OUT.png [over]    a game screen at half size, with `over` the end banner
// Built by scripts/artsheet/build.sh; not part of the game.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <SDL2/SDL_ttf.h>

#include "scene/art/ArtCatalog.h"
#include "scene/art/AvatarArt.h"
#include "scene/art/GameModeArt.h"
#include "scene/art/SkinPalette.h"

namespace {

// A file that cannot be opened gives an empty string, not an error, so callers see no difference
// between a missing and an empty picture here.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Fits the SVG into w x h keeping its proportions, so the surface can be narrower or lower than
// asked and callers centre it by its own size. A 0 for one side lets the other decide; 0 for both
// keeps the SVG's own size. The caller frees the result; a picture that fails to parse gives a
// message and null.
SDL_Surface* Raster(const std::string& svg, int w, int h) {
  // The stream reads svg's bytes in place, so the string must stay alive until SDL_RWclose.
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  if (!s) {
    std::fprintf(stderr, "cannot rasterise: %s\n", IMG_GetError());
    return nullptr;
  }
  // The same pixel format as NewCanvas, so pictures and canvases blit without differing layouts.
  // This makes a second surface, hence the release of the first.
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  SDL_SetSurfaceBlendMode(c, SDL_BLENDMODE_BLEND);
  return c;
}

// The colour is a raw 0xAARRGGBB pixel, which is right only because the format is ARGB8888.
// SDL_FillRect overwrites instead of blending, so a translucent value stays translucent in the
// canvas. The caller owns the surface.
SDL_Surface* NewCanvas(int w, int h, Uint32 argb) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, argb);
  return s;
}

// Two-tone checker, so that transparency and white both show.
void Checker(SDL_Surface* dst, SDL_Rect r, int sq) {
  for (int y = r.y; y < r.y + r.h; y += sq)
    for (int x = r.x; x < r.x + r.w; x += sq) {
      // Squares are clipped at the right and bottom edges: a cell of 100 with sq 12 gets eight
      // full squares (96 pixels) and a last one 4 wide.
      SDL_Rect c{x, y, std::min(sq, r.x + r.w - x), std::min(sq, r.y + r.h - y)};
      // Counted from the corner of r, not of the sheet, so every cell starts with the same tone.
      bool odd = ((x - r.x) / sq + (y - r.y) / sq) & 1;
      SDL_FillRect(dst, &c, odd ? 0xFF6E7480 : 0xFF565B66);
    }
}

// Multiplies the picture by the tint, whose parts must lie in 0..1; adding 0.5 rounds to nearest,
// so 0.45 becomes 115 rather than 114. The tint stays set on src until the next call replaces it.
// r is a copy because SDL writes the clipped rectangle back into it.
void Blit(SDL_Surface* src, SDL_Surface* dst, SDL_Rect r, ArtColor tint = {}) {
  SDL_SetSurfaceColorMod(src, Uint8(tint.R * 255 + 0.5f), Uint8(tint.G * 255 + 0.5f), Uint8(tint.B * 255 + 0.5f));
  SDL_SetSurfaceAlphaMod(src, Uint8(tint.A * 255 + 0.5f));
  // Equal sizes take the plain blit, which copies pixel for pixel with no resampling.
  if (r.w == src->w && r.h == src->h)
    SDL_BlitSurface(src, nullptr, dst, &r);
  else
    SDL_BlitScaled(src, nullptr, dst, &r);
}

// Needs at least one file, since the column count is a divisor; main checks for that. A picture
// that cannot be rasterised ends the run with 1 before the PNG is written.
int Sheet(const char* out, int cell, std::vector<std::string> files) {
  const int cols = std::min<int>(6, static_cast<int>(files.size()));
  // Rounds up: 8 files give 6 columns and (8 + 5) / 6 = 2 rows, while 3 files give 3 columns and
  // one row.
  const int rows = (static_cast<int>(files.size()) + cols - 1) / cols;
  const int pad = 8;
  // Each cell brings one pad before it, and the last pad closes the edge: six cells of 100 take 6
  // * 108 + 8 = 656 pixels.
  SDL_Surface* sheet = NewCanvas(cols * (cell + pad) + pad, rows * (cell + pad) + pad, 0xFF2A2E36);
  for (size_t i = 0; i < files.size(); ++i) {
    SDL_Rect r{pad + int(i % cols) * (cell + pad), pad + int(i / cols) * (cell + pad), cell, cell};
    Checker(sheet, r, std::max(4, cell / 8));
    SDL_Surface* s = Raster(ReadFile(files[i]), cell, cell);
    if (!s) return 1;
    // Centres a picture that is not square: one of 100 x 60 in a cell of 100 starts 20 pixels
    // down.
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
  // Indices 0 to 35 fill six rows of six; 36 falls alone at the start of the seventh, which leaves
  // the next cell free for its tinted copy.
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
  // Zero colour with full alpha turns every pixel black but keeps its transparency, so the outline
  // survives.
  Blit(s, sheet, r, {0, 0, 0, 1});
  SDL_FreeSurface(s);
  IMG_SavePNG(sheet, out);
  SDL_FreeSurface(sheet);
  return 0;
}

// The picture repeated nx x ny times as one SVG, rasterised in one go so that the copies meet exactly.
std::string Tiled(const std::string& svg, double tw, double th, int nx, int ny) {
  size_t open = svg.find("<svg");
  // Only what lies inside the root element is repeated. The root's own size and viewBox are
  // dropped, so tw and th must be given in the units of the picture's drawing coordinates.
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

// Nine-slice blit; borders of the source in its pixels, of the target in target pixels.
void NineSlice(SDL_Surface* src, NineSliceBorder sb, SDL_Surface* dst, SDL_Rect r, NineSliceBorder db, ArtColor tint,
               bool centre = false) {
  SDL_SetSurfaceColorMod(src, Uint8(tint.R * 255), Uint8(tint.G * 255), Uint8(tint.B * 255));
  SDL_SetSurfaceAlphaMod(src, Uint8(tint.A * 255));
  // Four cut positions per axis make three strips: a 192 pixel source with borders of 64 is cut at
  // 0, 64, 128 and 192. Corners are scaled from source border to target border, while edges also
  // stretch along their length.
  const int sx[4] = {0, sb.Left, src->w - sb.Right, src->w}, sy[4] = {0, sb.Top, src->h - sb.Bottom, src->h};
  const int dx[4] = {r.x, r.x + db.Left, r.x + r.w - db.Right, r.x + r.w};
  const int dy[4] = {r.y, r.y + db.Top, r.y + r.h - db.Bottom, r.y + r.h};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // Without the centre, whatever is already on dst shows through the frame, as the board does
      // inside its rail.
      if (i == 1 && j == 1 && !centre) continue;
      SDL_Rect s{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
      SDL_Rect d{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
      SDL_BlitScaled(src, &s, dst, &d);
    }
}

NineSliceBorder Scaled(NineSliceBorder b, double k) {
  // The values go in the order left, bottom, right, top, unlike the cuts in NineSlice, which start
  // with the top. Each is rounded on its own to whole pixels.
  return {int(std::lround(b.Left * k)), int(std::lround(b.Bottom * k)), int(std::lround(b.Right * k)), int(std::lround(b.Top * k))};
}

// Paints from back to front: background, grid, rails, centre sign, tokens, selection frame.
// Positions are in board units with y pointing up, and px and py turn them into pixels. The caller
// frees the board.
SDL_Surface* BoardSurface(const std::string& assets, const SkinPalette* skin, double scale) {
  auto pic = [&](const char* f) { return ReadFile(assets + "/" + skin->PicturePath(f)); };
  const int n = 7;
  const double m = 72, cw = 128, ch = 110.85124969482422;
  // The extra half cell makes room for the shifted odd rows. For n = 7 the board is 144 + 7.5 *
  // 128 = 1104 units wide and about 956.9 high, so 552 x 479 pixels at scale 0.5.
  const double bw = 2 * m + (n + 0.5) * cw, bh = 2 * m + n * ch + ch / 3;
  const int W = int(std::ceil(bw * scale)), H = int(std::ceil(bh * scale));
  SDL_Surface* board = NewCanvas(W, H, 0xFF000000);
  auto px = [&](double x) { return int(std::lround(x * scale)); };
  auto py = [&](double y) { return int(std::lround((bh - y) * scale)); };  // board y points up

  // Sixteen tiles span 2048 units each way, more than the board needs; the blit clips the surplus.
  SDL_Surface* bg = Raster(Tiled(pic(SkinPictures::BACKGROUND), 512, 512, 4, 4), int(2048 * scale), 0);
  Blit(bg, board, {0, 0, bg->w, bg->h}, skin->BackgroundColor);
  // The grid: (n + 0.5) tiles across, n / 2 + 1/6 up, from the token area's lower-left corner.
  const double gh = 2 * ch;
  // One tile covers two rows, so the integer division plus one gives 4 tiles, about 887 units, for
  // an area of about 813.
  const int tilesUp = n / 2 + 1;
  SDL_Surface* grid = Raster(Tiled(pic(SkinPictures::GRID), cw, gh, n + 1, tilesUp), int(std::lround((n + 1) * cw * scale)), 0);
  const double areaW = (n + 0.5) * cw, areaH = n * ch + ch / 3;
  // Tiles are anchored at the lower left, so the source starts below the top of the grid picture
  // and the surplus is cut from the top and the right.
  SDL_Rect src{0, grid->h - px(areaH), px(areaW), px(areaH)};
  // SDL wants the upper edge, which in upward board units is m + areaH; py flips it to 72 units
  // below the top.
  SDL_Rect dst{px(m), py(m + areaH), src.w, src.h};
  SDL_SetSurfaceColorMod(grid, Uint8(skin->GridColor.R * 255), Uint8(skin->GridColor.G * 255), Uint8(skin->GridColor.B * 255));
  SDL_SetSurfaceAlphaMod(grid, Uint8(skin->GridColor.A * 255));
  SDL_BlitSurface(grid, &src, board, &dst);

  SDL_Surface* rail = Raster(pic(SkinPictures::RAIL_SLICED), int(192 * scale), 0);
  // Source and target borders are scaled alike, so corners keep their shape and only the edges
  // stretch.
  NineSlice(rail, Scaled(skin->RailSlicedBorder, scale), board, {0, 0, W, H}, Scaled(skin->RailSlicedBorder, scale), skin->RailSlicedColor);
  SDL_Surface* railT = Raster(Tiled(pic(SkinPictures::RAIL_TILED), 128, 128, int(bw / 128) + 1, int(bh / 128) + 1), 0, 0);
  // Tiled ring, 46 units thick, in screen pixels as the game lays it out.
  for (int side = 0; side < 4; ++side) {
    int t = px(46);
    // Top and bottom take the full width and the sides fit between them, so no corner is painted
    // twice, which a translucent tint would show.
    SDL_Rect r = side == 0 ? SDL_Rect{0, 0, W, t} : side == 1 ? SDL_Rect{0, H - t, W, t}
                           : side == 2 ? SDL_Rect{0, t, t, H - 2 * t} : SDL_Rect{W - t, t, t, H - 2 * t};
    SDL_SetSurfaceColorMod(railT, Uint8(skin->RailTiledColor.R * 255), Uint8(skin->RailTiledColor.G * 255), Uint8(skin->RailTiledColor.B * 255));
    SDL_SetSurfaceAlphaMod(railT, Uint8(skin->RailTiledColor.A * 255));
    // Reading the pattern at the same place as it is drawn keeps it continuous around the ring.
    SDL_Rect s = r;
    SDL_BlitSurface(railT, &s, board, &r);
  }

  auto cellCentre = [&](int x, int y) {
    // Odd rows sit half a cell to the right. Cell (3, 3) lands at x = 72 + 4 * 128 = 584 and y =
    // 72 + 3.667 * 110.85 = 478.5, half the board's height.
    return std::pair<double, double>{m + (x + 0.5 + (y & 1 ? 0.5 : 0)) * cw, m + (y + 0.6666667) * ch};
  };
  auto place = [&](const std::string& svg, int x, int y, double w, double h, ArtColor tint) {
    SDL_Surface* s = Raster(svg, px(w), px(h));
    auto [cx, cy] = cellCentre(x, y);
    Blit(s, board, {px(cx) - s->w / 2, py(cy) - s->h / 2, s->w, s->h}, tint);
    SDL_FreeSurface(s);
  };
  place(ReadFile(assets + "/board/centre_sign.svg"), 3, 3, 128, 147.80167, {});
  // Each entry is column, row, look. Order matters: the last one gets the highlight.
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
        // Shifts are in pixels and do not follow scale: (5, 0), (4, 4), (0, 5) and so on. The
        // normal token drawn afterwards covers the middle and leaves a coloured rim.
        int ox = int(std::lround(std::cos(k * M_PI / 4) * 5)), oy = int(std::lround(std::sin(k * M_PI / 4) * 5));
        Blit(s, board, {px(cx) - s->w / 2 + ox, py(cy) - s->h / 2 + oy, s->w, s->h},
             look1 ? skin->Token1HighlightColor : skin->Token2HighlightColor);
      }
      SDL_FreeSurface(s);
    }
    place(sprite, mv[0], mv[1], 128, 128, look1 ? skin->Token1Color : skin->Token2Color);
  }
  place(ReadFile(assets + "/board/selection_frame.svg"), 5, 4, 128, 147.80167, {});
  return board;
}

int Board(const std::string& assets, int skinIndex, const char* out, double scale) {
  // An index without a skin ends with 1 before anything is drawn.
  const SkinPalette* skin = SkinPalette::At(skinIndex);
  if (!skin) return 1;
  SDL_Surface* board = BoardSurface(assets, skin, scale);
  IMG_SavePNG(board, out);
  SDL_FreeSurface(board);
  return 0;
}

// A game screen at half the 1080 x 1920 reference: HUDs, board, buttons; with `over` the end-of-game banner.
struct Mock {
  std::string assets;
  const SkinPalette* skin;
  SDL_Surface* screen;
  TTF_Font* title;
  TTF_Font* small;

  SDL_Surface* Pic(const std::string& rel, int w, int h) { return Raster(ReadFile(assets + "/" + rel), w, h); }
  void Put(const std::string& rel, SDL_Rect r, ArtColor tint = {}) {
    SDL_Surface* s = Pic(rel, r.w, r.h);
    Blit(s, screen, {r.x + (r.w - s->w) / 2, r.y + (r.h - s->h) / 2, s->w, s->h}, tint);
    SDL_FreeSurface(s);
  }
  // A nine-slice picture drawn with its centre, its borders shown at `k` times their size.
  void Put9(const std::string& rel, SDL_Rect r, double k, ArtColor tint) {
    // The catalogue supplies the unscaled width and borders, so rel must be a path it lists.
    const ArtPicture* p = ArtCatalog::Find(rel.c_str());
    // Rasterising at k times the width makes the scaled borders match in source and target, so
    // corners are not resampled to another size.
    SDL_Surface* big = Raster(ReadFile(assets + "/" + rel), int(std::lround(p->Width * k)), 0);
    NineSlice(big, Scaled(p->Border, k), screen, r, Scaled(p->Border, k), tint, true);
    SDL_FreeSurface(big);
  }
  // Centres the text on (cx, cy). The alpha of c is not used: the text is opaque, with an optional
  // black shadow one pixel right and two down.
  void Text(TTF_Font* font, const char* text, int cx, int cy, ArtColor c, bool shadow = true) {
    SDL_Color col{Uint8(c.R * 255), Uint8(c.G * 255), Uint8(c.B * 255), 255};
    if (shadow) {
      SDL_Surface* sh = TTF_RenderUTF8_Blended(font, text, SDL_Color{0, 0, 0, 255});
      SDL_SetSurfaceAlphaMod(sh, 140);
      SDL_Rect r{cx - sh->w / 2 + 1, cy - sh->h / 2 + 2, sh->w, sh->h};
      SDL_BlitSurface(sh, nullptr, screen, &r);
      SDL_FreeSurface(sh);
    }
    SDL_Surface* t = TTF_RenderUTF8_Blended(font, text, col);
    SDL_Rect r{cx - t->w / 2, cy - t->h / 2, t->w, t->h};
    SDL_BlitSurface(t, nullptr, screen, &r);
    SDL_FreeSurface(t);
  }
  void Token(int look, SDL_Rect r, bool highlighted) {
    const std::string rel = skin->PicturePath(look == 1 ? SkinPictures::TOKEN1 : SkinPictures::TOKEN2);
    if (highlighted) {
      SDL_Surface* s = Pic(rel, r.w, r.h);
      for (int k = 0; k < 8; ++k) {
        int ox = int(std::lround(std::cos(k * M_PI / 4) * 4)), oy = int(std::lround(std::sin(k * M_PI / 4) * 4));
        Blit(s, screen, {r.x + ox, r.y + oy, r.w, r.h}, look == 1 ? skin->Token1HighlightColor : skin->Token2HighlightColor);
      }
      SDL_FreeSurface(s);
    }
    Put(rel, r, look == 1 ? skin->Token1Color : skin->Token2Color);
  }
  // Player 2 is drawn as the computer, with its own background shape. Sizes follow the height of
  // r: at 104 the avatar box is 88 pixels and the token 84, each 14 from its end of the bar.
  void Hud(int player, SDL_Rect r, bool active, int avatar) {
    const bool computer = player == 2;
    const ArtColor c = player == 1 ? skin->Token1Color : skin->Token2Color;
    const ArtColor h = player == 1 ? skin->Token1HighlightColor : skin->Token2HighlightColor;
    const std::string suffix = computer ? "_computer.svg" : ".svg";
    Put9("hud/hud_background" + suffix, r, 0.75, {c.R, c.G, c.B, 0.6f});
    if (active) Put9("hud/hud_outline" + suffix, r, 0.75, h);
    SDL_Surface* a = Raster(AvatarSvg(avatar), r.h - 16, r.h - 16);
    Blit(a, screen, {r.x + 14, r.y + 8, a->w, a->h});
    SDL_FreeSurface(a);
    Token(player, {r.x + r.w - r.h + 6, r.y + 10, r.h - 20, r.h - 20}, active);
    Put("hud/trophy.svg", {r.x + r.w / 2 - 10, r.y + 14, 56, 56});
    Text(title, player == 1 ? "3" : "2", r.x + r.w / 2 + 66, r.y + r.h / 2, {1, 1, 1, 1});
    if (active && !computer) Put("hud/turn_triangle.svg", {r.x + r.w / 2 - 100, r.y + r.h / 2 - 14, 28, 28});
    if (computer && active) Put("hud/cog_wheel.svg", {r.x + r.h - 20, r.y + 6, 40, 40});
  }
};


int MockScreen(const std::string& assets, int skinIndex, const char* out, bool over) {
  TTF_Init();
  const char* fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  Mock m{assets, SkinPalette::At(skinIndex), NewCanvas(540, 960, 0xFF101a38), TTF_OpenFont(fontPath, 30), TTF_OpenFont(fontPath, 18)};
  if (!m.skin || !m.title) return 1;
  SDL_Surface* bg = Raster(ReadFile(assets + "/menu/menu_background.svg"), 960, 960);
  // The square picture is 960 wide on a 540 screen, so starting at (540 - 960) / 2 = -210 shows
  // its middle; the tint darkens it.
  Blit(bg, m.screen, {-210, 0, 960, 960}, {0.45f, 0.45f, 0.5f, 1});
  SDL_FreeSurface(bg);
  // Avatar indices are row * 6 + column, as on the avatars sheet: 7 with the banner, 23 without.
  m.Hud(2, {12, 12, 516, 104}, over ? false : false, over ? 1 * 6 + 1 : 3 * 6 + 5);
  SDL_Surface* board = BoardSurface(assets, m.skin, 0.5);
  // At half scale the board is 552 wide, so x is -6 and six pixels of rail are cut off on each
  // side.
  SDL_Rect br{(540 - board->w) / 2, 150, board->w, board->h};
  SDL_BlitSurface(board, nullptr, m.screen, &br);
  SDL_FreeSurface(board);
  m.Hud(1, {12, 844, 516, 104}, !over, 36);
  const char* icons[] = {"home", "settings", "zoom_out", "zoom_in", "give_up", "tie"};
  for (int i = 0; i < 6; ++i) {
    // Six buttons end at 24 + 5 * 84 + 72 = 516, leaving the same 24 pixels on the right.
    SDL_Rect r{24 + i * 84, 700, 72, 72};
    m.Put(i == 4 ? "ui/button_round_red.svg" : "ui/button_round_blue.svg", r);
    m.Put(std::string("icons/") + icons[i] + ".svg", {r.x + 16, r.y + 14, 40, 40});
  }
  if (over) {
    // Black at 0x4C / 255, about 30 %, dims all that is drawn so far; the banner comes later and
    // keeps its full brightness.
    SDL_Surface* fade = NewCanvas(540, 960, 0x4C000000);
    SDL_SetSurfaceBlendMode(fade, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(fade, nullptr, m.screen, nullptr);
    SDL_FreeSurface(fade);
    const ArtColor win{0.58f, 1, 0.32f, 1};
    SDL_Rect r{30, 560, 480, 180};
    m.Put9("banner/banner.svg", r, 0.72, win);
    m.Put("banner/star.svg", {r.x + 40, r.y - 40, 64, 64});
    m.Put("banner/star.svg", {r.x + r.w - 104, r.y - 40, 64, 64});
    m.Text(m.title, "You won!", 270, r.y + 62, {1, 1, 1, 1});
    m.Text(m.small, "congratulations", 270, r.y + 133, win, false);
    m.Text(m.small, "Tap here to continue", 270, r.y + r.h + 24, {1, 1, 1, 1});
  }
  IMG_SavePNG(m.screen, out);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // No subsystem is started: surfaces live in plain memory, so no display is needed.
  SDL_Init(0);
  IMG_Init(IMG_INIT_PNG);
  std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "sheet" && argc > 4) return Sheet(argv[2], std::atoi(argv[3]), std::vector<std::string>(argv + 4, argv + argc));
  if (mode == "avatars" && argc > 3) return Avatars(argv[2], std::atoi(argv[3]));
  if (mode == "modes" && argc > 3) {
    const int cell = std::atoi(argv[3]);
    // The width is fixed at seven cells, so GAME_MODE_PICTURE_COUNT must not exceed that or the
    // rest is clipped.
    SDL_Surface* sheet = NewCanvas(7 * (cell + 6) + 6, cell + 12, 0xFF2A2E36);
    for (int i = 0; i < GAME_MODE_PICTURE_COUNT; ++i) {
      SDL_Surface* p = Raster(GameModeSvg(i), cell, cell);
      if (!p) return 1;
      Blit(p, sheet, {6 + i * (cell + 6), 6, p->w, p->h});
      SDL_FreeSurface(p);
    }
    IMG_SavePNG(sheet, argv[2]);
    return 0;
  }
  if (mode == "dump" && argc > 2) {  // the avatars as files, to look at them one by one
    for (int i = 0; i < AVATAR_COUNT; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "/avatar_%02d.svg", i);
      // The name already begins with the slash. DIR must exist, because a stream creates files but
      // no folders.
      std::ofstream(std::string(argv[2]) + name) << AvatarSvg(i);
    }
    return 0;
  }
  // Any further argument turns the banner on, whatever its text.
  if (mode == "mock" && argc > 4) return MockScreen(argv[2], std::atoi(argv[3]), argv[4], argc > 5);
  if (mode == "board" && argc > 5) return Board(argv[2], std::atoi(argv[3]), argv[4], std::atof(argv[5]));
  std::fprintf(stderr, "usage: artsheet sheet OUT CELL FILES... | avatars OUT CELL | board ASSETS SKIN OUT SCALE\n");
  // 2 marks wrong arguments, apart from the 1 for work that failed.
  return 2;
}
