#include <gmock/gmock.h>

#include <cstring>

#include "core/game_manager.h"
#include "harness/table_player.h"
#include "program/desktop.h"

namespace km {
namespace {

/// Of 16-bit stereo at 44.1 kHz.
constexpr size_t kSamplesPerTenth = 2 * 4410;
/// -40 dB.
constexpr int kAudible = 328;

/// The peak of each tenth of a second that SDL's disk driver has written.
std::vector<int> Peaks(const std::filesystem::path& file) {
  const std::string bytes = ReadFile(file).value_or("");
  std::vector<std::int16_t> samples(bytes.size() / 2 + 1);
  std::memcpy(samples.data(), bytes.data(), bytes.size());
  std::vector<int> peaks;
  for (std::span rest(samples); rest.size() >= kSamplesPerTenth; rest = rest.subspan(kSamplesPerTenth)) {
    const auto [low, high] = std::ranges::minmax(rest.first(kSamplesPerTenth));
    peaks.push_back(std::max<int>(-low, high));
  }
  return peaks;
}

/// What the real game sounds like from its launch until three seconds after the cards are dealt.
std::vector<int> Listen(bool music, bool effects) {
  GameOptions options = Sight::RehearsalOptions(GameOptions::Start::Lobby);
  // Midnight would bring popups.
  options.record = [now = options.now](CPlayerData& record) { record._dailyMissionTime = now.AddDays(1).Ticks(); };
  Game rehearsal(options);
  rehearsal.Wait(1);
  const Sight play(rehearsal, "StartCheck");
  TablePlayer(rehearsal).StartDeal();
  rehearsal.Wait(1);
  const Sight undo(rehearsal, "VillagePanel/Undo");
  GameManager::Instance()->SetBgm(music);
  GameManager::Instance()->SetEffect(effects);
  rehearsal.Kill();

  const std::filesystem::path output = rehearsal.Folder() / "sound.raw";
  Desktop desktop;
  desktop.Start(GameCommand(rehearsal.Folder()), {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + output.string()});
  desktop.ClickThrough({play}, undo);
  const auto enough = file_size(output) + 30 * kSamplesPerTenth * sizeof(std::int16_t);
  Await("three seconds of sound", [&] { return file_size(output) >= enough; });
  EXPECT_EQ(desktop.CloseWindow(), 0);
  return Peaks(output);
}

auto AudibleTenths(const std::vector<int>& peaks) {
  return std::ranges::count_if(peaks, [](int peak) { return peak >= kAudible; });
}

TEST(RealSound, HoldsMusic) { EXPECT_GE(AudibleTenths(Listen(true, false)), 15); }

TEST(RealSound, HoldsEffects) { EXPECT_GE(AudibleTenths(Listen(false, true)), 2); }

TEST(RealSound, IsSilentWithBothSwitchedOff) { EXPECT_EQ(std::ranges::max(Listen(false, false)), 0); }

}  // namespace
}  // namespace km
