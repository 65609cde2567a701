#include <gmock/gmock.h>

#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/record/player_data.h"
#include "core/storage/secure_prefs.h"
#include "harness/pairs_player.h"

// What the end of an event's window, or of a board, leaves for the next launch.
namespace km {
namespace {

/// The pair game's window closes ten minutes after the harness's start.
constexpr const char* kWindowOfTenMinutes =
    R"({"AOS": {"EventStart": "2025-03-01 00:00:00", "EventEnd": "2025-03-12 12:10:00"}})";
const DateTime kAfterTheWindow(2025, 3, 12, 12, 10, 5);

std::vector<int> Boosters(const CPlayerData& record) {
  return {record._hintItemCount, record._undoItemCount, record._shuffleItemCount, record._magicItemCount};
}

TEST(EventEndTest, AChapterRewardEarnedBeforeTheEndIsPaidBeforeTheEndIsAnnounced) {
  for (const bool kills : {false, true}) {
    SCOPED_TRACE(kills ? "killed" : "closed");
    Game game({.record = [](CPlayerData& record) { record._eventInfo.i32StageID = 4; }, .config = kWindowOfTenMinutes});
    PairsPlayer player(game);
    const std::vector<int> before = Boosters(game.StoredRecord());
    player.OpenLobby();
    player.StartBoard();
    player.Win();
    kills ? game.Kill() : game.Quit();

    game.SetClock(kAfterTheWindow);
    game.Relaunch();
    game.WaitUntil("the reward", [&] { return game.CanTap("ChapterReward/Take"); });
    EXPECT_FALSE(game.IsShown("EventEnd"));
    player.TakeReward();
    const int paid = DataManager::Instance()->GetEvent(4)->itemcount;
    EXPECT_THAT(Boosters(game.StoredRecord()),
                testing::ElementsAre(before[0] + paid, before[1] + paid, before[2] + paid, before[3] + paid));
    game.Tap("EventEnd/Ok");
    game.WaitForLobby();
    EXPECT_EQ(SecurePrefs::GetInt(GameManager::EVENT_KEY), 2);

    game.Relaunch();
    game.WaitForLobby();
    game.Wait(2);
    EXPECT_FALSE(game.IsShown("ChapterReward") || game.IsShown("EventEnd"));
    EXPECT_EQ(Boosters(game.StoredRecord())[0], before[0] + paid);
  }
}

}  // namespace
}  // namespace km
