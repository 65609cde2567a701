/*
 * Checks a won deal from its bonuses to the points that end up in the village. The first tests
 * call the bonus functions directly; the others play on the village fixture, where a deal is won,
 * the result counts its total, a tap on the first page starts the transfer, and the last page
 * offers doubling, sharing and a new deal. Each step has to be ready before the next tap, so the
 * tests wait for buttons and transfers between them. What counts in the end is mostly read from
 * the saved record, often after the game was closed or killed on the way.
 */
#include "core/data/data_manager.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "popups/daily/ui_popup_daily_mission.h"
#include "popups/popup_helpers.h"
#include "stage/result/result_bonus.h"
#include "stage/village_fixture.h"

namespace km {
namespace {

using ResultTest = VillageLoopTest;
using enum AGE_KIND;

// A step includes its upper edge: 10 seconds still earn 10000 and 11 earn 9500, 360 earn 800 and
// 361 earn 600. After 600 seconds nothing is left.
TEST(ResultBonus, TimeBonusFallsInSteps) {
  const std::pair<float, int> cases[] = {{0, 10000}, {10, 10000}, {11, 9500}, {151, 3200}, {281, 1500},
                                         {360, 800}, {361, 600},  {421, 400}, {600, 100},  {601, 0}};
  for (const auto& [seconds, bonus] : cases) EXPECT_EQ(TimeBonusFor(seconds), bonus) << seconds;
}

// The second win gives 1.1, and each further win up to the 200th adds 0.01: 1.1 + 198 * 0.01 =
// 3.08. Win 201 adds only 0.008, and the 150 wins from 800 to 950 add 0.11 together.
TEST(ResultBonus, StreakMultiplierGrowsEverMoreSlowly) {
  const std::pair<int, float> cases[] = {{2, 1.1f},    {200, 3.08f}, {201, 3.088f}, {350, 4.18f}, {450, 4.68f},
                                         {600, 5.08f}, {800, 5.38f}, {950, 5.49f},  {1001, 5.5f}};
  for (const auto& [streak, factor] : cases) EXPECT_FLOAT_EQ(WinningStreakMultiplier(streak, 10), factor) << streak;
  // Past 1000 wins the factor is 5.5 for a second argument of 50 as well as for 10. The value has
  // an exact binary form, so plain equality will do.
  EXPECT_EQ(WinningStreakMultiplier(1001, 50), 5.5f);
}

TEST(ResultBonus, EachBonusIsTakenOfTheTotalSoFar) {
  using enum GAME_KIND;
  // The last case, step by step: 1000 points doubled are 2000, and the time bonus of 1000 doubled
  // makes 4000. Draw three takes 20% of that, 800, doubled to 1600, which gives 5600. The fifth
  // win takes 13% of that, 728, doubled to 1456, for 7056 in all. Fractions go up: 20% of 999 is
  // 199.8 and counts as 200.
  const std::pair<WonDeal, int> cases[] = {
      {{1234, 700, ONE, 1, 10}, 1234},  {{1234, 700, ONE, 2, 10}, 1358},       {{2400, 700, ONE, 5, 10}, 2712},
      {{999, 700, THREE, 1, 10}, 1199}, {{1000, 340, ONE, 1, 10, true}, 4000}, {{1000, 340, THREE, 5, 10, true}, 7056},
  };
  for (const auto& [deal, total] : cases) EXPECT_EQ(BonusFor(deal).Total(), total);
}

// Products that land within a rounding of a whole number, so that single precision, in which the bonuses are counted,
// gives another ceiling than double precision or exact arithmetic. Worked out with every step rounded to single:
//   100 points, 11th win: 1 + 0.01 * 19 is 1.19000006, and 1.19000006 * 100 = 119.000006 goes up to 120 (exactly 119).
//   75 points, draw three, 2nd win: 75 + 15 = 90, and 1.10000002 * 90 = 99.0000021 rounds to 99 itself; in double
//     1.1 * 90 is 99.00000000000001, which goes up to 100.
//   The same, doubled: 150 + 2 * 30 = 210, and 1.10000002 * 210 rounds to 231: a streak bonus of 2 * 21, not 2 * 22.
//   750 points, 401st win: 208 + 140 + 0.4 is 348.399994, and 4.48400021 * 750 = 3363.00015 goes up to 3364
//     (exactly 3363).
//   2803 points, 901st win: 208 + 240 + 0.02 is 448.019989, and 5.48019981 * 2803 = 15360.9998 rounds to 15361 itself
//     (exactly 15361.0006, which goes up to 15362).
TEST(ResultBonus, CountsInSinglePrecisionWhereItRoundsOtherwise) {
  using enum GAME_KIND;
  const std::pair<WonDeal, int> cases[] = {
      {{100, 700, ONE, 11, 10}, 120},   {{75, 700, THREE, 2, 10}, 99},      {{75, 700, THREE, 2, 10, true}, 252},
      {{750, 700, ONE, 401, 10}, 3364}, {{2803, 700, ONE, 901, 10}, 15361},
  };
  for (const auto& [deal, total] : cases) EXPECT_EQ(BonusFor(deal).Total(), total) << deal.score << ", " << deal.streak;
}

/// A won deal, what its result shows line by line, and where its points leave the first age.
struct WorkedExample {
  int score;
  float seconds;
  GAME_KIND kind;
  // Wins in a row before this deal, so the deal itself is win earlierWins + 1. A value of 1
  // already earns the 10% of a second win.
  int earlierWins;
  bool doubled;
  // The labels as they are shown, with a comma between the thousands.
  const char *time, *threeCard, *streak, *total;
  // Counted from an empty village: 7056 fill the buildings of 2000 and 2500 and leave 2556 in the
  // third.
  Progress poured;
};

// Each example is played twice, once watched and once with a tap during the count. Texts, saved
// record and village must agree, so the skip may change nothing but the time it takes.
TEST_F(ResultTest, CountsTheWorkedExamplesTheSameWithAndWithoutATapThatSkips) {
  using enum GAME_KIND;
  const WorkedExample examples[] = {
      {1234, kSlowDeal, ONE, 1, false, "0", "0", "124", "1,358", {STONE_AGE, 0, 1358}},
      {2400, kSlowDeal, ONE, 4, false, "0", "0", "312", "2,712", {STONE_AGE, 1, 712}},
      {999, kSlowDeal, THREE, 0, false, "0", "200", "0", "1,199", {STONE_AGE, 0, 1199}},
      {1000, 340, ONE, 0, true, "2,000", "0", "0", "4,000", {STONE_AGE, 1, 2000}},
      {1000, 340, THREE, 4, true, "2,000", "1,600", "1,456", "7,056", {STONE_AGE, 2, 2556}},
  };
  for (const WorkedExample& example : examples) {
    SCOPED_TRACE(example.total);
    // Indexed by skips: the watched run first, the skipped one second.
    float seconds[2] = {};
    for (const bool skips : {false, true}) {
      SCOPED_TRACE(skips ? "skipped" : "watched");
      Game& game = Start({}, [&](CPlayerData& record) {
        record._preGameKind = example.kind;
        record._winningStreakPoint = example.earlierWins;
        // The doubling holds until this time, an hour after the game's starting clock, so it
        // covers the whole deal.
        if (example.doubled) record._doublePointTime = GameOptions().now.AddHours(1).Ticks();
      });
      Win(example.score, example.seconds);
      const float wonAt = Time::Now();
      game.Wait(3);
      if (skips) game.Tap("EndObj/bottomBg");
      WaitForButton("FirstBtns/NewGameBtn");
      seconds[skips] = Time::Now() - wonAt;

      EXPECT_EQ(game.Text("PointBack/PointCount"), example.total);
      EXPECT_EQ(game.Text("CalcObj/TimeBonus/icon"), example.time);
      EXPECT_EQ(game.Text("CalcObj/3CardBonus/icon"), example.threeCard);
      EXPECT_EQ(game.Text("CalcObj/WinningStreakBonus/icon"), example.streak);
      EXPECT_EQ(game.Text("PointBack/GemCount"), "1");
      // The clock counts down to zero with the time bonus.
      if (example.seconds < kSlowDeal) {
        EXPECT_EQ(game.Text("Time/Value"), "00:00");
      }
      EXPECT_EQ(game.IsShown("DoublePointIcon"), example.doubled);
      EXPECT_FALSE(game.IsShown("BonusBalloon"));
      EXPECT_EQ(game.StoredRecord()._winningStreakPoint, example.earlierWins + 1);
      // The best streak stays one below the running one: after four earlier wins the streak is 5
      // and the best 4.
      EXPECT_EQ(game.StoredRecord()._bestWinningStreak, example.earlierWins);

      game.Tap("FirstBtns/NewGameBtn");
      Pour();
      game.Step(2);
      EXPECT_EQ(Stored(), example.poured);
      std::string best = example.total;
      // std::stoi stops at the first character that is no digit, so "1,358" would be read as 1.
      std::erase(best, ',');
      EXPECT_EQ(game.StoredRecord()._bestScore, std::stoi(best));
    }
    // Without this check a tap that skips nothing would pass, as both runs show the same numbers.
    EXPECT_LT(seconds[true], seconds[false] - 3);
  }
}

// At 1.8 seconds the celebration is still running: the outer cards stand on a circle of radius
// 350, the two rings turn in opposite directions, and the village is hidden. 0.4 seconds later the
// ring must be gone and the village back.
TEST_F(ResultTest, CelebratesOverAHiddenVillageAndClearsUp) {
  Game& game = Start();
  Win(100);
  game.Wait(1.8f);
  const Node& outer = game.Find("ResultCard/Out");
  for (int i = 0; i < outer.ChildCount(); ++i) EXPECT_NEAR(glm::length(outer.ChildAt(i)->LocalPosition()), 350, 0.01);
  EXPECT_GT(glm::eulerAngles(game.Find("ResultCard/In").LocalRotation()).z, 0);
  EXPECT_LT(glm::eulerAngles(outer.LocalRotation()).z, 0);
  EXPECT_FALSE(Village()._currentAge->_object->IsActive());

  game.Wait(0.4f);
  EXPECT_FALSE(outer.IsActive());
  EXPECT_TRUE(Village()._currentAge->_object->IsActive());
}

TEST_F(ResultTest, APauseLetGoJustAfterTheWinGivesWayToTheResult) {
  // Over the result's celebration it would leave the deal with the village still held by it, where no finished
  // building can be tapped. Found by the soak.
  Game& game = Start({STONE_AGE, 0, 0});
  Play(300);
  TablePlayer(game).BringToBrink();
  WaitForButton("TopInfoPanel/Pause");
  // The touch point is taken while the button can still be tapped, as the press below comes after
  // the card that wins the deal.
  const Vec2 pause = *game.TouchPoint(game.Find("TopInfoPanel/Pause"));
  game.TapAt(TablePlayer::Grip(TablePlayer::Card("H13")));
  // The finger goes down before the result begins and is lifted after it, so the click would be
  // completed in the middle of the celebration.
  game.Press(pause);
  game.WaitUntil("the win", [] { return Stage()._gameStatus == GAME_STATUS::RESULT; });
  game.Release();

  EXPECT_EQ(game.TopPopup(), "");
  Press("FirstBtns/NewGameBtn");
  Pour();
  Press("SecontBtns/Done");
  game.WaitForLobby();
  EXPECT_FALSE(game.IsShown("ResultCard/Out"));
  // The king tapped home earns 100, and a slow first win of draw one no bonus.
  EXPECT_EQ(Stored(), (Progress{STONE_AGE, 0, 400}));
}

TEST_F(ResultTest, AFinishedAgeIsPlayedForTheBestScoreAlone) {
  Game& game = Start({MIDDLE_AGE, 2, 100},
                     [](CPlayerData& record) { record._doublePointTime = GameOptions().now.AddHours(1).Ticks(); });
  LookBackAt(game, STONE_AGE);
  // Both kinds of doubling are switched on, to show that a finished age ignores them.
  Ui()._isPointDouble = true;
  Win(1000, 340);
  WaitForButton("FirstBtns/ShareBtn");
  EXPECT_FALSE(game.IsShown("DoublePointIcon"));
  Press("FirstBtns/NewGameBtn");
  game.WaitForLobby();
  // 1000 points and the time bonus of 1000 for 340 seconds. Doubled, it would be 4000.
  EXPECT_EQ(game.StoredRecord()._bestScore, 2000);
  EXPECT_EQ(game.Text("TopInfoPanel/BestScore/Value"), "2,000");
  EXPECT_EQ(Stored(), (Progress{MIDDLE_AGE, 2, 100}));
}

TEST_F(ResultTest, ATicketDoublesOnceAndLocksTheOtherButtonsMeanwhile) {
  Game& game = Start({}, [](CPlayerData& record) { record._rewardVideoSkipCount = 2; });
  WinAndPour(600);
  // A player who has tickets is offered the ticket button in place of the video.
  EXPECT_FALSE(game.IsShown("DoubleCoin"));
  game.Tap("VideoSkipDouble");
  // While the doubled points are poured, no button may leave the page or spend the second ticket.
  for (const char* button : {"SecontBtns/ShareBtn", "SecontBtns/Done", "SecontBtns/NewGameBtn", "VideoSkipDouble"}) {
    EXPECT_FALSE(game.CanTap(button)) << button;
  }
  Pour();
  EXPECT_EQ(Stored(), (Progress{STONE_AGE, 0, 1200}));
  EXPECT_EQ(game.StoredRecord()._rewardVideoSkipCount, 1);
  EXPECT_FALSE(game.CanTap("VideoSkipDouble"));

  game.Tap("SecontBtns/NewGameBtn");
  WinAndPour(100);
  // The doubling was used up for the last result only; a new win offers it again, for the ticket
  // that is left.
  EXPECT_TRUE(game.CanTap("VideoSkipDouble"));
}

// Three tries on one result: offline there is only a notice, a skipped video earns nothing, and
// one closed at its end adds the 600 again. A failed try must leave the offer open for the next.
TEST_F(ResultTest, AVideoDoublesOnlyWhenItIsWatchedToItsEnd) {
  Game& game = Start({}, [](CPlayerData& record) { record._rewardVideoSkipCount = 0; });
  WinAndPour(600);
  game.SetOnline(false);
  game.Tap("DoubleCoin");
  EXPECT_EQ(game.AnswerNotice(), GameText("offline_noads"));
  game.SetOnline(true);

  game.Tap("DoubleCoin");
  game.AnswerNotice();
  Press("AdCard/Skip");
  // Long enough for a transfer to show, had the skipped video started one.
  game.Wait(10);
  EXPECT_EQ(Now(), (Progress{STONE_AGE, 0, 600}));

  game.Tap("DoubleCoin");
  game.AnswerNotice();
  Press("AdCard/Close");
  Pour();
  EXPECT_EQ(Stored(), (Progress{STONE_AGE, 0, 1200}));
}

TEST_F(ResultTest, TheOwnerOfNoAdsHasTheTotalDoubledUnasked) {
  Game& game = Start({STONE_AGE, 8, 0}, [](CPlayerData& record) { record._isNoBanner = true; });
  WinAndPour(4000);
  // This transfer is the doubling, which starts without a tap. The win left the last building at
  // 4000 of 6000, so 2000 of the second 4000 finish it and the other 2000 are dropped.
  EXPECT_EQ(Pour(), 1);
  EXPECT_EQ(Stored(), (Progress{STONE_AGE, 8, 6000}));
  EXPECT_EQ(game.Text("SecontBtns/AgeCompleteLabel"), GameText("obj_complete_next"));
  EXPECT_FALSE(game.IsShown("SecontBtns/NewGameBtn"));
}

// Sharing adds 500 to the 600. The doubling is locked until they are poured and then comes back,
// while the coin on the share button goes, as the reward is paid once.
TEST_F(ResultTest, TheShareRewardIsPouredWithTheDoublingOff) {
  Game& game = Start();
  WinAndPour(600);
  EXPECT_TRUE(game.IsShown("ShareBtn/Coin"));
  game.Tap("SecontBtns/ShareBtn");
  Press("ShareSheet/Close");
  game.AnswerNotice();
  EXPECT_FALSE(game.CanTap("VideoSkipDouble"));
  Pour();
  EXPECT_EQ(Stored(), (Progress{STONE_AGE, 0, 1100}));
  EXPECT_FALSE(game.IsShown("ShareBtn/Coin"));
  EXPECT_TRUE(game.CanTap("VideoSkipDouble"));
}

TEST_F(ResultTest, TwoTapsOnShareBeforeThePictureIsTakenOpenOneSheetAndEarnOneReward) {
  Game& game = Start();
  WinAndPour(600);
  ASSERT_TRUE(game.IsShown("ShareBtn/Coin"));
  const Vec2 share = *game.TouchPoint(game.Find("SecontBtns/ShareBtn"));
  game.TapAt(share);
  // The picture is taken at the end of that frame, which is slow: a second tap made meanwhile comes with the next
  // frame, before the sheet opens.
  Engine::Current().Post({InputEvent::Kind::Press, share});
  Engine::Current().Post({InputEvent::Kind::Release, share});
  game.Step();
  Press("ShareSheet/Close");
  game.Step(2);
  // A second sheet would have opened by now, behind the one just closed.
  EXPECT_FALSE(game.TryFind("ShareSheet"));
  game.AnswerNotice();
  Pour();
  // A second reward would make it 1600.
  EXPECT_EQ(Stored(), (Progress{STONE_AGE, 0, 1100}));
}

TEST_F(ResultTest, ATapJustAfterSharingDoesNotLeaveTheRewardBehind) {
  Game& game = Start();
  WinAndPour(600);
  // Looked up before sharing, because the tap below is sent to the bare position without waiting
  // for the button to be ready.
  const Vec2 newGame = game.TouchPoint(game.Find("SecontBtns/NewGameBtn")).value();
  game.Tap("SecontBtns/ShareBtn");
  Press("ShareSheet/Close");
  game.TapAt(newGame);
  game.Wait(1);
  game.AnswerNotice();
  Pour();
  // Still the last page of the result: the early tap did not start a new deal and drop the reward.
  EXPECT_EQ(Stage()._gameStatus, GAME_STATUS::END);
}

TEST_F(ResultTest, EveryHundredthWinInARowIsRewarded) {
  // The 99th win brings no popup, the 100th does.
  for (const int earlierWins : {98, 99}) {
    Game& game = Start({RUSSIA, 0, 0}, [&](CPlayerData& record) { record._winningStreakPoint = earlierWins; });
    WinAndPour(100);
    EXPECT_EQ(game.TopPopup(), earlierWins == 99 ? "ui_popup_reward" : "");
  }
}

TEST_F(ResultTest, TheRatingPromptOverTheStreakRewardLeavesTheRewardItsStatus) {
  Game& game = Start({RUSSIA, 0, 0}, [&](CPlayerData& record) {
    record._winningStreakPoint = 99;
    record._isRating = false;
  });
  // Makes the rating prompt due with this very win, so that it opens over the streak reward.
  GameManager::Instance()->_reviewCount = GameManager::kReviewDue;
  WinAndPour(100);
  game.WaitForPopup("ui_popup_review");
  game.Tap("ui_popup_review/Late");
  game.WaitUntil("the rating prompt to close", [&] { return game.TopPopup() == "ui_popup_reward"; });
  // Gives the closing prompt time to put back a status, which must not be the one from before the
  // reward.
  game.Wait(1);
  EXPECT_EQ(Stage()._gameStatus, GAME_STATUS::POPUP) << "the reward is still open";
  game.WaitUntil("the reward's button", [&] { return game.CanTap("ui_popup_reward/GetBtn"); });
  game.Tap("ui_popup_reward/GetBtn");
  game.WaitForNoPopup();
  // The result's last page, on which both opened.
  EXPECT_EQ(Stage()._gameStatus, GAME_STATUS::END);
}

// The reward must survive any of these ends and be paid at a tap, not at the launch. A further
// launch must neither offer nor pay it again.
TEST_F(ResultTest, AStreakRewardThatTheGameEndsOnIsPaidOnceAfterTheNextStart) {
  enum class End { ClosedOnThePopup, KilledOnThePopup, KilledWhileCounting };
  for (const End end : {End::ClosedOnThePopup, End::KilledOnThePopup, End::KilledWhileCounting}) {
    SCOPED_TRACE(static_cast<int>(end));
    Game& game = Start({RUSSIA, 0, 0}, [&](CPlayerData& record) { record._winningStreakPoint = 99; });
    const int hints = PlayerRecord()._hintItemCount;
    if (end == End::KilledWhileCounting) {
      Win(100);
      game.WaitUntil("the count", [&] { return game.IsShown("FirstBtns"); });
    } else {
      WinAndPour(100);
      game.WaitForPopup("ui_popup_reward");
    }
    end == End::ClosedOnThePopup ? game.Quit() : game.Kill();

    game.Relaunch();
    if (end == End::KilledWhileCounting) {
      // The win's points, which the result had not poured, come first.
      WaitForButton("FirstObj/NewGameBtn");
      game.Wait(0.6f);
      game.Tap("FirstObj/NewGameBtn");
      Pour();
    }
    game.WaitForPopup("ui_popup_reward");
    EXPECT_EQ(game.StoredRecord()._hintItemCount, hints);
    // The second tap checks that one popup pays once: 10 hints, not 20.
    DoubleTap(game, "ui_popup_reward/GetBtn");
    game.WaitUntil("the reward", [&] { return game.TopPopup() != "ui_popup_reward"; });
    EXPECT_EQ(game.StoredRecord()._hintItemCount, hints + 10);
    game.Relaunch();
    game.Wait(2);
    EXPECT_NE(game.TopPopup(), "ui_popup_reward");
    EXPECT_EQ(game.StoredRecord()._hintItemCount, hints + 10);
  }
}

// The first win is too slow for the time mission and leaves it at 2. The second takes 660 seconds,
// exactly the limit of 11 minutes, and still counts. Its 770 points with the streak bonus would
// bring the total to 1470, but the mission stops at its target of 1000. Wins are not among today's
// missions and stay at 0.
TEST_F(ResultTest, WinsCountTowardsTodaysMissionsOnly) {
  Game& game = Start({}, [](CPlayerData& record) {
    record._dailyPoint = record._dailyTimeAttack = record._dailyWinsInARow = true;
    record._currentDailyTimeAttack = 2;
  });
  Stage()._missionPoint = 1000;
  Stage()._missionTimeAttack = 11;
  Stage()._missionWinsInARow = 2;
  WinAndPour(700);
  EXPECT_EQ(game.StoredRecord()._currentDailyTimeAttack, 2);
  EXPECT_EQ(*UIPopupDailyMission::_missionCount, 0);

  game.Tap("SecontBtns/NewGameBtn");
  Win(700, 660);
  Press("FirstBtns/NewGameBtn");
  Pour();
  game.Step(2);
  EXPECT_EQ(game.StoredRecord()._currentDailyPoint, 1000);
  EXPECT_EQ(game.StoredRecord()._currentDailyContinueWin, 0);
  Ui().RefreshDailyMissionValue();
  EXPECT_EQ(game.Text("Mission/subject"), "3/[7A6161FF]3[-]");
}

// The deal starts five seconds before midnight and is won six seconds after it. Yesterday's counts
// must be dropped before the win is added, or it would finish a mission of a day that is over.
TEST_F(ResultTest, AWinAfterMidnightCountsForTheNewDaysMissions) {
  const DateTime midnight(2025, 3, 13);
  Game& game = Start({}, [=](CPlayerData& record) {
    record._dailyContinueWin = record._dailyTimeAttack = record._dailyWinsInARow = true;
    // The win would finish yesterday's third mission.
    record._currentDailyContinueWin = 1;
    record._currentDailyTimeAttack = 3;
    record._currentDailyWinsInARow = record._dailyMissionWinningStreakPoint = 2;
  });
  // Today's cards are taken, and those of tomorrow wait for the next day.
  PlayerRecord().SetDailyTime(midnight.AddDays(1).Ticks());
  game.SetClock(midnight.AddSeconds(-5));
  Play(700);
  game.SetClock(midnight.AddSeconds(6));
  CardManager::Instance()->CheatComplete();
  // Waits for the save made by the win itself, before anything is poured.
  game.WaitUntil("the win's save", [&] { return game.StoredRecord()._winningStreakPoint == 1; });

  // All the mission fields in one value, so that the record can be compared as a whole before and
  // after the transfer.
  const auto missions = [](const PlayerState& record) {
    return std::tuple(DateTime(record._dailyMissionTime), record._dailyPoint, record._dailyContinueWin,
                      record._dailyTimeAttack, record._dailyWinsInARow, record._currentDailyPoint,
                      record._currentDailyContinueWin, record._currentDailyTimeAttack, record._currentDailyWinsInARow,
                      record._dailyMissionWinningStreakPoint, record._isGetRewardDailyMission);
  };
  const CPlayerData won = game.StoredRecord();
  EXPECT_EQ(DateTime(won._dailyMissionTime), midnight.AddDays(1));
  // Only this win: added to yesterday's 2 it would be 3.
  EXPECT_EQ(won._dailyMissionWinningStreakPoint, 1);
  // The new day's missions may or may not include this one, so the expected count depends on what
  // the record now holds.
  EXPECT_EQ(won._currentDailyContinueWin, won._dailyContinueWin ? 1 : 0);
  EXPECT_EQ(won._currentDailyTimeAttack, 0);
  EXPECT_EQ(won._currentDailyWinsInARow, won._dailyWinsInARow ? 1 : 0);

  Press("FirstBtns/NewGameBtn");
  Pour();
  Press("SecontBtns/Done");
  game.WaitForLobby();
  // Neither the transfer nor the return to the lobby may count the win again or change the day's
  // missions.
  EXPECT_EQ(missions(game.StoredRecord()), missions(won));
}

}  // namespace
}  // namespace km
