/*
 * Answers ad requests from inside the game: a load succeeds or fails by the device's reachability
 * and the configured faults, and ads appear on the context's screens. Notices and impressions go
 * through the dispatcher, so listeners hear them on a later run and not inside the call. An ad
 * card needs Prepare to set the unit's format, then Load, then Show.
 */
#include "platform/local/house_advertising.h"

#include <utility>

namespace km {
namespace {

constexpr int kErrorNoFill = 1;
constexpr int kErrorNotShown = 2;

}  // namespace

void HouseAdvertising::Initialize(std::function<void()> onInitialized) {
  _context.dispatcher.Post(std::move(onInitialized));
}

void HouseAdvertising::Subscribe(AdFormat format, std::function<void(const AdNotice&)> listener) {
  _listeners[format] = std::move(listener);
}

void HouseAdvertising::SubscribeImpressions(std::function<void(const AdImpression&)> listener) {
  _impressionListener = std::move(listener);
}

void HouseAdvertising::RequestBanner(const std::string& unit, BannerSize size) {
  _bannerSize = size;
  Load(unit);
}

void HouseAdvertising::ShowBanner(const std::string& unit, bool show) {
  // A unit that is not loaded turns the request into a hide.
  show = show && IsReady(unit);
  // The exchange yields the former state, so a repeated call neither redraws the banner nor counts
  // a second impression.
  if (std::exchange(_isBannerShown, show) == show) return;
  if (!show) return _context.screens.HideBanner();
  _context.screens.ShowBanner(_bannerSize);
  CountImpression();
}

void HouseAdvertising::Load(const std::string& unit) {
  Unit& loaded = _units[unit];
  // A failed load also clears an ad that was loaded before.
  loaded.isLoaded = _context.device.reachable && !_context.faults.adLoad;
  Notify(loaded.format,
         loaded.isLoaded ? AdNotice{AdEvent::Loaded} : AdNotice{AdEvent::LoadFailed, kErrorNoFill, "No fill"});
}

bool HouseAdvertising::IsReady(const std::string& unit) const {
  const auto found = _units.find(unit);
  return found != _units.end() && found->second.isLoaded;
}

void HouseAdvertising::Show(const std::string& unit) {
  const AdFormat format = _units[unit].format;
  // The exchange comes first, so a refused attempt uses up the loaded ad too, and the unit needs
  // another Load.
  if (!std::exchange(_units[unit].isLoaded, false) || _isCardShown || _context.faults.adShow) {
    return Notify(format, {AdEvent::FailedToShow, kErrorNotShown, "The ad cannot be shown"});
  }

  _isCardShown = true;
  Notify(format, {AdEvent::Shown});
  CountImpression();
  const bool isRewarded = format == AdFormat::Rewarded;
  _context.screens.ShowAdCard(isRewarded ? kRewardedSeconds : 0, [this, format, isRewarded](bool watched) {
    _isCardShown = false;
    // The reward is posted before the closing, and the dispatcher keeps that order.
    if (isRewarded && watched) Notify(format, {AdEvent::Rewarded});
    Notify(format, {AdEvent::Closed});
  });
}

void HouseAdvertising::Notify(AdFormat format, AdNotice notice) {
  // The listener is looked up on delivery, because it may subscribe later in this frame.
  _context.dispatcher.Post([this, format, notice = std::move(notice)] {
    if (_listeners[format]) _listeners[format](notice);
  });
}

void HouseAdvertising::CountImpression() {
  // The listener is copied here, unlike in Notify, so one that subscribes later in the frame
  // misses this impression.
  _context.dispatcher.Post(_impressionListener, AdImpression{"house", "tips", "House"});
}

}  // namespace km
