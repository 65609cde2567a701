// The stored and exchanged form of the player record. Names and order must stay as they are.

#include "core/record/player_data.h"
#include "core/storage/json_helper.h"

namespace km {

// The macros get nothing but the field's identifier, so renaming a field in C++ renames it in the
// format too, and records already stored would then come back with that value empty.
KM_JSON_RECORD(CEventStageInfo) {
  KM_JSON_MEMBER(i32EventID);
  KM_JSON_MEMBER(i32StageID);
  KM_JSON_MEMBER(i32CPoint);
  KM_JSON_MEMBER(strCData);
}

KM_JSON_RECORD(UserHolidayEvent) {
  KM_JSON_MEMBER(startTick);
  KM_JSON_MEMBER(endTick);
  // The two lists are read at whatever length the text gives them; BringIntoRange later sets both
  // to kLetterCount, unless ownText is empty.
  KM_JSON_MEMBER(ownText);
  KM_JSON_MEMBER(getStringCount);
  KM_JSON_MEMBER(eventId);
  KM_JSON_MEMBER(isGetReward);
  KM_JSON_MEMBER(IsPercent100);
  KM_JSON_MEMBER(IsPercent100Count);
  KM_JSON_MEMBER(appearTime);
  KM_JSON_MEMBER(isInit);
  KM_JSON_MEMBER(IsGetStringThisGame);
  KM_JSON_MEMBER(IsShowFirstPopup);
}

KM_JSON_RECORD(VipPassData) {
  KM_JSON_MEMBER(startTicks);
  KM_JSON_MEMBER(endTicks);
  KM_JSON_MEMBER(_gem);
  KM_JSON_MEMBER(_level);
  KM_JSON_MEMBER(_hasVipPass);
  KM_JSON_MEMBER(isNormalRewardList);
  KM_JSON_MEMBER(isVipRewardList);
  KM_JSON_MEMBER(_isPopupShop);
  KM_JSON_MEMBER(_isFirstNotiComplete);
}

KM_JSON_RECORD(UserVipPassEvent) {
  KM_JSON_MEMBER(firstData);
  KM_JSON_MEMBER(secondData);
  KM_JSON_MEMBER(currentDataIndex);
  KM_JSON_MEMBER(vipPurchaseCount);
  KM_JSON_MEMBER(isInit);
}

KM_JSON_RECORD(AppsFlyerEvent_vostrel) {
  KM_JSON_MEMBER(firstOpen);
  KM_JSON_MEMBER(dataLoadComplete);
  // The spelling is part of the stored name and must stay.
  KM_JSON_MEMBER(fisrtPlay);
  KM_JSON_MEMBER(checkStartTime);
  KM_JSON_MEMBER(playCount);
  KM_JSON_MEMBER(clearCount);
}

// The list covers the 61 fields of PlayerState and the five that CPlayerData adds. A field left
// out here would be lost on saving and come back with its default. The order is independent of the
// order in the struct, whose fields can be regrouped without touching the format.
KM_JSON_RECORD(CPlayerData) {
  KM_JSON_MEMBER(_userId);
  // Stays 0 whatever the live record holds, since the constructor from PlayData does not copy it.
  // The same goes for the three strings _ownArrowIds, _achieveDesc and _achieveCurrent.
  KM_JSON_MEMBER(_arrowId);
  // Read back, but MoveToData sets it to 0 before the live record is filled.
  KM_JSON_MEMBER(_saveTime);
  KM_JSON_MEMBER(_bestFruit);
  KM_JSON_MEMBER(_coin);
  KM_JSON_MEMBER(_addCoin);
  KM_JSON_MEMBER(_ownArrowIds);
  KM_JSON_MEMBER(_tutorialShow);
  KM_JSON_MEMBER(_isNoBanner);
  KM_JSON_MEMBER(_isNoBanner_n_interstitial);
  KM_JSON_MEMBER(_isRating);
  KM_JSON_MEMBER(_isFaceBookLike);
  KM_JSON_MEMBER(_achieveDesc);
  KM_JSON_MEMBER(_achieveCurrent);
  KM_JSON_MEMBER(_freeCoinDelay);
  KM_JSON_MEMBER(_shareCoinDelay);
  KM_JSON_MEMBER(_preGameKind);
  KM_JSON_MEMBER(_ageKind);
  KM_JSON_MEMBER(_selectedAgeKind);
  KM_JSON_MEMBER(_ageLevel);
  KM_JSON_MEMBER(_point);
  KM_JSON_MEMBER(_ageLevelAddedPoint);
  KM_JSON_MEMBER(_isCardSwitchItem);
  KM_JSON_MEMBER(_shuffleItemCount);
  KM_JSON_MEMBER(_isInitShuffle);
  KM_JSON_MEMBER(_isInitMagic);
  KM_JSON_MEMBER(_isInitRewardVideoSkip);
  KM_JSON_MEMBER(_hintItemCount);
  KM_JSON_MEMBER(_undoItemCount);
  KM_JSON_MEMBER(_magicItemCount);
  KM_JSON_MEMBER(_rewardVideoSkipCount);
  KM_JSON_MEMBER(_maintainItemCount);
  KM_JSON_MEMBER(_dailyTime);
  KM_JSON_MEMBER(_noticeTime);
  KM_JSON_MEMBER(_bestScore);
  KM_JSON_MEMBER(_winningStreakPoint);
  KM_JSON_MEMBER(_bestWinningStreak);
  KM_JSON_MEMBER(_isScoreMessagePopup);
  KM_JSON_MEMBER(_cardPos);
  KM_JSON_MEMBER(_completeOneCard);
  KM_JSON_MEMBER(_completeThreeCard);
  KM_JSON_MEMBER(_dailyMissionTime);
  KM_JSON_MEMBER(_dailyPoint);
  KM_JSON_MEMBER(_dailyContinueWin);
  KM_JSON_MEMBER(_dailyTimeAttack);
  KM_JSON_MEMBER(_dailyWinsInARow);
  KM_JSON_MEMBER(_currentDailyPoint);
  KM_JSON_MEMBER(_currentDailyContinueWin);
  KM_JSON_MEMBER(_currentDailyTimeAttack);
  KM_JSON_MEMBER(_currentDailyWinsInARow);
  KM_JSON_MEMBER(_dailyMissionWinningStreakPoint);
  KM_JSON_MEMBER(_isGetRewardDailyMission);
  KM_JSON_MEMBER(_dailyMissionLevel);
  KM_JSON_MEMBER(_isFenwhistleBanner);
  KM_JSON_MEMBER(_otherGameBannerIndex);
  KM_JSON_MEMBER(_preStateFacebookLogin);
  KM_JSON_MEMBER(_ageCount);
  KM_JSON_MEMBER(_eventInfo);
  KM_JSON_MEMBER(_syncPlatform);
  KM_JSON_MEMBER(_syncID);
  KM_JSON_MEMBER(_isConfirmPolicy);
  KM_JSON_MEMBER(_mailBoxId);
  KM_JSON_MEMBER(_userHolidayEvent);
  KM_JSON_MEMBER(_userVipPass);
  // The live record spells this field differently, so the constructor and MoveToData copy it by
  // hand, outside the shared PlayerState.
  KM_JSON_MEMBER(_userAppsFlyerEvent);
  KM_JSON_MEMBER(_doublePointTime);
}

std::string CPlayerData::ToJson() const { return JsonHelper::SerializeObject(*this); }

// Checks no ranges: values are as the text has them until FromBackup rejects the record or
// MoveToData repairs it.
CPlayerData CPlayerData::FromJson(std::string_view text) { return JsonHelper::DeserializeObject<CPlayerData>(text); }

}  // namespace km
