/*
 * Drives one banner from request to display, and paces interstitials with a counter. Init
 * subscribes to the notices, AdmobInit sends the first request, and OnBannerNotice then shows the
 * banner or arranges a delayed retry. Requests, notices and SetBanner consult IsBannerOff each
 * time, so a change of that setting needs no call of its own here.
 */
#include "services/ads/admob_manager.h"

#include "core/config/firebase_database_manager.h"
#include "core/game_manager.h"
#include "platform/platform.h"

namespace km {
namespace {

constexpr float kReloadDelay = 10;

const std::string& BannerUnit() { return Platform::Get().settings.adUnits.banner; }
void ShowBanner(bool show) { Platform::Get().ads.ShowBanner(BannerUnit(), show); }
bool IsBannerOff() { return GameManager::Instance()->IsBanner_n_intsertitialOff(); }

}  // namespace

void AdmobManager::Init() {
  Platform::Get().ads.Prepare(BannerUnit(), AdFormat::Banner);
  Platform::Get().ads.Subscribe(AdFormat::Banner, Bind([this](const AdNotice& notice) { OnBannerNotice(notice); }));
}

void AdmobManager::AdmobInit() {
  if (std::exchange(_isInit, true)) return;
  GameManager& game = *GameManager::Instance();
  // AdsManager::TakeFocusTurn measures from _focusAdmobDelay, so a return of focus soon after the
  // start shows no interstitial.
  game._admobDelay = game._focusAdmobDelay = GameManager::GetLocalTime().Ticks();
  RequestBanner();
}

void AdmobManager::RequestBanner() {
  if (IsBannerOff()) return;
  const bool isTablet = GameManager::Instance()->IsDeviceTablet();
  Platform::Get().ads.RequestBanner(BannerUnit(), isTablet ? BannerSize::Tablet970x90 : BannerSize::Phone320x50);
}

void AdmobManager::SetBanner(bool isShow) {
  if (!_isInit) return;
  const bool isOnline = GameManager::Instance()->IsNetworkConnected();
  if (IsBannerOff()) {
    ShowBanner(false);
    if (isOnline) ForgetReload();
  } else if (isOnline) {
    ShowBanner(isShow);
  }
}

void AdmobManager::OnBannerNotice(const AdNotice& notice) {
  if (notice.event == AdEvent::Loaded) {
    if (IsBannerOff()) {
      ShowBanner(false);
    } else if (!std::exchange(_isBannerShowingNow, true)) {
      // Only the first load that finds banners allowed shows the banner itself; after that its
      // visibility is left to SetBanner.
      ShowBanner(true);
    }
    ForgetReload();
  } else if (notice.event == AdEvent::LoadFailed) {
    Log::Info("I got BannerAdLoadFailedEvent, code: {}, description : {}", notice.errorCode, notice.errorText);
    if (IsBannerOff() || std::exchange(_isReloadUsed, true)) return;
    _delayLoadBanner = After(kReloadDelay, [this] { RequestBanner(); });
  }
}

void AdmobManager::ForgetReload() {
  _delayLoadBanner.Stop();
  _isReloadUsed = false;
}

bool AdmobManager::CheckFullBanner() {
  const bool isExcused = std::exchange(_preAdsShow, false);
  // An excused start still raises the count, which can therefore pass the limit, hence >=. With a
  // limit of 3, three starts raise it from 0 to 3, and the fourth is due and resets it to 0.
  const bool isDue = !isExcused && _fullBannerCount >= RemoteConfig()._fullBannerCheckCount;
  _fullBannerCount = isDue ? 0 : _fullBannerCount + 1;
  return isDue;
}

}  // namespace km
