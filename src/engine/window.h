#pragma once

#include <optional>
#include <vector>

#include "engine/draw/renderer.h"
#include "engine/engine.h"

namespace km {

/// The desktop window, standing in for a phone's screen: the left button is the finger and Escape the back key.
class Window {
 public:
  /// Throws when no display can be opened. A headless window needs none.
  explicit Window(const EngineConfig& config);

  Renderer& GetRenderer() { return *_renderer; }
  /// Where the game's picture lies, in pixels.
  SDL_Rect PictureArea() const;
  bool IsHidden() const;
  void PollEvents(std::vector<InputEvent>& events);

 private:
  std::optional<InputEvent> Translate(const SDL_Event& event);
  Vec2 ToScreen(int x, int y) const;
  void SetIcon(const std::string& path);

  Vec2 _screen;
  WindowHandle _window;
  std::optional<Renderer> _renderer;
};

}  // namespace km
