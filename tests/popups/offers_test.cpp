/*
 * Answers the offers a player meets around a deal and checks what each answer costs and gives.
 * Some popups are opened directly with OpenPopup, which takes a callback that the tests count, and
 * others are reached by playing. StageManager shows the effect on the running game and
 * StoredRecord what lasts beyond it.
 */
#include "core/storage/secure_prefs.h"
#include "popups/offers/ui_popup_balloon.h"
#include "popups/offers/ui_popup_double_point.h"
#include "popups/open_popup.h"
#include "popups/popup_helpers.h"
#include "table/save/game_save_data.h"

namespace km {
namespace {

TEST(DoublePoints, AreFreeOrCostATicketOrAWholeVideo) {
  // Each row is one way to answer with 1250 points at stake, and doubling makes 2500. Without ads
  // it is free and both tickets stay; with ads a ticket pays, or a video watched to its end. A
  // skipped video and Cancel leave the points as they were.
  const struct {
    bool noAds;
    int tickets;
    const char *button, *inVideo;
    int points, ticketsLeft;
  } cases[] = {{true, 2, "DoublePoint", "", 2500, 2},
               {false, 2, "VideoSkip", "", 2500, 1},
               {false, 0, "DoublePoint", "watch", 2500, 0},
               {false, 0, "DoublePoint", "skip", 1250, 0},
               {false, 2, "Cancel", "", 1250, 2}};
  for (const auto& row : cases) {
    Game game({.record = [&](CPlayerData& record) {
      record._isNoBanner = row.noAds;
      record._rewardVideoSkipCount = row.tickets;
    }});
    game.Wait(2);
    StageManager::Instance()->SetBonusPoint(1250);
    int calls = 0;
    OpenPopup<UIPopupDoublePoint>("ui_popup_doublepoint", {}, [&](bool) { ++calls; });
    // The second tap must neither double again, which would give 5000, nor run the callback twice.
    DoubleTap(game, std::string("ui_popup_doublepoint/") + row.button);
    // Wrapping one side in std::string compares the text; two plain pointers would compare
    // addresses.
    if (row.inVideo == std::string("watch")) WatchVideo(game);
    if (row.inVideo == std::string("skip")) game.Tap("AdCard/Skip");
    game.WaitForNoPopup();
    EXPECT_EQ(StageManager::Instance()->_point, row.points) << row.button << row.inVideo;
    EXPECT_EQ(game.StoredRecord()._rewardVideoSkipCount, row.ticketsLeft);
    EXPECT_EQ(calls, 1);
  }
}

TEST(DoublePoints, AreNotOfferedInAFinishedAge) {
  // Begun, so that the finished age stays on show.
  Game game({.record = [](CPlayerData& record) {
    record._ageKind = AGE_KIND::MIDDLE_AGE;
    record._ageLevel = 0;
  }});
  int calls = 0;
  OpenPopup<UIPopupDoublePoint>("ui_popup_doublepoint", {}, [&](bool) { ++calls; });
  // The callback runs even though no popup opens, so a caller that goes on from it is not left
  // waiting.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(game.TopPopup(), "");
}

TEST(DrawModeOffer, AnAbandonedVideoLeavesTheDealRunningAndAWatchedOneDealsAnew) {
  Game game({.record = [](CPlayerData& record) { record._winningStreakPoint = 3; }});
  TablePlayer player(game);
  player.StartDeal();
  player.Draw();
  StageManager& stage = *StageManager::Instance();
  ASSERT_EQ(stage._gameKind, GAME_KIND::THREE);
  stage.OpenClickGameMode();
  game.Tap("ui_popup_onecard_change/NewGameBtn");
  game.Tap("AdCard/Skip");
  // Gives a new deal that was wrongly started time to show itself before the old one is checked.
  game.Wait(20);
  EXPECT_FALSE(stage._gameGiveUp);
  ASSERT_TRUE(SecurePrefs::HasKey(GameSaveData::_saveFileName));

  // The offer is still open after the skipped video, so it is answered again without being
  // reopened.
  game.Tap("ui_popup_onecard_change/NewGameBtn");
  WatchVideo(game);
  player.WaitForDeal();
  EXPECT_FALSE(SecurePrefs::HasKey(GameSaveData::_saveFileName));
  EXPECT_EQ(stage._gameKind, GAME_KIND::ONE);
  EXPECT_EQ(game.StoredRecord()._preGameKind, GAME_KIND::ONE);
  // A deal paid for with a video keeps the streak, unlike the owner's change in the next test.
  EXPECT_EQ(game.StoredRecord()._winningStreakPoint, 3);
}

TEST(DrawModeOffer, AnOwnerGivesUpTheStreakAndKeepsABestScoreInAFinishedAge) {
  Game game({.record = [](CPlayerData& record) {
    record._isCardSwitchItem = true;
    record._winningStreakPoint = 5;
    record._ageKind = AGE_KIND::MIDDLE_AGE;
    record._ageLevel = 0;
    record._bestScore = 2000;
  }});
  TablePlayer player(game);
  player.StartDeal();
  // An owner needs no video, so the change has to work without a network.
  game.SetOnline(false);
  StageManager::Instance()->SetScore(3000);
  StageManager::Instance()->OpenClickGameMode();
  game.Tap("ui_popup_onecard_change/NewGameBtn");
  // The notice names the streak of 5 that is about to be lost. After it the streak is 0, while the
  // score of 3000 replaces the best of 2000.
  EXPECT_THAT(game.AnswerNotice(), testing::HasSubstr("5"));
  player.WaitForDeal();
  EXPECT_EQ(game.StoredRecord()._winningStreakPoint, 0);
  EXPECT_EQ(game.StoredRecord()._bestScore, 3000);
}

TEST(StreakOffer, WithoutAKeeperItLeadsToTheShopAndOneIsSpentOnce) {
  Game game({.record = [](CPlayerData& record) { record._winningStreakPoint = 4; }});
  TablePlayer(game).StartDeal();
  game.Tap("Pause");
  game.Tap("ui_popup_pause/Done");
  game.Tap("NoMaintain");
  game.WaitForPopup("ui_popup_shop");
  // Takes the place of a purchase in the shop. Closing the shop has to bring the streak offer back
  // with the new count.
  PlayerRecord().SetMaintainItem(2);
  game.Back();
  game.WaitForPopup("ui_popup_winningstreak");
  EXPECT_EQ(game.Text("Maintain/own"), "X 2");
  // Two taps spend one keeper of the two, and the streak of 4 stays.
  DoubleTap(game, "Btns/Maintain");
  game.WaitForLobby();
  EXPECT_EQ(game.StoredRecord()._maintainItemCount, 1);
  EXPECT_EQ(game.StoredRecord()._winningStreakPoint, 4);
}

TEST(BalloonPrize, IsCappedAndGrantedOnce) {
  Game game;
  OpenPopup<UIPopupBalloon>("ui_popup_balloon", {}, Booster::Shuffle, 3);
  DoubleTap(game, "OkButton");
  game.Back();
  // The prize of 3 is cut to 2, so 10 becomes 12. A second grant from the double tap would make
  // 14.
  EXPECT_EQ(game.StoredRecord()._shuffleItemCount, 12);
}

}  // namespace
}  // namespace km
