// bare_sdl_first_frame: the floor under the program's first-frame figure. A program that does nothing
// but open a 1080 x 1920 window, make a renderer, clear and present, timed step by step; compare with
// `scripts/measure-startup` on the same machine.
//   cc bench/bare_sdl_first_frame.c -o /tmp/bare $(sdl2-config --cflags --libs)
//   xvfb-run -a -s "-screen 0 1080x1920x24" /tmp/bare            # the accelerated renderer
//   SDL_FRAMEBUFFER_ACCELERATION=0 xvfb-run -a ... /tmp/bare sw   # SDL's software renderer
#include <SDL2/SDL.h>
#include <stdio.h>
#include <time.h>

static double NowMs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int main(int argc, char** argv) {
  const double start = NowMs();
  SDL_Init(SDL_INIT_VIDEO);
  const double initialised = NowMs();
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 1080, 1920, 0);
  const double opened = NowMs();
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, argc > 1 ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
  const double made = NowMs();
  SDL_SetRenderDrawColor(renderer, 10, 20, 30, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  const double presented = NowMs();
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer, &info);
  printf("%s: video %.1f ms, window %.1f ms, renderer %.1f ms, present %.1f ms, total %.1f ms\n", info.name,
         initialised - start, opened - initialised, made - opened, presented - made, presented - start);
  SDL_Quit();
  return 0;
}
