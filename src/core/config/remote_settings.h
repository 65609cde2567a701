#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/record_binding.h"

namespace km {

/// The tunable settings that the stored snapshot holds too, each with its built-in default.
struct SnapshotSettings {
  // Points.
  int _shareCoinCount = 500;
  int _facebookLikeCoin = 1000;
  int _freePointTime = 30;  ///< minutes between free points
  int _freePointCountValue = 2000;
  RecordArray<int> _freePointArryValue;  ///< free points by age, in place of the built-in ones
  int _freePointArryCountValue = 0;
  int _winningBonusCount = 10;  ///< base percentage of the streak multiplier
  int _buildLevelCountIndex = 8;
  std::map<int, std::vector<int>> _buildLevelData;  ///< building points by age, in place of the age table's

  // Ads.
  float _focusAdmobNewDelayCount = 0.5f;  ///< minutes between interstitials on a return of the focus
  int _fullBannerCheckCount = 3;          ///< chances for an interstitial that are skipped before one is shown
  bool _isDailyMissionFullbanner = true;
  int _adsOrderIndex = 1;
  int _fullBannerOrderIndex = 1;
  float _balloonDelayValue = 90;  ///< seconds before the bonus balloon
  float _balloonWaitSec = 15;     ///< seconds that it stays
  int _otherGameBannerIndex = 0;
  std::string _otherGameUrl;

  // Deals.
  int _aPercentCount = 70;
  int _bPercentCount = 70;
  int _cPercentCount = 70;
  int _dPercentCount = 55;
  std::vector<std::array<int, 3>> _gameLevelData;  ///< assist weights, in place of the level table
  int _saveDeckCount = 0;
  int _completeOneCardCount = 5;
  int _completeThreeCardCount = 5;

  // Items in rewards and products.
  int _dailyHint1Count = 2;
  int _dailyHint2Count = 1;
  int _dailyUndo1Count = 2;
  int _dailyUndo2Count = 1;
  int _dailyShuffleCount = 5;
  int _dailyMissionRewardCount = 5;
  int _winsInARowRewardCount = 10;
  int _winsInARowBiasValue = 100;  ///< wins between two streak rewards
  int _hint5Count = 5;
  int _hint25Count = 25;
  int _undo5Count = 5;
  int _undo25Count = 25;
  int _shuffle5Count = 5;
  int _shuffle25Count = 25;

  // The window of the event card game, in local time.
  DateTime _eventStart{2018, 12, 1};
  DateTime _eventEnd{2019, 1, 5, 23, 59, 59};
};

/// All tunable settings with their built-in defaults.
struct RemoteSettings : SnapshotSettings {
  int _configDataVersion = 0;
  int _focusAdmobDelayCount = 0;
  int _ageCountValue = 0;
  int _eventID = 1;
  std::int64_t _eventEndTimeLong = _eventEnd.Ticks();
  int _resultGem = 1;  ///< gems for each won deal

  int _dailyMagicCount = 5;
  int _magic5Count = 5;
  int _magic25Count = 25;
  int _maintain1Count = 1;
  int _maintain5Count = 5;
  int _rewardskip50Count = 50;
  int _rewardskip150Count = 150;
  int _vipPassCount = 1;

  int _marlquayBanner = 1;
  int _marlquayBannerCount = 3;
  std::string _marlquayUrl;
};

}  // namespace km
