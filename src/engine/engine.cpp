/*
 * Drives the game frame by frame. Run only sets the pace; Step does the work in a fixed order:
 * time, events, pollers, focus, scene code, layout, drawing, then removal of doomed nodes and,
 * last, a quit that was asked for. Input from the window and from Post meets in one queue, which
 * Deliver hands out to the covers, Input and the presenter. A file-wide pointer marks the running
 * engine, and a file-wide stack of cleanups resets static state when it ends.
 */
#include "engine/engine.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/audio/speaker.h"
#include "engine/draw/font.h"
#include "engine/engine_local.h"
#include "engine/motion/tween.h"
#include "engine/random.h"
#include "engine/scene/camera.h"
#include "engine/scene/scenes.h"
#include "engine/time.h"
#include "engine/window.h"

namespace km {
namespace {

using SteadyClock = std::chrono::steady_clock;
using SecondsSpan = std::chrono::duration<double>;

/// After a stall the game goes on where it was instead of leaping.
constexpr float kLongestFrame = 0.25f;

Engine* current = nullptr;

// A static inside the function is made on first call, so registering works even while other files'
// statics are still being constructed.
std::vector<std::function<void()>>& Cleanups() {
  static std::vector<std::function<void()>> cleanups;
  return cleanups;
}

// Newest first. Each cleanup leaves the list before it runs, so one that registers another does
// not disturb the loop, and the new one still runs.
void RunCleanups() {
  while (!Cleanups().empty()) {
    const std::function<void()> cleanup = std::move(Cleanups().back());
    Cleanups().pop_back();
    cleanup();
  }
}

}  // namespace

void AtEngineEnd(std::function<void()> cleanup) { Cleanups().push_back(std::move(cleanup)); }

Engine::Engine(EngineConfig config) : _config(std::move(config)), _drawList(std::make_unique<DrawList>()) {
  // Both checks come before `current` is set, so a failed second engine leaves the running one
  // untouched.
  if (current) throw std::logic_error("an engine is running already");
  if (!std::filesystem::is_directory(_config.assets)) {
    throw std::runtime_error("there is no assets folder at " + _config.assets.string());
  }
  current = this;
  Random::Seed(_config.seed);
  if (_config.headless) return;
  try {
    OpenWindow();
    speaker::Open();
  } catch (...) {
    // The destructor does not run when a constructor throws, so what was registered so far is
    // undone here.
    RunCleanups();
    current = nullptr;
    throw;
  }
}

Engine::~Engine() {
  // Nodes go first, while Current() and the engine's static state still work for code that runs as
  // they are destroyed.
  Scenes::DestroyAll();
  _pollers.clear();
  RunCleanups();
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

void Engine::Run() {
  auto due = SteadyClock::now();
  auto last = due;
  while (!_hasQuit) {
    // Worked out anew for each frame, so a changed frame rate counts from the next one. A rate of
    // 50 gives 20 ms.
    const auto period = std::chrono::duration_cast<SteadyClock::duration>(SecondsSpan(1.0 / _frameRate));
    const auto now = SteadyClock::now();
    // The first frame has no earlier one to measure from and counts as one full period.
    const auto elapsed = Time::Frame() == 0 ? period : now - last;
    last = now;
    Step(std::min(static_cast<float>(SecondsSpan(elapsed).count()), kLongestFrame));
    // On time, the schedule moves by whole periods, so sleeping errors do not add up. When late,
    // it restarts from now instead of rushing through missed frames: with a 20 ms period due at
    // 100, a step ending at 112 waits until 120, but one ending at 150 goes on at once.
    due = std::max(due + period, SteadyClock::now());
    std::this_thread::sleep_until(due);
  }
}

void Engine::Step(float seconds, bool draw) {
  if (_hasQuit) return;
  Time::Advance(seconds);

  Input::BeginFrame();
  if (!_config.headless) _window->PollEvents(_events);
  _delivering.clear();
  // Events posted during delivery land in the other vector. They wait for the next frame, and the
  // loop below never sees its vector grow.
  std::swap(_events, _delivering);
  for (const InputEvent& event : _delivering) Deliver(event);
  for (const auto& poll : _pollers) poll();
  // After the pollers, so that the game learns how a cover ended before its focus returns.
  std::erase_if(_covers, [](const auto& cover) { return !cover.first.IsAlive(); });
  RefreshFocus();

  Scenes::RunStarts();
  Scenes::RunUpdates();
  routines::RunFrame();
  Tween::RunFrame();
  // What this frame created starts before it is first drawn.
  Scenes::RunStarts();
  Scenes::RunLateUpdates();
  if (_presenter) _presenter->Layout();
  speaker::Update();
  // With a window, `draw` has no effect; only a hidden window skips the drawing.
  if (_config.headless ? draw : !_window->IsHidden()) DrawFrame();
  routines::RunEndOfFrame();
  Scenes::DestroyDoomed();
  Scenes::FinishLoad();

  // Handled last, so the frame in which Quit was called still runs to its end. Components hear of
  // the lost focus before the quit.
  if (_quitAsked) {
    Deliver({InputEvent::Kind::FocusLost});
    Scenes::Broadcast([](Component& component) { component.OnApplicationQuit(); });
    _hasQuit = true;
  }
}

void Engine::Post(InputEvent event) { _events.push_back(std::move(event)); }

void Engine::AddPoller(std::function<void()> poll) { _pollers.push_back(std::move(poll)); }

void Engine::Deliver(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  // While there is a cover, neither Input nor the presenter sees the back key. A cover whose owner
  // has just died still swallows it until Step removes the entry.
  if (event.kind == Kind::Back && !_covers.empty()) {
    // The entry is copied, so `onBack` may add a cover without destroying the function that is
    // running.
    if (const auto [life, onBack] = _covers.back(); life.IsAlive()) onBack();
    return;
  }
  Input::Note(event);
  if (event.kind == Kind::Quit) Quit();
  if (event.kind == Kind::FocusLost || event.kind == Kind::FocusGained) {
    _windowHasFocus = event.kind == Kind::FocusGained;
    RefreshFocus();
  }
  if (_presenter) _presenter->Handle(event);
}

void Engine::Cover(const Object& owner, std::function<void()> onBack) {
  _covers.emplace_back(owner.Life(), std::move(onBack));
}

// Dead covers stay in the list until the next Step, so each owner's life is checked here.
bool Engine::IsCovered() const {
  return std::ranges::any_of(_covers, [](const auto& cover) { return cover.first.IsAlive(); });
}

void Engine::RefreshFocus() {
  const bool focus = _windowHasFocus && _covers.empty();
  // Stores the new state and compares the old one, so components hear only of changes. A window
  // that loses focus while covered sends nothing more.
  if (std::exchange(_hasFocus, focus) == focus) return;
  Scenes::Broadcast([focus](Component& component) { component.OnApplicationFocus(focus); });
}

void Engine::SetNeverSleep(bool neverSleep) {
  if (!_config.headless) (neverSleep ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

glm::ivec2 Engine::PixelSize() const {
  if (!_window) return _config.window.x > 0 ? _config.window : glm::ivec2(_config.screen);
  const SDL_Rect area = _window->PictureArea();
  return {area.w, area.h};
}

void Engine::Preload(const Picture& picture) {
  if (!_config.headless)
    _window->GetRenderer().TextureOf(picture, static_cast<float>(PixelSize().x) / _config.screen.x);
}

Image Engine::Screenshot() {
  // Comes before PixelSize, which answers from the configuration as long as there is no window.
  OpenWindow();
  return Render({nullptr}, PixelSize());
}

Image Engine::Render(std::initializer_list<const Camera*> cameras, glm::ivec2 pixels) {
  BuildDrawList(cameras, pixels);
  return OpenWindow().GetRenderer().Capture(*_drawList, pixels);
}

void Engine::DrawFrame() {
  const SDL_Rect area = OpenWindow().PictureArea();
  BuildDrawList({nullptr}, {area.w, area.h});
  const auto start = SteadyClock::now();
  _window->GetRenderer().Present(*_drawList, area);
  if (_config.headless) _window->GetRenderer().Finish();
  _stats = {static_cast<int>(_drawList->Batches().size()), SecondsSpan(SteadyClock::now() - start).count()};
}

void Engine::BuildDrawList(std::initializer_list<const Camera*> cameras, glm::ivec2 pixels) {
  const float pixelsPerUnit = static_cast<float>(pixels.x) / _config.screen.x;
  // When the glyph texture is rebuilt on the way, the labels drawn before point at glyphs that are gone.
  constexpr int kAttempts = 3;
  // A changed generation means the glyphs moved during the pass, so everything is drawn again. The
  // third pass is kept in any case, which bounds the work.
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const int generation = Font::Generation();
    _drawList->Begin(Vec2(pixels) / pixelsPerUnit, pixelsPerUnit);
    for (const Camera* camera : cameras) {
      if (_presenter) _presenter->Draw(*_drawList, camera);
    }
    if (Font::Generation() == generation) break;
  }
  const Renderer& renderer = OpenWindow().GetRenderer();
  _drawList->End(
      [&renderer](const Picture& picture, const Rect& source) { return renderer.IsOpaque(picture, source); });
}

Window& Engine::OpenWindow() {
  if (!_window) _window = std::make_unique<Window>(_config);
  return *_window;
}

}  // namespace km
