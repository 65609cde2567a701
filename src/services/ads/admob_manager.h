#pragma once

#include "core/singleton.h"

namespace km {

struct AdNotice;

/// Keeps the banner, and counts deal starts to decide which of them an interstitial may precede.
class AdmobManager : public EngineSingleton<AdmobManager> {
 public:
  /// The next deal start gets no interstitial, because the player has just watched a video.
  bool _preAdsShow = false;

  /// Requests the banner and starts the pacing of interstitials; acts once in a run.
  void AdmobInit();
  void SetBanner(bool isShow);

  /// Counts a deal start. True when an interstitial is due before it.
  bool CheckFullBanner();

 private:
  void Init() override;

  void RequestBanner();
  void OnBannerNotice(const AdNotice& notice);
  void ForgetReload();

  bool _isInit = false;
  bool _isBannerShowingNow = false;
  int _fullBannerCount = 0;
  RoutineHandle _delayLoadBanner;
  /// Outlasts the reload itself, so that a banner that keeps failing is asked for only once more.
  bool _isReloadUsed = false;
};

}  // namespace km
