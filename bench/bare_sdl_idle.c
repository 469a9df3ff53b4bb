// bare_sdl_idle: the floor under the idle figure of bench/idle_cpu.sh. A program that opens a 540 x 960
// window with a renderer, presents once, then runs a 60 Hz loop that does nothing but poll SDL's events
// and sleep ("poll", the default), or only sleep ("sleep"): what any SDL program pays at rest on this
// machine, before doing anything of its own. idle_cpu.sh builds and measures it next to the game.
//   cc bench/bare_sdl_idle.c -o /tmp/bare_idle $(sdl2-config --cflags --libs)
//   xvfb-run -a /tmp/bare_idle [poll|sleep]
#include <SDL2/SDL.h>
#include <string.h>

int main(int argc, char** argv) {
  const int polls = argc < 2 || strcmp(argv[1], "sleep") != 0;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // a kill ends it, polling or not
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 540, 960, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  SDL_SetRenderDrawColor(renderer, 10, 20, 30, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  for (int running = 1; running;) {
    const Uint64 start = SDL_GetPerformanceCounter();
    SDL_Event e;
    if (polls)
      while (SDL_PollEvent(&e))
        if (e.type == SDL_QUIT) running = 0;
    const double elapsed = (double)(SDL_GetPerformanceCounter() - start) / SDL_GetPerformanceFrequency();
    if (elapsed < 1.0 / 60) SDL_Delay((Uint32)((1.0 / 60 - elapsed) * 1000));
  }
  SDL_Quit();
  return 0;
}
