#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/files.h"
#include "engine/draw/image.h"
#include "harness/game.h"
#include "program/process.h"

namespace km {

/// A place in the window and how it looked in the harness. By these a test finds its way through the real game, which
/// it cannot ask where a button is or whether it is there yet.
struct Sight {
  /// `point` is in screen units.
  Sight(Game& rehearsal, Vec2 point, std::string name);
  /// Of the middle of a node.
  Sight(Game& rehearsal, const std::string& path);

  /// A rehearsal in the real window's size, on today's date.
  static GameOptions RehearsalOptions(GameOptions::Start start);

  std::string name;
  glm::ivec2 pixel;
  std::vector<std::uint8_t> colours;
};

/// The real game on a virtual X display of its own, which its window fills, and the mouse there.
class Desktop {
 public:
  Desktop();
  ~Desktop();

  void Start(std::vector<std::string> command, std::vector<std::string> environment = {"SDL_AUDIODRIVER=dummy"});
  /// Asks as a window manager's close button does, and gives the exit status.
  int CloseWindow();

  /// Both throw when the game has ended.
  bool Shows(const Sight& sight);
  std::vector<std::uint8_t> ColoursAt(const Sight& sight);
  /// Clicks each of the buttons whenever it shows, until the goal does.
  void ClickThrough(const std::vector<Sight>& buttons, const Sight& goal);
  /// Carries what lies at `from` until the window shows it as `held`, lets go, and waits for `dropped`.
  void Drag(const Sight& from, const Sight& held, const Sight& dropped);

 private:
  struct Connection;

  /// An xdotool command, with the pointer at the sight.
  void Mouse(const Sight& at, const std::vector<std::string>& action);

  TemporaryFolder _folder;
  std::optional<Process> _server, _game;
  std::string _display;
  std::unique_ptr<Connection> _connection;
};

}  // namespace km
