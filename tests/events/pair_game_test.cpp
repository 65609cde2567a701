/*
 * Plays the pair game's event in a running game, from its lobby over the board to the result, the
 * chapter reward and the way back. A fixture puts the player at a chosen stage, and a helper knows
 * matching from unlike cards, so a test can win, miss or lose at will. Stage and hearts are read
 * from the stored record, and kills or relaunches show that they were stored in time. Cards,
 * hints, hearts and the tree change over time, so many waits are chosen to land inside a phase or
 * just after it.
 */
#include <gmock/gmock.h>

#include "base/database.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/pool/object_pool.h"
#include "core/record/player_data.h"
#include "core/sound/sound_manager.h"
#include "core/storage/secure_prefs.h"
#include "engine/time.h"
#include "events/event_card_manager.h"
#include "events/pairs/event_card.h"
#include "events/pairs/event_progress.h"
#include "harness/pairs_player.h"
#include "stage/stage_manager.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

EventCardManager& Board() { return *EventCardManager::Instance(); }
GAME_STATUS Status() { return StageManager::Instance()->_gameStatus; }

/// A player in the event's lobby, with ten of each booster.
struct EventGame {
  // The stage counts from zero through the 25 of the event, so 5 is 2-1 and 17 is 4-3. The record
  // is changed while the game is being built, before the event's lobby opens.
  explicit EventGame(int stage)
      : game({.record = [stage](CPlayerData& record) {
          record._eventInfo.i32StageID = stage;
          record._hintItemCount = record._undoItemCount = record._shuffleItemCount = record._magicItemCount = 10;
          record._isInitShuffle = record._isInitMagic = true;
        }}) {
    player.OpenLobby();
  }

  /// The stored stage and hearts.
  std::pair<int, int> Progress() const {
    const CEventStageInfo info = game.StoredRecord()._eventInfo;
    return {info.i32StageID, info.i32CPoint};
  }

  std::vector<int> Boosters() const {
    const CPlayerData record = game.StoredRecord();
    return {record._hintItemCount, record._undoItemCount, record._shuffleItemCount, record._magicItemCount};
  }

  int HeartsShown() {
    // A lost heart fades out, and until it has, it would still be counted as shown.
    game.Wait(0.6f);
    return static_cast<int>(
        std::ranges::count_if(game.Find("EventHeart").GetAllInChildren<UISprite>(), [](auto* heart) {
          return heart->SpriteName() == "heart" && heart->GetNode().IsActive() && heart->Alpha() > 0;
        }));
  }

  std::string Sprite(std::string_view path) const { return game.Find(path).Get<UISprite>()->SpriteName(); }

  Game game;
  PairsPlayer player{game};
};

class ChapterTest : public testing::TestWithParam<int> {};

TEST_P(ChapterTest, ItsFiveStagesAreClearedAndItsRewardIsPaid) {
  const int chapter = GetParam();
  // Chapter 3, for instance, starts at stage 10, and its wins store 11 to 15.
  EventGame event(5 * (chapter - 1));
  Game& game = event.game;
  const std::string box = fmt::format("Chapter{}/Box", chapter);
  EXPECT_EQ(event.Sprite(box), fmt::format("reward_{}", chapter));

  for (int number = 1; number <= 5; ++number) {
    event.player.StartBoard();
    EXPECT_EQ(game.Text("EventTitle"), fmt::format("STAGE {}-{}", chapter, number));
    event.player.Win();
    // The next stage is stored with the win itself, before Next is tapped; after the fifth win it
    // is the first stage of the following chapter.
    EXPECT_EQ(event.Progress(), std::pair(5 * (chapter - 1) + number, 3));
    EXPECT_EQ(game.IsShown("EventResult/Share"), number == 5);
    if (number == 5) break;
    EXPECT_THAT(game.Text("EventResult/Challenge"), HasSubstr(fmt::format("{}-{}", chapter, number + 1)));
    event.player.Next();
  }

  const std::string piece =
      "Stand/Tree/" + std::vector<std::string>{"Trunk", "Lights", "Candy", "Bell", "Star"}[chapter - 1];
  // The chapter's piece is still absent when the result appears and shows within half a second;
  // Next is tapped only after that.
  EXPECT_FALSE(game.IsShown(piece));
  game.Wait(0.5f);
  EXPECT_TRUE(game.IsShown(piece));
  event.player.Next();
  event.player.TakeReward();

  EXPECT_THAT(event.Boosters(), testing::Each(10 + DataManager::Instance()->GetEvent(5 * chapter - 1)->itemcount));
  EXPECT_EQ(event.Sprite(box), fmt::format("reward_{}_1", chapter));
  EXPECT_EQ(GameManager::Instance()->IsDoublePoint(), chapter == 3 || chapter == 5);
  EXPECT_EQ(game.StoredRecord()._eventInfo.strCData.empty(), chapter != 3 && chapter != 5);
  // After chapter 5 the stored stage is 25, past the last row, so the lobby has nothing left to
  // play.
  EXPECT_EQ(game.IsShown("EventLobby/Play"), chapter < 5);
  EXPECT_EQ(game.IsShown("EventLobby/Complete"), chapter == 5);
  game.Back();
  game.WaitForLobby();
  EXPECT_TRUE(game.CanTap("VillagePanel/Event"));
}

INSTANTIATE_TEST_SUITE_P(PairGame, ChapterTest, testing::Range(1, 6));

TEST(PairGameTest, AnUntakenRewardSurvivesACrashAndIsPaidOnce) {
  EventGame event(14);
  Game& game = event.game;
  event.player.StartBoard();
  event.player.Win();
  event.player.Next();
  game.Wait(0.5f);
  // The reward is owed but not yet shown; if Play or Close took taps now, the player could pass it
  // by.
  EXPECT_FALSE(game.CanTap("EventLobby/Play"));
  EXPECT_FALSE(game.CanTap("EventLobby/Close"));
  game.WaitUntil("the reward", [&] { return game.IsShown("ChapterReward"); });

  // The first launch must offer the reward again, and the second must not. The second kill comes
  // right after the reward is taken, so both the payment and the fact that it was made have to be
  // stored by then.
  for (const bool isWaiting : {true, false}) {
    game.Kill();
    game.Relaunch();
    game.WaitForLobby();
    event.player.OpenLobby();
    game.Wait(2.5f);
    ASSERT_EQ(game.IsShown("ChapterReward"), isWaiting);
    if (isWaiting) event.player.TakeReward();
  }
  EXPECT_THAT(event.Boosters(), testing::Each(13));
  EXPECT_NEAR((DateTime(game.StoredRecord()._doublePointTime) - game.Now()).TotalMinutes(), 30, 1);
}

TEST(PairGameTest, AWonBoardIsStoredWithFullHeartsWheneverTheGameEndsAfterItsLastPair) {
  // In the frame of the last pair, during the wave over the cards, and on the result.
  const std::pair<float, bool> ends[] = {{0, true}, {2, false}, {5, true}};
  for (const auto& [after, kills] : ends) {
    SCOPED_TRACE(fmt::format("{} {} s after the last pair", kills ? "killed" : "closed", after));
    EventGame event(1);
    Game& game = event.game;
    event.player.StartBoard();
    event.player.TurnWrongPair();
    event.player.TurnWrongPair();
    // Two misses leave one heart of three, so the three found later can only come from the win.
    ASSERT_EQ(event.Progress(), std::pair(1, 1));
    while (!PairsPlayer::Hidden().empty()) event.player.TurnPair();
    game.Wait(after);
    kills ? game.Kill() : game.Quit();

    game.Relaunch();
    EXPECT_EQ(event.Progress(), std::pair(2, 3));
    game.WaitForLobby();
    event.player.OpenLobby();
    event.player.StartBoard();
    EXPECT_EQ(event.HeartsShown(), 3);
  }
}

TEST(PairGameTest, AFailedStageGoesOnForThreeVideosAndThenFallsBackToItsChaptersStart) {
  EventGame event(10);
  Game& game = event.game;
  event.player.StartBoard();
  event.player.Win();
  event.player.Next();
  event.player.StartBoard();
  // One found pair and one miss, so that a continue can be seen to keep the cards found and to
  // give back a single heart.
  event.player.TurnPair();
  event.player.TurnWrongPair();
  EXPECT_EQ(event.HeartsShown(), 2);

  // Three continues are all there are, whichever screen they are taken from: the fail screen, the
  // second chance after leaving it, and the fail screen again.
  for (const bool bySecondChance : {false, true, false}) {
    event.player.Lose();
    EXPECT_EQ(event.Progress(), std::pair(11, 0));
    if (bySecondChance) game.Tap("EventResult/Leave");
    game.Tap(bySecondChance ? "SecondChance/Video" : "EventResult/Video");
    event.player.WatchVideo();
    EXPECT_EQ(event.Progress(), std::pair(11, 1));
    EXPECT_EQ(event.HeartsShown(), 1);
    EXPECT_EQ(PairsPlayer::Hidden().size(), Board()._eventCardList.size() - 2);
    game.Wait(5);
  }

  event.player.Lose();
  EXPECT_FALSE(game.IsShown("EventResult/Video"));
  game.Tap("EventResult/Leave");
  EXPECT_EQ(event.Progress(), std::pair(10, 3));
  event.player.StartBoard();
  EXPECT_EQ(SecurePrefs::GetInt(kEventContinuesKey), 3);
  EXPECT_EQ(event.HeartsShown(), 3);
}

TEST(PairGameTest, AContinueStoresItsHeartAndUsesUpItsVideoTogether) {
  EventGame event(5);
  Game& game = event.game;
  event.player.StartBoard();
  // Stage 5 opens a chapter, so starting its board sets the count that the test needs.
  ASSERT_EQ(SecurePrefs::GetInt(kEventContinuesKey), 3);
  event.player.Lose();
  // The count of continues cannot reach the disk, as when the game ends just before it would.
  Database prefs(game.Folder() / "prefs.db");
  // Through a second connection to the same file, the trigger makes SQLite refuse inserts for keys
  // that begin with this one, so that this write fails while others still succeed.
  const std::string trigger = fmt::format(
      "CREATE TRIGGER full BEFORE INSERT ON prefs WHEN NEW.key LIKE '{}%' BEGIN SELECT RAISE(FAIL, 'disk full'); END",
      kEventContinuesKey);
  prefs.Execute(trigger.c_str());
  game.Tap("EventResult/Video");
  event.player.WatchVideo();
  game.Kill();
  prefs.Execute("DROP TRIGGER full");

  // As the kill left them, before a launch leaves a lost board.
  game.Launch();
  const int heartsBought = event.Progress().second;
  const int continuesUsed = 3 - SecurePrefs::GetInt(kEventContinuesKey);
  // Both may be 0 or both 1. A heart without a used continue would be a free one, and the reverse
  // would cost the player a continue for nothing.
  EXPECT_EQ(heartsBought, continuesUsed);
  EXPECT_EQ(event.Progress().first, 5);
}

TEST(PairGameTest, WithContinuesNeverCountedOnlyTheSecondChanceOffersAVideoAndOnlyOnline) {
  for (const bool isOnline : {true, false}) {
    EventGame event(6);
    Game& game = event.game;
    event.player.StartBoard();
    // Stage 6 is not the first of its chapter, so nothing has set the count; a missing key is not
    // treated like a count of 3.
    ASSERT_FALSE(SecurePrefs::HasKey(kEventContinuesKey));
    event.player.Lose();
    EXPECT_FALSE(game.IsShown("EventResult/Video"));
    game.SetOnline(isOnline);
    game.Tap("EventResult/Leave");
    EXPECT_EQ(game.IsShown("SecondChance"), isOnline);
    if (isOnline) {
      game.Tap("SecondChance/Video");
      event.player.WatchVideo();
    }
    // Online the video gives one heart on the same stage; offline, leaving goes straight to the
    // chapter's start.
    EXPECT_EQ(event.Progress(), isOnline ? std::pair(6, 1) : std::pair(5, 3));
  }
}

TEST(PairGameTest, ASkippedVideoGivesNoHeartAndTheBackKeyDeclinesTheSecondChance) {
  EventGame event(5);
  Game& game = event.game;
  event.player.StartBoard();
  event.player.Lose();
  game.Tap("EventResult/Video");
  game.Tap("AdCard/Skip");
  game.Wait(2);
  if (!game.TopPopup().empty()) game.AnswerNotice();
  EXPECT_EQ(event.Progress(), std::pair(5, 0));
  EXPECT_TRUE(game.IsShown("EventResult/NoAds"));
  EXPECT_FALSE(game.CanTap("EventResult/Video"));

  game.Tap("EventResult/Leave");
  game.Back();
  EXPECT_TRUE(game.IsShown("EventLobby/Play"));
  game.Wait(1.5f);
  // 0 is the level of music that is switched on; switching it off sets the mixer to -80.
  EXPECT_EQ(SoundManager::Instance()->Volume(AUDIOMIXER::BGM), 0);
}

TEST(PairGameTest, TheBoardIsLeftOnlyOnceTheTreeHasGrown) {
  EventGame event(4);
  Game& game = event.game;
  event.player.StartBoard();
  event.player.Win();
  // The trunk fades in for a second, from half a second after the result.
  game.Wait(0.55f);
  // The trunk has only begun to fade in, so clicks are still locked and this tap must do nothing.
  game.Tap("EventResult/Next");
  EXPECT_EQ(Status(), GAME_STATUS::END);
  EXPECT_TRUE(game.IsShown("EventResult"));

  game.WaitUntil("the tree", [] { return GameManager::Instance()->CAN_CLICK; });
  EXPECT_EQ(game.Find("Stand/Tree/Trunk").Get<UISprite>()->Alpha(), 1);
  game.Tap("EventResult/Next");
  EXPECT_FALSE(game.IsShown("EventResult"));
  EXPECT_TRUE(game.IsShown("EventLobby"));
}

TEST(PairGameTest, ABoardStartedRightAfterALostOneHasItsMusic) {
  EventGame event(6);
  Game& game = event.game;
  // Without a network, and with no video continues counted, the fail screen leaves at once.
  game.SetOnline(false);
  event.player.StartBoard();
  while (Status() != GAME_STATUS::END) event.player.TurnWrongPair();
  game.Tap("EventResult/Leave");
  // There is no wait in between, so whatever the lost board still does to the music runs into the
  // new one.
  game.Tap("EventLobby/Play");
  event.player.WaitForBoard();
  EXPECT_EQ(SoundManager::Instance()->Volume(AUDIOMIXER::BGM), 0);
}

TEST(PairGameTest, TheCountdownRunsFromFiveWhileNoCardTakesTouches) {
  EventGame event(0);
  Game& game = event.game;
  game.Tap("EventLobby/Play");
  game.WaitUntil("the countdown", [&] { return game.IsShown("Stand/Count"); });
  // With the waits below, the samples fall at about 0.5, 1.45, 2.4, 3.35 and 4.3 seconds, one in
  // each digit's second, and the last wait ends near 5.25, after the countdown.
  game.Wait(0.5f);
  for (const char* digit : {"5", "4", "3", "2", "1"}) {
    EXPECT_EQ(event.Sprite("Stand/Count"), digit);
    EXPECT_THAT(PairsPlayer::Hidden(), SizeIs(0));
    game.Tap(Board()._eventCardList[0]->GetNode());
    game.Wait(0.95f);
  }
  EXPECT_FALSE(game.IsShown("Stand/Count"));
  EXPECT_THAT(PairsPlayer::Hidden(), SizeIs(4));
  EXPECT_FALSE(Board()._first);
}

TEST(PairGameTest, AThirdCardAndAHintAreRefusedWhileTwoCardsTurn) {
  EventGame event(3);
  event.player.StartBoard();
  const auto cards = PairsPlayer::Hidden();
  // Called directly, so the four clicks land in one frame: the second click on card 0 must not
  // pair it with itself, 0 and 1 match, and 2 is the third card that has to be refused.
  for (const int card : {0, 0, 1, 2}) cards[card]->OnClick();
  Board().ClickHint2();
  event.game.Wait(1);
  EXPECT_THAT(PairsPlayer::Hidden(), testing::ElementsAreArray(cards.begin() + 2, cards.end()));

  event.game.Tap(cards[0]->GetNode());
  event.game.Wait(0.3f);
  EXPECT_FALSE(Board()._first);
  EXPECT_EQ(event.Progress(), std::pair(3, 3));
  EXPECT_EQ(event.Boosters()[0], 10);
}

TEST(PairGameTest, EachHintCostsOneItemAndTheLastPairNeedsNone) {
  EventGame event(1);
  Game& game = event.game;
  event.player.StartBoard();

  // The second tap comes while the first hint still runs and must not cost anything, hence the 9
  // below.
  game.Tap("EventHint");
  game.Tap("EventHint");
  game.Wait(2.8f);
  EXPECT_THAT(PairsPlayer::Hidden(), SizeIs(0));
  game.Wait(0.8f);
  EXPECT_THAT(PairsPlayer::Hidden(), SizeIs(6));
  EXPECT_EQ(game.Text("EventHint/Label"), "9");

  std::vector<EventCard*> hinted = PairsPlayer::Hidden();
  Board().ClickHint();
  game.Wait(0.5f);
  // The hinted cards have left the BACK state, so dropping those still in it leaves the two that
  // were pointed out.
  std::erase_if(hinted, [](const EventCard* card) { return card->_status == EventCard::CARD_STATUS::BACK; });
  ASSERT_THAT(hinted, SizeIs(2));
  for (EventCard* card : hinted) game.Tap(card->GetNode());
  game.Wait(3);
  EXPECT_THAT(PairsPlayer::Hidden(), SizeIs(4));

  // One pair is left after this; both kinds of hint are then refused, so the count stays at 8, two
  // spent of ten.
  event.player.TurnPair();
  game.Tap("EventHint");
  Board().ClickHint();
  EXPECT_EQ(event.Boosters()[0], 8);
}

TEST(PairGameTest, WithoutHintsTheShopIsOfferedAndTheBoardGoesOnAfterIt) {
  EventGame event(1);
  Game& game = event.game;
  PlayerRecord()._hintItemCount = 0;
  event.player.StartBoard();
  game.Tap("EventHint");
  game.WaitForPopup("ui_popup_common");
  game.Back();
  game.WaitForNoPopup();
  EXPECT_EQ(Status(), GAME_STATUS::EVENT);

  game.Tap("EventHint");
  EXPECT_EQ(game.AnswerNotice(), GameText("no_hint_item"));
  game.WaitForPopup("ui_popup_shop");
  game.Back();
  game.WaitForNoPopup();
  EXPECT_EQ(Status(), GAME_STATUS::EVENT);
}

TEST(PairGameTest, GivingUpAtAnyMomentLeavesNothingBehind) {
  EventGame event(17);
  Game& game = event.game;
  // Before the cards have been shown the pause is not taken.
  const std::function<void()> moments[] = {
      [&] { event.player.WaitForBoard(); },
      [&] {
        event.player.WaitForBoard();
        const auto cards = PairsPlayer::Hidden();
        for (const int card : {0, 2}) game.Tap(cards[card]->GetNode());
        game.Wait(0.25f);
      },
      [&] {
        event.player.WaitForBoard();
        game.Tap("EventHint");
      },
      [&] {
        event.player.WaitForBoard();
        event.player.TurnPair();
        Board().ClickHint();
      },
  };
  // Giving up at stage 17 leads to 15; the later rounds begin there and end there again.
  for (const auto& reachMoment : moments) {
    game.Tap("EventLobby/Play");
    reachMoment();
    event.player.GiveUp();
    EXPECT_EQ(event.Progress(), std::pair(15, 3));
    EXPECT_TRUE(GameManager::Instance()->CAN_CLICK && GameManager::Instance()->CAN_ESC);
    EXPECT_EQ(Time::Scale(), 1);
    // Cards and effects are borrowed from pools. A pool has everything back when its queue holds
    // its whole count, so a smaller queue means that the abandoned board kept something; a kind
    // not used yet may have no pool.
    for (const POOL_NAME kind : {POOL_NAME::EVENTCARD, POOL_NAME::O, POOL_NAME::X, POOL_NAME::CARDSUCCESS}) {
      const auto& pools = ObjectPool::Instance()->Pools();
      if (pools.contains(kind)) {
        EXPECT_THAT(pools.at(kind)._queue, SizeIs(pools.at(kind)._wholeCount));
      }
    }
  }
  event.player.StartBoard();
  event.player.Win();
  EXPECT_EQ(event.Progress(), std::pair(16, 3));
  event.player.Next();
  game.Back();
  game.Back();
  EXPECT_EQ(game.AnswerNotice(false), GameText("game_quit_sure"));
}

TEST(PairGameTest, ThePauseWaitsUntilTheCardsHaveBeenDealtAndShown) {
  EventGame event(17);
  Game& game = event.game;
  game.Tap("EventLobby/Play");
  // The waits add up, so the second try comes a little over three seconds in, still before the
  // board has started; both the button and the Back key are refused.
  for (const float moment : {0.2f, 3.f}) {
    game.Wait(moment);
    ASSERT_FALSE(Board()._isEventGameStart) << moment << " s after the start";
    game.Tap("EventBackPanel/EventPause");
    game.Back();
    game.Step(2);
    ASSERT_EQ(Status(), GAME_STATUS::EVENT) << moment << " s after the start";
    EXPECT_EQ(Time::Scale(), 1);
  }
  event.player.WaitForBoard();
  game.Tap("EventBackPanel/EventPause");
  EXPECT_EQ(Status(), GAME_STATUS::PAUSE);
  game.Back();
  EXPECT_EQ(Status(), GAME_STATUS::EVENT);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(PairGameTest, ThePauseHaltsTheBoardAndADeclinedGiveUpChangesNothing) {
  EventGame event(17);
  Game& game = event.game;
  event.player.StartBoard();
  event.player.TurnWrongPair();
  game.Tap("EventHint");
  game.Wait(0.5f);
  game.Back();
  game.Tap("EventPausePanel/Bgm");
  game.Tap("EventPausePanel/Eff");
  EXPECT_FALSE(GameManager::Instance()->isBgm());
  EXPECT_FALSE(GameManager::Instance()->isEffect());
  EXPECT_EQ(SoundManager::Instance()->Volume(AUDIOMIXER::BGM), -80);
  EXPECT_EQ(SoundManager::Instance()->Volume(AUDIOMIXER::EFFECT), -80);
  // Only the effects come back on; the music stays off to show after the relaunch that the setting
  // was kept.
  game.Tap("EventPausePanel/Eff");
  EXPECT_TRUE(GameManager::Instance()->isEffect());
  game.Tap("EventPausePanel/GiveUp");
  EXPECT_THAT(game.AnswerNotice(false), HasSubstr("4-1"));
  // Without the pause the hint would have ended by now, so cards still face up show that the
  // board's time stands still.
  game.Wait(4);
  EXPECT_THAT(PairsPlayer::Hidden(), SizeIs(0));
  game.Back();
  EXPECT_EQ(Status(), GAME_STATUS::EVENT);
  EXPECT_EQ(event.Progress(), std::pair(17, 2));

  game.Relaunch();
  EXPECT_FALSE(GameManager::Instance()->isBgm());
  game.WaitForLobby();
  event.player.OpenLobby();
  event.player.StartBoard();
  EXPECT_EQ(event.HeartsShown(), 2);
}

TEST(PairGameTest, AChaptersPictureIsShared) {
  EventGame event(4);
  event.player.StartBoard();
  event.player.Win();
  event.game.Tap("EventResult/Share");
  event.game.Tap("ShareSheet/Close");
  EXPECT_FALSE(Image::Load(event.game.Folder() / "ShareImage.png").IsEmpty());
}

TEST(PairGameTest, TheEndOfTheEventIsAnnouncedOnceAndClosesTheLobby) {
  EventGame event(0);
  Game& game = event.game;
  event.player.StartBoard();
  // The window in use here ends with March. That happens in the middle of a board, and the
  // announcement is expected once giving up has led back to the event's lobby.
  game.SetClock({2025, 4, 1, 0, 0, 1});
  event.player.GiveUp();
  EXPECT_FALSE(game.CanTap("EventLobby/Play"));
  game.Tap("EventEnd/Ok");
  EXPECT_EQ(Status(), GAME_STATUS::LOBBY);
  EXPECT_FALSE(game.IsShown("VillagePanel/Event"));
  EXPECT_FALSE(game.IsShown("EventBg"));
  EXPECT_EQ(SecurePrefs::GetInt(GameManager::EVENT_KEY), 2);
}

}  // namespace
}  // namespace km
