/*
 * Gives tests a platform whose work completes under their control: `Frames` waits for outstanding
 * work and then polls, which hands over the results. `Relaunch` builds the platform anew over the
 * same folder and settings, so only what was stored survives it.
 */
#pragma once

#include <gmock/gmock.h>

#include "base/files.h"
#include "platform/platform.h"
#include "platform/screens.h"

namespace km {

/// Notes what the stand-ins would show, and lets the test answer for the player.
class NotingScreens : public Screens {
 public:
  void ShowBanner(BannerSize) override { isBannerShown = true; }
  void HideBanner() override { isBannerShown = false; }
  void ShowAdCard(float, std::function<void(bool)> onClosed) override { answer = std::move(onClosed); }
  void ShowPurchase(const std::string&, const std::string&, std::function<void(bool)> onAnswer) override {
    answer = std::move(onAnswer);
  }
  void ShowScores(const std::string&, const std::vector<Score>& shown) override { scores = shown; }
  void ShowAchievements(const std::string&, const std::vector<Achievement>& shown) override { achievements = shown; }
  void ShowShare(const ShareContent&) override {}
  void ShowPrivacy(const std::filesystem::path&) override {}

  bool isBannerShown = false;
  // Keeps only the latest callback, and throws `std::bad_function_call` if it is called before
  // anything was shown.
  std::function<void(bool)> answer;
  std::vector<Score> scores;
  std::vector<Achievement> achievements;
};

/// A platform on a fresh data folder, without an engine.
class PlatformTest : public testing::Test {
 protected:
  PlatformTest() { Relaunch(); }

  void Relaunch() {
    platform.reset();
    auto noting = std::make_unique<NotingScreens>();
    // The platform owns the screens, so a pointer copied before a relaunch dangles after it.
    screens = noting.get();
    platform.emplace(folder.Path(), settings, std::move(noting));
  }

  // A failed wait leaves only this function; the calling test goes on.
  void Frames(int count = 3) {
    for (int frame = 0; frame < count; ++frame) {
      ASSERT_TRUE(platform->WaitUntilIdle());
      platform->Poll();
    }
  }

  // The order matters: the settings load from the folder, and the platform, declared last, is
  // destroyed first.
  TemporaryFolder folder;
  Settings settings = Settings::Load(folder.Path());
  NotingScreens* screens = nullptr;
  std::optional<Platform> platform;
};

}  // namespace km
