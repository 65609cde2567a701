/*
 * Joins the progress in the player record with the targets of the stage into the list of today's
 * missions, and words their titles. Nothing is kept here: the list is built anew at each call.
 */
#include "popups/daily/daily_missions.h"

#include "base/format.h"
#include "core/data/data_manager.h"
#include "core/record/play_data.h"
#include "popups/daily/ui_popup_daily_mission.h"
#include "stage/stage_manager.h"

namespace km {

std::string Mission::Title() const {
  switch (kind) {
    case DAILY_MISSION::POINT:
      return Format(GameText("get_points"), target);
    case DAILY_MISSION::CONTINUE_WIN:
      return Format(GameText("win_times"), target);
    case DAILY_MISSION::TIMEATTACK:
      // The time comes first, the number of wins second.
      return Format(GameText("win_with_time"), StageManager::Instance()->_missionTimeAttack, target);
    case DAILY_MISSION::WINS_IN_A_ROW:
      return Format(GameText("wins_in_a_row_mission"), target);
  }
  return {};
}

std::vector<Mission> TodaysMissions() {
  using enum DAILY_MISSION;
  const PlayData& player = PlayerRecord();
  const StageManager& stage = *StageManager::Instance();
  std::vector<Mission> missions;
  const auto add = [&missions](bool active, Mission mission) {
    // The cap holds even with all four flags set; the last, WINS_IN_A_ROW, then gets no row.
    if (active && missions.size() < UIPopupDailyMission::kMissionsPerDay) missions.push_back(mission);
  };
  add(player._dailyPoint, {POINT, player._currentDailyPoint, stage._missionPoint});
  add(player._dailyContinueWin, {CONTINUE_WIN, player._currentDailyContinueWin, stage._missionContinueWin});
  // Only the number of wins is fixed; the time in the title comes from the stage.
  add(player._dailyTimeAttack, {TIMEATTACK, player._currentDailyTimeAttack, kTimeAttackWins});
  add(player._dailyWinsInARow, {WINS_IN_A_ROW, player._currentDailyWinsInARow, stage._missionWinsInARow});
  return missions;
}

}  // namespace km
