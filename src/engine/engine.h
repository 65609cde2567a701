#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/image.h"
#include "engine/input.h"
#include "engine/ref.h"

namespace km {

class Camera;
class DrawList;
class Picture;
class Window;

struct EngineConfig {
  std::filesystem::path assets;
  /// The game's picture in interface units.
  Vec2 screen{720, 1280};
  /// In pixels; zero for a size that fits the display (or, headless, for one pixel a unit).
  glm::ivec2 window{0};
  /// No window and no sound. Nothing is drawn until a picture is asked for.
  bool headless = false;
  std::uint64_t seed = 0;
  std::string title;
  /// The resource path of the window's icon.
  std::string icon;
};

/// What the engine needs of the widget toolkit in each frame.
class Presenter {
 public:
  virtual ~Presenter() = default;
  virtual void Handle(const InputEvent& event) = 0;
  virtual void Layout() = 0;
  /// The screen, or with a camera only what that sees.
  virtual void Draw(DrawList& list, const Camera* camera) = 0;
};

/// The frame loop, and the owner of everything in the scene. One lives at a time.
class Engine {
 public:
  /// Throws `std::runtime_error` when the assets are missing or no window can be opened.
  explicit Engine(EngineConfig config);
  /// Destroys all nodes and resets every `EngineLocal`. It sends no focus loss and no quit.
  ~Engine();

  static Engine& Current();
  const EngineConfig& Config() const { return _config; }

  /// Runs frames in real time until the application has quit. SIGINT and SIGTERM count as closing the window.
  void Run();
  /// One frame that lasts `seconds`. A headless engine draws only with `draw`.
  void Step(float seconds, bool draw = false);
  /// Queues an event for the next frame.
  void Post(InputEvent event);
  /// Adds a call at the start of each frame, for delivering finished outside work.
  void AddPoller(std::function<void()> poll);
  void SetPresenter(Presenter* presenter) { _presenter = presenter; }

  /// At the end of the frame the components are told of a focus loss and of the quit.
  void Quit() { _quitAsked = true; }
  bool HasQuit() const { return _hasQuit; }
  bool HasFocus() const { return _hasFocus; }
  /// For as long as `owner` lives the application has no focus, as if another lay over it, and the back key goes to
  /// `onBack` alone. The newest cover is on top.
  void Cover(const Object& owner, std::function<void()> onBack);
  /// Whether a cover lies over the application now.
  bool IsCovered() const;
  void SetTargetFrameRate(int framesPerSecond) { _frameRate = framesPerSecond; }
  void SetNeverSleep(bool neverSleep);
  /// The size of the game's picture in the window.
  glm::ivec2 PixelSize() const;

  /// Reads a picture's pixels now, so that the frame that first shows it is not held up. Nothing happens headless.
  void Preload(const Picture& picture);

  /// The screen as it stands, at `PixelSize`.
  Image Screenshot();
  /// What the cameras see, each drawn over the one before. Null stands for the screen.
  Image Render(std::initializer_list<const Camera*> cameras, glm::ivec2 pixels);

  /// Of the last frame that was drawn.
  struct FrameStats {
    int drawCalls = 0;
    /// Time spent handing the draw list to the rasteriser and waiting for it.
    double rasterSeconds = 0;
  };
  const FrameStats& Stats() const { return _stats; }

 private:
  void Deliver(const InputEvent& event);
  void RefreshFocus();
  void DrawFrame();
  void BuildDrawList(std::initializer_list<const Camera*> cameras, glm::ivec2 pixels);
  Window& OpenWindow();

  EngineConfig _config;
  std::unique_ptr<Window> _window;
  std::unique_ptr<DrawList> _drawList;
  Presenter* _presenter = nullptr;
  std::vector<InputEvent> _events, _delivering;
  std::vector<std::function<void()>> _pollers;
  std::vector<std::pair<Lifeline, std::function<void()>>> _covers;
  FrameStats _stats;
  int _frameRate = 50;
  bool _windowHasFocus = true, _hasFocus = true, _quitAsked = false, _hasQuit = false;
};

}  // namespace km
