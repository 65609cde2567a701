/*
 * Plays the April letter event in a whole game on a set clock: deals are arranged, cards and
 * buttons tapped, and the outcome read from popups and from the stored record. The rule tests at
 * the top ask AppearAlphabet directly, on copies of the event's state; the later ones follow a
 * letter from a turned card through the lucky bag to the board that pays for a full set. They
 * share the state that Letters() reaches in the live player record, so a change made through it
 * counts at once for the running game.
 */
#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "base/format.h"
#include "core/game_manager.h"
#include "core/record/play_data.h"
#include "core/record/player_data.h"
#include "core/storage/secure_prefs.h"
#include "engine/time.h"
#include "events/spring/ui_popup_lucky_bag.h"
#include "harness/table_player.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "table/card_manager.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

constexpr int kNone = UserHolidayEvent::kNoLetter;
const DateTime kApril(2020, 4, 15, 12, 0, 0);

UserHolidayEvent& Letters() { return PlayerRecord()._userHolidayEvent; }

/// A record whose next check is due and certain.
UserHolidayEvent Due() {
  // A copy, so that what a check draws or an obstacle alters leaves the running game's record
  // alone.
  UserHolidayEvent letters = Letters();
  // The least wait between checks lies between 29 and 31 seconds: 31 is enough here, and 29 is too
  // short in the obstacles below.
  letters.appearTime = Time::Now() - 31;
  letters.IsPercent100 = true;
  return letters;
}

// Marks the event as begun and its board as already seen, so that the board does not open over the
// lobby. The last test clears these fields to make it open by itself. Both lists hold one entry
// for each of the 24 letters.
void SeeTheBoard(CPlayerData& record) {
  record._isNoBanner_n_interstitial = true;
  record._userHolidayEvent = {.startTick = DateTime(2020, 4, 1).Ticks(),
                              .ownText = std::vector(24, false),
                              .getStringCount = std::vector(24, 0),
                              .eventId = 4,
                              .isInit = true,
                              .IsShowFirstPopup = true};
}

struct SpringTest : testing::Test {
  Game game{{.now = kApril, .record = SeeTheBoard}};
};

TEST(LetterRulesTest, ALetterDropsOnlyWhenEveryConditionHolds) {
  Game game({.start = GameOptions::Start::Title, .now = kApril});
  // The unaltered state must drop a letter first; otherwise the obstacles below would prove
  // nothing.
  EXPECT_NE(Due().AppearAlphabet(), kNone);

  const std::function<void(UserHolidayEvent&)> obstacles[] = {
      [](auto& letters) { letters.appearTime = Time::Now() - 29; },
      [](auto& letters) { letters.IsGetStringThisGame = true; },
      [](auto& letters) { letters.isGetReward = true; },
      [](auto& letters) { letters.eventId = 5; },
      [](auto& letters) { letters.ownText.assign(24, true); },
      [](auto& letters) { letters.getStringCount.assign(24, 5); },
      [&](auto&) {
        // One second before April. The two clock cases stand last because nothing sets the clock
        // back: placed earlier, they would stop the letter for the obstacles after them too.
        game.SetClock({2020, 3, 31, 23, 59, 59});
      },
      [&](auto&) {
        game.SetClock({2020, 5, 31, 23, 59, 59});
      },
  };
  for (const auto& obstacle : obstacles) {
    UserHolidayEvent letters = Due();
    obstacle(letters);
    // The index tells which obstacle let a letter through.
    EXPECT_EQ(letters.AppearAlphabet(), kNone) << &obstacle - obstacles;
  }
}

TEST(LetterRulesTest, ThreeChecksInTenDropAndTheSecondMissMakesTheNextCertain) {
  const Game game({.start = GameOptions::Start::Title, .now = kApril});
  const auto dropsAfterMisses = [](int misses) {
    int drops = 0;
    for (int check = 0; check < 1000; ++check) {
      // A fresh copy for each check, so the misses are exactly those added here and no check
      // affects the next.
      UserHolidayEvent letters = Due();
      letters.IsPercent100 = false;
      for (int miss = 0; miss < misses; ++miss) letters.SetPercent100Count();
      drops += letters.AppearAlphabet() != kNone;
    }
    return drops;
  };
  // At 3 in 10 the standard deviation over 1000 checks is about 14.5, the root of 1000 * 0.3 *
  // 0.7. A margin of 50 is more than three times that, so chance alone rarely fails this.
  EXPECT_NEAR(dropsAfterMisses(1), 300, 50);
  EXPECT_EQ(dropsAfterMisses(2), 1000);
}

TEST(LetterRulesTest, AfterAHundredLettersOnlyMissingOnesDrop) {
  const Game game({.start = GameOptions::Start::Title, .now = kApril});
  const auto drawn = [] {
    std::set<int> letters;
    // The drawn letters are not added to the record, so the odds stay the same throughout. 600
    // draws come to 25 for each of 24 letters, enough to see them all.
    for (int check = 0; check < 600; ++check) letters.insert(Due().AppearAlphabet());
    return letters;
  };
  // The remainder runs from 0 to 21, so letters 22 and 23 are still missing after these hundred.
  for (int found = 0; found < 100; ++found) Letters().AddAlphabet(found % 22);
  EXPECT_EQ(drawn().size(), 24u);
  // The 101st letter, a duplicate, tips the rule: at exactly 100 all 24 could still drop.
  Letters().AddAlphabet(0);
  EXPECT_THAT(drawn(), testing::ElementsAre(22, 23));
}

TEST_F(SpringTest, TheLastLetterDropsDuringPlayAndTheBoardPaysOnce) {
  // 101 letters from 0 to 22, which is past the hundred, so the one missing letter, 23, is the
  // only one that can drop.
  for (int found = 0; found <= 100; ++found) Letters().AddAlphabet(found % 23);
  const int magics = PlayerRecord()._magicItemCount;
  TablePlayer table(game);
  table.StartDeal();
  table.Arrange({.columns = {"-D9 -C9 S1", "-H9 -S9 H1"}});
  Letters().IsPercent100 = true;
  table.Tap("S1");
  // Even a certain letter waits for its time: this first card turns too soon after the deal began.
  EXPECT_FALSE(Letters().IsGetStringThisGame);

  game.Wait(30);
  game.TapAt(TablePlayer::Grip(TablePlayer::Card("H1")));
  game.WaitForPopup("ui_popup_luckybag");
  // The letter is noted as owed while its bag is still closed, which lets it outlast the end of
  // the game.
  EXPECT_EQ(SecurePrefs::GetString(kHolidayCountKey), "1");
  // Back does not dismiss an unopened bag, as the tap on its button right after shows.
  game.Back();
  game.Tap("ui_popup_luckybag/Btn");
  // The letter is stored on the opening tap, before its flight ends; until it lands the button
  // takes no second tap.
  EXPECT_EQ(game.StoredRecord()._userHolidayEvent.getStringCount[23], 1);
  EXPECT_FALSE(game.CanTap("ui_popup_luckybag/Btn"));
  game.WaitUntil("the letter to land", [&] { return game.CanTap("ui_popup_luckybag/Btn"); });
  EXPECT_EQ(game.Find("Strings/23").Get<UISprite>()->SpriteName(), "A_23");
  game.Back();
  game.WaitForNoPopup();
  EXPECT_EQ(StageManager::Instance()->_gameStatus, GAME_STATUS::PLAY);
  table.Draw();
  EXPECT_NE(TablePlayer::Layout().waste, "");

  game.Kill();
  game.Relaunch();
  game.WaitForPopup("ui_popup_holidayevent");
  // Back does not take the reward away either: its button still answers.
  game.Back();
  game.Tap("RewardBg/Btn");
  game.WaitForLobby();
  game.Tap("SpringEvent");
  game.Tap("RewardBg/Btn");
  game.Back();
  game.WaitForLobby();
  // The reward button was tapped twice, before and after reopening the board, yet the 25 came
  // once.
  EXPECT_EQ(game.StoredRecord()._magicItemCount, magics + 25);
}

TEST(SpringEndTest, ABagThatTheGameEndsOnIsOpenedAfterTheNextStartAndCountsOnce) {
  // Sums the counts of all letters, since which letter drops is left to chance here.
  const auto dropped = [](const CPlayerData& record) {
    const std::vector<int>& counts = record._userHolidayEvent.getStringCount;
    return std::accumulate(counts.begin(), counts.end(), 0);
  };
  for (const bool kills : {false, true}) {
    SCOPED_TRACE(kills ? "killed" : "closed");
    Game game{{.now = kApril, .record = SeeTheBoard}};
    TablePlayer table(game);
    table.StartDeal();
    table.Arrange({.columns = {"-D9 S1", "-H9 H1"}});
    Letters().IsPercent100 = true;
    game.Wait(31);
    table.Tap("S1");
    game.WaitForPopup("ui_popup_luckybag");
    kills ? game.Kill() : game.Quit();

    // A closed game comes back to its deal, and a killed one to the lobby.
    game.Relaunch();
    game.WaitForPopup("ui_popup_luckybag");
    // Showing the bag again counts nothing yet; the letter enters the record when the bag is
    // opened.
    EXPECT_EQ(dropped(game.StoredRecord()), 0);
    game.Tap("ui_popup_luckybag/Btn");
    game.WaitUntil("the letter to land", [&] { return game.CanTap("ui_popup_luckybag/Btn"); });
    game.Tap("ui_popup_luckybag/Btn");
    game.WaitUntil("the bag to close", [&] { return game.TopPopup() != "ui_popup_luckybag"; });
    // Closing the bag must give back the status of what lies below it: the resumed deal after a
    // close, the lobby after a kill.
    EXPECT_EQ(StageManager::Instance()->_gameStatus, kills ? GAME_STATUS::LOBBY : GAME_STATUS::PLAY);
    EXPECT_EQ(dropped(game.StoredRecord()), 1);

    game.Kill();
    game.Relaunch();
    // Leaves a bag that was still owed the time to show itself.
    game.Wait(2);
    EXPECT_NE(game.TopPopup(), "ui_popup_luckybag");
    EXPECT_EQ(dropped(game.StoredRecord()), 1);
  }
}

TEST(SpringLeftDealTest, ACardThatTurnsAfterTheDealWasLeftDropsNoLetter) {
  for (const char* button : {"Done", "NewGame"}) {
    SCOPED_TRACE(button);
    Game game{{.now = kApril, .record = SeeTheBoard}};
    TablePlayer table(game);
    table.StartDeal();
    table.Arrange({.columns = {"-D9 S1"}});
    StageManager::Instance()->SetUndoScore(300);
    Letters().IsPercent100 = true;
    game.Wait(31);
    // The nine turns as the ace leaves it, and the pause freezes the turn.
    game.TapAt(TablePlayer::Grip(TablePlayer::Card("S1")));
    game.Step();
    game.Tap("TopInfoPanel/Pause");
    game.WaitForPopup("ui_popup_pause");
    game.Tap(Format("ui_popup_pause/{0}", button));
    // Time enough for the frozen turn to go on, now that its deal has been left.
    game.Wait(1.5f);
    EXPECT_FALSE(UIPopupLuckyBag::OwedLetter());
    EXPECT_EQ(SecurePrefs::GetString(kHolidayCountKey), "0");

    game.WaitUntil("the points to wait for their OK", [&] { return game.CanTap("FirstObj/NewGameBtn"); });
    game.Wait(0.6f);
    game.Tap("FirstObj/NewGameBtn");
    game.WaitUntil("the transfer's end", [] { return !IngameUIController::Instance()->_isLevelUpPointProc; });
    // The view compares the text; two plain character pointers would compare addresses.
    const bool quits = std::string_view(button) == "Done";
    quits ? game.WaitForLobby() : table.WaitForDeal();
    EXPECT_EQ(StageManager::Instance()->_gameStatus, quits ? GAME_STATUS::LOBBY : GAME_STATUS::PLAY);
    EXPECT_NE(game.TopPopup(), "ui_popup_luckybag");
    EXPECT_TRUE(GameManager::Instance()->CAN_CLICK);
    // The certain letter was not used up by the left deal and stays due for a later one.
    EXPECT_TRUE(game.StoredRecord()._userHolidayEvent.IsPercent100);
  }
}

TEST_F(SpringTest, TwoDealsPlayedWithoutALetterMakeTheNextCertainAndALeftOneIsNoSuchDeal) {
  TablePlayer table(game);
  // Read from the stored record, so a miss that was counted but not saved would show up here.
  const auto misses = [&] { return game.StoredRecord()._userHolidayEvent.IsPercent100Count; };
  // Slow wins of few points, which build nothing, and so leave the result for the next deal at once.
  const auto winAndDealAgain = [&] {
    StageManager::Instance()->SetStartTime(700);
    table.WinQuickly();
    for (const char* button : {"FirstBtns/NewGameBtn", "SecontBtns/NewGameBtn"}) {
      game.WaitUntil(button, [&] { return game.CanTap(button); });
      game.Tap(button);
    }
    table.WaitForDeal();
  };
  PlayerRecord().SetRating(true);
  table.StartDeal();
  EXPECT_EQ(misses(), 0);
  game.Back();
  game.Tap("ui_popup_pause/Retry");
  table.WaitForDeal();
  winAndDealAgain();
  // The deal given up by Retry adds no miss, and the count is still 0 after the win that follows
  // it.
  EXPECT_EQ(misses(), 0);
  // A player who thinks better of leaving has not left.
  PlayerRecord()._winningStreakPoint = 3;
  game.Back();
  game.Tap("ui_popup_pause/NewGame");
  // No returns to the same deal, so its win below counts as a miss like that of a deal never
  // interrupted.
  game.Tap("ui_popup_winningstreak/No");
  game.WaitForNoPopup();
  winAndDealAgain();
  EXPECT_EQ(misses(), 1);
  EXPECT_FALSE(game.StoredRecord()._userHolidayEvent.IsPercent100);
  winAndDealAgain();
  // The second miss in a row sets IsPercent100 as well, which makes the next due check certain.
  EXPECT_EQ(misses(), 2);
  EXPECT_TRUE(game.StoredRecord()._userHolidayEvent.IsPercent100);

  table.Arrange({.columns = {"-D9 S1", "-H9 H1"}});
  game.Wait(30);
  table.Tap("S1");
  game.WaitForPopup("ui_popup_luckybag");
  // The drop itself clears the count and the certainty, before the bag is opened.
  EXPECT_EQ(misses(), 0);
  EXPECT_FALSE(game.StoredRecord()._userHolidayEvent.IsPercent100);
}

TEST_F(SpringTest, ADealLeftThroughThePauseIsNoMissAfterARelaunchEither) {
  TablePlayer table(game);
  table.StartDeal();
  // Two ways out are tried: Done followed by an orderly quit, then Retry followed by a kill. Each
  // time a new process has to know that the last deal was left, not played out.
  game.Back();
  game.Tap("ui_popup_pause/Done");
  game.WaitForLobby();
  game.Quit();
  game.Relaunch();

  table.StartDeal();
  game.Back();
  game.Tap("ui_popup_pause/Retry");
  table.WaitForDeal();
  game.Kill();
  game.Relaunch();
  game.WaitForLobby();

  table.StartDeal();
  EXPECT_EQ(game.StoredRecord()._userHolidayEvent.IsPercent100Count, 0);
  EXPECT_FALSE(game.StoredRecord()._userHolidayEvent.IsPercent100);
}

TEST_F(SpringTest, AnIncompleteBoardPaysNothingAndCountsDown) {
  // Starts at 1, so letter 0 alone is missing.
  for (int letter = 1; letter < 24; ++letter) Letters().AddAlphabet(letter);
  game.Tap("SpringEvent");
  game.Tap("RewardBg/Btn");
  EXPECT_FALSE(game.IsShown("Strings/A_0"));
  EXPECT_TRUE(game.IsShown("Strings/A_1"));

  // From 15 April to 31 May are 46 days, 15 in April and 31 in May. On the last day the text
  // changes to hours and minutes, and from 1 June only a dash is left.
  const std::pair<DateTime, const char*> times[] = {
      {kApril, "D-46"}, {{2020, 5, 31, 16, 54, 0}, "7h 5m"}, {{2020, 6, 1}, "-"}};
  for (const auto& [now, text] : times) {
    game.SetClock(now);
    game.Wait(1.1f);
    EXPECT_EQ(game.Text("ui_popup_holidayevent/Time"), text);
  }
  game.Tap("ui_popup_holidayevent/info");
  game.Tap("ui_popup_eventhelp/Close");
  game.Tap("ui_popup_holidayevent/Close");
  game.WaitForNoPopup();
  // The tap on the reward button above must not have marked the reward as taken.
  EXPECT_FALSE(Letters().isGetReward);
}

TEST_F(SpringTest, TheLobbysNoticesOpenNoSecondBoardOverTheOneThePlayerOpened) {
  for (int letter = 0; letter < 24; ++letter) Letters().AddAlphabet(letter);
  game.Tap("SpringEvent");
  game.WaitForPopup("ui_popup_holidayevent");
  // As the notices at the end of a move to a new age offer the reward that waits.
  StageManager::Instance()->OnClickHolidayEvent();
  // Gives a second board the time to open before the boards are counted.
  game.Wait(1);
  int boards = 0;
  for (int index = 0; index < UIPopupBase::PopupCount(); ++index) {
    boards += UIPopupBase::CurrentPopupIndex(index)->popupTagName == "ui_popup_holidayevent";
  }
  EXPECT_EQ(boards, 1);
}

TEST_F(SpringTest, TheMissionsOpenedAsTheBoardClosesLeaveTheLobbyItsStatus) {
  game.Tap("SpringEvent");
  game.WaitForPopup("ui_popup_holidayevent");
  game.Tap("ui_popup_holidayevent/Close");
  // As the lobby's notices open them, while the board plays its closing animation.
  StageManager::Instance()->ClickFacebook();
  // ClickFacebook opens the daily missions, whatever its name says.
  game.WaitForPopup("ui_popup_dailymission");
  game.WaitUntil("the board to go", [&] { return !UIPopupBase::GetPopupTagName("ui_popup_holidayevent"); });
  game.Back();
  game.WaitForNoPopup();
  // Two popups have closed in overlapping order, and neither may leave behind a status other than
  // the lobby's.
  EXPECT_EQ(StageManager::Instance()->_gameStatus, GAME_STATUS::LOBBY);
}

TEST_F(SpringTest, TheBoardOpensByItselfAtFirstAndLeavesTheEventLobbyBelowItWorking) {
  // Clears the seen mark along with the letters. It must be saved before the relaunch, which reads
  // the stored record.
  Letters() = {};
  SavePlayerRecord();
  SecurePrefs::SetInt(GameManager::EVENT_KEY, 0);
  game.Relaunch();
  game.WaitForPopup("ui_popup_holidayevent");
  game.Back();
  game.WaitForNoPopup();
  EXPECT_TRUE(game.IsShown("EventLobby/Play"));
  // The first Back closed only the board; this one leaves the event lobby beneath it.
  game.Back();
  EXPECT_FALSE(game.IsShown("EventLobby/Play"));
  game.WaitForLobby();
  EXPECT_TRUE(game.StoredRecord()._userHolidayEvent.IsShowFirstPopup);
}

}  // namespace
}  // namespace km
