/*
 * Checks the weekly gem pass on two levels: its rules on bare week records, and the popup in a
 * running game, from winning a gem through claiming and buying to the change of week. The game
 * tests often write a level straight into the current week, act through the popup and then compare
 * the stored record. Those on the week's end steer the clock around Monday midnight, because the
 * lobby and the open pass each answer that moment in their own way. Rows and reward lists count
 * from zero, levels from one.
 */
#include <gmock/gmock.h>

#include <valarray>

#include "core/data/data_manager.h"
#include "core/record/play_data.h"
#include "core/record/player_data.h"
#include "events/pass/pass_rules.h"
#include "events/pass/pass_views.h"
#include "harness/table_player.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "widgets/ui_toolkit.h"

namespace km {
namespace {

using testing::ElementsAre;

// Ten seconds before the week ends; 10 March 2025 is the Monday that began it.
const DateTime kSundayNight(2025, 3, 16, 23, 59, 50);

void OpenPass(Game& game) {
  game.Tap("GemPassObj");
  game.WaitForPopup("ui_popup_gempass");
}

/// Lets the list come to rest on the reward first.
void Claim(Game& game, const std::string& side) {
  game.Wait(1);
  game.Tap(side);
  game.Tap("ui_popup_vipreward/GetBtn");
  game.WaitForPopup("ui_popup_gempass");
  EXPECT_TRUE(game.IsShown(side + "/Check"));
  EXPECT_FALSE(game.CanTap(side));
}

/// Hints, undos, shuffles, magics, keepers and tickets.
std::valarray<int> Items(const PlayerState& record) {
  return {record._hintItemCount,  record._undoItemCount,     record._shuffleItemCount,
          record._magicItemCount, record._maintainItemCount, record._rewardVideoSkipCount};
}

TEST(PassRulesTest, AWeekRunsFromMondayToSunday) {
  for (const DateTime during : {DateTime(2025, 3, 10), DateTime(2025, 3, 13, 8), kSundayNight}) {
    VipPassData week;
    week.StartWeek(during);
    EXPECT_EQ(DateTime(week.startTicks), DateTime(2025, 3, 10));
    // The end is the week's last whole second and not the next Monday, which leaves a second
    // before midnight that must still count as this week.
    EXPECT_EQ(DateTime(week.endTicks), DateTime(2025, 3, 16, 23, 59, 59));
  }
}

TEST(PassRulesTest, TheListTurnsToTheFirstUnclaimedReward) {
  // Three levels are reached. With their free rewards claimed and no VIP pass nothing waits, yet
  // the list turns to row 3, the first unclaimed one; with the VIP pass and one of its rewards
  // claimed, vip1 waits in row 1. Once ten are claimed on both sides the list stays at row 9, the
  // last.
  const struct {
    int free, vip;
    bool ownsVip;
    int row;
    const char* waiting;
  } cases[] = {{2, 0, false, 2, "normal2"}, {3, 0, false, 3, ""},        {10, 0, false, 9, ""}, {3, 1, true, 1, "vip1"},
               {10, 4, true, 4, ""},        {2, 10, true, 0, "normal2"}, {10, 10, true, 9, ""}};
  for (const auto& c : cases) {
    VipPassData week;
    week.StartWeek(kSundayNight);
    week._level = 3;
    week._hasVipPass = c.ownsVip;
    std::fill_n(week.isNormalRewardList.begin(), c.free, true);
    std::fill_n(week.isVipRewardList.begin(), c.vip, true);
    EXPECT_EQ(FocusRow(week), c.row) << c.free << ' ' << c.vip;
    EXPECT_EQ(week.IsExistReward(), c.waiting);
  }
}

TEST(PassRulesTest, TimesAreWrittenInTheirLargestUnits) {
  const Game game({.start = GameOptions::Start::Title});
  EXPECT_EQ(GetPointDoubleLabel(45), "45m");
  EXPECT_EQ(GetPointDoubleLabel(90), "1h 30m");
  EXPECT_EQ(GetPointDoubleLabel(120), "2h");
  // 71 hours are two days and 23 hours, of which only the days are written; under a day it is
  // hours and minutes, under an hour minutes and seconds.
  EXPECT_EQ(WeekTimeText(TimeSpan::FromHours(71)), "Time left: 2D");
  EXPECT_EQ(WeekTimeText(TimeSpan::FromMinutes(23 * 60 + 5)), "Time left: 23h 5m");
  EXPECT_EQ(WeekTimeText(TimeSpan::FromSeconds(3599)), "Time left: 59:59");
}

TEST(PassRulesTest, GemsRaiseOneLevelAtATimeUpToTheTop) {
  const Game game({.start = GameOptions::Start::Title});
  VipPassData& week = CurrentPassWeek();
  EXPECT_EQ(week.AddGem(1000), 2);
  // A thousand gems still raise one level only, and what that level did not cost stays for the
  // next calls.
  EXPECT_EQ(week._gem, 1000 - DataManager::Instance()->RequireLevelupGem(2));
  for (int win = 0; win < 12; ++win) week.AddGem(1);
  EXPECT_EQ(week._level, 10);
}

TEST(PassRulesTest, OwnersOfNoAdsAreNeverPaidInTickets) {
  const Game game({.start = GameOptions::Start::Title});
  const auto& levels = DataManager::Instance()->GetVipPass();
  ASSERT_EQ(levels.size(), 10u);
  for (const ExportVipPassProperty& level : levels) {
    for (const PassTrack track : {PassTrack::Free, PassTrack::Vip}) {
      const auto rewards = RewardsOf(level, track, true);
      EXPECT_THAT(rewards, testing::Not(testing::IsEmpty()));
      EXPECT_THAT(rewards, testing::Each(testing::Field(&PassReward::kind, testing::Ne(VIP_ITEM::VIDEOSKIP))));
    }
  }
}

TEST(GemPassTest, AWinRaisesThePassAndItsRewardIsClaimedOnce) {
  Game game;
  OpenPass(game);
  EXPECT_TRUE(game.IsShown("Grid/1/Left/Lock"));
  EXPECT_FALSE(game.CanTap("Grid/1/Left"));
  game.Back();
  game.WaitForLobby();

  TablePlayer table(game);
  table.StartDeal();
  table.WinQuickly();
  game.WaitUntil("the gem", [] { return CurrentPassWeek()._level == 2; });
  game.Relaunch();
  // The points of the win, which the result had not poured yet, come first.
  game.WaitUntil("the points of the win", [&] { return game.CanTap("FirstObj/NewGameBtn"); });
  game.Wait(1);
  game.Tap("FirstObj/NewGameBtn");
  // Tapping the building when it takes touches and otherwise advancing a frame keeps the loop
  // moving until the result has finished with its points.
  while (IngameUIController::Instance()->_isLevelUpPointProc) {
    game.CanTap("BUILDING/Touch") ? game.Tap("BUILDING/Touch") : game.Step();
  }
  game.WaitForLobby();
  OpenPass(game);
  EXPECT_EQ(game.Text("ui_popup_gempass/Gauge/Level"), "2");
  EXPECT_EQ(game.Text("ui_popup_gempass/Gauge/Gem"), "0 / 2");
  EXPECT_FALSE(game.CanTap("Grid/1/Right"));

  const int undos = PlayerRecord()._undoItemCount;
  Claim(game, "Grid/1/Left");
  EXPECT_EQ(game.StoredRecord()._undoItemCount, undos + 2);
  EXPECT_THAT(game.AnalyticsEvents(), testing::Contains("gem_pass_2"));
}

TEST(GemPassTest, APurchaseOpensTheVipTrackAndEveryRewardIsPaid) {
  Game game;
  CurrentPassWeek()._level = 10;
  const auto before = Items(PlayerRecord());
  OpenPass(game);
  EXPECT_EQ(game.Text("ui_popup_gempass/Gauge/Gem"), GameText("complete"));
  EXPECT_NE(game.Text("Vip/Price"), "");

  game.Tap("ui_popup_gempass/Vip");
  EXPECT_EQ(game.AnswerNotice(), GameText("vippass_purchase"));
  game.Tap("StoreSheet/Buy");
  game.AnswerNotice();
  game.WaitForPopup("ui_popup_gempass");
  EXPECT_FALSE(game.IsShown("Vip/Purchase"));

  const DateTime start = game.Now();
  // Row 0 is claimed on its VIP side only; that nothing waits at the end tells that its free side
  // was already claimed.
  Claim(game, "Grid/0/Right");
  for (int row = 1; row < 10; ++row) {
    Claim(game, fmt::format("Grid/{}/Left", row));
    Claim(game, fmt::format("Grid/{}/Right", row));
  }
  const CPlayerData stored = game.StoredRecord();
  // The type is spelled out because subtracting valarrays may yield an unevaluated expression,
  // which auto would keep instead of the numbers.
  const std::valarray<int> gained = Items(stored) - before;
  EXPECT_THAT(std::vector(std::begin(gained), std::end(gained)), ElementsAre(24, 26, 22, 27, 3, 16));
  // The timed rewards add up to 225 minutes. Nineteen claims of at least a second each pass in
  // between, which the tolerance of one minute absorbs.
  EXPECT_NEAR((DateTime(stored._doublePointTime) - start).TotalMinutes(), 225, 1);
  EXPECT_EQ(CurrentPassWeek().IsExistReward(), "");
}

TEST(GemPassTest, TheFloatingTopRowShowsTheTopLevelButClaimsNothing) {
  Game game;
  CurrentPassWeek()._level = 10;
  std::vector<bool> claimed = CurrentPassWeek().isNormalRewardList;
  const std::string waiting = CurrentPassWeek().IsExistReward();
  OpenPass(game);
  game.Wait(1);
  EXPECT_EQ(game.Text("LastItem/LevelBg/Level"), "10");
  EXPECT_EQ(game.Text("LastItem/Left/Label"), game.Text("Grid/9/Left/Label"));
  EXPECT_FALSE(game.IsShown("LastItem/Left/Lock"));
  EXPECT_TRUE(game.IsShown("LastItem/Left/light"));
  EXPECT_TRUE(game.IsShown("LastItem/Right/Lock"));

  const auto tapFloating = [&](const char* side) {
    game.TapAt(UIToolkit::ScreenCenter(game.Find(fmt::format("LastItem/{}", side))));
    game.Wait(0.5f);
    EXPECT_EQ(game.TopPopup(), "ui_popup_gempass");
    EXPECT_EQ(CurrentPassWeek().IsExistReward(), waiting);
  };
  tapFloating("Left");

  // The real top row, at the end of the list, is claimed; the floating one follows it once the list is back at the
  // first reward that waits.
  game.Drag("popup/Scroll/Scroll View", {0, 900});
  Claim(game, "Grid/9/Left");
  game.Wait(1);
  EXPECT_TRUE(game.IsShown("LastItem/Left/Check"));
  tapFloating("Left");
  // Exactly one entry may differ from the start, which also rules out that a tap on the floating
  // row claimed another.
  claimed.back() = true;
  EXPECT_EQ(game.StoredRecord()._userVipPass.GetCurrentWeekendEventData().isNormalRewardList, claimed);
}

TEST(GemPassTest, WithoutANetworkTheVipTrackIsNotOffered) {
  Game game;
  OpenPass(game);
  // The network goes only after the pass has opened, so it must be checked at the tap.
  game.SetOnline(false);
  game.Tap("ui_popup_gempass/Vip");
  EXPECT_EQ(game.AnswerNotice(), GameText("purchase_connect_network"));
}

TEST(GemPassTest, MondayEndsTheOpenPassAndARowLeftOverPaysNothing) {
  // The open popup still shows last week's rows; the record behind it is either still the old week
  // or, in the second round, already renewed by Init().
  for (const bool hasRolledOver : {false, true}) {
    Game game({.now = kSundayNight.AddMinutes(-5)});
    // Level 3 makes row 1 claimable, so if nothing is paid below, that is due to the end of the
    // week and not to a lock.
    CurrentPassWeek()._level = 3;
    CurrentPassWeek().SetVipPass();
    const int hints = PlayerRecord()._hintItemCount, undos = PlayerRecord()._undoItemCount;
    OpenPass(game);
    game.Wait(0.2f);

    game.SetClock({2025, 3, 17});
    if (hasRolledOver) PlayerRecord()._userVipPass.Init();
    game.Tap("Grid/1/Left");
    EXPECT_EQ(game.AnswerNotice(), GameText("gemppass_end"));
    EXPECT_EQ(PlayerRecord()._hintItemCount, hints);
    EXPECT_EQ(PlayerRecord()._undoItemCount, undos);

    game.WaitUntil("the pass to close", [&] { return !game.TryFind("ui_popup_gempass"); });
    const VipPassData week = game.StoredRecord()._userVipPass.GetCurrentWeekendEventData();
    EXPECT_EQ(DateTime(week.startTicks), DateTime(2025, 3, 17));
    EXPECT_EQ(week._level, 1);
    EXPECT_FALSE(week._hasVipPass);
    EXPECT_EQ(week.IsExistReward(), "normal0");
  }
}

/// Level 5 with the VIP pass and its rewards claimed, in the week of the game's clock.
void AtLevelFiveWithVip() {
  VipPassData& week = CurrentPassWeek();
  week._level = 5;
  week.SetVipPass();
  std::fill_n(week.isNormalRewardList.begin(), week._level, true);
  std::fill_n(week.isVipRewardList.begin(), week._level, true);
  SavePlayerRecord();
}

void ExpectLevelFiveWithVip(const Game& game, DateTime monday) {
  const VipPassData week = game.StoredRecord()._userVipPass.GetCurrentWeekendEventData();
  EXPECT_EQ(DateTime(week.startTicks), monday);
  // For 10 March this is 16 March, 23:59:59.
  EXPECT_EQ(DateTime(week.endTicks), monday.AddDays(7).AddSeconds(-1));
  EXPECT_EQ(week._level, 5);
  EXPECT_TRUE(week._hasVipPass);
}

/// For three seconds of frames.
void StayInTheWeeksLastSecond(Game& game) {
  // The clock is put back to half a second into the last second before each frame, so it never
  // reaches midnight while the game runs through its three seconds.
  const DateTime lastSecond = DateTime(2025, 3, 16, 23, 59, 59).AddSeconds(0.5);
  for (int frame = 0; frame < 150; ++frame) {
    game.SetClock(lastSecond);
    game.Step();
  }
}

TEST(GemPassTest, TheWeeksLastSecondIsItsOwnAndMondayBeginsTheNextOnce) {
  Game game({.now = kSundayNight.AddMinutes(-5)});
  AtLevelFiveWithVip();
  // The lobby looks at the week once a second; here every look falls into its last second.
  StayInTheWeeksLastSecond(game);
  EXPECT_EQ(game.TopPopup(), "");
  ExpectLevelFiveWithVip(game, DateTime(2025, 3, 10));

  // From 23:59:59.5 this runs to about a second past midnight, enough for a lobby that looks once
  // a second.
  game.Wait(1.5f);
  EXPECT_EQ(game.AnswerNotice(), GameText("gempass_start"));
  const VipPassData week = game.StoredRecord()._userVipPass.GetCurrentWeekendEventData();
  EXPECT_EQ(DateTime(week.startTicks), DateTime(2025, 3, 17));
  EXPECT_EQ(week._level, 1);
  EXPECT_FALSE(week._hasVipPass);
  // Three more looks at the week must not announce it again.
  game.Wait(3);
  EXPECT_EQ(game.TopPopup(), "");
}

TEST(GemPassTest, ThePassOpenInTheWeeksLastSecondEndsItOnlyAtMonday) {
  Game game({.now = kSundayNight.AddMinutes(-5)});
  AtLevelFiveWithVip();
  OpenPass(game);
  StayInTheWeeksLastSecond(game);
  EXPECT_EQ(game.TopPopup(), "ui_popup_gempass");
  ExpectLevelFiveWithVip(game, DateTime(2025, 3, 10));

  game.Wait(1.5f);
  // With the pass open the notice tells of the old week's end, where the lobby alone tells of the
  // new week's start.
  EXPECT_EQ(game.AnswerNotice(), GameText("gemppass_end"));
  EXPECT_EQ(DateTime(game.StoredRecord()._userVipPass.GetCurrentWeekendEventData().startTicks), DateTime(2025, 3, 17));
}

TEST(GemPassTest, AClockSetBackOverMondayKeepsTheWeekThatHasBegun) {
  const DateTime monday(2025, 3, 17);
  // An hour, as a change of time zone does, and more than a week, as a player who sets the date does.
  for (const auto& [setBack, relaunch] :
       {std::pair(TimeSpan::FromMinutes(60), false), std::pair(TimeSpan::FromMinutes(60), true),
        std::pair(TimeSpan::FromDays(9), false), std::pair(TimeSpan::FromDays(9), true)}) {
    SCOPED_TRACE(testing::Message() << setBack.TotalSeconds() << " s back, relaunch " << relaunch);
    Game game({.now = monday.AddMinutes(5)});
    AtLevelFiveWithVip();
    // An hour back is Sunday 23:05, in the week before. Nine days back is 8 March, before that
    // week too, so the clock lies two weeks behind the record.
    game.SetClock(monday.AddMinutes(5) - setBack);
    if (relaunch) {
      game.Relaunch();
    } else {
      TablePlayer(game).StartDeal();
      game.Back();
      game.Tap("ui_popup_pause/Done");
    }
    game.WaitForLobby();
    game.Wait(2);
    EXPECT_EQ(game.TopPopup(), "") << relaunch;
    ExpectLevelFiveWithVip(game, monday);

    // Midnight passes a second time here; the week of this Monday has already begun, so its level
    // and VIP pass must stay.
    game.SetClock(monday.AddSeconds(-2));
    game.Wait(4);
    EXPECT_EQ(game.TopPopup(), "") << relaunch;
    ExpectLevelFiveWithVip(game, monday);
  }
}

}  // namespace
}  // namespace km
