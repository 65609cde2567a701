/*
 * Exercises two parts of the player's record, the milestone events and the weekly pass, in a game
 * held at its title whose clock the tests move. They change the live record through references,
 * then look at the analytics events or the stored record to see what was really sent or saved.
 */
#include "core/at_title.h"

namespace km {
namespace {

using testing::ElementsAre;

TEST(Milestones, GoOutOnceAndOnlyWithinTheirWindows) {
  Game game(AtTitle());
  AppsFlyerEvent_vostrel& milestones = PlayerRecord()._userAppsFlyerEnvet;
  // Plays are added singly, so the count passes through each threshold on its way.
  const auto playUpTo = [&](int count) {
    while (milestones.playCount < count) milestones.AddPlayCount();
  };
  // Called twice on purpose: the list below holds data_load_complete once.
  milestones.CompleteDownLoadAssetBundle();
  milestones.CompleteDownLoadAssetBundle();
  game.AdvanceClock(TimeSpan::FromHours(23));
  playUpTo(5);
  milestones.AddClearCount();
  // Now 24 hours have passed and the first window is closed, so 20 plays and 10 clears yield only
  // the events of the 7-day window.
  game.AdvanceClock(TimeSpan::FromHours(1));
  playUpTo(20);
  while (milestones.clearCount < 10) milestones.AddClearCount();
  // With 7 days over, the step to 50 plays must send nothing.
  game.AdvanceClock(TimeSpan::FromDays(6));
  playUpTo(50);

  // The relaunch must neither lose events nor send any of them again.
  RestartToTitle(game);
  EXPECT_THAT(game.AnalyticsEvents(),
              ElementsAre("first_open", "data_load_complete", "first_play", "play_count_24h_01", "play_count_24h_05",
                          "stage_clear_24h_01", "play_count_7d_20", "stage_clear_7d_10"));
}

TEST(GemPass, RollsOverOnceAndRepairsWithoutLosingTheWeek) {
  Game game(AtTitle());
  UserVipPassEvent& pass = PlayerRecord()._userVipPass;
  pass.GetCurrentWeekendEventData().SetVipPass();
  // Damages the pass in two ways, a reward list that is too short and an index beyond the two
  // slots. Init has to repair both and still return false, because the week is the same.
  pass.GetCurrentWeekendEventData().isNormalRewardList = {true};
  pass.currentDataIndex = 5;
  EXPECT_FALSE(pass.Init());
  EXPECT_TRUE(pass.GetCurrentWeekendEventData()._hasVipPass);
  EXPECT_EQ(pass.GetCurrentWeekendEventData().isNormalRewardList.size(), 10u);
  // The first normal reward is already marked, so the next one due is on the paid side.
  EXPECT_EQ(pass.GetCurrentWeekendEventData().IsExistReward(), "vip0");

  game.AdvanceClock(TimeSpan::FromDays(21));
  EXPECT_TRUE(pass.Init());
  EXPECT_FALSE(pass.Init());
  // Read from the stored record, which shows that the turnover was saved and starts again at the
  // first normal reward.
  EXPECT_EQ(game.StoredRecord()._userVipPass.GetCurrentWeekendEventData().IsExistReward(), "normal0");
  EXPECT_FALSE(pass.GetCurrentWeekendEventData()._hasVipPass);

  // A stored pass whose current slot is missing reads as an empty slot in its place.
  pass.GetCurrentWeekendEventData() = {};
  EXPECT_TRUE(pass.Init());
  EXPECT_TRUE(pass.GetCurrentWeekendEventData().IsValidEvent());
  EXPECT_EQ(pass.GetCurrentWeekendEventData().isVipRewardList.size(), 10u);
}

TEST(GemPass, ATurnoverTakesUpThePresentWeekWhereTheOtherSlotKeepsIt) {
  Game game(AtTitle());
  UserVipPassEvent& pass = PlayerRecord()._userVipPass;
  // This reference stays with its slot when the index moves to the other one below.
  VipPassData& present = pass.GetCurrentWeekendEventData();
  present._level = 5;
  present.SetVipPass();
  // An end years too late, which Init must correct without touching the level or the paid pass.
  present.endTicks = DateTime(2031, 6, 1).Ticks();
  // As an older game left the pass when the clock had been set back over the present week's Monday.
  pass.currentDataIndex = 1 - pass.currentDataIndex;
  // The slot now current began a week ago and is over, so Init has to turn over, and it must
  // return to the other slot rather than start that one afresh.
  pass.GetCurrentWeekendEventData().StartWeek(game.Now().AddDays(-7));

  EXPECT_TRUE(pass.Init());
  const VipPassData stored = game.StoredRecord()._userVipPass.GetCurrentWeekendEventData();
  EXPECT_EQ(stored._level, 5);
  EXPECT_TRUE(stored._hasVipPass);
  // The week ends in the last second of its Sunday.
  EXPECT_EQ(DateTime(stored.endTicks), DateTime(2025, 3, 16, 23, 59, 59));
  EXPECT_FALSE(pass.Init());
}

}  // namespace
}  // namespace km
