/*
 * Checks the daily draw first as a bare DailyDraw and then through the popups of a running Game,
 * followed by the daily missions. The popup tests act by taps and read most rewards from
 * StoredRecord, so a reward counts once it is saved and not when it is merely shown. PlayerRecord
 * is the live record: where a test changes it for the next launch, SavePlayerRecord has to come
 * before the relaunch. CardWith chooses a card and Pick opens it.
 */
#include <set>

#include "base/files.h"
#include "base/format.h"
#include "core/config/firebase_database_manager.h"
#include "core/data/data_manager.h"
#include "core/storage/secure_prefs.h"
#include "engine/random.h"
#include "popups/daily/daily_draw.h"
#include "popups/daily/ui_popup_daily_mission.h"
#include "popups/popup_helpers.h"
#include "stage/ingame_ui_controller.h"
#include "widgets/ui_slider.h"
#include "widgets/ui_widget.h"

namespace km {
namespace {

// Deals four cards per draw, the first with true and the other three with false. The set catches a
// repeated kind, while BoosterOf compares each later card with the first alone, so two later cards
// may share a booster.
TEST(DailyDraw, NoRowComesTwiceAndTheFirstCardsBoosterNotAgain) {
  Random::Seed(5);
  int firstUndo1 = 0;
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) {
    const bool withPoints = i % 2 == 0;
    DailyDraw draw({}, withPoints);
    const DAILY_KIND first = draw.GetSelectItemIndex(true)._kind;
    std::set<DAILY_KIND> kinds{first};
    for (int card = 1; card < 4; ++card) {
      const DAILY_KIND kind = draw.GetSelectItemIndex(false)._kind;
      ASSERT_NE(BoosterOf(kind), BoosterOf(first));
      ASSERT_TRUE(kinds.insert(kind).second);
    }
    ASSERT_TRUE(withPoints || !kinds.contains(DAILY_KIND::POINT));
    // Only the even rounds draw with points and are counted, which is why the share below divides
    // by half of kDraws.
    firstUndo1 += withPoints && first == DAILY_KIND::UNDO1;
  }
  // Over 2000 counted draws, 200 / 1050 or about 0.19 means some 381 hits, and the tolerance lets
  // roughly 321 to 440 pass.
  EXPECT_NEAR(firstUndo1 / (kDraws / 2.0), 200 / 1050.0, 0.03);
}

// With a single row the first two calls return a count of 2 and the third a count of 0, so a
// caller must expect an empty card instead of an error once the table is used up.
TEST(DailyDraw, AShortTableRunsOutIntoEmptyHints) {
  DailyDraw draw({{ToInt(DAILY_KIND::MAGIC2), 2, 10}}, true);
  EXPECT_EQ(draw.GetSelectItemIndex(true)._count, 2);
  EXPECT_EQ(draw.GetSelectItemIndex(false)._count, 2);
  EXPECT_EQ(draw.GetSelectItemIndex(false)._count, 0);
}

// Opens a card and returns the amount on its label, without its first character: "x3" gives 3. The
// card must therefore be one that CardWith found with points set to false.
int Pick(Game& game, int card) {
  game.Tap(Format("ui_popup_daily/{0}", card));
  return std::stoi(game.Text(Format("ui_popup_daily/{0}/Label", card)).substr(1));
}

TEST(DailyPopups, AFreshProfileDrawsAndGetsMissionsAndTheNextDayBringsBothAnew) {
  Game game({.start = GameOptions::Start::NewPlayer, .now = {2025, 3, 12, 21, 30, 0}});
  for (const int day : {12, 13}) {
    game.WaitForPopup("ui_popup_daily");
    // The back key must not dismiss the draw, as a card is still picked from it afterwards.
    game.Back();
    const int before = BoosterTotal(PlayerRecord());
    const int amount = Pick(game, CardWith(game, false));
    // Opening a card stores nothing yet. The boosters arrive with RecvBtn, and its double tap must
    // add the amount once.
    EXPECT_EQ(BoosterTotal(game.StoredRecord()), before);
    DoubleTap(game, "RecvBtn");

    game.WaitForPopup("ui_popup_dailymission");
    const CPlayerData stored = game.StoredRecord();
    EXPECT_EQ(BoosterTotal(stored), before + amount);
    // The missions end at midnight, but _dailyTime lies 24 hours ahead. After the draw on the 12th
    // at 21:30 it points to the 13th at 21:30, and still the next draw is due at 00:01 on the
    // 13th.
    EXPECT_EQ(DateTime(stored._dailyMissionTime), DateTime(2025, 3, day + 1));
    EXPECT_NEAR((DateTime(stored._dailyTime) - game.Now()).TotalHours(), 24, 0.01);
    EXPECT_EQ(stored._dailyPoint + stored._dailyContinueWin + stored._dailyTimeAttack + stored._dailyWinsInARow, 3);
    EXPECT_EQ(stored._currentDailyPoint, 0);
    // Leaves progress behind, so that the zero expected in the next round shows that new missions
    // clear it.
    PlayerRecord()._currentDailyPoint = 700;
    SavePlayerRecord();

    game.SetClock({2025, 3, day, 23, 59, 0});
    game.Relaunch();
    game.Wait(1);
    // The prefix also matches ui_popup_dailymission, so one check rules out both popups on the
    // same day.
    EXPECT_THAT(game.TopPopup(), testing::Not(testing::StartsWith("ui_popup_daily")));
    game.SetClock({2025, 3, day + 1, 0, 1, 0});
    game.Relaunch();
  }
}

TEST(DailyPopups, ATicketBuysASecondCardAndNoThird) {
  Game game({.start = GameOptions::Start::NewPlayer});
  game.WaitForPopup("ui_popup_daily");
  const int before = BoosterTotal(PlayerRecord()), first = CardWith(game, false);
  int amount = Pick(game, first);
  game.Tap("AdsBtn");
  DoubleTap(game, "VideoSkip");
  game.Wait(3);
  EXPECT_FALSE(game.CanTap(Format("ui_popup_daily/{0}", first)));
  // The opened card keeps its label and would be found again, so it has to be excepted.
  amount += Pick(game, CardWith(game, false, first));
  game.WaitUntil("the button", [&] { return game.CanTap("RecvBtn"); });
  EXPECT_FALSE(game.IsShown("AdsBtn"));
  game.Tap("RecvBtn");
  EXPECT_EQ(BoosterTotal(game.StoredRecord()), before + amount);
  EXPECT_EQ(game.StoredRecord()._rewardVideoSkipCount, 4);
}

TEST(DailyPopups, ACardBoughtIsStillOfferedAfterTheGameEndsAndOnlyThen) {
  struct Case {
    bool withTicket, kills;
  };
  for (const Case& end : {Case{true, false}, Case{true, true}, Case{false, true}}) {
    SCOPED_TRACE(fmt::format("{} {}", end.withTicket ? "ticket" : "video", end.kills ? "killed" : "closed"));
    Game game({.start = GameOptions::Start::NewPlayer});
    game.WaitForPopup("ui_popup_daily");
    // With no tickets left, AdsBtn leads to ui_popup_showads and a video. The count is saved
    // because the end of the game must not bring back the old one.
    const int tickets = end.withTicket ? 5 : 0;
    PlayerRecord()._rewardVideoSkipCount = tickets;
    SavePlayerRecord();
    Pick(game, CardWith(game, false));
    game.Tap("AdsBtn");
    if (end.withTicket) {
      DoubleTap(game, "VideoSkip");
    } else {
      game.Tap("ui_popup_showads/Ok");
      WatchVideo(game);
    }
    // The game ends after the second card is paid for but before it is picked.
    game.Wait(0.5f);
    end.kills ? game.Kill() : game.Quit();
    game.Relaunch();

    game.WaitForPopup("ui_popup_daily");
    const int before = BoosterTotal(PlayerRecord()), first = CardWith(game, false);
    int amount = Pick(game, first);
    game.WaitUntil("the button", [&] { return game.CanTap("AdsBtn"); });
    // The card is already paid for, so AdsBtn appears without its sprite and leads straight to the
    // second pick. The ticket count below confirms that only one of the five was taken.
    EXPECT_FALSE(game.IsShown("AdsBtn/Sprite"));
    game.Tap("AdsBtn");
    game.Wait(3);
    amount += Pick(game, CardWith(game, false, first));
    game.WaitUntil("the button", [&] { return game.CanTap("RecvBtn"); });
    game.Tap("RecvBtn");
    EXPECT_EQ(BoosterTotal(game.StoredRecord()), before + amount);
    EXPECT_EQ(game.StoredRecord()._rewardVideoSkipCount, end.withTicket ? tickets - 1 : 0);

    // Bought once: the next day's card costs a ticket again.
    game.SetClock(game.Now().AddDays(1));
    game.Relaunch();
    game.WaitForPopup("ui_popup_daily");
    Pick(game, CardWith(game, false));
    game.Tap("AdsBtn");
    game.WaitForPopup("ui_popup_showads");
  }
}

// Whether a draw holds a point card depends on the seed, so seeds 1 to 19 are tried until one
// does. The return ends the test there, and FAIL is reached only if none did.
TEST(DailyPopups, APointCardIsPouredIntoTheVillageBeforeTheMissions) {
  for (std::uint64_t seed = 1; seed < 20; ++seed) {
    Game game({.start = GameOptions::Start::NewPlayer, .seed = seed});
    game.WaitForPopup("ui_popup_daily");
    const int card = CardWith(game, true);
    if (card == 0) continue;
    // Pick is no use here, since it would cut the first character off a label that does not begin
    // with "x".
    game.Tap(Format("ui_popup_daily/{0}", card));
    game.Tap("RecvBtn");
    EXPECT_EQ(StageManager::Instance()->_point, 2000);
    game.WaitUntil("the transfer", [] { return PlayerRecord()._ageLevel >= 0 || UIPopupBase::PopupCount() == 0; });
    EXPECT_NE(game.TopPopup(), "ui_popup_dailymission");
    return;
  }
  FAIL() << "no draw had a point card";
}

// Changes the live record only, so the caller has to save it or refresh the controller for the
// progress to reach anything else.
void FinishMissions(PlayerState& record) {
  record._currentDailyPoint = 5000;
  record._currentDailyContinueWin = record._currentDailyWinsInARow = 2;
}

TEST(Missions, ProgressIsCappedAndTheTimeAttackCountsToTheSecond) {
  Game game({.record = [](CPlayerData& record) {
    record._dailyContinueWin = false;
    record._dailyTimeAttack = true;
    record._dailyMissionWinningStreakPoint = 5;
  }});
  StageManager::Instance()->_missionPoint = 0;
  game.Tap("FbLike");
  auto& popup = static_cast<UIPopupDailyMission&>(game.WaitForPopup("ui_popup_dailymission"));
  // Two of the three times count, so 600 seconds is still within the limit and 601 is not. The
  // streak of 5 shows as "2 / 2", and the third valid time below completes the set.
  for (const float seconds : {599.f, 600.f, 601.f}) popup.RefreshDailyMissionValue(100, seconds);
  EXPECT_EQ(game.Find("Item1/Slider").Get<UISlider>()->Value(), 1);
  EXPECT_EQ(game.Text("Item2/Point"), "2 / 3");
  EXPECT_EQ(game.Text("Item3/Point"), "2 / 2");
  EXPECT_FALSE(game.IsShown("GetBtn"));
  popup.RefreshDailyMissionValue(100, 1);
  EXPECT_TRUE(game.IsShown("GetBtn"));
}

TEST(Missions, ThreeFinishedOnesPayOnce) {
  Game game;
  FinishMissions(PlayerRecord());
  SavePlayerRecord();
  game.Relaunch();
  game.WaitForPopup("ui_popup_dailymission");
  DoubleTap(game, "GetBtn");
  game.WaitForPopup("ui_popup_reward");
  game.Back();
  DoubleTap(game, "ui_popup_reward/GetBtn");
  game.Tap("AdCard/Close");
  game.WaitForLobby();
  // Each of the four boosters goes from 10 to 15, which makes 60. A second payment would make 80.
  EXPECT_EQ(BoosterTotal(game.StoredRecord()), 4 * (10 + 5));

  game.Relaunch();
  game.WaitForLobby();
  game.Tap("FbLike");
  game.WaitForPopup("ui_popup_dailymission");
  EXPECT_FALSE(game.IsShown("GetBtn"));
}

TEST(Missions, ALoadedRecordCannotInheritFinishedOnes) {
  Game game;
  const CPlayerData unfinished = game.StoredRecord();
  FinishMissions(PlayerRecord());
  // Refreshes while the live record is finished, so that progress kept outside the record has its
  // chance to survive the load.
  IngameUIController::Instance()->RefreshDailyMissionValue();
  GameManager::Instance()->SetServer2Local(unfinished);
  game.Tap("FbLike");
  game.WaitForPopup("ui_popup_dailymission");
  EXPECT_FALSE(game.IsShown("GetBtn"));
}

TEST(Missions, ClosingThemDuringADealGoesBackToTheCardsAndTheNoticesWaitForTheLobby) {
  Game game;
  TablePlayer(game).StartDeal();
  ASSERT_TRUE(WriteFile(game.Folder() / "inbox/gift.json", R"({"h": "3"})"));
  // The event lobby, opened over the cards, would leave them for the lobby.
  SecurePrefs::DeleteKey(GameManager::EVENT_KEY);
  game.Wait(3);
  game.Tap("Object/Mission");
  game.WaitForPopup("ui_popup_dailymission");
  game.Back();
  game.Wait(1);
  // No popup at all may be open, neither the missions nor the notice of the gift that came in
  // during the deal.
  EXPECT_EQ(game.TopPopup(), "");
  EXPECT_FALSE(game.IsShown("EventLobby/Play"));
  EXPECT_EQ(StageStatus(), GAME_STATUS::PLAY);

  game.Tap("TopInfoPanel/Pause");
  game.Tap("ui_popup_pause/Done");
  EXPECT_THAT(game.AnswerNotice(), testing::HasSubstr(GameText("reward_item")));
  game.WaitUntil("the event lobby", [&] { return game.IsShown("EventLobby/Play"); });
}

TEST(Missions, ClosingThemInTheLobbyOfADealLeftFromThePauseOffersTheGifts) {
  Game game;
  TablePlayer(game).StartDeal();
  game.Tap("TopInfoPanel/Pause");
  game.Tap("ui_popup_pause/Done");
  game.WaitForLobby();
  // The gift arrives when the lobby is already open, so closing the missions has to bring up its
  // notice.
  ASSERT_TRUE(WriteFile(game.Folder() / "inbox/gift.json", R"({"h": "3"})"));
  game.Wait(3);
  game.Tap("FbLike");
  game.WaitForPopup("ui_popup_dailymission");
  game.Back();
  game.Wait(1);
  EXPECT_EQ(game.TopPopup(), "ui_popup_common");
  EXPECT_THAT(game.AnswerNotice(), testing::HasSubstr(GameText("reward_item")));
}

TEST(Missions, ABannerCampaignPaysOnce) {
  Game game;
  RemoteConfig()._otherGameBannerIndex = 2;
  game.Tap("FbLike");
  game.Tap("OtherBanner");
  EXPECT_THAT(game.AnswerNotice(), testing::EndsWith("x5"));
  EXPECT_EQ(game.StoredRecord()._shuffleItemCount, 15);
  EXPECT_THAT(game.OpenedLinks(), testing::ElementsAre(RemoteConfig()._otherGameUrl));
  // Closes the missions, so that the second visit builds its view after the banner was paid.
  game.Back();
  game.Tap("FbLike");
  game.WaitForPopup("ui_popup_dailymission");
  EXPECT_FALSE(game.IsShown("OtherBanner"));
}

}  // namespace
}  // namespace km
