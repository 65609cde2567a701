#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/settings.h"
#include "core/record/play_data.h"
#include "core/record/player_data.h"
#include "engine/math.h"
#include "engine/scene/node.h"
#include "platform/faults.h"
#include "platform/platform.h"

namespace km {

class UIPopupBase;
struct InputEvent;

/// The game did not do what a player would need, or logged a name that does not resolve.
struct HarnessError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct GameOptions {
  enum class Start {
    /// A returning player who has seen today's popups; the game is run until the lobby takes touches.
    Lobby,
    /// A new player whose bundles are cached; run until the stage has started, with its first popup to come.
    NewPlayer,
    /// The same returning player; run only until the title is loaded, and held there. For what needs no stage.
    Title,
    /// An empty data folder, and no frame run.
    FirstLaunch,
  };
  Start start = Start::Lobby;

  /// Local time, a Wednesday. It moves with the frames.
  DateTime now{2025, 3, 12, 12, 0, 0};
  std::uint64_t seed = 1;
  LANGUAGE language = LANGUAGE::ENG;
  /// Of screenshots, in pixels; one a unit unless given.
  glm::ivec2 window{0};

  /// Edits the prepared record before the first launch.
  std::function<void(CPlayerData&)> record;
  /// JSON that is laid over the backend's "Config" node.
  std::string config;
  /// These two run at every launch, before the first frame.
  std::function<void(Settings&)> settings;
  std::function<void(Platform&)> platform;
  /// Runs between two frames that the harness steps, and may end the game there.
  std::function<void()> betweenFrames;
};

/// The real game in this process, without a window, on a temporary data folder, a set clock and a seed. It acts as a
/// player does, through the real hit test. Every failure throws `HarnessError`. One lives at a time.
///
/// A path is node names in order, with any levels between them left out: "ui_popup_common/btn_ok". Among several
/// matches a shown one wins, and then one in the topmost popup.
class Game {
 public:
  static constexpr float kFrame = 0.02f;

  explicit Game(GameOptions options = {});
  ~Game();

  // Time, in unscaled seconds of frames.

  void Step(int frames = 1);
  void Wait(float seconds);
  /// `what` completes "waited in vain for ...".
  void WaitUntil(std::string_view what, const std::function<bool()>& condition, float limit = 30);
  void WaitForScene(std::string_view name);
  /// Until the stage is in the lobby with no popup open, and takes touches.
  void WaitForLobby();
  /// Until a popup of that template is the topmost and takes touches.
  UIPopupBase& WaitForPopup(std::string_view name);
  void WaitForNoPopup();
  DateTime Now() const;
  void SetClock(DateTime localNow);
  void AdvanceClock(TimeSpan span);

  // Looking.

  Node& Find(std::string_view path) const;
  Node* TryFind(std::string_view path) const;
  bool IsShown(std::string_view path) const;
  /// Of the first label in or below the node.
  std::string Text(std::string_view path) const;
  /// The template of the topmost popup; empty when none is open.
  std::string TopPopup() const;
  /// Where a touch would reach the node now, in screen units; none when it is hidden or covered.
  std::optional<Vec2> TouchPoint(const Node& node) const;
  bool CanTap(std::string_view path) const;
  /// Writes a PNG, making its folder.
  void Screenshot(const std::filesystem::path& file);

  // Acting. Each runs the frames that deliver it.

  /// Waits a few seconds for the node to be shown and uncovered.
  void Tap(std::string_view path);
  void Tap(Node& node);
  /// Screen units, from the lower left.
  void TapAt(Vec2 point);
  /// Drags a node until its centre lies on the other's.
  void Drag(Node& node, const Node& onto);
  void Drag(std::string_view path, Vec2 by);
  void DragBetween(Vec2 from, Vec2 to, int frames = 8);
  void Press(Vec2 point);
  void MoveTo(Vec2 point);
  void Release();
  void Wheel(Vec2 point, float notches);
  /// Types into the input that was tapped, and submits.
  void Type(std::string_view text);
  void Back();
  void LoseFocus();
  void GainFocus();
  /// Waits for the plain notice, taps OK (or Yes, or No) and waits until it is gone. Gives the text that it showed.
  std::string AnswerNotice(bool yes = true);

  // The application's life. Nothing of the scene may be held across these.

  /// As closing the window does, with a focus loss first.
  void Quit();
  /// As a crash does, without a word.
  void Kill();
  bool HasQuit() const;
  /// Starts again on the same folder, and runs no frame.
  void Launch();
  /// Quits if the game still runs, launches, and runs until the stage has started.
  void Relaunch();

  // The outside.

  /// Read again at each launch.
  GameOptions options;
  Faults& faults() const { return Platform::Get().faults; }
  void SetOnline(bool online);
  const std::filesystem::path& Folder() const;
  /// The record as a launch would find it now.
  CPlayerData StoredRecord() const;
  /// These three span all launches.
  const std::vector<std::string>& OpenedLinks() const;
  std::vector<std::string> AnalyticsEvents() const;
  bool Logged(std::string_view part) const;
  /// Lets the unresolved names that contain `part` pass.
  void ExpectAssetProblem(std::string part);

 private:
  struct State;

  void Prepare();
  void WaitForStage();
  /// For failure messages.
  std::string Situation() const;
  void Send(InputEvent event);
  Vec2 AwaitTouchPoint(std::string_view what, const std::function<Node*()>& find);

  std::unique_ptr<State> _state;
};

}  // namespace km
