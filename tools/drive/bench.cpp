#include "drive/bench.h"

#include <fmt/format.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "base/json.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/scene/element.h"
#include "harness/game.h"
#include "widgets/ui_toolkit.h"

namespace km {
namespace {

constexpr int kWarmUpFrames = 50, kMeasuredFrames = 300;

double SecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The frames of one scene.
class Samples {
 public:
  /// Runs and draws one frame.
  void Take() {
    Engine& engine = Engine::Current();
    const double seconds = SecondsOf([&engine] { engine.Step(Game::kFrame, true); });
    _frame.push_back(seconds);
    _cpu.push_back(seconds - engine.Stats().rasterSeconds);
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
  /// In milliseconds, to the microsecond.
  static double Percentile(std::vector<double> seconds, size_t percent) {
    std::ranges::sort(seconds);
    return std::round(seconds.at((seconds.size() - 1) * percent / 100) * 1e6) / 1e3;
  }

  std::vector<double> _cpu, _frame;
  int _drawCalls = 0;
};

void DrawFrames(int count) {
  for (int frame = 0; frame < count; ++frame) Engine::Current().Step(Game::kFrame, true);
}

Json MeasureStill() {
  DrawFrames(kWarmUpFrames);
  Samples samples;
  for (int frame = 0; frame < kMeasuredFrames; ++frame) samples.Take();
  return samples.Summary();
}

/// The toolkit alone: 300 sprites, every tenth with a label on it.
Json MeasureWidgets() {
  Engine engine({.assets = Resources::DefaultFolder(), .headless = true});
  const UIToolkit toolkit(engine);
  std::string xml = "<root><panel>";
  for (int i = 0; i < 300; ++i) {
    xml += fmt::format(R"(<sprite sprite="button_blue" size="66 40" at="{} {}">{}</sprite>)", i % 10 * 70 - 315,
                       i / 10 * 42 - 609, i % 10 == i / 10 % 10 ? fmt::format(R"(<label text="{}"/>)", i) : "");
  }
  const Element screen = Element::Parse(xml + "</panel></root>", "bench");
  Node::Instantiate(screen);
  return MeasureStill();
}

void MeasureLobby(Json& report, const std::function<std::int64_t()>& allocations) {
  Game game({.record = [](CPlayerData& record) {
    record._ageKind = AGE_KIND::INDUSTRIAL_AGE;
    record._selectedAgeKind = AGE_KIND::MIDDLE_AGE;
  }});
  report["scenes"]["lobby"] = MeasureStill();

  const std::int64_t before = allocations();
  DrawFrames(kMeasuredFrames);
  report["idle_allocations"] = static_cast<double>(allocations() - before) / kMeasuredFrames;
}

std::string AsTable(const Json& report) {
  std::string table = fmt::format("{:<12}{:>12}{:>10}{:>14}{:>11}{:>12}\n", "ms", "cpu median", "cpu p99",
                                  "frame median", "frame p99", "draw calls");
  for (const auto& [name, scene] : report["scenes"].items()) {
    const auto ms = [&scene](const char* key) { return scene[key].template get<double>(); };
    table += fmt::format("{:<12}{:>12.3f}{:>10.3f}{:>14.2f}{:>11.2f}{:>12}\n", name, ms("cpu_ms_median"),
                         ms("cpu_ms_p99"), ms("frame_ms_median"), ms("frame_ms_p99"), scene["draw_calls"].get<int>());
  }
  return table + fmt::format("allocations in an idle frame: {}", report["idle_allocations"].get<double>());
}

}  // namespace

std::string Bench(const std::function<std::int64_t()>& allocations, bool asJson) {
  Json report;
  report["scenes"]["widgets"] = MeasureWidgets();
  MeasureLobby(report, allocations);
  return asJson ? WriteJson(report, 2) : AsTable(report);
}

}  // namespace km
