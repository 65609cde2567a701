/*
 * Keeps an interstitial and a rewarded video requested, shows them on demand, and turns the ad
 * service's notices into music changes, new requests and the caller's result. Init prepares and
 * subscribes before it initializes the service, whose callback makes the first requests. A started
 * video runs from ShowAds through OnRewardedNotice to Report, which takes the stored callback out
 * and calls it. Interstitials have no callback; their notices clear the flags that ShowFullBanner
 * set.
 */
#include "services/ads/ads_manager.h"

#include "base/text.h"
#include "core/config/firebase_database_manager.h"
#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/ui/notices.h"
#include "core/ui/ui_popup_base.h"
#include "engine/scene/component_type.h"
#include "engine/time.h"
#include "platform/platform.h"

namespace km {
namespace {

const auto kType = ComponentType<AdsManager>("AdsManager");

constexpr float kRequestDelay = 5;
/// Seconds after a video's close in which its reward may still arrive.
constexpr float kRewardGrace = 1;
constexpr std::string_view kKnownNetworks[] = {"admob", "facebook", "applovin", "engine", "marketplace"};

Advertising& Ads() { return Platform::Get().ads; }
const Settings::AdUnits& Units() { return Platform::Get().settings.adUnits; }

void SwitchMusic(bool on) {
  // Without this test, the end of an ad would switch on music for a player whose music setting is
  // off.
  if (GameManager::Instance()->isBgm()) SoundManager::Instance()->SwitchBgm(on);
}

}  // namespace

void AdsManager::Init() {
  Ads().Prepare(Units().interstitial, AdFormat::Interstitial);
  Ads().Prepare(Units().rewarded, AdFormat::Rewarded);
  Ads().Subscribe(AdFormat::Interstitial, Bind([this](const AdNotice& notice) { OnInterstitialNotice(notice); }));
  Ads().Subscribe(AdFormat::Rewarded, Bind([this](const AdNotice& notice) { OnRewardedNotice(notice); }));
  Ads().SubscribeImpressions(Bind([this](const AdImpression& impression) { OnImpression(impression); }));
  Ads().Initialize(Bind([this] { OnSdkConfiguration(Units().banner); }));
}

void AdsManager::OnApplicationFocus(bool focus) {
  if (focus) return;
  // Asked at every loss, so that a link's launch is told to this loss alone.
  const bool isLent = Platform::Get().HasLentScreen();
  // The exchange stands left of && so that the mark is used up even when isLent is false.
  // Otherwise the mark of a call that failed would excuse a later, unrelated loss of focus.
  _isAdShow = std::exchange(_isFocusReturnExpected, false) && isLent;
}

void AdsManager::OnSdkConfiguration(const std::string&) { AdsInit(); }

void AdsManager::AdsInit() {
  RequestInterstitial();
  RequestReward();
}

void AdsManager::RequestInterstitial() { Request(_interstitialRequests, Units().interstitial); }

void AdsManager::RequestReward() { Request(_rewardRequests, Units().rewarded); }

void AdsManager::Request(Requests& requests, const std::string& unit) {
  // A load already waiting absorbs further calls, so ShowFullBanner and a notice asking together
  // lead to one load.
  if (requests.pending) return;
  // The first request for a unit loads at once and later ones wait kRequestDelay. As a failed load
  // requests again, this also sets the pace of retries.
  if (std::exchange(requests.isNotFirst, true)) {
    // The unit is captured by value, because the routine runs after this call has returned.
    requests.pending = After(kRequestDelay, [unit] { Ads().Load(unit); });
  } else {
    Ads().Load(unit);
  }
}

bool AdsManager::ShowFullBanner(bool isNoTime) {
  const bool isUnwelcome = GameManager::Instance()->IsBanner_n_intsertitialOff() || _isFacebookLoginProc ||
                           UIPopupBase::GetPopupTagName("ui_popup_shop");
  if (isUnwelcome) return false;
  if (!Ads().IsReady(Units().interstitial)) {
    // Nothing waits for this load; it serves a later attempt.
    RequestInterstitial();
    return false;
  }
  // Checked last because a granted turn is recorded at once. Any earlier, an unloaded interstitial
  // would use up the turn without being shown.
  if (isNoTime && !TakeFocusTurn()) return false;

  // Set before Show, so that a notice that clears these flags cannot be overwritten by a later
  // assignment.
  _adColonyFullBannerShow = _isAdPlayng = true;
  Ads().Show(Units().interstitial);
  return true;
}

/// False while the last interstitial on a return of focus is too recent.
bool AdsManager::TakeFocusTurn() {
  int64_t& lastTurn = GameManager::Instance()->_focusAdmobDelay;
  const DateTime now = GameManager::GetLocalTime();
  // A stored 0 means no turn yet and passes. With a limit of 3 minutes and a turn at 10:00, a
  // return at 10:02 is refused and leaves the stored time alone, while one at 10:03 passes and
  // becomes the new start.
  if (lastTurn != 0 && (now - DateTime(lastTurn)).TotalMinutes() < RemoteConfig()._focusAdmobNewDelayCount)
    return false;
  lastTurn = now.Ticks();
  return true;
}

void AdsManager::OnInterstitialNotice(const AdNotice& notice) {
  // The cases enter one chain at different depths: a dismissed or failed ad clears the flags,
  // restores the music and requests again, an expired one skips the flags, and a failed load only
  // requests again.
  switch (notice.event) {
    case AdEvent::Shown:
      return SwitchMusic(false);
    case AdEvent::Closed:
    case AdEvent::FailedToShow:
      _adColonyFullBannerShow = _isAdPlayng = false;
      [[fallthrough]];
    case AdEvent::Expired:
      SwitchMusic(true);
      [[fallthrough]];
    case AdEvent::LoadFailed:
      return RequestInterstitial();
    default:
      return;
  }
}

bool AdsManager::GetAdReady() const { return Ads().IsReady(Units().rewarded); }

bool AdsManager::ShowAds(Result action) {
  const bool isOnline = GameManager::Instance()->IsNetworkConnected();
  if (!isOnline) ShowNotice("check_network");
  // A second video would take the place of the first one's callback.
  if (!isOnline || !GetAdReady() || _isVideoPending) {
    if (action) action(false);
    return false;
  }

  _action = std::move(action);
  // A reward that came after the previous video's grace may have left this set, and would count
  // for the new video.
  _isRewarded = false;
  _isVideoPending = _isAdPlayng = true;
  // Must precede Show, since OnApplicationFocus reads the mark when the video takes the focus.
  ExpectFocusReturn();
  GameManager::Instance()->OnLoading();
  Ads().Show(Units().rewarded);
  return true;
}

void AdsManager::OnRewardedNotice(const AdNotice& notice) {
  switch (notice.event) {
    case AdEvent::Shown:
      return SwitchMusic(false);
    case AdEvent::Rewarded:
      _isRewarded = true;
      return;
    case AdEvent::Closed:
      SwitchMusic(true);
      _isAdPlayng = false;
      // The reward notice may follow the close, so the outcome is left to a routine.
      // _isVideoPending stays set meanwhile and keeps a second ShowAds out.
      StartRoutine(WaitCompleteAdsProc());
      return;
    case AdEvent::FailedToShow:
      SwitchMusic(true);
      return Report(false);
    case AdEvent::LoadFailed:
    case AdEvent::Expired:
      return RequestReward();
    default:
      return;
  }
}

Routine AdsManager::WaitCompleteAdsProc() {
  // Unscaled time lets the grace run out even while the game's time is stopped. A reward 0.4
  // seconds after the close ends the wait and reports true; with none after just over a second,
  // false is reported.
  for (float waited = 0; !_isRewarded && waited <= kRewardGrace; waited += Time::UnscaledDelta()) co_await NextFrame{};
  Report(std::exchange(_isRewarded, false));
}

/// Tidies up before the callback, which may show the overlay or ask for a video itself.
void AdsManager::Report(bool watched) {
  _isVideoPending = false;
  GameManager::Instance()->OffLoading();
  RequestReward();
  // Taking the callback out empties _action first, so a ShowAds made inside it can store its own
  // callback without losing it afterwards.
  if (const Result action = std::exchange(_action, {})) action(watched);
}

void AdsManager::OnImpression(const AdImpression& impression) {
  if (impression.adGroupType == "marketplace") return SendEventLogAdsNetwork("marketplace");
  SendEventLogAdsNetwork(impression.adGroupName == "undisclosed" ? "facebook" : impression.networkName);
}

void AdsManager::SendEventLogAdsNetwork(const std::string& adapter_name) {
  const std::string name = ToLower(adapter_name);
  for (const std::string_view network : kKnownNetworks) {
    // A network is recognized anywhere in the name, and the first match in table order wins:
    // "Facebook Network" is sent as "facebook" and becomes "af_ads_facebook". A name without a
    // match is sent whole, in lower case.
    if (name.find(network) != name.npos) return SendEvent(std::string(network));
  }
  SendEvent(name);
}

void AdsManager::SendEvent(const std::string& ads_name) {
  if (!ads_name.empty()) Platform::Get().attribution.SendEvent("af_ads_" + ToLower(ads_name));
}

}  // namespace km
