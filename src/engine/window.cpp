/*
 * Opens the SDL window with its renderer and turns SDL events into the game's input events. The
 * constructor starts video first, then creates the window, then the renderer that draws into it.
 * Pointer positions go from window points to pixels, then through PictureArea to game coordinates,
 * so input and picture must share that rectangle.
 */
#include "engine/window.h"

#include <stdexcept>

#include "engine/resources.h"

namespace km {
namespace {

/// Of the display's usable height, leaving room for the title bar.
constexpr float kStartHeightShare = 0.92f;
constexpr float kSmallestScale = 0.25f;

[[noreturn]] void ThrowNoDisplay(const char* reason) {
  throw std::runtime_error(std::string("cannot open a window: ") + reason);
}

// A configured size wins if both sides are positive. Otherwise the game's screen is shrunk to fit
// the display, never enlarged: a screen of 800 by 1280 on 1000 usable rows is scaled by 0.71875 to
// 575 by 920. Without a display to ask, the screen's own size is used.
glm::ivec2 StartSize(const EngineConfig& config) {
  if (config.window.x > 0 && config.window.y > 0) return config.window;
  SDL_Rect display{};
  if (config.headless || SDL_GetDisplayUsableBounds(0, &display) != 0) return config.screen;
  return glm::round(config.screen * std::min(1.f, static_cast<float>(display.h) * kStartHeightShare / config.screen.y));
}

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& key) {
  using enum InputEvent::Kind;
  // Tested before the repeat check, so that holding Backspace goes on erasing, while the other
  // keys count once per press.
  if (key.keysym.sym == SDLK_BACKSPACE) return InputEvent{Erase};
  if (key.repeat) return {};
  if (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK) return InputEvent{Back};
  if (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER) return InputEvent{Submit};
  return {};
}

/// Once in a process, and for good: the OpenGL driver is slow to load, and leaks its tables when it is unloaded.
void StartVideo(bool headless) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (headless) {
    // SDL reads the hints when video starts, so they must be set before that. The override
    // priority beats an SDL_VIDEODRIVER in the environment, which a plain SDL_SetHint would not.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Leaves SIGINT and SIGTERM with the process instead of letting SDL turn them into quit
    // events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    // Left to itself, SDL would fall back on a driver whose window nobody sees. SDL_VIDEODRIVER still wins.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  }
  // Keeps SDL from asking the X11 window manager to switch off desktop compositing for this
  // window.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowNoDisplay(SDL_GetError());
  // Attributes count only for windows created afterwards. No depth buffer is asked for.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_LoadLibrary(nullptr);
}

}  // namespace

Window::Window(const EngineConfig& config) : _screen(config.screen) {
  StartVideo(config.headless);
  const glm::ivec2 size = StartSize(config), smallest = _screen * kSmallestScale;
  _window.reset(SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!_window) ThrowNoDisplay(SDL_GetError());
  SDL_SetWindowMinimumSize(_window.get(), smallest.x, smallest.y);
  // The renderer is declared after the window, so it is also destroyed before the window it draws
  // into.
  _renderer.emplace(*_window);
  if (!config.headless) SetIcon(config.icon);
}

// Fits the largest rectangle of the screen's proportions into the output and centres it. A 720 by
// 1280 screen in 1000 by 1280 pixels keeps its size and starts at x = 140. Each side is at least
// 1, because ToScreen divides by them.
SDL_Rect Window::PictureArea() const {
  const Vec2 output = _renderer->OutputSize();
  const glm::ivec2 size = glm::max(glm::round(_screen * std::min(output.x / _screen.x, output.y / _screen.y)), 1.f);
  const glm::ivec2 corner = (glm::ivec2(output) - size) / 2;
  return {corner.x, corner.y, size.x, size.y};
}

bool Window::IsHidden() const {
  return (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

// Empties SDL's queue and appends to what the vector already holds; events without a translation
// are dropped.
void Window::PollEvents(std::vector<InputEvent>& events) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (std::optional<InputEvent> translated = Translate(event)) events.push_back(std::move(*translated));
  }
}

std::optional<InputEvent> Window::Translate(const SDL_Event& event) {
  using enum InputEvent::Kind;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Other buttons are ignored for press and release alike, so neither arrives without the
      // other.
      if (event.button.button != SDL_BUTTON_LEFT) return {};
      return InputEvent{event.type == SDL_MOUSEBUTTONDOWN ? Press : Release, ToScreen(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION:
      return InputEvent{Move, ToScreen(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
      return InputEvent{Wheel, ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
    case SDL_KEYDOWN:
      return TranslateKey(event.key);
    case SDL_TEXTINPUT:
      return InputEvent{.kind = Text, .text = event.text.text};
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return InputEvent{FocusLost};
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return InputEvent{FocusGained};
      return {};
    case SDL_QUIT:
      return InputEvent{Quit};
    default:
      return {};
  }
}

// SDL counts in points from the top left, the game in its own units from the bottom left. With a
// 400 by 800 window, twice as many pixels each way and a 400 by 800 screen, the point (100, 200)
// is pixel (200, 400), a share of a quarter each way, and becomes (100, 600). Points in the bars
// beside the picture are not clamped and fall outside the screen's range.
Vec2 Window::ToScreen(int x, int y) const {
  glm::ivec2 points(1);
  SDL_GetWindowSize(_window.get(), &points.x, &points.y);
  const Vec2 pixel = Vec2(x, y) * Vec2(_renderer->OutputSize()) / Vec2(points);
  const SDL_Rect area = PictureArea();
  const Vec2 share = (pixel - Vec2(area.x, area.y)) / Vec2(area.w, area.h);
  return Vec2(share.x, 1 - share.y) * _screen;
}

void Window::SetIcon(const std::string& path) {
  const Picture* picture = Resources::LoadPicture(path);
  if (!picture) return;
  Image image = picture->ReadPixels(picture->DensityFor(1));
  // The surface only borrows the pixels, so the image must outlive it. SDL copies them for the
  // icon, so both may go when the function returns.
  const SurfaceHandle icon(SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_RGBA32));
  if (icon) SDL_SetWindowIcon(_window.get(), icon.get());
}

}  // namespace km
