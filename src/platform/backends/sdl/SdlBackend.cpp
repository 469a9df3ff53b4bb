// SdlBackend: window, renderer and event translation.
#include "platform/backends/sdl/SdlBackend.h"

#include <stdexcept>

#include "platform/ui/Texture.h"

#include "platform/input/KeyCode.h"

SdlBackend::SdlBackend(const std::string& title, int width, int height) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
    throw std::runtime_error(std::string("No display: ") + SDL_GetError());
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
  sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  accelerated = sdlRenderer != nullptr;
  if (!sdlRenderer) sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdlRenderer) throw std::runtime_error(std::string("Cannot create a renderer: ") + SDL_GetError());
}

SdlBackend::~SdlBackend() {
  if (sdlRenderer) {
    Texture::ForgetRenderer(sdlRenderer);
    SDL_DestroyRenderer(sdlRenderer);
  }
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

int SdlBackend::pixelWidth() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdlRenderer, &w, &h);
  return w;
}

int SdlBackend::pixelHeight() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdlRenderer, &w, &h);
  return h;
}

int SdlBackend::refreshRate() const {
  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 60;
  return mode.refresh_rate > 0 ? mode.refresh_rate : 60;  // 0: the display does not say (virtual X servers)
}

void SdlBackend::SetVSync(bool on) {
  if (on == vsyncOn) return;
  vsyncOn = on;
  SDL_RenderSetVSync(sdlRenderer, on ? 1 : 0);
}

SDL_Surface* SdlBackend::ReadPixels() {
  int w = pixelWidth(), h = pixelHeight();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  if (!s) return nullptr;
  if (SDL_RenderReadPixels(sdlRenderer, nullptr, SDL_PIXELFORMAT_RGB24, s->pixels, s->pitch) != 0) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

Vector2 SdlBackend::ToPixels(int x, int y) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window, &ww, &wh);
  float sx = static_cast<float>(pixelWidth()) / ww, sy = static_cast<float>(pixelHeight()) / wh;
  return {x * sx, pixelHeight() - y * sy};
}

int SdlBackend::MapKey(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_MENU:
    case SDLK_APPLICATION:
      return KeyCode::Menu;
    case SDLK_RETURN:
      return KeyCode::Return;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    default:
      break;
  }
  if (k >= SDLK_a && k <= SDLK_z) return KeyCode::A + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return KeyCode::Alpha0 + (k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return KeyCode::F1 + (k - SDLK_F1);
  return 0;
}

void SdlBackend::PollEvents(std::vector<InputEvent>& out) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    InputEvent ev;
    switch (e.type) {
      case SDL_QUIT:
        ev.type = InputEventType::Quit;
        out.push_back(ev);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        ev.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEventType::MouseDown : InputEventType::MouseUp;
        ev.position = ToPixels(e.button.x, e.button.y);
        ev.button = e.button.button == SDL_BUTTON_LEFT ? 0 : (e.button.button == SDL_BUTTON_RIGHT ? 1 : 2);
        out.push_back(ev);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        ev.type = InputEventType::MouseMove;
        ev.position = ToPixels(e.motion.x, e.motion.y);
        out.push_back(ev);
        break;
      case SDL_MOUSEWHEEL: {
        ev.type = InputEventType::Wheel;
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        ev.position = ToPixels(mx, my);
        float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        ev.delta = {e.wheel.preciseX * flip, e.wheel.preciseY * flip};
        out.push_back(ev);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        ev.type = e.type == SDL_FINGERDOWN ? InputEventType::TouchBegin
                  : e.type == SDL_FINGERUP ? InputEventType::TouchEnd
                                           : InputEventType::TouchMove;
        ev.fingerId = static_cast<int>(e.tfinger.fingerId);
        ev.position = {e.tfinger.x * pixelWidth(), (1 - e.tfinger.y) * pixelHeight()};
        out.push_back(ev);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (e.key.repeat) break;
        ev.keyCode = MapKey(e.key.keysym.sym);
        if (!ev.keyCode) break;
        ev.type = e.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
        out.push_back(ev);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERFOREGROUND:
        ev.type = InputEventType::Pause;
        ev.flag = e.type == SDL_APP_WILLENTERBACKGROUND;
        out.push_back(ev);
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED:
          case SDL_WINDOWEVENT_FOCUS_LOST:
            ev.type = InputEventType::Focus;
            ev.flag = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            out.push_back(ev);
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            minimised = true;
            ev.type = InputEventType::Pause;
            ev.flag = true;
            out.push_back(ev);
            break;
          case SDL_WINDOWEVENT_RESTORED:
            if (minimised) {
              minimised = false;
              ev.type = InputEventType::Pause;
              ev.flag = false;
              out.push_back(ev);
            }
            break;
          case SDL_WINDOWEVENT_EXPOSED:  // the window's content was lost (uncovered, shown again)
          case SDL_WINDOWEVENT_SHOWN:
            ev.type = InputEventType::Expose;
            out.push_back(ev);
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_DISPLAY_CHANGED:  // another monitor: other pixel density and refresh rate
            ev.type = InputEventType::Resize;
            ev.width = pixelWidth();
            ev.height = pixelHeight();
            out.push_back(ev);
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }
}
