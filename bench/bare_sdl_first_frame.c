// bare_sdl_first_frame: the floor under the program's first-frame figure. A program that does nothing
// but open a 1080 x 1920 window, make a renderer, clear and present, timed step by step; compare with
// `scripts/measure-startup` on the same machine.
//   cc bench/bare_sdl_first_frame.c -o /tmp/bare $(sdl2-config --cflags --libs)
//   xvfb-run -a -s "-screen 0 1080x1920x24" /tmp/bare            # the accelerated renderer
//   SDL_FRAMEBUFFER_ACCELERATION=0 xvfb-run -a ... /tmp/bare sw   # SDL's software renderer
#include <SDL2/SDL.h>
#include <stdio.h>
#include <time.h>
static double now(void){struct timespec t;clock_gettime(CLOCK_MONOTONIC,&t);return t.tv_sec*1e3+t.tv_nsec/1e6;}
int main(int argc,char**argv){double t0=now();SDL_Init(SDL_INIT_VIDEO);double t1=now();
SDL_Window*w=SDL_CreateWindow("x",0,0,1080,1920,0);double t2=now();
SDL_Renderer*r=SDL_CreateRenderer(w,-1,argc>1?SDL_RENDERER_SOFTWARE:SDL_RENDERER_ACCELERATED);double t3=now();
SDL_SetRenderDrawColor(r,10,20,30,255);SDL_RenderClear(r);SDL_RenderPresent(r);double t4=now();
SDL_RendererInfo i;SDL_GetRendererInfo(r,&i);
printf("%s init %.1f window %.1f renderer %.1f present %.1f\n",i.name,t1-t0,t2-t1,t3-t2,t4-t3);return 0;}
