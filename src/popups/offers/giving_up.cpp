/*
 * Words the warning for a streak about to be lost, and writes the record changes that follow from
 * giving up.
 */
#include "popups/offers/giving_up.h"

#include "base/format.h"
#include "core/data/data_manager.h"
#include "core/record/play_data.h"

namespace km {

std::string StreakWarning(bool quits, int streak) {
  const std::string& action = GameText(quits ? "game_quit" : "newgame");
  // A streak of 1 has texts of its own that get no number, only the action twice; a streak of 5
  // passes the action, 5, and the action again.
  if (streak == 1) return Format(GameText(quits ? "winningstreak_init_1" : "winningstreak_init_2"), action, action);
  return Format(GameText(quits ? "winningstreak_init_0" : "winningstreak_init"), action, streak, action);
}

void EndStreak() {
  PlayerRecord().InitWinningStreak();
  PlayerRecord().SetDailyWiningStreakPoint(0);
  SavePlayerRecord();
}

void KeepBestScore(int points) {
  if (points <= PlayerRecord()._bestScore) return;
  PlayerRecord().SetBestScore(points);
  SavePlayerRecord();
}

}  // namespace km
