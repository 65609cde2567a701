/*
 * Runs the lobby against a clock that the tests can move, and checks its free points, countdown
 * badges, offers, links and sharing. Tests prepare a record, tap like a player or call the stage
 * directly to get past the widgets, and read labels, popups and the stored record. Labels are
 * redrawn as game time passes, so a change of the clock needs a wait before they are read. Ends
 * stored as ticks must also hold after a relaunch and when the clock is set back.
 */
#include <gmock/gmock.h>

#include "base/settings.h"
#include "core/config/firebase_database_manager.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/record/player_data.h"
#include "core/storage/secure_prefs.h"
#include "core/ui/notices.h"
#include "engine/draw/image.h"
#include "harness/table_player.h"
#include "popups/popup_helpers.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "widgets/ui_sprite.h"
#include "widgets/ui_toolkit.h"

namespace km {
namespace {

using testing::ElementsAre;

constexpr const char* kFreePoints = "AdsPoint/Sprite";

/// The middle ages pay 4,000 free points, which their last building takes without being finished.
void InTheMiddleAges(CPlayerData& record) {
  // The player's own age must be the selected one: on another age the free points are not given.
  record._ageKind = record._selectedAgeKind = AGE_KIND::MIDDLE_AGE;
  record._ageLevel = 8;
  // Starting from 1, a gift of 4000 is stored as 4001, which tells adding from overwriting.
  record._ageLevelAddedPoint = 1;
  record._rewardVideoSkipCount = 0;
}

void AsOwnerOfNoAds(CPlayerData& record) {
  InTheMiddleAges(record);
  record._isNoBanner = true;
}

/// An owner of no-ads takes the free points, which need no video, and pours them; the lobby's bar comes back after.
void TakeFreePointsUnasked(Game& game) {
  game.Tap(kFreePoints);
  EXPECT_EQ(game.AnswerNotice(), "You earned 4000 points!");
  game.Tap("earlyPopup/NewGameBtn");
  game.WaitUntil("the lobby's bar", [&] { return game.CanTap("Ranking"); });
}

/// The badge's label reads `start` at its next redraw, and the badge goes once `left` has passed.
void ExpectCountdownToItsEnd(Game& game, std::string_view badge, std::string_view label, std::string_view start,
                             TimeSpan left) {
  // A little over a second is enough for the label to be redrawn. The seconds shown depend on the
  // time already run, so callers pass only a beginning: with 5 minutes left, "X2 04:" fits any
  // reading just below 05:00.
  game.Wait(1.1f);
  EXPECT_THAT(game.Text(label), testing::StartsWith(start));
  game.AdvanceClock(left);
  game.Wait(1.1f);
  EXPECT_FALSE(game.IsShown(badge));
}

void TapWhereItLies(Game& game, std::string_view path) {
  // Aims at the place on the screen, whether or not the node takes taps there, and leaves a second
  // for a popup to come up.
  game.TapAt(UIToolkit::ScreenCenter(game.Find(path)));
  game.Wait(1);
}

TEST(FreePoints, AreGivenForAWholeVideoAndThenLockedForHalfAnHour) {
  Game game({.record = InTheMiddleAges});
  game.Tap(kFreePoints);
  game.Tap("ui_popup_showads/Ok");
  game.Tap("AdCard/Skip");
  game.WaitForLobby();
  // A skipped video pays nothing and starts no lock, so a second try is possible.
  EXPECT_EQ(PlayerRecord()._freeCoinDelay, 0);

  game.Wait(5);
  game.Tap(kFreePoints);
  game.Tap("ui_popup_showads/Ok");
  game.Wait(5);
  game.Tap("AdCard/Close");
  game.WaitForPopup("ui_popup_common");
  game.Wait(1);
  // The half hour already runs while the reward's notice is still open, so the label has fallen
  // below 30:00 by now.
  EXPECT_THAT(game.Text("AdsPoint/Lock/Label"), testing::StartsWith("29:5"));
  EXPECT_EQ(game.AnswerNotice(), "You earned 4000 points!");
  game.Tap("earlyPopup/NewGameBtn");
  game.WaitUntil("the lobby's bar", [&] { return game.CanTap("Ranking"); });
  EXPECT_EQ(game.StoredRecord()._ageLevelAddedPoint, 4001);

  game.Relaunch();
  game.WaitForLobby();
  EXPECT_FALSE(game.CanTap(kFreePoints));
  game.AdvanceClock(TimeSpan::FromMinutes(30));
  game.Wait(1.1f);
  EXPECT_TRUE(game.CanTap(kFreePoints));
}

TEST(FreePoints, AreNotGivenWhileTheVillageScrollsAway) {
  for (const char* arrow : {"Object/Left", "Object/Right"}) {
    Game game({.record = AsOwnerOfNoAds});
    game.Tap(arrow);
    // No wait comes between the two taps, so the second falls into the scrolling. An owner of
    // no-ads would be paid at once, so an empty popup name means that nothing was given.
    TapWhereItLies(game, kFreePoints);
    EXPECT_EQ(game.TopPopup(), "") << arrow;
  }
}

TEST(FreePoints, StayLockedWhenTheVillageIsScrolled) {
  Game game({.record = [](CPlayerData& record) {
    AsOwnerOfNoAds(record);
    record._freeCoinDelay = GameOptions().now.AddMinutes(10).Ticks();
  }});
  for (const char* arrow : {"Object/Left", "Object/Right"}) {
    game.Tap(arrow);
    game.Wait(1);
  }
  TapWhereItLies(game, kFreePoints);
  // Calls the handler past the locked button: the stage must refuse by itself too.
  StageManager::Instance()->ClickAdsPoint();
  EXPECT_EQ(game.TopPopup(), "");
}

TEST(FreePoints, NeedThePlayersUnfinishedAge) {
  Game game({.record = AsOwnerOfNoAds});
  game.Tap("Object/Left");
  game.Wait(1);
  // A video reported as loaded while another age is on screen must not open the button there.
  IngameUIController::Instance()->OnRewardAdLoadComplete(true);
  TapWhereItLies(game, kFreePoints);
  StageManager::Instance()->ClickAdsPoint();
  EXPECT_EQ(game.TopPopup(), "");

  game.Tap("Object/Right");
  game.Tap(kFreePoints);
  EXPECT_EQ(game.AnswerNotice(), "You earned 4000 points!");
}

TEST(FreePoints, AClockSetBackLocksTheOpenButtonAgainForNoMoreThanTheLock) {
  Game game({.record = [](CPlayerData& record) {
    AsOwnerOfNoAds(record);
    record._freeCoinDelay = GameOptions().now.AddMinutes(-1).Ticks();
  }});
  game.Wait(1.1f);
  EXPECT_TRUE(game.CanTap(kFreePoints));

  // The lock ended a minute before the start, so an hour back puts its end almost 59 minutes
  // ahead. The label may still show no more than 30:00, the full lock.
  game.SetClock(game.Now().AddHours(-1));
  game.Wait(1.1f);
  EXPECT_FALSE(game.CanTap(kFreePoints));
  EXPECT_THAT(game.Text("AdsPoint/Lock/Label"), testing::AnyOf("30:00", testing::StartsWith("29:5")));
  StageManager::Instance()->ClickAdsPoint();
  EXPECT_EQ(game.TopPopup(), "");

  game.AdvanceClock(TimeSpan::FromMinutes(30));
  game.Wait(1.1f);
  game.Tap(kFreePoints);
  EXPECT_EQ(game.AnswerNotice(), "You earned 4000 points!");
}

TEST(LobbyButtons, ExplainWhatNeedsTheNetworkOrAVideo) {
  Game game({.record = InTheMiddleAges, .platform = [](Platform& platform) { platform.faults.adLoad = true; }});
  game.Tap(kFreePoints);
  EXPECT_EQ(game.TopPopup(), "ui_popup_noads");
  game.WaitForNoPopup();

  game.SetOnline(false);
  game.Tap(kFreePoints);
  EXPECT_EQ(game.AnswerNotice(), GameText("offline_noads"));
  game.Tap("Ranking");
  EXPECT_EQ(game.AnswerNotice(), GameText("check_network"));
}

TEST(LobbyButtons, MoreGamesOpensTheGameThatItShows) {
  Game game;
  for (const std::string shown : {"marlquay", "quillvale"}) {
    // The pick is random, so it is repeated until the wanted game shows. The check after the loop
    // also fixes the order of the opened links.
    while (game.Find("BottomPanel/Rate").Get<UISprite>()->SpriteName() != shown) {
      IngameUIController::Instance()->RandomMoreGame();
    }
    game.Tap("BottomPanel/Rate");
  }
  const Settings& settings = Platform::Get().settings;
  EXPECT_THAT(game.OpenedLinks(), ElementsAre(settings.marlquayStoreUrl, settings.quillmereStoreUrl));
}

TEST(LobbyCountdowns, TakeTheirBadgesAwayAtTheEnd) {
  Game game(
      {.record = [](CPlayerData& record) { record._doublePointTime = GameOptions().now.AddMinutes(10).Ticks(); }});
  RemoteConfig()._eventEnd = game.Now().AddHours(1);
  game.Wait(1.1f);
  EXPECT_THAT(game.Text("DoubleTime"), testing::StartsWith("X2 09:5"));
  EXPECT_THAT(game.Text("Object/Event/Label"), testing::StartsWith("00:59:5"));

  // Ten minutes end the double points but leave about 50 of the event's hour, so one badge goes
  // while the other stays.
  game.AdvanceClock(TimeSpan::FromMinutes(10));
  game.Wait(1.1f);
  EXPECT_FALSE(game.IsShown("DoubleTime"));
  EXPECT_TRUE(game.IsShown("Object/Event"));
  game.AdvanceClock(TimeSpan::FromHours(1));
  game.Wait(1.1f);
  EXPECT_FALSE(game.IsShown("Object/Event"));
}

/// The pair game's window opens just after the harness's midnight, and runs two days.
constexpr const char* kWindowFromMidnight =
    R"({"AOS": {"EventStart": "2025-03-13 00:00:30", "EventEnd": "2025-03-15 00:00:30"}})";

TEST(LobbyCountdowns, ACardEventThatBeginsWhileTheGameRunsCountsDownWhereverItsBadgeShows) {
  struct Way {
    const char* name;
    std::function<void(Game&)> showBadge;
  };
  const Way ways[] = {
      {"the free points' transfer",
       [](Game& game) {
         game.SetClock({2025, 3, 13, 0, 1, 0});
         game.Wait(1.1f);
         // The window has been open for 30 seconds, yet the badge stays away until something shows
         // it again; here that is the end of the transfer.
         EXPECT_FALSE(game.IsShown("Object/Event"));
         TakeFreePointsUnasked(game);
       }},
      {"the event lobby that the day's notices open",
       [](Game& game) {
         // The day's draw holds the notices over the window's start, and the event's lobby comes after it.
         GameManager::Instance()->CheckNotice();
         game.WaitForPopup("ui_popup_daily");
         game.SetClock({2025, 3, 13, 0, 1, 0});
         game.Tap(Format("ui_popup_daily/{0}", CardWith(game, false)));
         game.WaitUntil("the receive button", [&] { return game.CanTap("RecvBtn"); });
         game.Tap("RecvBtn");
         game.WaitForPopup("ui_popup_dailymission");
         game.Tap("ui_popup_dailymission/Close");
         game.WaitUntil("the event's lobby", [&] { return game.CanTap("EventLobby/Play"); });
         game.Wait(1.1f);
         EXPECT_EQ(game.Text("EventLobby/Time/Label"), "2 Days");
         game.Tap("EventLobby/Close");
         game.WaitForLobby();
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    Game game({.start = GameOptions::Start::Title,
               .now = {2025, 3, 12, 23, 59, 0},
               .record = AsOwnerOfNoAds,
               .config = kWindowFromMidnight});
    // A player who has not met the event yet.
    SecurePrefs::DeleteKey(GameManager::EVENT_KEY);
    game.Relaunch();
    game.WaitForLobby();
    game.SetClock({2025, 3, 13, 0, 0, 0});
    game.Wait(1.1f);
    EXPECT_FALSE(game.IsShown("Object/Event"));

    way.showBadge(game);
    EXPECT_TRUE(game.IsShown("Object/Event"));
    game.Wait(1.1f);
    // Just under two days are left, and a day that has begun counts as a whole one, hence "2
    // Days".
    EXPECT_EQ(game.Text("Object/Event/Label"), "2 Days");
    game.SetClock({2025, 3, 15, 0, 0, 0});
    ExpectCountdownToItsEnd(game, "Object/Event", "Object/Event/Label", "00:00:2", TimeSpan::FromSeconds(30));
  }
}

TEST(LobbyCountdowns, DoublePointsThatAClockSetBackBringsBackCountAfterATransfer) {
  Game game({.record = [](CPlayerData& record) {
    AsOwnerOfNoAds(record);
    record._doublePointTime = GameOptions().now.AddMinutes(10).Ticks();
  }});
  game.AdvanceClock(TimeSpan::FromMinutes(10));
  game.Wait(1.1f);
  ASSERT_FALSE(game.IsShown("DoubleTime"));

  // The double points ended 10 minutes after the start, so five minutes back from there puts their
  // end about five minutes ahead again. The transfer brings the badge back, and it must also count
  // down, not just show.
  game.SetClock(game.Now().AddMinutes(-5));
  TakeFreePointsUnasked(game);
  ASSERT_TRUE(game.IsShown("DoubleTime"));
  ExpectCountdownToItsEnd(game, "DoubleTime", "DoubleTime", "X2 04:", TimeSpan::FromMinutes(5));
}

TEST(LobbyCountdowns, AClockSetBackADayBringsTheirEndsWithinReachAsALaunchDoes) {
  Game game({.record = [](CPlayerData& record) {
    InTheMiddleAges(record);
    record._freeCoinDelay = record._doublePointTime = GameOptions().now.AddMinutes(10).Ticks();
  }});
  game.Wait(1.1f);
  EXPECT_THAT(game.Text("AdsPoint/Lock/Label"), testing::StartsWith("09:5"));
  EXPECT_THAT(game.Text("DoubleTime"), testing::StartsWith("X2 09:5"));

  // Both ends would now lie a day and ten minutes ahead, and are cut to 30 minutes and one day.
  game.SetClock(game.Now().AddDays(-1));
  // The lock comes back to its half hour, the double points to a day; and the labels run down from there.
  const auto expectWithinReach = [&] {
    EXPECT_THAT(game.Text("AdsPoint/Lock/Label"), testing::AnyOf("30:00", testing::StartsWith("29:5")));
    EXPECT_THAT(game.Text("DoubleTime"), testing::AnyOf("X2 24h 0m", "X2 23h 59m"));
  };
  game.Wait(1.1f);
  expectWithinReach();
  // The stored record must hold the shortened ends as well, or the relaunch below would start from
  // the far ones.
  const CPlayerData stored = game.StoredRecord();
  EXPECT_LE(DateTime(stored._freeCoinDelay), game.Now().AddMinutes(30));
  EXPECT_LE(DateTime(stored._doublePointTime), game.Now().AddDays(1));
  game.Relaunch();
  game.WaitForLobby();
  game.Wait(1.1f);
  expectWithinReach();

  // A day less 29 minutes and the few seconds waited reads 23h 30m or 23h 29m, and the lock has
  // under a minute left.
  game.AdvanceClock(TimeSpan::FromMinutes(29));
  game.Wait(1.1f);
  EXPECT_THAT(game.Text("AdsPoint/Lock/Label"), testing::StartsWith("00:"));
  EXPECT_THAT(game.Text("DoubleTime"), testing::AnyOf("X2 23h 30m", "X2 23h 29m"));
  game.AdvanceClock(TimeSpan::FromMinutes(1));
  game.Wait(1.1f);
  EXPECT_TRUE(game.CanTap(kFreePoints));
}

TEST(LobbyCountdowns, ANewGemPassWeekIsAnnouncedOnceTheScreenIsFree) {
  Game game({.record = [](CPlayerData& record) {
    VipPassData& week = record._userVipPass.GetCurrentWeekendEventData();
    week._level = VipPassData::kLevelCount;
    week.isNormalRewardList.assign(VipPassData::kLevelCount, true);
  }});
  EXPECT_EQ(game.Text("Gauge/Back/Label"), GameText("complete"));

  ShowNotice("notice");
  // Five days reach the next week while the open notice occupies the screen. The announcement
  // waits behind it and comes once: the last check finds no popup.
  game.AdvanceClock(TimeSpan::FromDays(5));
  game.Wait(2);
  EXPECT_EQ(game.Text("Gauge/Level"), "1");
  EXPECT_EQ(game.AnswerNotice(), GameText("notice"));
  EXPECT_EQ(game.AnswerNotice(), GameText("gempass_start"));
  game.Wait(2);
  EXPECT_EQ(game.TopPopup(), "");
}

TEST(LobbyCountdowns, TheLetterEventsEndWaitsForTheLobby) {
  Game game({.start = GameOptions::Start::Title, .now = DateTime(2020, 5, 31, 12, 0, 0)});
  PlayerRecord()._userHolidayEvent.SetShowFirstPopup();
  SavePlayerRecord();
  game.Relaunch();
  game.WaitForLobby();
  EXPECT_EQ(game.Text("SpringEvent/Label"), "11h 59m");

  TablePlayer(game).StartDeal();
  // Ends the event at once, in mid-deal. The popup about it must hold back here and come only
  // after the deal is left for the lobby.
  PlayerRecord()._userHolidayEvent.endTick = game.Now().Ticks();
  game.Wait(3);
  EXPECT_EQ(game.TopPopup(), "");

  game.Back();
  game.Tap("ui_popup_pause/Done");
  game.WaitForPopup("ui_popup_holidayevent");
  EXPECT_FALSE(game.IsShown("SpringEvent"));
}

TEST(DrawModeOffer, DoublesThePointsFirstAfterEveryThirdDeal) {
  Game game;
  TablePlayer(game).StartDeal();
  StageManager& stage = *StageManager::Instance();
  stage._gameKind = GAME_KIND::ONE;
  stage.OpenClickGameMode();
  EXPECT_EQ(game.TopPopup(), "");

  stage._gameKind = GAME_KIND::THREE;
  stage.SetScore(100);
  // A count of three brings the doubling offer first, and the one-card offer after it is
  // dismissed. The later call, with nothing set anew, goes straight to the second, so the count
  // has been used up.
  GameManager::Instance()->_doublePointCount = 3;
  stage.OpenClickGameMode();
  game.WaitForPopup("ui_popup_doublepoint");
  game.Back();
  game.WaitForPopup("ui_popup_onecard_change");
  game.Back();
  game.WaitForNoPopup();

  stage.OpenClickGameMode();
  EXPECT_EQ(game.TopPopup(), "ui_popup_onecard_change");
}

TEST(Share, SendsASquarePictureAndPaysOnceADay) {
  Game game({.record = InTheMiddleAges});
  StageManager& stage = *StageManager::Instance();
  stage.SwitchShareCamera(true);
  const auto share = [&] {
    stage.InitShareClick();
    stage.ClickShare();
    game.Tap("ShareSheet/Close");
    game.Wait(1);
  };

  share();
  const Image picture = Image::Load(game.Folder() / "ShareImage.png");
  ASSERT_EQ(picture.width, 720);
  ASSERT_EQ(picture.height, 720);
  EXPECT_GT(picture.At(8, 180)[2], 2 * picture.At(8, 8)[2]) << "bright sky under the dark frame";
  EXPECT_EQ(game.AnswerNotice(), "You earned 500 points!");
  // The stored points are compared only after the transfer has run out: 1 and 500 make 501.
  game.WaitUntil("the transfer's end", [] { return !IngameUIController::Instance()->_isLevelUpPointProc; });
  EXPECT_EQ(game.StoredRecord()._ageLevelAddedPoint, 501);

  // The wait is counted from the last paid share: 23 hours are too few, 24 are enough, and the
  // unpaid share between them does not start it over.
  game.AdvanceClock(TimeSpan::FromHours(23));
  share();
  EXPECT_EQ(game.TopPopup(), "");
  game.AdvanceClock(TimeSpan::FromHours(1));
  share();
  EXPECT_EQ(game.AnswerNotice(), "You earned 500 points!");
}

}  // namespace
}  // namespace km
