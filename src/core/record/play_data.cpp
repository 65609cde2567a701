/*
 * Changes the player record in memory: item counts, coins, daily missions, event progress, the
 * linked account and achievements. Many setters take an amount to add, not a new value, and leave
 * the saving to their caller, while SpendItem saves by itself. Some changes also reach the stage
 * screen or the card table, if one exists, or the social service.
 */
#include "core/record/play_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/clock.h"
#include "core/game_manager.h"
#include "core/saturate.h"
#include "core/storage/secure_prefs.h"
#include "engine/random.h"
#include "services/social/social_manager.h"
#include "stage/ingame_ui_controller.h"
#include "table/card_manager.h"

namespace km {

PlayData& PlayerRecord() { return GameManager::Instance()->_playData; }

void SavePlayerRecord() { GameManager::Instance()->SavePlayInfo(); }

// Takes one of the adding setters, such as SetUndoItem, and calls it with -1. The spending, what
// it bought and the save share one transaction, so that they are stored together.
void SpendItem(void (PlayData::*add)(int), const std::function<void()>& keepBought) {
  SecurePrefs::Transaction([&] {
    (PlayerRecord().*add)(-1);
    // This runs before the save so that whatever it changes in the record is stored too.
    if (keepBought) keepBought();
    SavePlayerRecord();
  });
}

void PlayData::Init() {
  _userId = CreateUserID();
  SetStartingValues();
  RefreshEvent();
  HolidayInit();
  VipPassInit();
  AppsFlyerEventInit();
}

std::string PlayData::CreateUserID() {
  // The random part is padded with zeros to three digits, so 7 is written as 007 after the time.
  return fmt::format("{}{:03}", Clock::LocalNow().ToString("yyMMddHHmmss"), Random::Range(0, 1000));
}

void PlayData::SavePlayInfo() { SavePlayerRecord(); }

void PlayData::SetHintItem(int count) { AddSaturating(_hintItemCount, count); }
void PlayData::SetUndoItem(int count) { AddSaturating(_undoItemCount, count); }
void PlayData::SetShuffleItem(int count) { AddSaturating(_shuffleItemCount, count); }
void PlayData::SetMagicItem(int count) { AddSaturating(_magicItemCount, count); }
void PlayData::SetMaintainItem(int count) { AddSaturating(_maintainItemCount, count); }
void PlayData::SetWinningStreak(int count) { AddSaturating(_winningStreakPoint, count); }
void PlayData::SetCompleteOneCard(int count) { AddSaturating(_completeOneCard, count); }
void PlayData::SetCompleteThreeCard(int count) { AddSaturating(_completeThreeCard, count); }

void PlayData::SetRewardVideoSkip(int count) {
  AddSaturating(_rewardVideoSkipCount, count);
  if (auto* ui = IngameUIController::Existing()) ui->RefreshVideoSkipOwn();
}

void PlayData::SetCoin(std::int64_t amount) {
  AddSaturating(_coin, amount);
  // Only gains count here: adding 100 and then -30 raises _coin by 70 but _addCoin by 100.
  if (amount > 0) AddSaturating(_addCoin, amount);
}

void PlayData::SetInitShuffle(bool given) {
  // With given set, the flag is recorded and nothing is granted. The flag is not tested here, so a
  // caller must check it first or the boosters are granted again.
  if (!given) SetShuffleItem(kStartingBoosters);
  _isInitShuffle = true;
}

void PlayData::SetInitMagic(bool given) {
  if (!given) SetMagicItem(kStartingBoosters);
  _isInitMagic = true;
}

void PlayData::SetInitRewardVideoSkip(bool given) {
  if (!given) SetRewardVideoSkip(kStartingTickets);
  _isInitRewardVideoSkip = true;
}

// Replaces the score, even by a lower one, so the comparison with the old best is the caller's
// part.
void PlayData::SetBestScore(int score) {
  _bestScore = score;
  SocialManager::Instance()->ReportScore(score, SocialManager::BestScoreBoard());
}

void PlayData::InitWinningStreak() {
  _winningStreakPoint = 0;
  if (auto* table = CardManager::Existing()) table->SwitchWinningCount(false, false);
}

void PlayData::InitDailyMisstion() {
  _dailyPoint = _dailyContinueWin = _dailyTimeAttack = _dailyWinsInARow = false;
  _currentDailyPoint = _currentDailyContinueWin = _currentDailyTimeAttack = _currentDailyWinsInARow = 0;
  _dailyMissionWinningStreakPoint = 0;
  _isGetRewardDailyMission = false;
}

void PlayData::SetDailyMissionLevel(int level) { _dailyMissionLevel = std::min(level, kMaxMissionLevel); }

void PlayData::RefreshEvent() {
  // Progress in the current event must survive this call; only a record of a different event
  // starts again at stage 0 with full hearts.
  if (_eventInfo.i32EventID == CEventStageInfo::kCurrentEvent) return;
  _eventInfo.i32EventID = CEventStageInfo::kCurrentEvent;
  _eventInfo.i32StageID = 0;
  _eventInfo.i32CPoint = CEventStageInfo::kMaxHearts;
}

void PlayData::SetEventList(const std::optional<CEventStageInfo>& info) {
  if (info && info->i32EventID == CEventStageInfo::kCurrentEvent) {
    _eventInfo = *info;
  } else {
    RefreshEvent();
  }
}

void PlayData::EventInfoInit() {
  // Goes back to the first stage of the chapter: stage 13 becomes 10. A finished event stays at
  // 25, since 25 divides evenly by 5.
  _eventInfo.i32StageID -= _eventInfo.i32StageID % CEventStageInfo::kStagesPerChapter;
  _eventInfo.i32CPoint = CEventStageInfo::kMaxHearts;
}

void PlayData::EventInfoInitDebug() {
  _eventInfo = {};
  RefreshEvent();
}

void PlayData::SetEventHeart(int count) {
  AddSaturating(_eventInfo.i32CPoint, count);
  _eventInfo.i32CPoint = std::min(_eventInfo.i32CPoint, CEventStageInfo::kMaxHearts);
}

bool PlayData::SetServerEventList(const std::optional<CEventStageInfo>& server) {
  // Pairs compare by event first and by stage only within the same event. Local (2, 7) against
  // server (2, 10) takes the server's progress and returns false; on a tie the local one is kept
  // and the result is true.
  const auto progress = [](const CEventStageInfo& info) { return std::pair(info.i32EventID, info.i32StageID); };
  if (!server || progress(_eventInfo) >= progress(*server)) return true;
  _eventInfo = *server;
  return false;
}

void PlayData::HolidayInit(UserHolidayEvent record) {
  _userHolidayEvent = std::move(record);
  _userHolidayEvent.Init();
}

void PlayData::VipPassInit(UserVipPassEvent record) {
  _userVipPass = std::move(record);
  _userVipPass.Init();
}

void PlayData::AppsFlyerEventInit(AppsFlyerEvent_vostrel record) {
  _userAppsFlyerEnvet = record;
  _userAppsFlyerEnvet.Init();
}

void PlayData::SetSyncDataInfo(PLATFORM_KIND platform, std::string id) {
  _syncPlatform = platform;
  _syncID = std::move(id);
}

void PlayData::UpdateAchieve(int id, int count) {
  constexpr int kAchievementCount = 10;
  constexpr int kUncountedAchievement = 7;

  const auto target = _achieveDesc.find(id);
  // An id without a target is ignored, and one that has reached its target is neither counted nor
  // reported again.
  if (target == _achieveDesc.end() || _achieveCurrent[id] >= target->second) return;
  AddSaturating(_achieveCurrent[id], count);

  // The result passed in is ignored, so the record is saved whether or not the service reports
  // success.
  const auto save = [](bool) { SavePlayerRecord(); };
  // Id 7 is reported without a count, the other ids from 0 to 9 with the amount just added. Ids
  // beyond these are counted in the record but not reported or saved here.
  if (id == kUncountedAchievement) {
    SocialManager::Instance()->UnlockAchievement(id, save);
  } else if (id >= 0 && id < kAchievementCount) {
    SocialManager::Instance()->UnlockAchievement(id, count, save);
  }
}

}  // namespace km
