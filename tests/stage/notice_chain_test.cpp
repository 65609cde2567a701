/*
 * Checks which popups GameManager::CheckNotice and a launch bring up in the lobby, and in what
 * order. The tests set the clock and the player's record, start the check, follow the popups by
 * touches and read back the saved record. The daily draw comes first. A point card from it is
 * poured into the village before the missions popup opens, while an item leads straight to the
 * missions.
 */
#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "core/record/player_data.h"
#include "core/ui/ui_popup_base.h"
#include "harness/game.h"
#include "popups/popup_helpers.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "stage/village/building.h"
#include "stage/village/ui_village.h"

namespace km {
namespace {

// The stored time is the last draw plus one day, here 1 February 23:00, yet the draw is already
// due at 00:05 of that day: the date decides, not the hour. A clock set back to 20 January brings
// none.
TEST(NoticeChain, TheDrawComesWithTheCalendarDay) {
  const DateTime lastDraw(2025, 1, 31, 23, 0, 0);
  const std::pair<DateTime, bool> cases[] = {{{2025, 1, 31, 23, 30, 0}, false},
                                             {{2025, 1, 20, 10, 0, 0}, false},
                                             {{2025, 2, 1, 0, 5, 0}, true},
                                             {{2025, 2, 2, 10, 0, 0}, true}};
  for (const auto& [now, isDue] : cases) {
    Game game({.now = now});
    PlayerRecord().SetDailyTime(lastDraw.AddDays(1).Ticks());
    GameManager::Instance()->CheckNotice();
    EXPECT_EQ(game.TopPopup(), isDue ? "ui_popup_daily" : "") << now.ToString();
  }
}

/// What the first age pays for a point card.
constexpr int kFirstAgeFreePoints = 2000;

/// Opens the draw of a new day and takes its point card, by touches. A draw that deals none is taken for its items,
/// and the next day's is tried.
void TakePointCard(Game& game) {
  constexpr int kDays = 10;
  for (int day = 0; day < kDays; ++day) {
    game.AdvanceClock(TimeSpan::FromDays(1));
    GameManager::Instance()->CheckNotice();
    game.WaitForPopup("ui_popup_daily");
    // 0 means that no card of this draw has points. The first card is then taken, which uses up
    // the day's draw.
    const int card = CardWith(game, true);
    game.Tap(Format("ui_popup_daily/{0}", card == 0 ? 1 : card));
    game.WaitUntil("the receive button", [&] { return game.CanTap("RecvBtn"); });
    game.Tap("RecvBtn");
    if (card != 0) {
      // Returns with the points not yet poured, so the caller has to wait for the transfer.
      game.Tap("earlyPopup/NewGameBtn");
      return;
    }
    // An item is followed by the missions popup, which must be closed before the next day's check
    // can start from the lobby.
    game.WaitForPopup("ui_popup_dailymission");
    game.Tap("ui_popup_dailymission/Close");
    game.WaitForLobby();
  }
  FAIL() << "no draw dealt a point card";
}

TEST(NoticeChain, APointCardIsPouredBeforeTheMissionsOpen) {
  Game game({.record = [](CPlayerData& record) { record._ageLevelAddedPoint = 1, record._ageLevel = 8; }});
  TakePointCard(game);
  EXPECT_EQ(game.TopPopup(), "");
  game.WaitForPopup("ui_popup_dailymission");
  EXPECT_EQ(game.StoredRecord()._ageLevelAddedPoint, 1 + kFirstAgeFreePoints);
  EXPECT_TRUE(game.IsShown("GemPassObj"));
  EXPECT_FALSE(game.IsShown("TopInfoPanel/Score"));
}

TEST(NoticeChain, APointCardTakenInFrontOfALockedAgeFinishesABuildingInView) {
  Game game({.record = [](CPlayerData& record) { record._ageLevel = 0, record._ageLevelAddedPoint = 1900; }});
  game.Tap("Object/Right");
  game.Wait(1);
  ASSERT_FALSE(UIVillage::Instance()->RestsOnCurrentAge());
  TakePointCard(game);

  game.WaitUntil("the finished building", [] {
    const CBuilding* marker = UIVillage::Instance()->CurrentMarker();
    // The tap below comes at once, so the building must be finished and clicks allowed again.
    return marker && marker->_isComplete && GameManager::Instance()->CAN_CLICK;
  });
  game.Tap("BUILDING/Touch");
  game.WaitUntil("the end of the transfer", [] { return !IngameUIController::Instance()->_isLevelUpPointProc; });
  // The first building takes 2000 of the 1900 + 2000, and the rest goes into the second.
  EXPECT_EQ(game.StoredRecord()._ageLevel, 1);
  EXPECT_EQ(game.StoredRecord()._ageLevelAddedPoint, 1900);
}

TEST(NoticeChain, FinishedMissionsOpenAtEachArrivalUntilTheyArePaid) {
  Game game;
  PlayData& record = PlayerRecord();
  const StageManager& stage = *StageManager::Instance();
  record.SetCurrentDailyPoint(stage._missionPoint);
  record.SetCurrentDailyContinueWin(stage._missionContinueWin);
  // Two goals at their targets are not enough to open the popup; the third is set below.
  GameManager::Instance()->CheckNotice();
  EXPECT_EQ(game.TopPopup(), "");

  record.SetCurrentDailyWinsInARow(stage._missionWinsInARow);
  SavePlayerRecord();
  game.Relaunch();
  game.WaitForPopup("ui_popup_dailymission");
  game.Tap("ui_popup_dailymission/Close");
  game.WaitForLobby();

  GameManager::Instance()->CheckNotice();
  game.WaitForPopup("ui_popup_dailymission").OnMessageParam(UIPopupMsg::Ok, 10);
  game.WaitForPopup("ui_popup_reward");

  // The goals stay reached, so this flag alone keeps the popup away at the next launch.
  PlayerRecord().SetGetRewardDailyMission(true);
  SavePlayerRecord();
  game.Relaunch();
  EXPECT_EQ(game.TopPopup(), "");
}

}  // namespace
}  // namespace km
