/*
 * Keeps the state of the simulated ads: the format and load flag of each unit, one listener per
 * format, and what is on screen. Listeners belong to formats and not to units, so a unit's notices
 * reach whoever subscribed to the format that Prepare gave it.
 */
#pragma once

#include <map>

#include "platform/advertising.h"
#include "platform/local/context.h"

namespace km {

/// Fills every ad unit with the game's own playing tips.
class HouseAdvertising final : public Advertising {
 public:
  // Passed to the ad card for rewarded ads; other formats pass 0.
  static constexpr float kRewardedSeconds = 5;

  explicit HouseAdvertising(LocalContext& context) : _context(context) {}

  void Prepare(const std::string& unit, AdFormat format) override { _units[unit].format = format; }
  void Initialize(std::function<void()> onInitialized) override;
  void Subscribe(AdFormat format, std::function<void(const AdNotice&)> listener) override;
  void SubscribeImpressions(std::function<void(const AdImpression&)> listener) override;

  void RequestBanner(const std::string& unit, BannerSize size) override;
  void ShowBanner(const std::string& unit, bool show) override;

  void Load(const std::string& unit) override;
  bool IsReady(const std::string& unit) const override;
  void Show(const std::string& unit) override;

 private:
  struct Unit {
    // A unit that is loaded without Prepare keeps this format, so its notices go to the banner
    // listener.
    AdFormat format = AdFormat::Banner;
    bool isLoaded = false;
  };

  void Notify(AdFormat format, AdNotice notice);
  void CountImpression();

  LocalContext& _context;
  std::map<std::string, Unit> _units;
  std::map<AdFormat, std::function<void(const AdNotice&)>> _listeners;
  std::function<void(const AdImpression&)> _impressionListener;
  BannerSize _bannerSize = BannerSize::Phone320x50;
  bool _isBannerShown = false;
  // Shared by all units: while one card is open, Show refuses any other.
  bool _isCardShown = false;
};

}  // namespace km
