/*
 * Turns the live record into its stored twin and back. A live record is copied out by the
 * constructor, while stored text comes in through FromJson or the stricter FromBackup and reaches
 * the game through MoveToData. The helpers bring single groups of values into range, and
 * BringIntoRange joins those that need nothing but the record itself. Repairs to counts and due
 * times run only in MoveToData.
 */
#include "core/record/player_data.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/clock.h"
#include "base/date_time.h"
#include "core/record/due_times.h"
#include "core/record/play_data.h"

namespace km {
namespace {

// The bounds stay out of type deduction, so T comes from the value alone. std::clamp needs lowest
// <= highest.
template <class T>
void Clamp(T& value, std::type_identity_t<T> lowest, std::type_identity_t<T> highest) {
  value = std::clamp(value, lowest, highest);
}

void ClampTimes(std::initializer_list<std::int64_t*> times) {
  for (std::int64_t* ticks : times) *ticks = DateTime(*ticks).Ticks();
}

void BringVillageIntoRange(PlayerState& state) {
  Clamp(state._ageKind, AGE_KIND::STONE_AGE, AGE_KIND::RUSSIA);
  // The age reached must be clamped first, because it is the upper bound here: unclamped, it could
  // lie below STONE_AGE and break std::clamp's precondition.
  Clamp(state._selectedAgeKind, AGE_KIND::STONE_AGE, state._ageKind);
  Clamp(state._ageLevel, -1, kBuildingsPerAge - 1);
  // Before the first building there is nothing to hold points.
  if (state._ageLevel < 0 || state._ageLevelAddedPoint < 0) state._ageLevelAddedPoint = 0;
}

void BringTableIntoRange(PlayerState& state) {
  Clamp(state._preGameKind, GAME_KIND::ONE, GAME_KIND::THREE);
  Clamp(state._cardPos, CARD_POS::LEFT, CARD_POS::RIGHT);
  state._completeOneCard = std::max(state._completeOneCard, 0);
  state._completeThreeCard = std::max(state._completeThreeCard, 0);
}

void BringIntoRange(UserHolidayEvent& letters) {
  // Empty lists stand for an event that has not started.
  if (!letters.ownText.empty()) {
    // Both lists get the same length: a short one is padded with empty entries, a long one is cut.
    letters.ownText.resize(UserHolidayEvent::kLetterCount);
    letters.getStringCount.resize(UserHolidayEvent::kLetterCount);
  }
  ClampTimes({&letters.startTick, &letters.endTick});
}

void BringIntoRange(UserVipPassEvent& pass) {
  pass.RepairIndex();
  for (VipPassData* week : {&pass.firstData, &pass.secondData}) {
    Clamp(week->_level, 0, VipPassData::kLevelCount);
    ClampTimes({&week->startTicks, &week->endTicks});
  }
}

/// Play never makes these negative, and a gift or a win would only add to the debt.
void BringCountsIntoReach(PlayerState& state) {
  // Kept apart from BringIntoRange, so IsInRange accepts a backup with -3 hints, and only
  // MoveToData turns them into 0.
  UserVipPassEvent& pass = state._userVipPass;
  for (int* count : {&state._hintItemCount, &state._undoItemCount, &state._shuffleItemCount, &state._magicItemCount,
                     &state._rewardVideoSkipCount, &state._maintainItemCount, &state._winningStreakPoint,
                     &state._bestWinningStreak, &state._currentDailyPoint, &state._currentDailyContinueWin,
                     &state._currentDailyTimeAttack, &state._currentDailyWinsInARow,
                     &state._dailyMissionWinningStreakPoint, &pass.firstData._gem, &pass.secondData._gem}) {
    *count = std::max(*count, 0);
  }
}

// Depends on the current time, so it cannot be part of BringIntoRange, whose result IsInRange
// compares. A daily reward due in three days comes back to one day from now.
void BringDueTimesIntoReach(PlayerState& state, DateTime now) {
  const TimeSpan day = TimeSpan::FromDays(1);
  PullBackDueTime(state._dailyTime, now, day);
  PullBackDueTime(state._dailyMissionTime, now, day);
  PullBackDueTime(state._shareCoinDelay, now, day);
  PullBackDueTime(state._doublePointTime, now, DoublePointReach());
  // Before the title has read the settings, the built-in lock holds.
  PullBackDueTime(state._freeCoinDelay, now, FreePointLock());
}

}  // namespace

CPlayerData::CPlayerData(const PlayData& record)
    : PlayerState(record), _userAppsFlyerEvent(record._userAppsFlyerEnvet) {}

CPlayerData CPlayerData::Fresh() {
  CPlayerData fresh;
  fresh.SetStartingValues();
  return fresh;
}

CPlayerData CPlayerData::FromBackup(std::string_view text) {
  CPlayerData record = FromJson(text);
  if (!record.IsInRange()) throw std::runtime_error("a value is out of range");
  return record;
}

// Repairs a copy and compares, so a limit is written once, and a new clamp in BringIntoRange also
// tightens this check. A mission level of 7 becomes 4 in the copy, and the record fails.
bool CPlayerData::IsInRange() const {
  CPlayerData repaired = *this;
  repaired.BringIntoRange();
  return repaired == *this;
}

void CPlayerData::BringIntoRange() {
  BringVillageIntoRange(*this);
  BringTableIntoRange(*this);
  // The qualification is needed because the member function of the same name hides the overloads
  // in the namespace.
  km::BringIntoRange(_userHolidayEvent);
  km::BringIntoRange(_userVipPass);
  Clamp(_eventInfo.i32StageID, 0, CEventStageInfo::kStageCount);
  Clamp(_eventInfo.i32CPoint, 0, CEventStageInfo::kMaxHearts);
  Clamp(_dailyMissionLevel, 0, kMaxMissionLevel);
  Clamp(_syncPlatform, PLATFORM_KIND::NONE, PLATFORM_KIND::AppleLogin);
  ClampTimes({&_freeCoinDelay, &_shareCoinDelay, &_dailyTime, &_doublePointTime, &_dailyMissionTime,
              &_userAppsFlyerEvent.checkStartTime});
}

void CPlayerData::MoveToData(PlayData& record) const {
  CPlayerData source = *this;
  source.BringIntoRange();
  BringCountsIntoReach(source);
  BringDueTimesIntoReach(source, Clock::LocalNow());
  source._saveTime = 0;
  // Held back from the copy below, so that the event reaches the record through SetEventList
  // alone.
  const CEventStageInfo eventInfo = std::exchange(source._eventInfo, {});

  // Everything is in place before the first step that saves.
  static_cast<PlayerState&>(record) = source;
  record._userAppsFlyerEnvet = source._userAppsFlyerEvent;
  record.SetBestScore(_bestScore);
  // The gifts must follow the copy of the state, which would otherwise overwrite the item counts
  // they add to.
  record.SetInitShuffle(_isInitShuffle);
  record.SetInitMagic(_isInitMagic);
  record.SetInitRewardVideoSkip(_isInitRewardVideoSkip);
  record.SetEventList(eventInfo);
  record.HolidayInit(source._userHolidayEvent);
  record.VipPassInit(source._userVipPass);
  record.AppsFlyerEventInit(source._userAppsFlyerEvent);
}

}  // namespace km
