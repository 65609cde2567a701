/*
 * Plays deals in the village and leaves them through the pause popup or the result, then checks
 * that the game takes input again and that points, streak and keepers were stored as the way out
 * demands. The fixture's helpers follow the order of a leaving: choose in the pause, answer the
 * streak question if it comes, confirm the points and pour them, then check the gates. Other cases
 * disturb that path with an interstitial, a back key, a card in flight or a closed game.
 */
#include "core/config/firebase_database_manager.h"
#include "core/record/owed_points.h"
#include "core/ui/ui_popup_base.h"
#include "popups/offers/ui_popup_winning_streak.h"
#include "stage/village_fixture.h"

namespace km {
namespace {

using enum AGE_KIND;
using Choice = UIPopupWinningStreak::Choice;

class LeavingTest : public VillageLoopTest {
 protected:
  // Returns as soon as another popup or none is on top, so callers can go on to the streak
  // question, which may follow at once.
  void ChooseInPause(std::string_view button) {
    _game->Tap("TopInfoPanel/Pause");
    _game->WaitForPopup("ui_popup_pause");
    _game->Tap(fmt::format("ui_popup_pause/{}", button));
    _game->WaitUntil("the pause to close", [this] { return _game->TopPopup() != "ui_popup_pause"; });
  }

  /// However it came there, as by a back key in the frame in which the deal asked for its interstitial.
  void PauseOverTheDealIn() {
    _game->Tap("StartCheck");
    _game->Wait(0.5f);
    ASSERT_TRUE(CardManager::Instance()->_isCardShuffle) << "the cards still fly in";
    Stage().SetPause(true);
  }

  void AnswerStreakQuestion(Choice choice) {
    UIPopupBase& popup = _game->WaitForPopup("ui_popup_winningstreak");
    // The keeper's button spends it, and stores the leaving with it.
    if (choice == Choice::kKeeperSpent) {
      _game->Tap("ui_popup_winningstreak/Btns/Maintain");
    } else {
      // The other answers are sent to the popup as its Ok message with the choice as parameter; no
      // button is tapped for them.
      popup.OnMessageParam(UIPopupMsg::Ok, choice);
    }
    _game->WaitForNoPopup();
  }

  int ConfirmAndPour() {
    WaitForButton("FirstObj/NewGameBtn");
    _game->Wait(0.6f);
    _game->Tap("FirstObj/NewGameBtn");
    return Pour();
  }

  // Waits for the lobby or the deal first, since the gates may still be shut on the way there.
  // Both ends want clicks and the back key allowed, normal time and no pause; scroll dragging is
  // allowed in the lobby alone.
  void ExpectOpenGates(GAME_STATUS status) {
    status == GAME_STATUS::LOBBY ? _game->WaitForLobby() : WaitForDeal();
    const GameManager& game = *GameManager::Instance();
    EXPECT_EQ(Stage()._gameStatus, status);
    EXPECT_TRUE(game.CAN_CLICK && game.CAN_ESC);
    EXPECT_EQ(game.CAN_SCROLL_DRAG, status == GAME_STATUS::LOBBY);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Stage()._isPause || CardManager::Instance()->_noPause);
    EXPECT_EQ(Ui()._cardPanel->LocalPosition().y, -100);
    EXPECT_TRUE(_game->CanTap(status == GAME_STATUS::LOBBY ? "BottomPanel/Shop" : "TopInfoPanel/Pause"));
  }
};

/// The pause popup's button, the deal's points and the streak.
class EveryWayOut : public LeavingTest, public testing::WithParamInterface<std::tuple<std::string, int, int>> {};

// Twelve cases: three buttons, with and without points, with and without a streak. A retry is
// asked nothing and pays nothing: it keeps the streak and stores 0 points. The other two ask only
// if there is a streak to lose and confirm only if there are points, so 300 points with a streak
// of 3 go through both steps and end as 300 stored and a streak of 0.
TEST_P(EveryWayOut, EndsWithOpenGates) {
  const auto& [button, points, streak] = GetParam();
  const bool retries = button == "Retry";
  Game& game = Start({STONE_AGE, 0, 0}, [&](CPlayerData& record) { record._winningStreakPoint = streak; });
  Play(points);
  ChooseInPause(button);
  if (!retries && streak > 0) AnswerStreakQuestion(Choice::kLoseStreak);
  if (!retries && points > 0) ConfirmAndPour();
  game.Wait(1);

  ExpectOpenGates(button == "Done" ? GAME_STATUS::LOBBY : GAME_STATUS::PLAY);
  EXPECT_EQ(Stored(), (Progress{STONE_AGE, 0, retries ? 0 : points}));
  EXPECT_EQ(game.StoredRecord()._winningStreakPoint, retries ? streak : 0);
  EXPECT_EQ(Stage()._point, 0);
}

INSTANTIATE_TEST_SUITE_P(Leaving, EveryWayOut,
                         testing::Combine(testing::Values("Retry", "NewGame", "Done"), testing::Values(0, 300),
                                          testing::Values(0, 3)));

TEST_F(LeavingTest, EveryWayOutOfAPauseOverTheDealInEndsWithOpenGates) {
  for (const char* button : {"Retry", "NewGame", "Done"}) {
    SCOPED_TRACE(button);
    Game& game = Start();
    PauseOverTheDealIn();
    game.Tap(fmt::format("ui_popup_pause/{}", button));
    game.Wait(1);

    const bool quits = std::string_view(button) == "Done";
    ExpectOpenGates(quits ? GAME_STATUS::LOBBY : GAME_STATUS::PLAY);
    if (quits) {
      game.Tap("StartCheck");
      WaitForDeal();
      EXPECT_EQ(Stage()._gameStatus, GAME_STATUS::PLAY);
    }
  }
}

TEST_F(LeavingTest, ADealInLeftFromThePauseOpensNoDealBehindTheNextOnesInterstitial) {
  for (const char* button : {"Retry", "NewGame"}) {
    SCOPED_TRACE(button);
    Game& game = Start();
    PauseOverTheDealIn();
    // With the count at 0 the next deal asks for its interstitial. It is lowered only now, when
    // the first deal has already begun.
    RemoteConfig()._fullBannerCheckCount = 0;
    game.Tap(fmt::format("ui_popup_pause/{}", button));
    game.WaitUntil("the next deal's interstitial", [&] { return game.IsShown("AdCard"); });
    // Long enough for the left cards to have landed.
    game.Wait(3);
    // If the left deal's cards still opened a deal as they landed, saving would be allowed here,
    // behind the interstitial.
    EXPECT_FALSE(Stage()._canGameSave);
    ExpectOpenGates(GAME_STATUS::PLAY);
  }
}

TEST_F(LeavingTest, EveryWayOutOfAResultEndsWithOpenGates) {
  struct WayOut {
    Progress start;
    AGE_KIND played;
    /// None for the result of a finished tile, whose OK leaves at once.
    const char* button;
    GAME_STATUS ends;
    Progress after;
  };
  // In the third row 5900 and 336 points finish the age, and the next one begins at 0: the surplus
  // is not carried over. In the fourth the played age lies behind the player's own, so the
  // village's progress stays as it was and the OK leads straight to the lobby.
  const WayOut ways[] = {
      {{STONE_AGE, 0, 0}, STONE_AGE, "SecontBtns/NewGameBtn", GAME_STATUS::PLAY, {STONE_AGE, 0, 336}},
      {{STONE_AGE, 0, 0}, STONE_AGE, "SecontBtns/Done", GAME_STATUS::LOBBY, {STONE_AGE, 0, 336}},
      {{STONE_AGE, 8, 5900}, STONE_AGE, "SecontBtns/Done", GAME_STATUS::LOBBY, {MIDDLE_AGE, -1, 0}},
      {{MIDDLE_AGE, 0, 10}, STONE_AGE, nullptr, GAME_STATUS::LOBBY, {MIDDLE_AGE, 0, 10}},
  };
  for (const WayOut& way : ways) {
    SCOPED_TRACE(way.button ? way.button : "OK");
    Game& game = Start(way.start, [&](CPlayerData& record) {
      record._selectedAgeKind = way.played;
      record._winningStreakPoint = 3;
    });
    // The fourth win in a row makes 336 points of them.
    Win(300);
    Press("FirstBtns/NewGameBtn");
    if (way.button) {
      Pour();
      Press(way.button);
    }
    game.Wait(1);
    ExpectOpenGates(way.ends);
    EXPECT_EQ(Stored(), way.after);
    EXPECT_EQ(game.StoredRecord()._winningStreakPoint, 4);
  }
}

/// The ways from a deal to the next, with the button that starts it.
class EveryNextDeal : public LeavingTest, public testing::WithParamInterface<std::string> {
 protected:
  // Stops one tap short of the next deal and returns the path of the button for it, so that the
  // test can lower the interstitial count right before tapping. With points the last button is the
  // one that confirms them; without, it is the pause popup's own.
  const char* ComeToTheLastButton() {
    const std::string& way = GetParam();
    if (way == "ResultNewGame") {
      Win(300);
      Press("FirstBtns/NewGameBtn");
      Pour();
      WaitForButton("SecontBtns/NewGameBtn");
      return "SecontBtns/NewGameBtn";
    }
    if (way == "PauseNewGameWithPoints") {
      Play(300);
      ChooseInPause("NewGame");
      WaitForButton("FirstObj/NewGameBtn");
      _game->Wait(0.6f);
      return "FirstObj/NewGameBtn";
    }
    Play(0);
    _game->Tap("TopInfoPanel/Pause");
    _game->WaitForPopup("ui_popup_pause");
    return way == "PauseNewGame" ? "ui_popup_pause/NewGame" : "ui_popup_pause/Retry";
  }
};

TEST_P(EveryNextDeal, TakesNoPauseFromABackKeyInTheFrameOfItsInterstitial) {
  Game& game = Start();
  const char* button = ComeToTheLastButton();
  RemoteConfig()._fullBannerCheckCount = 0;
  game.Tap(button);
  // Until the frame in which the next deal asks for its interstitial, the gates or a closing popup take the key.
  for (int frame = 0; !game.IsShown("AdCard"); ++frame) {
    ASSERT_LT(frame, 500) << "no interstitial came";
    game.Back();
  }
  game.Tap("AdCard/Close");
  WaitForDeal();
  EXPECT_EQ(game.TopPopup(), "");
  EXPECT_EQ(Stage()._gameStatus, GAME_STATUS::PLAY);
  EXPECT_FALSE(Stage()._isPause);
  EXPECT_EQ(Time::Scale(), 1);

  game.Back();
  EXPECT_EQ(game.TopPopup(), "ui_popup_pause");
  game.WaitForPopup("ui_popup_pause");
  game.Back();
  game.WaitForNoPopup();
  EXPECT_EQ(Stage()._gameStatus, GAME_STATUS::PLAY);
  EXPECT_EQ(Time::Scale(), 1);
}

INSTANTIATE_TEST_SUITE_P(Leaving, EveryNextDeal,
                         testing::Values("ResultNewGame", "PauseNewGameWithPoints", "PauseNewGame", "PauseRetry"));

// A streak of 1 has a wording of its own, without a number, and the Done button is called "Quit"
// in the question.
TEST_F(LeavingTest, TheStreakQuestionNamesTheChoiceAndTheStreak) {
  const std::tuple<const char*, int, const char*> questions[] = {
      {"NewGame", 1, "“New game” will end the streak you have just begun. Choose “New game” anyway?"},
      {"NewGame", 4, "“New game” will end your streak of 4 wins. Choose “New game” anyway?"},
      {"Done", 1, "“Quit” will end the streak you have just begun. Quit anyway?"},
      {"Done", 12, "“Quit” will end your streak of 12 wins. Quit anyway?"},
  };
  for (const auto& [button, streak, question] : questions) {
    Game& game = Start({}, [&](CPlayerData& record) { record._winningStreakPoint = streak; });
    Play(0);
    ChooseInPause(button);
    game.WaitForPopup("ui_popup_winningstreak");
    EXPECT_EQ(game.Text("ui_popup_winningstreak/info"), question);
  }
}

TEST_F(LeavingTest, TheStreakQuestionCanBeClosedOrAnsweredWithAKeeper) {
  Game& game = Start({}, [](CPlayerData& record) {
    record._winningStreakPoint = 7;
    record._maintainItemCount = 1;
  });
  Play(0);
  ChooseInPause("Done");
  // Staying keeps the deal running, so the same choice can be made again, this time paid with the
  // only keeper: the count falls to 0 and the streak of 7 stays.
  AnswerStreakQuestion(Choice::kStay);
  ExpectOpenGates(GAME_STATUS::PLAY);

  ChooseInPause("Done");
  AnswerStreakQuestion(Choice::kKeeperSpent);
  ExpectOpenGates(GAME_STATUS::LOBBY);
  EXPECT_EQ(game.StoredRecord()._winningStreakPoint, 7);
  EXPECT_EQ(game.StoredRecord()._maintainItemCount, 0);
}

TEST_F(LeavingTest, AKeeperIsSpentInTheSaveThatLeavesTheDeal) {
  for (const bool kills : {false, true}) {
    for (const char* button : {"NewGame", "Done"}) {
      SCOPED_TRACE(fmt::format("{} and {}", button, kills ? "killed" : "closed"));
      Game& game = Start({STONE_AGE, 0, 0}, [](CPlayerData& record) {
        record._winningStreakPoint = 5;
        record._maintainItemCount = 2;
      });
      Play(300);
      ChooseInPause(button);
      game.WaitForPopup("ui_popup_winningstreak");
      // Tapped here and not through AnswerStreakQuestion, which would wait until the popup has
      // gone and miss the moment under test.
      game.Tap("ui_popup_winningstreak/Btns/Maintain");
      // The popup is still closing, and the deal has not been left on screen yet.
      ASSERT_EQ(game.TopPopup(), "ui_popup_winningstreak");
      kills ? game.Kill() : game.Quit();

      game.Relaunch();
      // Going on would wait for a button that does not come, so a failed case is recorded and the
      // next one runs.
      if (CardManager::Instance()->_isInGame || OwedToVillage().Get() != 300) {
        ADD_FAILURE() << "the deal came back, or its points were lost";
        continue;
      }
      WaitForButton("FirstObj/NewGameBtn");
      game.Wait(0.6f);
      game.Tap("FirstObj/NewGameBtn");
      Pour();
      EXPECT_EQ(Stored(), (Progress{STONE_AGE, 0, 300}));
      EXPECT_EQ(game.StoredRecord()._maintainItemCount, 1);
      EXPECT_EQ(game.StoredRecord()._winningStreakPoint, 5);
    }
  }
}

TEST_F(LeavingTest, ACardStillInFlightAsTheDealIsLeftEarnsNothingMore) {
  for (const bool closes : {false, true}) {
    SCOPED_TRACE(closes ? "closed as the points are poured" : "poured to their end");
    Game& game = Start({STONE_AGE, 0, 0});
    Play(300);
    TablePlayer player(game);
    // The ace flies home, and the nine under it turns.
    player.Arrange({{"-C9 H1"}});
    game.TapAt(TablePlayer::Grip(TablePlayer::Card("H1")));
    game.Step();
    // Had the ace already landed, its points would belong to the deal and the case would test
    // nothing.
    ASSERT_FALSE(TablePlayer::IsStill());
    ChooseInPause("Done");
    player.WaitUntilStill();
    EXPECT_EQ(Stage()._point, 300);

    WaitForButton("FirstObj/NewGameBtn");
    EXPECT_EQ(game.Text("EarlyPointLabel"), "300");
    if (closes) {
      game.Wait(0.6f);
      game.Tap("FirstObj/NewGameBtn");
      // Some points have reached the village and the rest have not. After the relaunch the
      // confirming starts over, and a total of 300 shows that none were lost or paid twice.
      game.WaitUntil("points on their way", [] { return Now().points > 0; });
      game.Quit();
      game.Relaunch();
    }
    ConfirmAndPour();
    EXPECT_EQ(Stored(), (Progress{STONE_AGE, 0, 300}));
  }
}

TEST_F(LeavingTest, ALastCardThatLandsBehindTheRetrysInterstitialWinsNothing) {
  Game& game = Start({STONE_AGE, 0, 0}, [](CPlayerData& record) { record._winningStreakPoint = 2; });
  Play(0);
  TablePlayer player(game);
  player.BringToBrink();
  RemoteConfig()._fullBannerCheckCount = 0;
  game.TapAt(TablePlayer::Grip(TablePlayer::Card("H13")));
  game.Step();
  ASSERT_FALSE(TablePlayer::IsStill());
  ChooseInPause("Retry");
  game.WaitUntil("the retry's interstitial", [&] { return game.IsShown("AdCard"); });
  game.Wait(1);
  // All 52 cards are home behind the interstitial, which would be a win had the player not chosen
  // to retry. The new deal then empties the list, and the streak is still 2.
  ASSERT_EQ(CardManager::Instance()->_upCardBaseList.size(), 52u) << "the king has landed";

  WaitForDeal();
  EXPECT_EQ(Stage()._gameStatus, GAME_STATUS::PLAY);
  EXPECT_TRUE(CardManager::Instance()->_upCardBaseList.empty());
  EXPECT_FALSE(game.IsShown("ResultPanel/popup"));
  EXPECT_EQ(game.StoredRecord()._winningStreakPoint, 2);
}

// Double points make 600 of 300, and 5500 with 600 finishes the age, so the chosen new game gives
// way to the lobby and the next age.
TEST_F(LeavingTest, PointsThatFinishTheAgeLeadToTheNextInsteadOfANewDeal) {
  Game& game = Start({STONE_AGE, 8, 5500},
                     [](CPlayerData& record) { record._doublePointTime = GameOptions().now.AddHours(1).Ticks(); });
  Play(300);
  ChooseInPause("NewGame");
  EXPECT_EQ(game.Text("EarlyPointLabel"), "600");
  EXPECT_EQ(ConfirmAndPour(), 1);
  game.Back();
  EXPECT_EQ(game.TopPopup(), "");
  game.Tap("SecondObj/OkBtn");
  game.Wait(2);
  ExpectOpenGates(GAME_STATUS::LOBBY);
  EXPECT_EQ(Stored(), (Progress{MIDDLE_AGE, -1, 0}));
}

TEST_F(LeavingTest, AFinishedAgeKeepsOnlyTheBestScore) {
  // The selected age lies behind the player's own, so no points are confirmed or poured.
  Game& game = Start({MIDDLE_AGE, 0, 10}, [](CPlayerData& record) { record._selectedAgeKind = STONE_AGE; });
  Play(300);
  ChooseInPause("Done");
  ExpectOpenGates(GAME_STATUS::LOBBY);
  EXPECT_EQ(game.StoredRecord()._bestScore, 300);
  EXPECT_EQ(Stored(), (Progress{MIDDLE_AGE, 0, 10}));
}

TEST_F(LeavingTest, EveryThirdLeavingOffersToDoubleThePoints) {
  Game& game = Start();
  // Leavings count even without points: the third one brings the offer, and the back key declines
  // it, so 300 are stored and not 600.
  for (const int points : {0, 0, 300}) {
    Play(points);
    ChooseInPause("NewGame");
  }
  game.WaitForPopup("ui_popup_doublepoint");
  game.Back();
  ConfirmAndPour();
  game.Wait(1);
  ExpectOpenGates(GAME_STATUS::PLAY);
  EXPECT_EQ(Stored(), (Progress{STONE_AGE, 0, 300}));
}

TEST_F(LeavingTest, FreePointsAreNeverDoubled) {
  Game& game = Start({STONE_AGE, 4, 0}, [](CPlayerData& record) { record._isNoBanner = true; });
  // The flag is set as if a doubling were due; the 2000 free points must still be stored as 2000.
  Ui()._isPointDouble = true;
  game.Tap("AdsPoint/Sprite");
  game.AnswerNotice();
  ConfirmAndPour();
  game.Wait(1);
  ExpectOpenGates(GAME_STATUS::LOBBY);
  EXPECT_EQ(Stored(), (Progress{STONE_AGE, 4, 2000}));
}

}  // namespace
}  // namespace km
