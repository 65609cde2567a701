#include "core/record/owed_points.h"
#include "base/format.h"
#include "core/config/firebase_database_manager.h"
#include "core/storage/secure_prefs.h"
#include "engine/engine.h"
#include "stage/village_fixture.h"

namespace km {
namespace {

using enum AGE_KIND;

/// Points that the village has not taken when the game ends, and the next start that pours them. The first age's
/// buildings need 2000, 2500, 3000 ... 6000 points, and the lobby's free points and the daily point card are 2000 in
/// it.
class OwedPointsTest : public VillageLoopTest {
 public:
  enum class End { kQuit, kKill };
  /// A case of a table: the moment at which the game ends, and how.
  template <class Moment>
  struct EndAt {
    Moment moment;
    End end;
    const char* name;
  };

 protected:
  /// A won deal, which earns no bonus, on the result's first page with its OK ready.
  void WinToTheResultPage(int score) {
    Win(score);
    WaitForButton("FirstBtns/NewGameBtn");
  }

  void WaitForEarlyPoints() {
    WaitForButton("FirstObj/NewGameBtn");
    // The panel slides in before it takes touches.
    _game->Wait(0.6f);
  }

  /// The next start, at which the player confirms the points that were owed and taps each finished building.
  void EndAndPourOnRelaunch(End end) {
    if (!_game->HasQuit()) end == End::kQuit ? _game->Quit() : _game->Kill();
    _game->Relaunch();
    WaitForEarlyPoints();
    _game->Tap("FirstObj/NewGameBtn");
    Pour();
  }

  /// One more start pours nothing, and leaves nothing owed.
  void ExpectNothingOwed() {
    _game->Relaunch();
    _game->Wait(2);
    EXPECT_FALSE(Ui()._isLevelUpPointProc);
    EXPECT_FALSE(SecurePrefs::HasKey(OwedPoints::kKey));
  }

  static void NoStreak(CPlayerData& record) { record._winningStreakPoint = 0; }
  static void ChangesDrawModeFreely(CPlayerData& record) {
    record._preGameKind = GAME_KIND::THREE;
    record._isCardSwitchItem = true;
  }

  /// These two leave a deal with that score on the table, up to the page of its points.
  void ChangeTheDrawMode(int score) {
    Play(score);
    Stage().OpenClickGameMode();
    _game->Tap("ui_popup_onecard_change/NewGameBtn");
    WaitForEarlyPoints();
  }
  void LeaveForANewDeal(int score) {
    Play(score);
    _game->Tap("TopInfoPanel/Pause");
    _game->Tap("ui_popup_pause/NewGame");
    WaitForEarlyPoints();
  }

  /// Today's missions are the points, the wins and the wins within the time, with the first targets: 5000 points, 2
  /// wins, and 3 wins of 10 minutes or less.
  static void CountsMissions(CPlayerData& record) {
    NoStreak(record);
    record._dailyPoint = record._dailyContinueWin = record._dailyTimeAttack = true;
    record._dailyWinsInARow = false;
  }
};

const char* Name(OwedPointsTest::End end) { return end == OwedPointsTest::End::kQuit ? "quit" : "kill"; }

TEST_F(OwedPointsTest, AWonDealEndedOnItsResultPageIsPouredOnceAtTheNextStart) {
  for (const End end : {End::kQuit, End::kKill}) {
    Start({STONE_AGE, -1, 0}, NoStreak);
    WinToTheResultPage(3000);
    EndAndPourOnRelaunch(end);
    EXPECT_EQ(Stored(), (Progress{STONE_AGE, 1, 1000})) << Name(end);
    EXPECT_EQ(_game->StoredRecord()._winningStreakPoint, 1) << Name(end);
    ExpectNothingOwed();
    EXPECT_EQ(Stored(), (Progress{STONE_AGE, 1, 1000})) << Name(end);
  }
}

TEST_F(OwedPointsTest, ADailyPointCardEndedOnItsPointsPageIsPouredOnceAtTheNextStart) {
  for (const End end : {End::kQuit, End::kKill}) {
    // The draw is random: some seed deals a point card.
    bool drawn = false;
    for (std::uint64_t seed = 1; seed < 20 && !drawn; ++seed) {
      _game.reset();
      _game.emplace(GameOptions{.start = GameOptions::Start::NewPlayer, .seed = seed});
      _game->WaitForPopup("ui_popup_daily");
      for (int card = 1; card <= 4 && !drawn; ++card) {
        drawn = !_game->Text(Format("ui_popup_daily/{0}/Label", card)).starts_with("x");
        if (drawn) _game->Tap(Format("ui_popup_daily/{0}", card));
      }
    }
    ASSERT_TRUE(drawn) << "no draw had a point card";
    Press("RecvBtn");
    WaitForEarlyPoints();

    EndAndPourOnRelaunch(end);
    EXPECT_EQ(Stored(), (Progress{STONE_AGE, 0, 2000})) << Name(end);
    ExpectNothingOwed();
    EXPECT_NE(_game->TopPopup(), "ui_popup_daily") << "the draw is not offered again";
  }
}

TEST_F(OwedPointsTest, PointsOfEveryOtherSourceOutliveAKillBeforeTheyArePoured) {
  const struct {
    const char* source;
    std::function<void(CPlayerData&)> record;
    std::function<void()> earn;
    Progress poured;
    int ticketsLeft = 2;
  } cases[] = {
      {"a ticket spent on doubling",
       {},
       [this] {
         WinAndPour(600);
         _game->Tap("VideoSkipDouble");
       },
       {STONE_AGE, 0, 1200},
       1},
      {"a change of the draw mode", ChangesDrawModeFreely, [this] { ChangeTheDrawMode(500); }, {STONE_AGE, 0, 500}},
      {"leaving a deal for a new one", {}, [this] { LeaveForANewDeal(300); }, {STONE_AGE, 0, 300}},
      {"a ticket spent on doubling the points of a deal that is left",
       {},
       [this] {
         Play(300);
         GameManager::Instance()->_doublePointCount = 2;
         _game->Tap("TopInfoPanel/Pause");
         _game->Tap("ui_popup_pause/NewGame");
         _game->WaitForPopup("ui_popup_doublepoint");
         _game->Tap("ui_popup_doublepoint/VideoSkip");
         WaitForEarlyPoints();
       },
       {STONE_AGE, 0, 600},
       1},
      {"the reward for sharing",
       {},
       [this] {
         WinAndPour(600);
         _game->Tap("SecontBtns/ShareBtn");
         Press("ShareSheet/Close");
         _game->WaitForPopup("ui_popup_common");
       },
       {STONE_AGE, 0, 1100}},
      {"the lobby's free points",
       [](CPlayerData& record) { record._isNoBanner = true; },
       [this] {
         _game->Tap("AdsPoint/Sprite");
         _game->WaitForPopup("ui_popup_common");
       },
       {STONE_AGE, 0, 2000}},
      {"a ticket spent on the lobby's free points, with the game ended as the offer closes",
       {},
       [this] {
         _game->Tap("AdsPoint/Sprite");
         _game->Tap("ui_popup_showads/VideoSkip");
       },
       {STONE_AGE, 0, 2000},
       1},
  };
  for (const auto& row : cases) {
    Start({STONE_AGE, -1, 0}, [&](CPlayerData& record) {
      NoStreak(record);
      record._rewardVideoSkipCount = 2;
      if (row.record) row.record(record);
    });
    row.earn();
    EndAndPourOnRelaunch(End::kKill);
    EXPECT_EQ(Stored(), row.poured) << row.source;
    EXPECT_EQ(_game->StoredRecord()._rewardVideoSkipCount, row.ticketsLeft) << row.source;
    ExpectNothingOwed();
  }
}

TEST_F(OwedPointsTest, ARecordSavedAndKilledAtAnyStepOfATransferEndsWithThePointsPouredOnce) {
  constexpr int kKillsPerTransfer = 16;
  const struct {
    Progress from;
    int points;
    Progress end;
  } transfers[] = {// Into three buildings: 2000 and 2500 fill the first two, and 2700 go into the third.
                   {{STONE_AGE, -1, 0}, 7200, {STONE_AGE, 2, 2700}},
                   // The last building misses 1000; the 2000 beyond it are dropped, and the next age begins.
                   {{STONE_AGE, 8, 5000}, 3000, {MIDDLE_AGE, -1, 0}}};
  // A step is a frame, or a tap on a finished building.
  const auto startTransfer = [&](const Progress& from, int points) {
    Start(from, NoStreak);
    WinToTheResultPage(points);
    _game->Tap("FirstBtns/NewGameBtn");
    _game->WaitUntil("the transfer", [] { return Ui()._isLevelUpPointProc; });
  };
  const auto step = [&] { WaitsForTap() ? _game->Tap("BUILDING/Touch") : _game->Step(); };

  for (const auto& [from, points, end] : transfers) {
    startTransfer(from, points);
    int steps = 0;
    for (; Ui()._isLevelUpPointProc; ++steps) step();
    ASSERT_GT(steps, kKillsPerTransfer);

    for (int kill = 0; kill < kKillsPerTransfer; ++kill) {
      const int at = kill * steps / kKillsPerTransfer;
      startTransfer(from, points);
      for (int i = 0; i < at && Ui()._isLevelUpPointProc; ++i) step();
      // As any of the saves that happen while points are poured would.
      SavePlayerRecord();
      _game->Kill();
      _game->Relaunch();
      if (Ui()._isLevelUpPointProc) {
        WaitForEarlyPoints();
        _game->Tap("FirstObj/NewGameBtn");
        Pour();
      }
      if (end.age != from.age && Ui()._isAgeClear) _game->Tap("SecondObj/OkBtn");
      _game->WaitForLobby();
      EXPECT_EQ(Stored(), end) << "killed at step " << at << " of " << steps;
      EXPECT_FALSE(SecurePrefs::HasKey(OwedPoints::kKey)) << "killed at step " << at << " of " << steps;
    }
  }
}

/// Closes the window at the end of the frame in which the deal is won.
Routine QuitInTheFrameOfTheWin() {
  while (StageManager::Instance()->_gameStatus != GAME_STATUS::RESULT) co_await EndOfFrame{};
  Engine::Current().Quit();
}

TEST_F(OwedPointsTest, AWonDealKeepsAllThatItEarnedOnceWheneverTheGameEndsAfterItsLastCard) {
  enum class Moment { kNever, kInTheFrameOfTheLastCard, kOnTheResultPage };
  const EndAt<Moment> cases[] = {
      {Moment::kNever, End::kQuit, "played to its end"},
      {Moment::kInTheFrameOfTheLastCard, End::kQuit, "closed in the frame of the last card"},
      {Moment::kInTheFrameOfTheLastCard, End::kKill, "killed just after the frame of the last card"},
      {Moment::kOnTheResultPage, End::kQuit, "closed on the result page"},
      {Moment::kOnTheResultPage, End::kKill, "killed on the result page"},
  };
  for (const auto& [moment, end, name] : cases) {
    SCOPED_TRACE(name);
    Start({STONE_AGE, -1, 0}, CountsMissions);
    // The king tapped home makes 3000, and 400 seconds add 600: a total of 3600, within the mission's time.
    Play(2900, 400);
    TablePlayer(*_game).BringToBrink();
    if (moment == Moment::kInTheFrameOfTheLastCard && end == End::kQuit) Ui().StartRoutine(QuitInTheFrameOfTheWin());
    _game->TapAt(TablePlayer::Grip(TablePlayer::Card("H13")));

    switch (moment) {
      case Moment::kNever:
        Press("FirstBtns/NewGameBtn");
        Pour();
        Press("SecontBtns/Done");
        _game->WaitForLobby();
        _game->Relaunch();
        break;
      case Moment::kInTheFrameOfTheLastCard:
        if (end == End::kQuit) {
          _game->WaitUntil("the game to quit", [this] { return _game->HasQuit(); });
        } else {
          _game->WaitUntil("the win", [] { return Stage()._gameStatus == GAME_STATUS::RESULT; });
        }
        EndAndPourOnRelaunch(end);
        break;
      case Moment::kOnTheResultPage:
        WaitForButton("FirstBtns/NewGameBtn");
        EndAndPourOnRelaunch(end);
        break;
    }
    const CPlayerData stored = _game->StoredRecord();
    EXPECT_EQ(Stored(), (Progress{STONE_AGE, 1, 1600}));
    EXPECT_EQ(stored._winningStreakPoint, 1);
    EXPECT_EQ(stored._bestScore, 3600);
    EXPECT_EQ(stored._currentDailyPoint, 3600);
    EXPECT_EQ(stored._currentDailyContinueWin, 1);
    EXPECT_EQ(stored._currentDailyTimeAttack, 1);
    EXPECT_EQ(stored._userAppsFlyerEvent.clearCount, 1);
    ExpectNothingOwed();
  }
}

TEST_F(OwedPointsTest, TheDoublingThatANoAdsOwnerTakesUnaskedIsOwedWithTheWin) {
  enum class Moment { kCounting, kFirstTransfer, kAfterTheFirstTransfer };
  const EndAt<Moment> cases[] = {
      {Moment::kCounting, End::kQuit, "closed while the result counts"},
      {Moment::kCounting, End::kKill, "killed while the result counts"},
      {Moment::kFirstTransfer, End::kKill, "killed during the first transfer"},
      {Moment::kAfterTheFirstTransfer, End::kQuit, "closed as the first transfer ends"},
      {Moment::kAfterTheFirstTransfer, End::kKill, "killed as the first transfer ends"},
  };
  for (const auto& [moment, end, name] : cases) {
    SCOPED_TRACE(name);
    Start({STONE_AGE, -1, 0}, [](CPlayerData& record) {
      NoStreak(record);
      record._isNoBanner = true;
    });
    if (moment == Moment::kCounting) {
      Win(600);
      _game->WaitUntil("the count", [this] { return _game->IsShown("FirstBtns"); });
    } else {
      WinToTheResultPage(600);
      _game->Tap("FirstBtns/NewGameBtn");
      if (moment == Moment::kFirstTransfer) {
        _game->WaitUntil("the transfer", [] { return Ui()._isLevelUpPointProc; });
        _game->Wait(1);
      } else {
        Pour();
      }
    }
    // The 600 and their doubling both fit in the first building.
    EndAndPourOnRelaunch(end);
    EXPECT_EQ(Stored(), (Progress{STONE_AGE, 0, 1200}));
    ExpectNothingOwed();
  }
}

TEST_F(OwedPointsTest, TheDoublingOfANoAdsOwnerIsDroppedWithTheRestWhenTheWinFinishesTheAge) {
  // The last building misses 1000 of the 1500 won, and the age ends with them.
  Start({STONE_AGE, 8, 5000}, [](CPlayerData& record) {
    NoStreak(record);
    record._isNoBanner = true;
  });
  WinToTheResultPage(1500);
  _game->Tap("FirstBtns/NewGameBtn");
  Pour();
  EXPECT_EQ(Stored(), (Progress{STONE_AGE, 8, 6000}));
  EXPECT_FALSE(SecurePrefs::HasKey(OwedPoints::kKey));
  _game->Kill();
  ExpectNothingOwed();
  // The start moves on from the finished age, and has nothing to pour into the next.
  EXPECT_EQ(Stored(), (Progress{MIDDLE_AGE, -1, 0}));
}

TEST_F(OwedPointsTest, ADoublingOfADealStillPlayedIsOwedOnceWithTheDeal) {
  // 500 points doubled to 1000. Won in draw three, they earn a bonus of 200.
  const struct {
    const char* end;
    std::function<void()> leave;
    Progress poured;
  } cases[] = {
      {"the change of the draw mode",
       [this] {
         _game->Tap("ui_popup_onecard_change/NewGameBtn");
         WaitForEarlyPoints();
       },
       {STONE_AGE, 0, 1000}},
      {"leaving the deal later",
       [this] {
         _game->Tap("ui_popup_onecard_change/Cancel");
         _game->Tap("TopInfoPanel/Pause");
         _game->Tap("ui_popup_pause/NewGame");
         WaitForEarlyPoints();
       },
       {STONE_AGE, 0, 1000}},
      {"winning the deal",
       [this] {
         _game->Tap("ui_popup_onecard_change/Cancel");
         CardManager::Instance()->CheatComplete();
         WaitForButton("FirstBtns/NewGameBtn");
       },
       {STONE_AGE, 0, 1200}},
      {"an undo, which does not take the doubling back, and the change",
       [this] {
         _game->Tap("ui_popup_onecard_change/Cancel");
         TablePlayer(*_game).Use("Undo");
         EXPECT_EQ(Stage()._point, 1000);
         Stage().OpenClickGameMode();
         _game->Tap("ui_popup_onecard_change/NewGameBtn");
         WaitForEarlyPoints();
       },
       {STONE_AGE, 0, 1000}},
      {"a kill, and the change in the deal brought back",
       [this] {
         _game->Kill();
         _game->Relaunch();
         WaitForDeal();
         EXPECT_EQ(Stage()._point, 1000);
         Stage().OpenClickGameMode();
         _game->Tap("ui_popup_onecard_change/NewGameBtn");
         WaitForEarlyPoints();
       },
       {STONE_AGE, 0, 1000}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.end);
    Start({STONE_AGE, -1, 0}, [](CPlayerData& record) {
      NoStreak(record);
      ChangesDrawModeFreely(record);
      record._rewardVideoSkipCount = 2;
    });
    Play(500);
    // A card drawn, which an undo can take back.
    TablePlayer(*_game).Draw();
    GameManager::Instance()->_doublePointCount = 3;
    Stage().OpenClickGameMode();
    _game->Tap("ui_popup_doublepoint/VideoSkip");
    _game->WaitForPopup("ui_popup_onecard_change");
    EXPECT_EQ(Stage()._point, 1000);
    row.leave();
    EndAndPourOnRelaunch(End::kKill);
    EXPECT_EQ(Stored(), row.poured);
    EXPECT_EQ(_game->StoredRecord()._rewardVideoSkipCount, 1);
    ExpectNothingOwed();
  }
}

TEST_F(OwedPointsTest, PointsPouredOutsideAWinCountOnceTowardsTheDailyPointMission) {
  const struct {
    const char* source;
    std::function<void(CPlayerData&)> record;
    /// Up to the page of the points.
    std::function<void()> earn;
    /// Something that saves while the page waits.
    std::function<void()> save;
    int points;
  } cases[] = {
      {"the lobby's free points, whose countdown ends on their page",
       [](CPlayerData& record) { record._isNoBanner = true; },
       [this] {
         _game->Tap("AdsPoint/Sprite");
         _game->AnswerNotice();
         WaitForEarlyPoints();
       },
       [this] {
         _game->AdvanceClock(TimeSpan::FromMinutes(RemoteConfig()._freePointTime));
         _game->Wait(2);
       },
       2000},
      {"leaving a deal for a new one", {}, [this] { LeaveForANewDeal(300); }, [] { SavePlayerRecord(); }, 300},
      {"a change of the draw mode", ChangesDrawModeFreely, [this] { ChangeTheDrawMode(500); },
       [] { SavePlayerRecord(); }, 500},
  };
  for (const auto& row : cases) {
    for (const bool killed : {false, true}) {
      SCOPED_TRACE(killed ? "saved and killed on the page" : "poured at once");
      Start({STONE_AGE, -1, 0}, [&](CPlayerData& record) {
        CountsMissions(record);
        if (row.record) row.record(record);
      });
      row.earn();
      if (killed) {
        row.save();
        EndAndPourOnRelaunch(End::kKill);
      } else {
        _game->Tap("FirstObj/NewGameBtn");
        Pour();
      }
      _game->Wait(1);
      EXPECT_EQ(_game->StoredRecord()._currentDailyPoint, row.points) << row.source;
      EXPECT_EQ(Stored(), (Progress{STONE_AGE, 0, row.points})) << row.source;
      ExpectNothingOwed();
    }
  }
}

}  // namespace
}  // namespace km
