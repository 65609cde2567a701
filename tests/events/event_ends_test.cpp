/*
 * Runs whole games in the harness, moves their clock over the edge of an event's window or ends
 * them by closing or killing, then checks what the next lobby or launch shows. Rewards and
 * progress are read back from storage, since a relaunch has nothing else to go on. Two kinds of
 * event are covered: the pair game, whose window comes from the config or the month, and the
 * letter event, whose window belongs to its edition. Lost boards use a fixture with its own game
 * and player.
 */
#include <gmock/gmock.h>

#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/record/player_data.h"
#include "core/storage/secure_prefs.h"
#include "events/pairs/event_card.h"
#include "events/pairs/event_progress.h"
#include "harness/pairs_player.h"
#include "harness/table_player.h"
#include "popups/popup_helpers.h"
#include "stage/stage_manager.h"
#include "widgets/ui_sprite.h"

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
    // Stages count from zero, so 4 is the fifth of the first chapter, and winning it earns the
    // chapter's reward.
    Game game({.record = [](CPlayerData& record) { record._eventInfo.i32StageID = 4; }, .config = kWindowOfTenMinutes});
    PairsPlayer player(game);
    const std::vector<int> before = Boosters(game.StoredRecord());
    player.OpenLobby();
    player.StartBoard();
    player.Win();
    // The reward is still untaken here, so the fact that it is owed must already be on disk for
    // either ending.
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

    // The second launch would pay or announce again if either had been kept only in memory.
    game.Relaunch();
    game.WaitForLobby();
    game.Wait(2);
    EXPECT_FALSE(game.IsShown("ChapterReward") || game.IsShown("EventEnd"));
    EXPECT_EQ(Boosters(game.StoredRecord())[0], before[0] + paid);
  }
}

TEST(EventEndTest, AClockSetBackBeforeTheWindowEndsNothing) {
  Game game({.config = R"({"AOS": {"EventStart": "2025-03-12 11:00:00", "EventEnd": "2025-03-12 12:10:00"}})"});
  // The lobby is entered anew each time, by leaving a deal through the pause, so that it judges
  // the window by the clock just set.
  const auto arriveInLobby = [&](DateTime when) {
    game.SetClock(when);
    TablePlayer(game).StartDeal();
    game.Tap("TopInfoPanel/Pause");
    game.Tap("ui_popup_pause/Done");
    game.Wait(3);
  };
  game.WaitForLobby();
  ASSERT_TRUE(SecurePrefs::HasKey(GameManager::EVENT_KEY));

  arriveInLobby({2025, 3, 12, 10, 30, 0});
  EXPECT_FALSE(game.IsShown("EventEnd"));
  // After the visit half an hour before the window, a time inside it must still find the event
  // open; had the earlier visit ended it, the badge would be gone.
  arriveInLobby({2025, 3, 12, 11, 30, 0});
  EXPECT_FALSE(game.IsShown("EventEnd"));
  EXPECT_TRUE(game.IsShown("Object/Event"));
  arriveInLobby(kAfterTheWindow);
  EXPECT_TRUE(game.IsShown("EventEnd"));
}

/// A player who has seen the letter board, with every letter but the first.
void LettersButOne(CPlayerData& record) {
  record._isNoBanner_n_interstitial = true;
  record._userHolidayEvent = {.startTick = DateTime(2020, 4, 1).Ticks(),
                              .ownText = std::vector(UserHolidayEvent::kLetterCount, true),
                              .getStringCount = std::vector(UserHolidayEvent::kLetterCount, 1),
                              .eventId = UserHolidayEvent::kEdition,
                              .isInit = true,
                              .IsShowFirstPopup = true};
  record._userHolidayEvent.ownText[0] = false;
}

TEST(EventEndTest, ALetterEventThatBeginsWhileTheGameRunsCountsDownToItsEnd) {
  Game game({.now = {2020, 3, 31, 23, 58, 0}, .record = LettersButOne});
  EXPECT_FALSE(game.IsShown("SpringEvent"));
  TablePlayer table(game);
  table.StartDeal();
  game.SetClock({2020, 4, 1, 0, 0, 30});
  game.Tap("TopInfoPanel/Pause");
  game.Tap("ui_popup_pause/Done");

  // Back in the lobby, on the first day of the event, with a new day's draw and missions.
  game.WaitForPopup("ui_popup_daily");
  EXPECT_TRUE(game.IsShown("SpringEvent"));
  // April and May have 61 days, of which 30 seconds are gone, so 60 whole days remain.
  EXPECT_EQ(game.Text("SpringEvent"), "D-60");
  game.Tap(Format("ui_popup_daily/{0}", CardWith(game, false)));
  game.WaitUntil("the receive button", [&] { return game.CanTap("RecvBtn"); });
  game.Tap("RecvBtn");
  game.WaitForPopup("ui_popup_dailymission");
  game.Tap("ui_popup_dailymission/Close");
  game.WaitForLobby();

  game.SetClock({2020, 5, 31, 23, 50, 0});
  game.Wait(1.1f);
  EXPECT_EQ(game.Text("SpringEvent"), "00h 09m");
  game.SetClock({2020, 5, 31, 23, 59, 58});
  game.Wait(3);
  EXPECT_FALSE(game.IsShown("SpringEvent"));
  // The end of the pass's week is announced first.
  game.AnswerNotice();
  game.WaitForPopup("ui_popup_holidayevent");
}

TEST(EventEndTest, AClockSetBackBeforeTheWindowsTakesTheEventBadgesAwayUntilALobbyWithinThem) {
  // Both windows open on the first of April: the letters' by their edition, the pair game's with the month.
  Game game({.now = {2020, 4, 2, 12, 0, 0}, .record = LettersButOne});
  const auto expectCounting = [&] {
    game.Wait(1.1f);
    // Noon on 2 April leaves 59.5 days to the end of May and 28.5 to the end of April; this label
    // drops the half day, the next one counts it as a whole day.
    EXPECT_EQ(game.Text("SpringEvent"), "D-59");
    EXPECT_EQ(game.Text("Object/Event/Label"), "29 Days");
  };
  expectCounting();

  game.SetClock({2020, 3, 31, 12, 0, 0});
  game.Wait(1.1f);
  EXPECT_FALSE(game.IsShown("SpringEvent"));
  EXPECT_FALSE(game.IsShown("Object/Event"));
  TablePlayer(game).StartDeal();
  game.SetClock({2020, 4, 2, 12, 0, 10});
  game.Tap("TopInfoPanel/Pause");
  game.Tap("ui_popup_pause/Done");
  game.WaitForLobby();
  expectCounting();
}

TEST(EventEndTest, TheLetterRewardIsPaidByTheClaimThatTheGameEndsOn) {
  for (const bool kills : {false, true}) {
    SCOPED_TRACE(kills ? "killed" : "closed");
    Game game({.now = {2020, 5, 31, 23, 59, 30}, .record = LettersButOne});
    const int magics = game.StoredRecord()._magicItemCount;
    // The last letter goes into the live record and is saved before the board opens, so the board
    // finds the set complete and offers the reward.
    PlayerRecord()._userHolidayEvent.AddAlphabet(0);
    SavePlayerRecord();
    game.Tap("SpringEvent");
    game.WaitForPopup("ui_popup_holidayevent");
    game.Tap("RewardBg/Btn");
    // No time is waited between the tap and the ending, so the claim itself must have stored the
    // payment; one stored after an animation would be lost.
    kills ? game.Kill() : game.Quit();

    // The next launch comes after the event's end, when nothing would offer the board again.
    game.SetClock({2020, 6, 1, 0, 0, 10});
    game.Relaunch();
    const CPlayerData stored = game.StoredRecord();
    EXPECT_TRUE(stored._userHolidayEvent.isGetReward);
    EXPECT_EQ(stored._magicItemCount, magics + 25);
  }
}

/// A player at a board of stage 2-2, with two video continues left in this attempt at the chapter.
struct LostBoard {
  LostBoard() {
    // Set before the board starts. Two rather than three lets the test see that a chapter begun
    // anew puts the count back to 3.
    SecurePrefs::SetInt(kEventContinuesKey, 2);
    player.OpenLobby();
    player.StartBoard();
  }

  std::pair<int, int> Progress() const {
    const CEventStageInfo info = game.StoredRecord()._eventInfo;
    return {info.i32StageID, info.i32CPoint};
  }

  int HeartsShown() const {
    // A lost heart may remain as a node, so only those count that have the full heart's sprite,
    // are active and have not faded out.
    return static_cast<int>(
        std::ranges::count_if(game.Find("EventHeart").GetAllInChildren<UISprite>(), [](auto* heart) {
          return heart->SpriteName() == "heart" && heart->GetNode().IsActive() && heart->Alpha() > 0;
        }));
  }

  // Declared before the player, which is built from it. Stage 6 is 2-2: 6 / 5 gives the second
  // chapter, 6 % 5 the second stage in it.
  Game game{{.record = [](CPlayerData& record) { record._eventInfo.i32StageID = 6; }}};
  PairsPlayer player{game};
};

GAME_STATUS Status() { return StageManager::Instance()->_gameStatus; }

TEST(EventEndTest, ABoardThatTheGameEndsOnAsItFailsIsLeftForItsChaptersStart) {
  struct Moment {
    const char* name;
    bool kills;
    std::function<void(LostBoard&)> reach;
  };
  // Plays down to one heart, then turns two unlike cards by hand and stops as soon as the
  // condition holds, so that the game can end in the middle of the failure.
  const auto missForTheLastTime = [](LostBoard& board, const std::function<bool()>& isThere) {
    while (PlayerRecord().GetCurrentEventInfo().i32CPoint > 1) board.player.TurnWrongPair();
    // Matching cards lie next to each other in this list, so 0 and 2 make a miss.
    const auto hidden = PairsPlayer::Hidden();
    board.game.Tap(hidden.at(0)->GetNode());
    board.game.Tap(hidden.at(2)->GetNode());
    board.game.WaitUntil("the moment", isThere);
  };
  const Moment moments[] = {
      {"the last miss", true,
       [=](LostBoard& board) {
         missForTheLastTime(board, [] { return PlayerRecord().GetCurrentEventInfo().i32CPoint == 0; });
       }},
      {"the fail screen's opening", false,
       [=](LostBoard& board) { missForTheLastTime(board, [] { return Status() == GAME_STATUS::END; }); }},
      {"the fail screen", true, [](LostBoard& board) { board.player.Lose(); }},
      {"the second chance", false,
       [](LostBoard& board) {
         board.player.Lose();
         board.game.Tap("EventResult/Leave");
         board.game.WaitUntil("the second chance", [&] { return board.game.IsShown("SecondChance"); });
       }},
  };
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.name);
    LostBoard board;
    Game& game = board.game;
    moment.reach(board);
    moment.kills ? game.Kill() : game.Quit();

    game.Relaunch();
    game.WaitForLobby();
    EXPECT_EQ(board.Progress(), std::pair(5, 3));
    board.player.OpenLobby();
    board.player.StartBoard();
    EXPECT_EQ(game.Text("EventTitle"), "STAGE 2-1");
    EXPECT_EQ(board.HeartsShown(), 3);
    board.player.TurnWrongPair();
    game.Wait(0.6f);
    // One miss must cost one heart and no more; hearts left at 0 from the lost board would end
    // this one at once.
    EXPECT_EQ(Status(), GAME_STATUS::EVENT);
    EXPECT_EQ(board.HeartsShown(), 2);
    EXPECT_EQ(SecurePrefs::GetInt(kEventContinuesKey), 3);
  }
}

}  // namespace
}  // namespace km
