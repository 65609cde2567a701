/*
 * Adds further fields to the shared snapshot settings and lists the whole record, inherited and
 * own fields alike, in one visitor function. Code that handles the record can walk it through
 * `Members` as pairs of name and value, without naming the fields itself. `RemoteSettings` has the
 * same base, so the common part has the same names, types and defaults in both, while the fields
 * declared here are separate from those of the same name there.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/config/remote_settings.h"

namespace km {

/// The stored snapshot of the settings.
struct CConfigData : SnapshotSettings {
  static constexpr std::string_view kRecordName = "CConfigData";

  /// Takes the settings as they stand.
  void Init();
  /// Gives a snapshot without an event window that of the first event.
  void FillEventWindow();

  int _dataVersion = 0;
  int _focusAdmobDelayCount = 0;
  bool _isFenwhistleBannerOn = false;
  std::string _fenwhistleUrl;
  RecordArray<std::string> _noticeUrl;
  RecordArray<std::string> _noticeLink;
  RecordArray<int> _noticeIndex;
  std::string _marketUrl;
  int _ageCountValue = 0;
  // Starts at 0 here but at 1 in `RemoteSettings`. Each struct declares its own, so copying just
  // the common base from one to the other doesn't carry it.
  int _eventID = 0;

  // `Self` is deduced, so one list serves both a const record, for reading, and a mutable one, for
  // filling in. A new field needs a line here too, or no visitor meets it.
  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("_dataVersion", self._dataVersion);
    visit("_shareCoinCount", self._shareCoinCount);
    visit("_facebookLikeCoin", self._facebookLikeCoin);
    // This one is an int of this struct; the similarly named one on the next line is an inherited
    // float.
    visit("_focusAdmobDelayCount", self._focusAdmobDelayCount);
    visit("_focusAdmobNewDelayCount", self._focusAdmobNewDelayCount);
    visit("_fullBannerCheckCount", self._fullBannerCheckCount);
    visit("_freePointCountValue", self._freePointCountValue);
    visit("_freePointTime", self._freePointTime);
    visit("_adsOrderIndex", self._adsOrderIndex);
    visit("_fullBannerOrderIndex", self._fullBannerOrderIndex);
    visit("_buildLevelCountIndex", self._buildLevelCountIndex);
    visit("_dailyHint1Count", self._dailyHint1Count);
    visit("_dailyHint2Count", self._dailyHint2Count);
    visit("_dailyUndo1Count", self._dailyUndo1Count);
    visit("_dailyUndo2Count", self._dailyUndo2Count);
    visit("_dailyShuffleCount", self._dailyShuffleCount);
    visit("_hint5Count", self._hint5Count);
    visit("_hint25Count", self._hint25Count);
    visit("_undo5Count", self._undo5Count);
    visit("_undo25Count", self._undo25Count);
    visit("_shuffle5Count", self._shuffle5Count);
    visit("_shuffle25Count", self._shuffle25Count);
    visit("_saveDeckCount", self._saveDeckCount);
    visit("_completeOneCardCount", self._completeOneCardCount);
    visit("_completeThreeCardCount", self._completeThreeCardCount);
    visit("_winningBonusCount", self._winningBonusCount);
    visit("_balloonDelayValue", self._balloonDelayValue);
    visit("_balloonWaitSec", self._balloonWaitSec);
    visit("_aPercentCount", self._aPercentCount);
    visit("_bPercentCount", self._bPercentCount);
    visit("_cPercentCount", self._cPercentCount);
    visit("_dPercentCount", self._dPercentCount);
    visit("_dailyMissionRewardCount", self._dailyMissionRewardCount);
    visit("_winsInARowRewardCount", self._winsInARowRewardCount);
    visit("_winsInARowBiasValue", self._winsInARowBiasValue);
    visit("_isDailyMissionFullbanner", self._isDailyMissionFullbanner);
    visit("_isFenwhistleBannerOn", self._isFenwhistleBannerOn);
    visit("_otherGameBannerIndex", self._otherGameBannerIndex);
    visit("_otherGameUrl", self._otherGameUrl);
    visit("_fenwhistleUrl", self._fenwhistleUrl);
    // A visitor must also handle nested containers: here a map from int to a list of ints, and
    // next a list of arrays of three ints.
    visit("_buildLevelData", self._buildLevelData);
    visit("_gameLevelData", self._gameLevelData);
    visit("_noticeUrl", self._noticeUrl);
    visit("_noticeLink", self._noticeLink);
    visit("_noticeIndex", self._noticeIndex);
    visit("_marketUrl", self._marketUrl);
    visit("_ageCountValue", self._ageCountValue);
    visit("_freePointArryValue", self._freePointArryValue);
    visit("_freePointArryCountValue", self._freePointArryCountValue);
    visit("_eventID", self._eventID);
    visit("_eventStart", self._eventStart);
    visit("_eventEnd", self._eventEnd);
  }
};

}  // namespace km
