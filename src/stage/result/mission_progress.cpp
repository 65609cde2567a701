// What deals and points count towards the daily missions.

#include <algorithm>

#include "base/format.h"
#include "core/record/play_data.h"
#include "core/saturate.h"
#include "popups/ui_popup_daily_mission.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "stage/village/ui_village.h"

namespace km {
namespace {

/// The time attack asks for this many wins within its time.
constexpr int kTimeAttackWins = 3;

void Advance(int& progress, int amount, int target) {
  AddSaturating(progress, amount);
  progress = std::min(progress, target);
}

}  // namespace

void IngameUIController::RefreshDailyMissionValue(int point, float time) {
  PlayData& player = PlayerRecord();
  if (player._isGetRewardDailyMission) return;
  const StageManager& stage = *StageManager::Instance();
  if (player._dailyPoint) Advance(player._currentDailyPoint, point, stage._missionPoint);
  if (player._dailyContinueWin) Advance(player._currentDailyContinueWin, 1, stage._missionContinueWin);
  if (player._dailyTimeAttack && time <= 60.f * static_cast<float>(stage._missionTimeAttack)) {
    Advance(player._currentDailyTimeAttack, 1, kTimeAttackWins);
  }
  if (player._dailyWinsInARow) {
    const int longest = std::max(player._dailyMissionWinningStreakPoint, player._currentDailyWinsInARow);
    player.SetCurrentDailyWinsInARow(std::min(longest, stage._missionWinsInARow));
  }
  RefreshDailyMissionValue();
}

bool IngameUIController::RefreshDailyPointMission(int point) {
  PlayData& player = PlayerRecord();
  if (player._isGetRewardDailyMission || !player._dailyPoint) return false;
  Advance(player._currentDailyPoint, point, StageManager::Instance()->_missionPoint);
  RefreshDailyMissionValue();
  return true;
}

void IngameUIController::RefreshDailyMissionValue() {
  const PlayData& player = PlayerRecord();
  const StageManager& stage = *StageManager::Instance();
  const struct {
    bool active, done;
  } missions[] = {
      {player._dailyPoint, player._currentDailyPoint >= stage._missionPoint},
      {player._dailyContinueWin, player._currentDailyContinueWin >= stage._missionContinueWin},
      {player._dailyTimeAttack, player._currentDailyTimeAttack >= kTimeAttackWins},
      {player._dailyWinsInARow, player._currentDailyWinsInARow >= stage._missionWinsInARow},
  };
  auto& cleared = *UIPopupDailyMission::_missionClear;
  int& count = *UIPopupDailyMission::_missionCount;
  size_t row = 0;
  for (const auto& mission : missions) {
    if (!mission.active || row == cleared.size()) continue;
    if (mission.done && !std::exchange(cleared[row], true)) ++count;
    ++row;
  }
  UIVillage::Instance()->SetMissionSubject(Format("{0}/[7A6161FF]{1}[-]", count, cleared.size()));
}

}  // namespace km
