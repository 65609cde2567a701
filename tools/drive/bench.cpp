/*
 * Times the game's frames, scene by scene, and gathers the figures in one JSON report. Samples
 * steps the engine with drawing on and keeps the seconds of each frame, and Percentile reduces
 * them to a median and a 99th percentile. The scene functions reach the engine through
 * Engine::Current(), so a Game or an Engine must be alive while they run, and each warms up before
 * it starts timing. Bench runs the parts one after another, each with an engine or a game of its
 * own, and AsTable reads back the keys that the parts have written.
 */
#include "drive/bench.h"

#include <fmt/format.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <numbers>

#include "base/json.h"
#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/scene/element.h"
#include "harness/shopper.h"
#include "harness/table_player.h"
#include "stage/ingame_ui_controller.h"
#include "widgets/ui_toolkit.h"

namespace km {
namespace {

constexpr int kWarmUpFrames = 50, kMeasuredFrames = 300;
constexpr int kMeasuredSaves = 1000;
/// Into the deal: enough for cards on every kind of pile.
constexpr int kMovesPlayed = 25;

// Serves twice in MeasureDeal: the celebration ends when this button can be tapped, and tapping it
// then leads to the transfer.
constexpr std::string_view kTakePoints = "FirstBtns/NewGameBtn";

double SecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// In milliseconds, to the microsecond.
double Percentile(std::vector<double> seconds, size_t percent) {
  // The list is a copy, so sorting leaves the caller's order alone. The index rounds down: of 300
  // frames the median is index 149 and the 99th percentile index 296, which three frames exceed.
  // An empty list makes at() throw.
  std::ranges::sort(seconds);
  // Rounding happens in whole microseconds before the change to milliseconds: 0.0123456 s becomes
  // 12346 and then 12.346.
  return std::round(seconds.at((seconds.size() - 1) * percent / 100) * 1e6) / 1e3;
}

/// The frames of one scene.
class Samples {
 public:
  /// Runs and draws one frame.
  void Take() {
    Engine& engine = Engine::Current();
    const double seconds = SecondsOf([&engine] { engine.Step(Game::kFrame, true); });
    _frame.push_back(seconds);
    // What the engine reports as spent on rasterising is taken off, which leaves the rest of the
    // step as CPU time. Stats() must be read after the step that it describes.
    _cpu.push_back(seconds - engine.Stats().rasterSeconds);
    // The worst frame counts here, not a median.
    _drawCalls = std::max(_drawCalls, engine.Stats().drawCalls);
  }

  Json Summary() const {
    return {{"cpu_ms_median", Percentile(_cpu, 50)},
            {"cpu_ms_p99", Percentile(_cpu, 99)},
            {"frame_ms_median", Percentile(_frame, 50)},
            {"frame_ms_p99", Percentile(_frame, 99)},
            {"draw_calls", _drawCalls}};
  }

 private:
  std::vector<double> _cpu, _frame;
  int _drawCalls = 0;
};

/// Lets the pictures on the screen become textures, as the frames before a scene would have.
void WarmUp(int frames = kWarmUpFrames) {
  for (int frame = 0; frame < frames; ++frame) Engine::Current().Step(Game::kFrame, true);
}

/// `act` comes before each frame, and ends the scene by giving false.
Json Measure(Game& game, const std::function<bool(int frame)>& act) {
  constexpr int kLongestScene = 3000;
  Samples samples;
  for (int frame = 0; act(frame); ++frame) {
    // The limit is checked after `act` has asked for another frame, so a scene may have 3000
    // samples but not 3001. This keeps a condition that never comes true from hanging the run.
    if (frame == kLongestScene) throw HarnessError("a measured scene did not end");
    // Take() steps the engine alone, so the game's clock is moved on by hand, outside the timed
    // part.
    game.AdvanceClock(TimeSpan::FromSeconds(Game::kFrame));
    samples.Take();
  }
  return samples.Summary();
}

/// Presses at `from`, and leads the finger three times round an ellipse of those half axes.
Json MeasureDrag(Game& game, Vec2 from, Vec2 reach) {
  // About 0.063 radians, or 3.6 degrees, so that one round takes 100 frames.
  constexpr float kRadiansPerFrame = 3 * 2 * std::numbers::pi_v<float> / kMeasuredFrames;
  WarmUp();
  game.Press(from);
  Json summary = Measure(game, [=](int frame) {
    const float angle = static_cast<float>(frame) * kRadiansPerFrame;
    // Taking 1 from the cosine makes the path start at `from` without a jump. It reaches from
    // there to twice `reach.x` on the other side: with a reach of 250 by 200, frame 50 is 500 to
    // the left. A reach of 0 in x gives a straight swipe up and down. At frame 300 the finger is
    // back where it began.
    Engine::Current().Post({InputEvent::Kind::Move, from + reach * Vec2(std::cos(angle) - 1, std::sin(angle))});
    return frame < kMeasuredFrames;
  });
  game.Release();
  return summary;
}

/// The toolkit alone: 300 sprites, every tenth with a label on it.
Json MeasureWidgets() {
  Engine engine({.assets = Resources::DefaultFolder(), .headless = true});
  const UIToolkit toolkit(engine);
  std::string xml = "<root><panel>";
  for (int i = 0; i < 300; ++i) {
    // Ten columns, 70 apart, run from -315 to 315, and thirty rows, 42 apart, from -609 to 609, so
    // the grid is centred on zero. The labels lie on diagonals, one to a row: sprite 11, in column
    // 1 of row 1, has one, and sprite 12 has none.
    xml += fmt::format(R"(<sprite sprite="button_blue" size="66 40" at="{} {}">{}</sprite>)", i % 10 * 70 - 315,
                       i / 10 * 42 - 609, i % 10 == i / 10 % 10 ? fmt::format(R"(<label text="{}"/>)", i) : "");
  }
  const Element screen = Element::Parse(xml + "</panel></root>", "bench");
  Node::Instantiate(screen);
  WarmUp();
  Samples samples;
  for (int frame = 0; frame < kMeasuredFrames; ++frame) samples.Take();
  return samples.Summary();
}

/// A player whose village is nearly built, with all its smoke and lights.
GameOptions Veteran() {
  return {.record = [](CPlayerData& record) {
    record._ageKind = record._selectedAgeKind = AGE_KIND::INDUSTRIAL_AGE;
    record._ageLevel = 7;
    record._winningStreakPoint = 4;
    record._isRating = true;
  }};
}

void MeasureLobbyAndShop(Json& report, const std::function<std::int64_t()>& allocations) {
  Game game(Veteran());
  WarmUp();
  report["scenes"]["lobby"] = Measure(game, [](int frame) { return frame < kMeasuredFrames; });

  // These frames bypass Measure, because the growing vectors in Samples would call operator new
  // and be counted with the game's own allocations.
  const std::int64_t before = allocations();
  for (int frame = 0; frame < kMeasuredFrames; ++frame) {
    game.AdvanceClock(TimeSpan::FromSeconds(Game::kFrame));
    Engine::Current().Step(Game::kFrame, true);
  }
  // The division is in floating point, so 450 allocations in 300 frames show as 1.5.
  report["idle_allocations"] = static_cast<double>(allocations() - before) / kMeasuredFrames;

  Shopper(game).OpenShop();
  report["scenes"]["shop"] = MeasureDrag(game, {360, 640}, {0, 300});
}

void MeasureDeal(Json& scenes) {
  Game game(Veteran());
  TablePlayer player(game);
  player.StartDeal();
  player.PlayTowardsWin(kMovesPlayed);
  // The column's name is what follows the last space of its path. Without a space, npos + 1 wraps
  // round to 0 and the whole path is the name.
  const std::string lastColumn = TablePlayer::Layout().columns.back();
  const CCard& card = TablePlayer::Card(lastColumn.substr(lastColumn.rfind(' ') + 1));
  scenes["drag"] = MeasureDrag(game, TablePlayer::Grip(card), {250, 200});
  // The drag has let go of the card, and the table must settle before the player goes on with the
  // deal.
  player.WaitUntilStill();

  player.Win();
  scenes["celebration"] = Measure(game, [&](int) { return !game.CanTap(kTakePoints); });
  game.Tap(kTakePoints);
  // The transfer must have begun before it is measured: if clicks were still allowed at frame 0,
  // the scene would end without a sample and Percentile would throw.
  game.WaitUntil("the transfer", [] { return IngameUIController::Instance()->_isLevelUpPointProc; });
  scenes["transfer"] = Measure(game, [](int) { return !GameManager::Instance()->CAN_CLICK; });
}

/// Saves of the player record, each one a transaction of the preferences that reaches the disk.
Json MeasureSaves() {
  Game game(Veteran());
  std::vector<double> seconds;
  for (int save = 0; save < kMeasuredSaves; ++save) {
    // The record is written to before the timer starts, so the figure covers the save alone.
    PlayerRecord().SetHintItem(1);
    seconds.push_back(SecondsOf([] { SavePlayerRecord(); }));
  }
  return {{"ms_median", Percentile(seconds, 50)}, {"ms_p99", Percentile(seconds, 99)}};
}

/// Seconds of the game in one of ours, over a deal that is played from the lobby to its result and never drawn.
double MeasureSpeedup() {
  Game game(Veteran());
  TablePlayer player(game);
  const DateTime start = game.Now();
  const double seconds = SecondsOf([&] {
    player.StartDeal();
    player.Win();
  });
  // Both clocks span the same work: 120 s on the game's clock in 0.25 s of real time give 480.
  return std::round((game.Now() - start).TotalSeconds() / seconds);
}

std::string AsTable(const Json& report) {
  std::string table = fmt::format("{:<12}{:>12}{:>10}{:>14}{:>11}{:>12}\n", "ms", "cpu median", "cpu p99",
                                  "frame median", "frame p99", "draw calls");
  // The keys must match those of Samples::Summary and MeasureSaves. The report is const, so
  // looking up a missing key does not add it, and nlohmann::json leaves the result undefined.
  for (const auto& item : report["scenes"].items()) {
    const Json& scene = item.value();
    const auto ms = [&scene](const char* key) { return scene[key].template get<double>(); };
    table += fmt::format("{:<12}{:>12.3f}{:>10.3f}{:>14.2f}{:>11.2f}{:>12}\n", item.key(), ms("cpu_ms_median"),
                         ms("cpu_ms_p99"), ms("frame_ms_median"), ms("frame_ms_p99"), scene["draw_calls"].get<int>());
  }
  const Json& save = report["save"];
  return table + fmt::format(
                     "allocations in an idle frame: {}\nwithout drawing: {} times real time\n"
                     "a save of the player record: {:.3f} ms median, {:.3f} ms p99",
                     report["idle_allocations"].get<double>(), report["speedup"].get<double>(),
                     save["ms_median"].get<double>(), save["ms_p99"].get<double>());
}

}  // namespace

std::string Bench(const std::function<std::int64_t()>& allocations, bool asJson) {
  Json report;
  report["scenes"]["widgets"] = MeasureWidgets();
  MeasureLobbyAndShop(report, allocations);
  // The scenes of the deal go straight into the object that the earlier parts have begun to fill.
  MeasureDeal(report["scenes"]);
  report["speedup"] = MeasureSpeedup();
  report["save"] = MeasureSaves();
  return asJson ? WriteJson(report, 2) : AsTable(report);
}

}  // namespace km
