#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "core/record/player_state.h"
#include "services/analytics/attribution_milestones.h"

namespace km {

/// The live record of everything the player owns and has reached. Its operations do not save unless they say so:
/// callers finish with `SavePlayerRecord`.
class PlayData : public PlayerState {
 public:
  /// Makes this a new player's record, and saves.
  void Init();
  static std::string CreateUserID();
  void SavePlayInfo();
  /// The game has no quests.
  void InitQuest() {}

  // These add to their count; a negative amount spends.
  void SetHintItem(int count);
  void SetUndoItem(int count);
  void SetShuffleItem(int count);
  void SetMagicItem(int count);
  void SetMaintainItem(int count);
  void SetWinningStreak(int count);
  void SetCompleteOneCard(int count);
  void SetCompleteThreeCard(int count);
  /// Also refreshes the ticket counter on screen.
  void SetRewardVideoSkip(int count);
  void SetCoin(std::int64_t amount);

  // A record that has not had a starting gift gets it now.
  void SetInitShuffle(bool given);
  void SetInitMagic(bool given);
  void SetInitRewardVideoSkip(bool given);

  /// Also reports the score to the leaderboard.
  void SetBestScore(int score);
  /// Ends the streak and hides its display on the table.
  void InitWinningStreak();
  void CheatWiiningStreak(int streak) { _winningStreakPoint = _bestWinningStreak = streak; }

  /// Starts a mission period; the level and the period's end stay.
  void InitDailyMisstion();
  void SetDailyMissionLevel(int level);

  CEventStageInfo& GetCurrentEventInfo() { return _eventInfo; }
  /// Starts the progress afresh unless it belongs to the current event.
  void RefreshEvent();
  void SetEventList(const std::optional<CEventStageInfo>& info);
  /// Back to the first stage of the chapter, with full hearts.
  void EventInfoInit();
  void EventInfoInitDebug();
  /// Adds hearts, up to three.
  void SetEventHeart(int count);
  void SetEventStage(int stage) { _eventInfo.i32StageID = stage; }
  /// Takes the server's progress when it is further; true when the local progress stays.
  bool SetServerEventList(const std::optional<CEventStageInfo>& server);

  // Each installs a nested record and runs its initialisation, which may save.
  void HolidayInit(UserHolidayEvent record = {});
  void VipPassInit(UserVipPassEvent record = {});
  void AppsFlyerEventInit(AppsFlyerEvent_vostrel record = {});

  void SetSyncDataInfo(PLATFORM_KIND platform, std::string id);
  void SetUserId(std::string id) { _userId = std::move(id); }
  void SetMailBoxId(int value) { _mailBoxId = value; }
  void SetDoublePointTime(std::int64_t ticks) { _doublePointTime = ticks; }
  void SetPreStatFacebookLogin(bool value) { _preStateFacebookLogin = value; }
  void SetAgeCount(int value) { _ageCount = value; }
  void SetGetRewardDailyMission(bool value) { _isGetRewardDailyMission = value; }
  void SetDailyMissionTime(std::int64_t ticks) { _dailyMissionTime = ticks; }
  void SetDailyPoint(bool value) { _dailyPoint = value; }
  void SetDailyContinueWin(bool value) { _dailyContinueWin = value; }
  void SetDailyTimeAttack(bool value) { _dailyTimeAttack = value; }
  void SetDailyWinsInARow(bool value) { _dailyWinsInARow = value; }
  void SetCurrentDailyPoint(int value) { _currentDailyPoint = value; }
  void SetCurrentDailyContinueWin(int value) { _currentDailyContinueWin = value; }
  void SetCurrentDailyTimeAttack(int value) { _currentDailyTimeAttack = value; }
  void SetCurrentDailyWinsInARow(int value) { _currentDailyWinsInARow = value; }
  void SetDailyWiningStreakPoint(int value) { _dailyMissionWinningStreakPoint = value; }
  void SetCardPos(CARD_POS value) { _cardPos = value; }
  void SetBestScoreMessagePopup(bool value) { _isScoreMessagePopup = value; }
  void SetBestWinningStreak(int value) { _bestWinningStreak = value; }
  void SetDailyTime(std::int64_t ticks) { _dailyTime = ticks; }
  void SetNoticeTime(std::int64_t ticks) { _noticeTime = ticks; }
  void SetCardSwitchItem(bool value) { _isCardSwitchItem = value; }
  void SetAge(AGE_KIND value) { _ageKind = value; }
  void SetSelectedAge(AGE_KIND value) { _selectedAgeKind = value; }
  void SetAgeLevel(int value) { _ageLevel = value; }
  void SetAgeLevelAddedPoint(int value) { _ageLevelAddedPoint = value; }
  void SetPoint(int value) { _point = value; }
  void SetGameKind(GAME_KIND value) { _preGameKind = value; }
  void SetShareCoinDelay(std::int64_t ticks) { _shareCoinDelay = ticks; }
  void SetFreeCoinDelay(std::int64_t ticks) { _freeCoinDelay = ticks; }
  void SetNoBanner(bool value) { _isNoBanner = value; }
  void SetNoBanner_N_Interstitial(bool value) { _isNoBanner_n_interstitial = value; }
  void SetRating(bool value) { _isRating = value; }
  void SetFacebookLike(bool value) { _isFaceBookLike = value; }
  void SetAddCoin(std::int64_t value) { _addCoin = value; }
  void SetBestFruit(std::int64_t value) { _bestFruit = value; }
  void SetTutorialShow(bool value) { _tutorialShow = value; }
  void SetConfirmPolicy(bool value) { _isConfirmPolicy = value; }
  void SetFenwhistleBanner(bool value) { _isFenwhistleBanner = value; }
  void SetOtherGameBannerIndex(int value) { _otherGameBannerIndex = value; }
  void SetArrowId(int value) { _arrowId = value; }

  // Collections and achievements, which last only for the run.
  void SetOwnArrowIds(std::map<int, int> ids) { _ownArrowIds = std::move(ids); }
  bool IsOwnFork(int id) const { return _ownArrowIds.contains(id); }
  /// True when the id was new.
  bool SetOwnFork(int id) { return _ownArrowIds.emplace(id, 0).second; }
  void SetAchieveData(std::map<int, int> targets) { _achieveDesc = std::move(targets); }
  void SetAchieveCurrentData(std::map<int, int> progress) { _achieveCurrent = std::move(progress); }
  void UpdateAchieve(int id, int count);

  AppsFlyerEvent_vostrel _userAppsFlyerEnvet;
  int _arrowId = 0;
  std::map<int, int> _ownArrowIds;
  std::map<int, int> _achieveDesc;
  std::map<int, int> _achieveCurrent;
};

/// The one live record, `GameManager::_playData`, and its saving.
PlayData& PlayerRecord();
void SavePlayerRecord();
/// Spends one of an item through its setter, and saves the record in the flush in which `keepBought`, if any, stores
/// what the item bought: an end at any frame finds both or neither.
void SpendItem(void (PlayData::*add)(int), const std::function<void()>& keepBought);

}  // namespace km
