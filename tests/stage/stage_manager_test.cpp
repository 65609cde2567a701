/*
 * Plays the running game through its harness and checks the deal's clock, focus, pauses, deal
 * starts and the back key. A test launches a Game with a chosen config and player record, drives
 * it with taps, keys and waits, then reads labels, popups and the singletons' fields. Direct
 * writes to StageManager and CardManager reach states that would take long to play. Those
 * singletons belong to the running game, so a time scale or gate flag changed in mid-test is put
 * back before play goes on.
 */
#include <gmock/gmock.h>

#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/message_popup_manager.h"
#include "core/record/player_data.h"
#include "core/ui/notices.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/time.h"
#include "harness/shopper.h"
#include "harness/table_player.h"
#include "stage/ingame_ui_controller.h"
#include "stage/stage_manager.h"
#include "table/card_manager.h"
#include "table/save/game_save_data.h"

namespace km {
namespace {

using enum GAME_STATUS;

GAME_STATUS StageStatus() { return StageManager::Instance()->_gameStatus; }

std::string Clock(const Game& game) { return game.Text("TopInfoPanel/Time/Value"); }

/// Looks away from the game and back, which must find the deal paused.
void ExpectReturnOfFocusPauses(Game& game) {
  game.LoseFocus();
  game.GainFocus();
  EXPECT_EQ(StageStatus(), PAUSE);
  EXPECT_EQ(game.TopPopup(), "ui_popup_pause");
}

TEST(DealClock, StartsWithTheFirstMoveAndStandsStillInAPause) {
  Game game;
  TablePlayer(game).StartDeal();
  game.Wait(3);
  EXPECT_EQ(Clock(game), "00:00");

  TablePlayer(game).Draw();
  game.Wait(2);
  EXPECT_EQ(Clock(game), "00:02");

  game.Back();
  game.Wait(3);
  EXPECT_EQ(StageStatus(), PAUSE);
  EXPECT_EQ(StageManager::Instance()->_gameTime, 2);
}

TEST(DealClock, CatchesUpOneSecondAFrame) {
  Game game;
  TablePlayer(game).StartDeal();
  CardManager::Instance()->_moveCount = 1;
  // One frame at this scale is worth 3.5 seconds of game time. The clock takes over one whole
  // second a frame, so it shows 1, 2 and 3 and then stays at 3, as half a second is too little for
  // a fourth.
  Time::SetScale(3.5f / Game::kFrame);
  game.Step();
  Time::SetScale(1);
  for (const char* expected : {"00:01", "00:02", "00:03", "00:03"}) {
    EXPECT_EQ(Clock(game), expected);
    game.Step();
  }
}

TEST(DealClock, StandsUnderTheInterstitialOfAReturnOfFocusButRunsUnderANotice) {
  Game game({.config = R"({"AOS": {"FocusAdmobNewDelay": 0}})"});
  TablePlayer(game).StartDeal();
  TablePlayer(game).Draw();
  const StageManager& stage = *StageManager::Instance();
  const float start = stage._gameTime;
  // Starting right at a tick keeps a part of a second, gathered before the ad, from adding a tick
  // to the counts compared below.
  game.WaitUntil("the clock's next second", [&] { return stage._gameTime > start; });
  const float beforeAd = stage._gameTime;

  ShowNotice("notice");
  game.LoseFocus();
  game.GainFocus();
  ASSERT_TRUE(game.IsShown("AdCard"));
  EXPECT_EQ(StageStatus(), PLAY) << "a popup keeps the return of focus from pausing";
  game.Wait(10);
  game.Tap("AdCard/Close");
  game.Step(2);
  EXPECT_EQ(stage._gameTime, beforeAd) << "the ad's seconds are no play";

  game.Wait(2);
  EXPECT_EQ(game.TopPopup(), "ui_popup_common");
  EXPECT_EQ(stage._gameTime, beforeAd + 2) << "the notice's are";
}

TEST(Hud, ShowsPointsAndTimeInTheirForms) {
  Game game({.record = [](CPlayerData& record) { record._hintItemCount = 1234; }});
  TablePlayer(game).StartDeal();
  EXPECT_EQ(game.Text("Object/Hint/Label"), "1,234");
  EXPECT_FALSE(game.IsShown("GameMode"));

  StageManager& stage = *StageManager::Instance();
  // SetScore leaves 0 on show rather than a negative score, while SetUndoScore does let it fall
  // below zero.
  stage.SetScore(40);
  stage.SetScore(-100);
  EXPECT_EQ(game.Text("TopInfoPanel/Score"), "0");
  stage.SetUndoScore(-5);
  EXPECT_EQ(game.Text("TopInfoPanel/Score"), "-5");
  IngameUIController::Instance()->ShowTime(6000);
  EXPECT_EQ(Clock(game), "100:00");
}

TEST(Hud, NoMoreHintNoticeRestartsAndEndsWithoutGameTime) {
  Game game;
  Time::SetScale(0);
  IngameUIController::Instance()->ShowNoMoreHint();
  game.Wait(1.7f);
  // The second call comes 1.7 seconds into the first notice. At 3.4 seconds the label must still
  // be up, so the first call's end may not hide it, and at 3.9 it must be gone. Game time stands
  // still throughout, so the notice has to count real time.
  IngameUIController::Instance()->ShowNoMoreHint();
  game.Wait(1.7f);
  EXPECT_TRUE(game.IsShown("NoMoreHint/Label"));
  game.Wait(0.5f);
  EXPECT_FALSE(game.IsShown("NoMoreHint/Label"));
}

TEST(Focus, ASnapshotIsWrittenOnlyOfALiveDeal) {
  Game game;
  // Deletes the stored snapshot first, so that one found afterwards can only come from this loss
  // of focus. SetNoPause comes before the return so that no pause is left open for the next call.
  const auto writesSnapshot = [&] {
    GameSaveData::DeleteData();
    game.LoseFocus();
    const bool written = GameSaveData::LoadGamePlayData().has_value();
    CardManager::Instance()->SetNoPause(true);
    game.GainFocus();
    return written;
  };
  EXPECT_FALSE(writesSnapshot()) << "in the lobby";
  game.Tap("StartCheck");
  game.Wait(0.5f);
  EXPECT_FALSE(writesSnapshot()) << "while the cards are dealt";
  TablePlayer(game).WaitForDeal();
  for (GAME_STATUS status : {PAUSE, SHOP, POPUP, PLAY}) {
    // No status rules a snapshot out while the deal is unfinished, POPUP included. The last check
    // sets POPUP again over a completed deal and expects none.
    StageManager::Instance()->SetGameStatus(status);
    EXPECT_TRUE(writesSnapshot()) << "in status " << ToInt(status);
  }

  CardManager::Instance()->CheatComplete();
  game.Step(2);
  StageManager::Instance()->SetGameStatus(POPUP);
  EXPECT_FALSE(writesSnapshot()) << "under a popup over the result";
}

TEST(Focus, ItsReturnPausesADealUnlessAPopupIsOpen) {
  Game game;
  TablePlayer(game).StartDeal();
  ShowNotice("notice");
  game.LoseFocus();
  game.GainFocus();
  EXPECT_EQ(StageStatus(), PLAY);

  game.AnswerNotice();
  ExpectReturnOfFocusPauses(game);
}

TEST(Focus, ItsReturnPausesADealWhoseDueInterstitialNeverCoveredTheScreen) {
  // Both rounds make the interstitial due at the deal's start and then stop it, by the record or
  // by a fault. No ad takes the focus in either, so the next return is an ordinary one and must
  // pause.
  for (const bool ownsNoAds : {true, false}) {
    SCOPED_TRACE(ownsNoAds ? "the player owns no-ads" : "the ad fails to show");
    Game game({.record = [&](CPlayerData& record) { record._isNoBanner = ownsNoAds; },
               .config = R"({"AOS": {"FullBannerCheckCount": 0}})"});
    game.faults().adShow = !ownsNoAds;
    TablePlayer(game).StartDeal();
    ExpectReturnOfFocusPauses(game);
  }
}

TEST(Focus, ItsReturnIsTheGamesOnceNothingOutsideHasTheScreen) {
  const auto closePopups = [](Game& game) {
    while (!game.TopPopup().empty()) {
      game.Back();
      game.Wait(0.5f);
    }
  };
  // Each sends the player out of the game; all but the last fail before anything takes the screen.
  const std::pair<const char*, std::function<void(Game&)>> cases[] = {
      {"an order that the store ends before its sheet",
       [&](Game& game) {
         game.faults().storePurchase = PurchaseFailureReason::PaymentDeclined;
         Shopper shopper(game);
         shopper.OpenShop();
         shopper.Order("Hint/Button1");
         EXPECT_EQ(game.AnswerNotice(), GameText("purchase_cancel"));
         closePopups(game);
       }},
      {"a sign-in that fails",
       [&](Game& game) {
         game.faults().signIn = true;
         game.Tap("Config");
         game.Tap("ui_popup_config/Facebook");
         game.Tap("ui_popup_platform/Facebook");
         game.AnswerNotice();
         closePopups(game);
       }},
      {"the scores, whose sign-in fails",
       [](Game& game) {
         game.faults().signIn = true;
         game.Tap("Ranking");
       }},
      {"a rating page that no program opens",
       [](Game& game) {
         Platform::Get().links.launcher = [](const std::string&) { return false; };
         game.Tap("BottomPanel/Rate");
       }},
      {"the scores, which come back",
       [](Game& game) {
         game.Tap("Ranking");
         // The scores take the focus when they open, so waiting for its loss sends the back key to
         // them and not to the game.
         game.WaitUntil("the scores", [] { return !Engine::Current().HasFocus(); });
         game.Back();
         game.Step(2);
         EXPECT_FALSE(game.IsShown("AdCard")) << "their return is theirs";
       }},
  };
  for (const auto& [what, sendOut] : cases) {
    SCOPED_TRACE(what);
    Game game({.config = R"({"AOS": {"FocusAdmobNewDelay": 0}})"});
    sendOut(game);
    game.faults() = {};
    game.WaitForLobby();
    TablePlayer(game).StartDeal();
    // An outing still counted as under way would claim this return for itself, and neither the
    // pause nor the due interstitial would appear.
    ExpectReturnOfFocusPauses(game);
    EXPECT_TRUE(game.IsShown("AdCard")) << "the interstitial that is due";
  }
}

TEST(Focus, APauseTakenUnderTheInterstitialOfADealStartHoldsTheDealUntilItIsLeft) {
  for (const bool quits : {false, true}) {
    SCOPED_TRACE(quits ? "quit" : "back key");
    Game game({.config = R"({"AOS": {"FullBannerCheckCount": 0}})"});
    game.Tap("StartCheck");
    game.WaitUntil("the interstitial", [&] { return game.IsShown("AdCard"); });
    // The pause comes while the ad still covers the start of the deal, before a card exists.
    // Closing the ad would otherwise let the dealing go on, and the three seconds' wait gives a
    // wrong deal time to show.
    StageManager::Instance()->SetPause(true);
    game.Tap("AdCard/Close");
    game.Wait(3);
    EXPECT_EQ(StageStatus(), PAUSE);
    EXPECT_EQ(game.TopPopup(), "ui_popup_pause");
    EXPECT_TRUE(CardManager::Instance()->_wholeCardList.empty()) << "no card is dealt under the pause";

    if (quits) {
      game.Tap("ui_popup_pause/Done");
      game.WaitForLobby();
      game.Wait(2);
      EXPECT_EQ(StageStatus(), LOBBY);
      EXPECT_TRUE(CardManager::Instance()->_wholeCardList.empty()) << "no card is dealt in the lobby";
    } else {
      game.Back();
      TablePlayer(game).WaitForDeal();
      EXPECT_EQ(game.TopPopup(), "");
      EXPECT_EQ(StageStatus(), PLAY);
    }
    EXPECT_EQ(Time::Scale(), 1);
  }
}

TEST(StageStart, ARestoredDealShowsItsClockAndPutsOffTheDailyPopups) {
  Game game;
  TablePlayer(game).StartDeal();
  TablePlayer(game).Draw();
  StageManager::Instance()->SetStartTime(75);
  StageManager::Instance()->SetScore(1230);
  game.Quit();
  // Two days on, the daily popups are due again, yet the restored deal must open without them.
  game.AdvanceClock(TimeSpan::FromDays(2));
  game.Relaunch();

  EXPECT_EQ(StageStatus(), PLAY);
  EXPECT_EQ(Clock(game), "01:15");
  EXPECT_EQ(game.Text("TopInfoPanel/Score"), "1,230");
  EXPECT_THAT(game.Text("Object/Mission"), testing::StartsWith("0/"));
  EXPECT_EQ(game.TopPopup(), "");
  for (const char* lobbyOnly : {"TapToPlay", "GemPassObj", "BottomPanel/Shop", "Config", "NoAds", "Object/Right"}) {
    EXPECT_FALSE(game.IsShown(lobbyOnly)) << lobbyOnly;
  }
}

TEST(StageStart, NewAgesAreAnnouncedOnce) {
  Game game;
  // A stored count one below the game's own makes one age look new. It has to be saved because the
  // relaunch reads the stored record. The notice must also bring the count up to date, or the
  // second launch would announce it again.
  PlayerRecord().SetAgeCount(GameManager::Instance()->_systeAgeCount - 1);
  SavePlayerRecord();
  game.Relaunch();
  EXPECT_EQ(game.AnswerNotice(), GameText("new_age_update"));
  game.WaitForLobby();
  game.Relaunch();
  EXPECT_EQ(game.TopPopup(), "");
}

TEST(StartControl, ExplainsOnceThatACompleteAgeEarnsNothing) {
  Game game({.record = [](CPlayerData& record) {
    record._ageKind = AGE_KIND::MIDDLE_AGE;
    // Begun, so that the finished age stays on show.
    record._ageLevel = 0;
    record._isScoreMessagePopup = false;
  }});
  game.Tap("StartCheck");
  EXPECT_EQ(StageStatus(), MESSAGE);
  EXPECT_EQ(game.AnswerNotice(), GameText("complete_age_no_point"));
  TablePlayer(game).WaitForDeal();
  EXPECT_FALSE(game.IsShown("TopInfoPanel/Score/Icon"));

  // The game is killed rather than quit, so the fact that the player has been told must already be
  // stored by now.
  game.Kill();
  game.Relaunch();
  game.Tap("StartCheck");
  EXPECT_EQ(StageStatus(), PLAY);
}

TEST(BackKey, AsksBeforeQuittingTheLobby) {
  Game game;
  game.Back();
  game.WaitForPopup("ui_popup_common");
  game.Back();
  game.WaitForNoPopup();
  EXPECT_FALSE(game.HasQuit());

  game.Back();
  game.Tap("ui_popup_common/btn_ok");
  game.WaitUntil("the game to quit", [&] { return game.HasQuit(); });
}

TEST(BackKey, BelongsToTheAdInTheFrameInWhichAnInterstitialTakesTheScreen) {
  Game game({.config = R"({"AOS": {"FocusAdmobNewDelay": 0}})"});
  game.LoseFocus();
  // Posting the key before the focus returns puts it in the very frame that opens the ad, where
  // the lobby would otherwise take it as a wish to quit.
  Engine::Current().Post({InputEvent::Kind::Back});
  game.GainFocus();
  ASSERT_TRUE(game.IsShown("AdCard"));
  game.Tap("AdCard/Close");
  game.Step(2);
  EXPECT_EQ(game.TopPopup(), "") << "no question to quit under the ad";
}

TEST(BackKey, IsIgnoredBehindAClosedGateAndWhileACardMoves) {
  Game game;
  TablePlayer(game).StartDeal();
  GameManager& shell = *GameManager::Instance();
  // Inverting one flag at a time gives it its blocking value, be that true or false. It is
  // restored before the two steps, so a key press that was merely held back would now show up as a
  // pause.
  for (bool* flag :
       {&shell.CAN_CLICK, &shell.CAN_ESC, &shell._isOnLoading, &CardManager::Instance()->_isCardProcessing}) {
    *flag = !*flag;
    game.Back();
    *flag = !*flag;
    game.Step(2);
    EXPECT_EQ(StageStatus(), PLAY);
  }
}

TEST(CameraShake, PutsTheCameraBackEvenWhenItIsRestarted) {
  Game game;
  StageManager& stage = *StageManager::Instance();
  const Node& camera = game.Find("MainCamera");
  const Vec3 rest = camera.LocalPosition();
  stage.MainCameraShaking(5, 0.2f, 1, false);
  game.Step(2);
  EXPECT_NE(camera.LocalPosition(), rest);

  // These restarts come while the camera is still displaced. A shake that took the camera's
  // present position for its rest would leave it there.
  stage.MainCameraShaking(1, 0.2f, 2, true);
  stage.MainCameraShaking(5, 0.2f, 1, false);
  game.Wait(0.6f);
  EXPECT_EQ(camera.LocalPosition(), rest);
}

TEST(BackKey, WalksBackThroughTheEventScreens) {
  Game game;
  std::string closed;
  // Close functions run last in, first out, one for a key press, so a round adds "ba" and three
  // rounds give "bababa".
  for (GAME_STATUS status : {EVENT, POPUP, END}) {
    StageManager::Instance()->SetGameStatus(status);
    MessagePopupManager::Instance()->AddCloseFunc([&](bool) { closed += 'a'; });
    MessagePopupManager::Instance()->AddCloseFunc([&](bool) { closed += 'b'; });
    game.Back();
    game.Back();
  }
  EXPECT_EQ(closed, "bababa");

  // With no close function left, the key reaches the event itself, opens its pause and stops time,
  // and the next press undoes both.
  StageManager::Instance()->SetGameStatus(EVENT);
  game.Back();
  EXPECT_TRUE(game.IsShown("EventPausePanel/popup"));
  EXPECT_EQ(Time::Scale(), 0);
  game.Back();
  EXPECT_FALSE(game.IsShown("EventPausePanel/popup"));
  EXPECT_EQ(StageStatus(), EVENT);
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace km
