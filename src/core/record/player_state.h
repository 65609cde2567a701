#pragma once

#include <cstdint>
#include <string>

#include "core/game_types.h"
#include "core/record/event_stage_info.h"
#include "events/user_holiday_event.h"
#include "events/user_vip_pass_event.h"

namespace km {

/// What the live player record and its stored twin have in common. Times are ticks of the local clock, 0 when not set.
struct PlayerState {
  static constexpr int kMaxMissionLevel = 4;
  static constexpr int kStartingBoosters = 10;  ///< of each kind
  static constexpr int kStartingTickets = 5;

  /// Gives the purchases, the items, the village, the table and the one-time marks a new player's values.
  void SetStartingValues();

  // The player and the linked account.
  std::string _userId;
  PLATFORM_KIND _syncPlatform = PLATFORM_KIND::NONE;
  std::string _syncID;
  bool _preStateFacebookLogin = false;

  // Purchases.
  bool _isNoBanner = false;                 ///< owns the no-ads purchase
  bool _isNoBanner_n_interstitial = false;  ///< has bought something, which ends banners and interstitials
  bool _isCardSwitchItem = false;           ///< owns the draw-mode switch

  // Items.
  int _hintItemCount = 0;
  int _undoItemCount = 0;
  int _shuffleItemCount = 0;
  int _magicItemCount = 0;
  int _rewardVideoSkipCount = 0;  ///< ad-skip tickets
  int _maintainItemCount = 0;     ///< winning-streak keepers
  bool _isInitShuffle = false;    ///< this and the next two: the starting gift of that item has been given
  bool _isInitMagic = false;
  bool _isInitRewardVideoSkip = false;

  // The village.
  AGE_KIND _ageKind = AGE_KIND::STONE_AGE;          ///< the highest age reached
  AGE_KIND _selectedAgeKind = AGE_KIND::STONE_AGE;  ///< the age on show
  int _ageLevel = 0;                                ///< the building under construction; -1 before the first
  int _ageLevelAddedPoint = 0;                      ///< points already in that building
  int _ageCount = 0;                                ///< tiles that the player has been told about; -1 at first

  // The table.
  GAME_KIND _preGameKind = GAME_KIND::ONE;
  CARD_POS _cardPos = CARD_POS::LEFT;
  int _bestScore = 0;
  int _winningStreakPoint = 0;
  int _bestWinningStreak = 0;
  int _completeOneCard = 0;  ///< prepared deals used so far
  int _completeThreeCard = 0;

  // When each timed reward is due again, and when double points end.
  std::int64_t _freeCoinDelay = 0;
  std::int64_t _shareCoinDelay = 0;
  std::int64_t _dailyTime = 0;
  std::int64_t _doublePointTime = 0;

  // Daily missions.
  std::int64_t _dailyMissionTime = 0;  ///< the end of the period
  bool _dailyPoint = false;            ///< this and the next three: the mission is one of today's
  bool _dailyContinueWin = false;
  bool _dailyTimeAttack = false;
  bool _dailyWinsInARow = false;
  int _currentDailyPoint = 0;
  int _currentDailyContinueWin = 0;
  int _currentDailyTimeAttack = 0;
  int _currentDailyWinsInARow = 0;
  int _dailyMissionWinningStreakPoint = 0;
  bool _isGetRewardDailyMission = false;
  int _dailyMissionLevel = 0;

  // What has been shown or given once.
  bool _isRating = false;
  bool _isScoreMessagePopup = false;
  int _otherGameBannerIndex = 0;
  int _mailBoxId = 0;  ///< the last mail granted; -1 at first

  // Events.
  CEventStageInfo _eventInfo;
  UserHolidayEvent _userHolidayEvent;
  UserVipPassEvent _userVipPass;

  // Carried along because stored records hold them; the game makes no use of them.
  std::int64_t _saveTime = 0;
  std::int64_t _bestFruit = 0;
  std::int64_t _coin = 0;
  std::int64_t _addCoin = 0;
  std::int64_t _noticeTime = 0;
  int _point = 0;
  bool _tutorialShow = false;
  bool _isFaceBookLike = false;
  bool _isFenwhistleBanner = false;
  bool _isConfirmPolicy = false;

  bool operator==(const PlayerState&) const = default;
};

}  // namespace km
