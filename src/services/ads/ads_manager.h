#pragma once

#include <functional>
#include <string>

#include "core/singleton.h"

namespace km {

struct AdImpression;
struct AdNotice;

/// Requests and shows interstitials and rewarded videos, and holds the flags that keep ads from the wrong moment.
class AdsManager : public EngineSingleton<AdsManager> {
 public:
  using Result = std::function<void(bool watched)>;

  /// An interstitial is on the screen.
  bool _adColonyFullBannerShow = false;
  /// The focus has gone to something outside that the game sent the player to, so its return shows no interstitial and
  /// pauses nothing. It is taken as the focus goes, and holds until it comes back.
  bool _isAdShow = false;
  /// A social-network login is under way.
  bool _isFacebookLoginProc = false;
  /// A rewarded video or an interstitial is playing.
  bool _isAdPlayng = false;

  /// An ad has the screen: an interstitial until it is dismissed or fails, a video until its outcome is reported. The
  /// back key is the ad's then, and its seconds are no deal's play.
  bool IsAdOnScreen() const { return _adColonyFullBannerShow || _isVideoPending; }

  /// The player is about to be sent out of the game: to a video, the store, a page, the share sheet or a sign-in. The
  /// next loss of focus is theirs when something outside has the screen by then; a call that fails before anything
  /// takes the screen leaves no mark.
  void ExpectFocusReturn() { _isFocusReturnExpected = true; }

  /// Whether a rewarded video is loaded.
  bool GetAdReady() const;

  /// Plays a rewarded video under the loading overlay, and reports once whether it was watched to its end. Bind the
  /// callback to its owner. When no video can start, it reports false at once and returns false.
  bool ShowAds(Result action);

  /// Tries to put an interstitial on the screen now. `isNoTime` marks a return of focus, which is paced by the clock.
  bool ShowFullBanner(bool isNoTime);

  void RequestInterstitial();
  void RequestReward();
  void AdsInit();
  void OnSdkConfiguration(const std::string& adUnitId);

  /// Tells the attribution service which network served an impression.
  void SendEventLogAdsNetwork(const std::string& adapter_name);
  void SendEvent(const std::string& ads_name);

 private:
  /// The requests for one ad unit.
  struct Requests {
    RoutineHandle pending;
    bool isNotFirst = false;
  };

  void Init() override;
  void OnApplicationFocus(bool focus) override;

  void Request(Requests& requests, const std::string& unit);
  bool TakeFocusTurn();

  void OnInterstitialNotice(const AdNotice& notice);
  void OnRewardedNotice(const AdNotice& notice);
  void OnImpression(const AdImpression& impression);
  Routine WaitCompleteAdsProc();
  void Report(bool watched);

  Result _action;
  Requests _interstitialRequests;
  Requests _rewardRequests;
  bool _isRewarded = false;
  bool _isFocusReturnExpected = false;
  /// From `ShowAds` until its outcome is reported.
  bool _isVideoPending = false;
};

}  // namespace km
