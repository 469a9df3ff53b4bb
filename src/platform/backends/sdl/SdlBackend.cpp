// SdlBackend: window, renderer and event translation.
#include "platform/backends/sdl/SdlBackend.h"

#include <SDL_image.h>

#include <stdexcept>

#include "log/Mydebug.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Texture.h"

namespace {

// Opens the window, makes its renderer on first need and turns SDL's queued events into
// InputEvents. Positions leave here in drawable pixels with y pointing up, while SDL counts points
// or fractions from the top. The window's place is recorded whenever it moves or changes size, and
// written to its file by the destructor. Calls that talk to the window system also tell the pump
// gate, so that the next PollEvents pumps.
constexpr int ICON_PIXELS = 128;
// The desktop variant contains the plain full-screen bit, so the flags are tested for a non-zero
// overlap and not for equality.
constexpr Uint32 FULLSCREEN_FLAGS = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP;

std::vector<WindowPlace::Rect> UsableDisplays() {
  std::vector<WindowPlace::Rect> displays;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect r;
    // The usable bounds leave out task bars and docks; the full bounds stand in where SDL cannot
    // tell them. A display that answers neither is skipped, so the list can be empty.
    if (SDL_GetDisplayUsableBounds(i, &r) == 0 || SDL_GetDisplayBounds(i, &r) == 0)
      displays.push_back({r.x, r.y, r.w, r.h});
  }
  return displays;
}

// The remembered place, fitted to today's displays; the given size wins over the remembered one.
std::optional<WindowPlace> RememberedPlace(const SdlWindowSetup& setup) {
  if (setup.placeFile.empty()) return std::nullopt;
  std::optional<WindowPlace> place = WindowPlace::Read(setup.placeFile);
  if (!place) return std::nullopt;
  // The given size replaces the remembered one before the fitting, so that the place is fitted
  // with the size the window will really have.
  if (setup.sizeGiven) {
    place->width = setup.width;
    place->height = setup.height;
  }
  return place->FittedTo(UsableDisplays());
}

}  // namespace

SdlBackend::SdlBackend(const SdlWindowSetup& setup) : placeFile(setup.placeFile) {
  // Without these two hints SDL would make mouse events from touches and touches from the mouse,
  // and one tap would arrive twice. The third makes the Android back button arrive as a key, which
  // MapKey turns into Escape.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
    throw std::runtime_error(std::string("No display: ") + SDL_GetError());
  WindowPlace start{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, setup.width, setup.height, false};
  if (std::optional<WindowPlace> remembered = RememberedPlace(setup)) start = *remembered;
  window = SDL_CreateWindow(setup.title.c_str(), start.x, start.y, start.width, start.height,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (start.maximised ? SDL_WINDOW_MAXIMIZED : 0));
  if (!window) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
  windowPlace = start;
  // The gate can look up the display connection only from an existing window. A new gate starts
  // with traffic set, so the first poll pumps.
  pumpGate = EventPumpGate(window);
  // Replaces the centring placeholders with the coordinates the window really got.
  RecordPlace();
  // RecordPlace takes the maximised state from the window's flags, which need not show it this
  // early; the state asked for is put back.
  windowPlace.maximised = start.maximised;
  if (!setup.iconSvg.empty()) SetIcon(setup.iconSvg);
}

void SdlBackend::OpenRenderer() {
  if (sdlRenderer) return;
  // Software is tried only when no accelerated renderer can be made; accelerated keeps which of
  // the two it was.
  sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  accelerated = sdlRenderer != nullptr;
  if (!sdlRenderer) sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdlRenderer) throw std::runtime_error(std::string("Cannot create a renderer: ") + SDL_GetError());
  // The accelerated renderer is created with vertical sync on, so a SetVSync(false) that came
  // before it, and could only be stored, takes effect here.
  if (!vsyncOn) SDL_RenderSetVSync(sdlRenderer, 0);
  pumpGate.NoteTraffic();
}

SDL_Renderer* SdlBackend::renderer() {
  OpenRenderer();
  return sdlRenderer;
}

SdlBackend::~SdlBackend() {
  // Closing the window is when its place is kept for the next run.
  if (window) RecordPlace();
  // An empty placeFile means nothing is remembered. A failed write is only logged, and the closing
  // goes on.
  if (window && !placeFile.empty() && !windowPlace.Write(placeFile))
    Mydebug::LogWarning("Cannot write the window's place to " + placeFile);
  if (sdlRenderer) {
    // Destroying the renderer frees its SDL textures, so Texture is told while they still exist.
    // The window goes after the renderer that draws into it.
    Texture::ForgetRenderer(sdlRenderer);
    SDL_DestroyRenderer(sdlRenderer);
  }
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

void SdlBackend::SetIcon(const std::string& svgFile) {
  SDL_RWops* in = SDL_RWFromFile(svgFile.c_str(), "rb");
  SDL_Surface* icon = in ? IMG_LoadSizedSVG_RW(in, ICON_PIXELS, ICON_PIXELS) : nullptr;
  // The SVG loader leaves the stream open, so it is closed here whether or not the picture could
  // be read. A missing file and a bad one both end in the warning below, and the window goes
  // without an icon.
  if (in) SDL_RWclose(in);
  if (!icon) {
    Mydebug::LogWarning("Cannot load the window's icon " + svgFile + ": " + SDL_GetError());
    return;
  }
  SDL_SetWindowIcon(window, icon);
  // SDL keeps its own copy of the icon, so this surface can go at once.
  SDL_FreeSurface(icon);
}

bool SdlBackend::isFullscreen() const { return (SDL_GetWindowFlags(window) & FULLSCREEN_FLAGS) != 0; }

void SdlBackend::ToggleFullscreen() {
  pumpGate.NoteTraffic();
  if (isFullscreen()) {
    SDL_SetWindowFullscreen(window, 0);
    return;
  }
  // Has to come before the switch: once the window is full screen, RecordPlace leaves the place
  // alone.
  RecordPlace();
  if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    Mydebug::LogWarning(std::string("Cannot switch to full screen: ") + SDL_GetError());
}

bool SdlBackend::IsFullscreenKey(SDL_Keycode key, Uint16 modifiers) {
  // KMOD_ALT holds the bits of both Alt keys, so either one counts.
  return key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (modifiers & KMOD_ALT) != 0);
}

// The place of a window as the player put it: a full-screen or minimised window keeps the last one, a
// maximised one keeps its place for when it is restored.
void SdlBackend::RecordPlace() {
  const Uint32 flags = SDL_GetWindowFlags(window);
  if (flags & (FULLSCREEN_FLAGS | SDL_WINDOW_MINIMIZED)) return;
  windowPlace.maximised = (flags & SDL_WINDOW_MAXIMIZED) != 0;
  // Position and size now describe the maximised window. Keeping the earlier ones gives the next
  // run a place to restore to.
  if (windowPlace.maximised) return;
  SDL_GetWindowPosition(window, &windowPlace.x, &windowPlace.y);
  SDL_GetWindowSize(window, &windowPlace.width, &windowPlace.height);
}

// The renderer's output, or before there is one the window's size in pixels (the same on every
// platform SDL draws to).
int SdlBackend::pixelWidth() const {
  int w = 0, h = 0;
  PixelSize(w, h);
  return w;
}

int SdlBackend::pixelHeight() const {
  int w = 0, h = 0;
  PixelSize(w, h);
  return h;
}

void SdlBackend::PixelSize(int& w, int& h) const {
  if (sdlRenderer)
    SDL_GetRendererOutputSize(sdlRenderer, &w, &h);
  else
    SDL_GetWindowSizeInPixels(window, &w, &h);
}

int SdlBackend::refreshRate() const {
  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(window);
  // A window on no known display, or a mode that cannot be read, counts as 60 Hz, so callers get a
  // positive rate.
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 60;
  return mode.refresh_rate > 0 ? mode.refresh_rate : 60;  // 0: the display does not say (virtual X servers)
}

void SdlBackend::SetVSync(bool on) {
  if (on == vsyncOn) return;
  // Before there is a renderer the wish is only stored; OpenRenderer applies it.
  vsyncOn = on;
  if (sdlRenderer) SDL_RenderSetVSync(sdlRenderer, on ? 1 : 0);
  pumpGate.NoteTraffic();
}

SDL_Surface* SdlBackend::ReadPixels() {
  int w = pixelWidth(), h = pixelHeight();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  if (!s) return nullptr;
  pumpGate.NoteTraffic();
  // Reads the whole current target. renderer() makes the renderer if nothing has been drawn yet.
  // On success the surface passes to the caller; on failure it is freed here.
  if (SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGB24, s->pixels, s->pitch) != 0) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

Vector2 SdlBackend::ToPixels(int x, int y) const {
  // Starting at 1 keeps the divisions below defined should SDL leave the values untouched.
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window, &ww, &wh);
  float sx = static_cast<float>(pixelWidth()) / ww, sy = static_cast<float>(pixelHeight()) / wh;
  // With a window of 540 x 960 points and a drawable of 1080 x 1920 pixels both scales are 2: the
  // point (100, 200) becomes (200, 1920 - 400) = (200, 1520).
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
  // Letters, digits and function keys each run consecutively in SDL, so an offset is enough as
  // long as KeyCode keeps the same order: SDLK_c gives KeyCode::A + 2. The keypad's digits have
  // other codes and end at 0.
  if (k >= SDLK_a && k <= SDLK_z) return KeyCode::A + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return KeyCode::Alpha0 + (k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return KeyCode::F1 + (k - SDLK_F1);
  return 0;
}

void SdlBackend::PollEvents(std::vector<InputEvent>& out) {
  SDL_Event e;
  // One pump (when the gate sees a need), then what SDL holds: events pushed by SDL itself (window
  // changes, devices) are in its queue whether or not the pump ran.
  if (pumpGate.PumpNeeded()) SDL_PumpEvents();
  // SDL_PollEvent could pump by itself and get round the gate; peeping only takes what is already
  // queued, one event at a time until none is left.
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    // A fresh event each time, so fields a case does not set keep their defaults.
    InputEvent ev;
    switch (e.type) {
      case SDL_QUIT:
        ev.type = InputEventType::Quit;
        out.push_back(ev);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Mouse events made from touches are dropped here as well; the finger cases below already
        // report the touch.
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        ev.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEventType::MouseDown : InputEventType::MouseUp;
        ev.position = ToPixels(e.button.x, e.button.y);
        // SDL numbers left, middle, right as 1, 2, 3; here left is 0, right 1, and the middle and
        // all further buttons share 2.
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
        // The position comes from the mouse state, in window points like the other mouse events.
        SDL_GetMouseState(&mx, &my);
        ev.position = ToPixels(mx, my);
        // With a flipped (natural) wheel SDL reports both axes reversed; the sign is turned back
        // so that one direction means the same on every system.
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
        // Finger coordinates are fractions of the window from its upper left: y = 0.25 in a
        // drawable 1920 high gives 0.75 * 1920 = 1440 from the bottom.
        ev.position = {e.tfinger.x * pixelWidth(), (1 - e.tfinger.y) * pixelHeight()};
        out.push_back(ev);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // The full-screen keys stay with the window; the release of a swallowed key goes with it, even
        // when Alt was let go first.
        if (e.type == SDL_KEYDOWN && IsFullscreenKey(e.key.keysym.sym, e.key.keysym.mod)) {
          // Repeats are swallowed without toggling, or holding the key would flip the window back
          // and forth.
          if (!e.key.repeat) ToggleFullscreen();
          swallowedKey = e.key.keysym.sym;
          break;
        }
        if (e.type == SDL_KEYUP && swallowedKey != 0 && e.key.keysym.sym == swallowedKey) {
          swallowedKey = 0;
          break;
        }
        // A held key gives a single KeyDown.
        if (e.key.repeat) break;
        ev.keyCode = MapKey(e.key.keysym.sym);
        // Keys MapKey does not know are dropped, on press and release alike.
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
          case SDL_WINDOWEVENT_MOVED:
          case SDL_WINDOWEVENT_MAXIMIZED:
            RecordPlace();
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            // Remembered because SDL also sends RESTORED when a maximised window returns to its
            // size; only a return from minimised may end the pause.
            minimised = true;
            ev.type = InputEventType::Pause;
            ev.flag = true;
            out.push_back(ev);
            break;
          case SDL_WINDOWEVENT_RESTORED:
            RecordPlace();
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
            RecordPlace();
            ev.type = InputEventType::Resize;
            // The size is asked for anew in pixels, since the event's own numbers are points and a
            // change of display alone can alter the density.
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
