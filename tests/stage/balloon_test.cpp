/*
 * Checks the bonus balloon of a running deal: when it rises and leaves, how a video or a ticket
 * pays for its prize, and that a paid prize survives a sudden end of the game. The fixture starts
 * a deal, and RunClockTo then jumps to the second under test, so nothing has to wait out the full
 * ninety seconds. The last test draws prizes without a game and measures their odds.
 */
#include <gmock/gmock.h>

#include "core/config/firebase_database_manager.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/record/player_data.h"
#include "engine/random.h"
#include "harness/table_player.h"
#include "stage/hud/balloon_reward.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"

namespace km {
namespace {

constexpr const char* kBalloon = "BonusBalloon/Balloon";
// A balloon cannot be tapped during this time, which comes on top of its fifteen seconds in place.
constexpr float kRiseSeconds = 2.2f;

class BalloonTest : public testing::Test {
 protected:
  BalloonTest() {
    TablePlayer player(game);
    player.StartDeal();
    player.Draw();
  }

  void RunClockTo(int second) {
    // Sets the clock one second early and lets it tick over by itself, so the target second is
    // reached in normal play. For 90 the clock is set to 89.
    StageManager::Instance()->SetStartTime(static_cast<float>(second - 1));
    game.WaitUntil("the next second", [&] { return Seconds() == second; });
  }

  static int Seconds() { return static_cast<int>(StageManager::Instance()->_gameTime); }

  // Reads the record in memory by default; pass a stored one to see what was saved.
  static int Boosters(const PlayerState& record = PlayerRecord()) {
    return record._hintItemCount + record._undoItemCount + record._shuffleItemCount + record._magicItemCount;
  }

  /// With a ticket the game ends as soon as the ticket is spent; with a video, on the prize's popup.
  void ExpectAPrizePaidForToOutlastAnEnd(bool byTicket) {
    PlayerRecord().SetRewardVideoSkip(byTicket ? 1 : 0);
    // Saved first, so that the ticket count and `before` come from the same stored state.
    SavePlayerRecord();
    const int before = Boosters(game.StoredRecord());
    RunClockTo(90);
    game.Tap(kBalloon);
    if (byTicket) {
      game.Tap("ui_popup_showads/VideoSkip");
    } else {
      game.Tap("ui_popup_showads/Ok");
      // The video must play to its end before Close appears. Closing it earns the prize, and the
      // game ends while the prize's popup is still open.
      game.Wait(5.5f);
      game.Tap("AdCard/Close");
      game.WaitForPopup("ui_popup_balloon");
    }
    game.Kill();
    game.Relaunch();
    game.Wait(2);
    const CPlayerData stored = game.StoredRecord();
    EXPECT_EQ(stored._rewardVideoSkipCount, 0);
    EXPECT_THAT(Boosters(stored) - before, testing::AnyOf(1, 2));
    // Stored and loaded counts must agree, so that the prize is not given in memory alone after
    // the start.
    EXPECT_EQ(Boosters(stored), Boosters());
  }

  // Without tickets, a test that does not set them must pay by video.
  Game game{{.record = [](CPlayerData& record) { record._rewardVideoSkipCount = 0; }}};
};

TEST_F(BalloonTest, RisesEveryNinetySecondsAndStaysForFifteen) {
  for (int due : {90, 180}) {
    // For a balloon due at 90, the checks fall at about 89.5, 90.5, 106.5 and 107.5 seconds. It
    // leaves at 90 + 2.2 + 15 = 107.2, just between the last two.
    RunClockTo(due - 5);
    game.Wait(4.5f);
    EXPECT_FALSE(game.CanTap(kBalloon));
    game.Wait(1);
    EXPECT_TRUE(game.IsShown(kBalloon));
    EXPECT_FALSE(game.CanTap(kBalloon)) << "while it rises";
    game.Wait(16);
    EXPECT_TRUE(game.CanTap(kBalloon));
    game.Wait(1);
    EXPECT_FALSE(game.CanTap(kBalloon));
  }
}

TEST_F(BalloonTest, AVideoHoldsTheClockAndPaysOnlyWhenItIsWatched) {
  const int before = Boosters();
  RunClockTo(90);
  game.Tap(kBalloon);
  game.Tap("ui_popup_showads/Ok");
  // Skipping gives the same notice as having no ad, and no prize.
  game.Tap("AdCard/Skip");
  EXPECT_EQ(game.AnswerNotice(), GameText("noads"));
  EXPECT_EQ(Boosters(), before);

  game.Wait(5);
  RunClockTo(180);
  game.Tap(kBalloon);
  game.Tap("ui_popup_showads/Ok");
  game.Wait(0.5f);
  // Read once the video is running. The clock must stand still through the next five seconds and
  // move on only after the prize is taken.
  const int held = Seconds();
  game.Wait(5);
  EXPECT_EQ(Seconds(), held);
  game.Tap("AdCard/Close");
  game.Tap("ui_popup_balloon/OkButton");
  game.Wait(2);
  EXPECT_THAT(Boosters(game.StoredRecord()) - before, testing::AnyOf(1, 2));
  EXPECT_GT(Seconds(), held);
}

TEST_F(BalloonTest, WithoutAVideoItComesOnlyForATicket) {
  // Ads are loaded from the start of the game, so the fault needs a relaunch to take effect.
  game.options.platform = [](Platform& platform) { platform.faults.adLoad = true; };
  game.Relaunch();
  RunClockTo(90);
  EXPECT_FALSE(game.IsShown(kBalloon));

  PlayerRecord().SetRewardVideoSkip(1);
  RunClockTo(180);
  game.Tap(kBalloon);
  game.Tap("ui_popup_showads/VideoSkip");
  game.WaitForPopup("ui_popup_balloon");
  EXPECT_EQ(PlayerRecord()._rewardVideoSkipCount, 0);
}

TEST_F(BalloonTest, APrizeBoughtWithATicketOutlastsAnEndAndIsPaidOnce) { ExpectAPrizePaidForToOutlastAnEnd(true); }

TEST_F(BalloonTest, APrizeOfAWatchedVideoOutlastsAnEndOnItsPopupAndIsPaidOnce) {
  ExpectAPrizePaidForToOutlastAnEnd(false);
}

TEST_F(BalloonTest, OddDelaysNeitherFloodTheSkyNorCutABalloonShort) {
  IngameUIController& ui = *IngameUIController::Instance();
  // A delay of zero must not make balloons rise without pause: the next one is still due ninety
  // seconds later, at 180.
  RemoteConfig()._balloonDelayValue = 0;
  ui.InitTime();
  RunClockTo(90);
  EXPECT_EQ(ui._balloonTime, 180);

  // The first balloon would leave at 107 seconds; the second, from 100 on, must outlast that.
  ui.SetBalloonOn(true, 100);
  // Ends at about 90 + 20.2 = 110.2 seconds, after the first balloon's 107.2 but before the second
  // one's 100 + 2.2 + 15 = 117.2. A leftover timer of the first would have removed it by then.
  game.Wait(18 + kRiseSeconds);
  EXPECT_TRUE(game.CanTap(kBalloon));
}

TEST(BalloonReward, FollowsItsOdds) {
  constexpr int kDraws = 20'000;
  // The fixed seed makes the run repeatable, so the tolerance of one point cannot fail by chance
  // from run to run.
  Random::Seed(5);
  std::array<double, 4> kinds{};
  std::array<double, 3> counts{};
  for (int i = 0; i < kDraws; ++i) {
    const BalloonReward reward = BalloonReward::Draw();
    // Each draw adds 100 / 20,000 = 0.005, so the totals are percentages. at() also fails the test
    // if a kind or count lies outside its table.
    kinds.at(ToInt(reward.kind)) += 100.0 / kDraws;
    counts.at(reward.count) += 100.0 / kDraws;
  }
  EXPECT_THAT(kinds, testing::Pointwise(testing::DoubleNear(1), {25, 25, 47, 3}));
  EXPECT_THAT(counts, testing::Pointwise(testing::DoubleNear(1), {0, 50, 50}));
}

}  // namespace
}  // namespace km
