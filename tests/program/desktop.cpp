#include "program/desktop.h"

#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <numeric>

#include "base/clock.h"
#include "base/text.h"
#include "widgets/ui_toolkit.h"

// Last, because of its macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace km {
namespace {

using namespace std::chrono_literals;
using RealClock = std::chrono::steady_clock;

constexpr float kPixelsPerUnit = kWindowWidth / 720.f;
/// From a sight's middle to its edges, in pixels.
constexpr int kReach = 12;
/// The mean difference of a colour channel, of 255, up to which two sights are the same.
constexpr int kTolerance = 6;
/// The game ignores a touch that comes too early, so one that had no effect is repeated.
constexpr auto kRepeatAfter = 2s;

/// Red, green and blue of the pixels around one.
std::vector<std::uint8_t> ColoursAround(glm::ivec2 middle, const auto& colourAt) {
  std::vector<std::uint8_t> colours;
  for (int y = std::max(middle.y - kReach, 0); y < std::min(middle.y + kReach, kWindowHeight); ++y) {
    for (int x = std::max(middle.x - kReach, 0); x < std::min(middle.x + kReach, kWindowWidth); ++x) {
      for (int channel = 0; channel < 3; ++channel) colours.push_back(colourAt(x, y, channel));
    }
  }
  return colours;
}

}  // namespace

Sight::Sight(Game& rehearsal, Vec2 point, std::string name)
    : name(std::move(name)), pixel(point.x * kPixelsPerUnit, kWindowHeight - point.y * kPixelsPerUnit) {
  rehearsal.Screenshot(rehearsal.Folder() / "sight.png");
  const Image picture = Image::Load(rehearsal.Folder() / "sight.png");
  colours = ColoursAround(pixel, [&](int x, int y, int channel) { return picture.At(x, y)[channel]; });
}

Sight::Sight(Game& rehearsal, const std::string& path)
    : Sight(rehearsal, UIToolkit::ScreenCenter(rehearsal.Find(path)), path) {}

GameOptions Sight::RehearsalOptions(GameOptions::Start start) {
  return {.start = start, .now = Clock::LocalNow(), .window = {kWindowWidth, kWindowHeight}};
}

struct Desktop::Connection {
  ~Connection() { XCloseDisplay(display); }

  Display* display;
};

Desktop::Desktop() {
  // The server picks a free display, and names it once it takes connections.
  const std::filesystem::path numberFile = _folder.Path() / "display";
  _server.emplace(std::vector<std::string>{
      "sh", "-c",
      fmt::format("exec Xvfb -displayfd 1 -screen 0 {}x{}x24 -nolisten tcp >\"$0\"", kWindowWidth, kWindowHeight),
      numberFile});
  Await("Xvfb", [&] { return _server->HasEnded() || ReadFile(numberFile).value_or("").ends_with('\n'); });
  const std::string name = ":" + ReplaceAll(ReadFile(numberFile).value_or(""), "\n", "");
  Display* display = XOpenDisplay(name.c_str());
  if (!display) throw std::runtime_error("Xvfb has not started");
  _connection.reset(new Connection{display});
  _display = "DISPLAY=" + name;
}

Desktop::~Desktop() {
  _game.reset();
  _connection.reset();
  // Asked to end, it removes its socket.
  kill(_server->Id(), SIGTERM);
  _server->Wait();
}

void Desktop::Start(std::vector<std::string> command, std::vector<std::string> environment) {
  environment.insert(environment.end(),
                     {_display, "SDL_VIDEODRIVER=x11", "LANG=en_US.UTF-8", "LANGUAGE=en", "LC_ALL="});
  // SDL's attempt to reach a session bus leaves a block behind in that library.
  WriteFile(_folder.Path() / "leaks", "leak:libdbus-1\n");
  environment.push_back("LSAN_OPTIONS=suppressions=" + (_folder.Path() / "leaks").string());
  _game.emplace(std::move(command), std::move(environment));
}

int Desktop::CloseWindow() {
  Display* display = _connection->display;
  const ::Window root = DefaultRootWindow(display);
  ::Window window = 0;
  int x = 0, y = 0;
  XTranslateCoordinates(display, root, root, kWindowWidth / 2, kWindowHeight / 2, &x, &y, &window);

  XEvent request{.xclient = {.type = ClientMessage,
                             .window = window,
                             .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                             .format = 32}};
  request.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  XSendEvent(display, window, False, NoEventMask, &request);
  XFlush(display);
  return _game->Wait();
}

std::vector<std::uint8_t> Desktop::ColoursAt(const Sight& sight) {
  if (_game->HasEnded()) throw std::runtime_error("the game has ended before it showed " + sight.name);
  Display* display = _connection->display;
  XImage* screen =
      XGetImage(display, DefaultRootWindow(display), 0, 0, kWindowWidth, kWindowHeight, AllPlanes, ZPixmap);
  const auto colours = ColoursAround(
      sight.pixel, [&](int x, int y, int channel) { return XGetPixel(screen, x, y) >> (16 - 8 * channel); });
  XDestroyImage(screen);
  return colours;
}

bool Desktop::Shows(const Sight& sight) {
  const std::vector<std::uint8_t> seen = ColoursAt(sight);
  const int difference = std::transform_reduce(seen.begin(), seen.end(), sight.colours.begin(), 0, std::plus(),
                                               [](int a, int b) { return std::abs(a - b); });
  return difference <= kTolerance * std::ssize(seen);
}

void Desktop::Mouse(const Sight& at, const std::vector<std::string>& action) {
  std::vector<std::string> command{"xdotool", "mousemove", std::to_string(at.pixel.x), std::to_string(at.pixel.y)};
  command.insert(command.end(), action.begin(), action.end());
  if (Process(command, {_display}).Wait() != 0) throw std::runtime_error("xdotool has failed");
}

void Desktop::ClickThrough(const std::vector<Sight>& buttons, const Sight& goal) {
  RealClock::time_point nextClick;
  Await(goal.name, [&] {
    if (Shows(goal)) return true;
    if (RealClock::now() < nextClick) return false;
    const auto button = std::ranges::find_if(buttons, [this](const Sight& sight) { return Shows(sight); });
    if (button == buttons.end()) return false;
    Mouse(*button, {"click", "1"});
    nextClick = RealClock::now() + kRepeatAfter;
    return false;
  });
}

void Desktop::Drag(const Sight& from, const Sight& held, const Sight& dropped) {
  RealClock::time_point nextTry;
  Await(held.name, [&] {
    if (Shows(held)) return true;
    if (RealClock::now() < nextTry || !Shows(from)) return false;
    Mouse(held, {"mouseup", "1"});
    Mouse(from, {"mousedown", "1"});
    Mouse(held, {});
    nextTry = RealClock::now() + kRepeatAfter;
    return false;
  });
  Mouse(held, {"mouseup", "1"});
  Await(dropped.name, [&] { return Shows(dropped); });
}

}  // namespace km

// These tests drive the real program, which keeps its own leak check. Their own process ends with the threads of the
// rehearsal's sound, network and backend still winding down, and LeakSanitizer's stop of every thread at exit then
// crashes now and then, after the tests have passed.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
