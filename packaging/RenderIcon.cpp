// vorn-render-icon SVG PNG SIZE: rasterises the application icon at SIZE x SIZE pixels with the same
// rasteriser the game uses for its pictures (SDL2_image), for the icon theme's fixed sizes.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: vorn-render-icon SVG PNG SIZE\n");
    return 2;
  }
  const int size = std::atoi(argv[3]);
  if (size < 16 || size > 1024) {
    std::fprintf(stderr, "vorn-render-icon: SIZE takes a whole number from 16 to 1024, not \"%s\"\n", argv[3]);
    return 2;
  }
  SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
  SDL_Surface* picture = in ? IMG_LoadSizedSVG_RW(in, size, size) : nullptr;
  if (in) SDL_RWclose(in);
  if (!picture || IMG_SavePNG(picture, argv[2]) != 0) {
    std::fprintf(stderr, "vorn-render-icon: %s: %s\n", picture ? argv[2] : argv[1], SDL_GetError());
    if (picture) SDL_FreeSurface(picture);
    return 1;
  }
  SDL_FreeSurface(picture);
  return 0;
}
