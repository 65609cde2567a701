/*
 * Checks the village: the age tables, the pouring of won points into buildings, the move to the
 * next age, and the strip of tiles with its music, clouds and effects. Most tests start from a
 * record with a chosen progress, win or give up a deal with a set score, run the transfer and
 * compare the stored record with the sums. In that record level -1 is an age not begun, levels 0
 * to 8 name the building being filled, and a finished age keeps level 8 with its points full.
 * Several tests kill or relaunch the game midway to check that nothing is lost or counted twice.
 */
#include "core/config/firebase_database_manager.h"
#include "core/data/data_manager.h"
#include "core/pool/object_pool.h"
#include "core/sound/sound_manager.h"
#include "events/ui_event.h"
#include "stage/effects/move_cloud.h"
#include "stage/result/result_bonus.h"
#include "stage/village_fixture.h"
#include "widgets/ui_sprite.h"
#include "widgets/ui_toolkit.h"

namespace km {
namespace {

using enum AGE_KIND;
using testing::Contains;

class VillageTest : public VillageLoopTest {
 protected:
  void Arrow(std::string_view side) {
    _game->Tap(fmt::format("VillagePanel/Object/{}", side));
    _game->Wait(0.5f);
  }

  /// One digit for each building of the current tile: 1 when it stands.
  static std::string Standing() {
    std::string digits;
    for (int level = 0; level < kBuildingsPerAge; ++level) {
      digits += Village()._currentAge->_object->Child(fmt::format("Level{}", level))->IsActive() ? '1' : '0';
    }
    return digits;
  }

  /// Says no, or later, to whatever opens, and closes the event's screens, until the lobby is free.
  void CloseNotices() {
    // The status is checked besides the popup's name because the event's lobby holds the status
    // POPUP while no popup is on top. Waiting before the first check gives a notice that opens
    // late the time to appear.
    for (_game->Wait(1); !_game->TopPopup().empty() || Stage()._gameStatus == GAME_STATUS::POPUP; _game->Wait(1)) {
      _game->Back();
    }
  }

  /// The points page of a transfer outside the result slides in before it takes touches.
  void ConfirmEarlyPoints() {
    WaitForButton("FirstObj/NewGameBtn");
    _game->Wait(0.6f);
    _game->Tap("FirstObj/NewGameBtn");
  }

  static float OffCenter() { return UIToolkit::ScreenCenter(Village()._selectedAge->GetNode()).x - 360; }
  Color BoardColor() const { return _game->Find("Back/Board").Get<UISprite>()->GetColor(); }
};

TEST(AgeTable, ReadsPositionsEffectsAndServerPoints) {
  const ExportAgeProperty rows[] = {{.point = 10,
                                     .localpos = "-1.5/2",
                                     .pointpos = "1/2&3/4",
                                     .comingsoon = 3,
                                     .particleindex = "13/15",
                                     .banner_y = "-67",
                                     .mid_bg = "x",
                                     .midbg_pos = "5/6",
                                     .midbg_depth = "19"},
                                    {.point = 20, .comingsoon = 1, .mid_bg = "x"}};
  // Only the first row gets a server value, 77 in place of its 10; the second lies beyond the
  // array and keeps the table's 20. A slash parts coordinates and an ampersand parts points, so
  // "1/2&3/4" gives (1, 2) and (3, 4).
  const AgeRows tile = ReadAgeRows(rows, std::array{77});
  EXPECT_EQ(tile[0]._localPosition, Vec3(-1.5f, 2, 0));
  EXPECT_THAT(tile[0]._effectLocalPos, testing::ElementsAre(Vec3(1, 2, 0), Vec3(3, 4, 0)));
  EXPECT_THAT(tile[0]._particlePoolName, testing::ElementsAre(POOL_NAME::FIRE, POOL_NAME::LIGHTBUG));
  EXPECT_TRUE(tile[0]._isAdsObj && tile[0]._isGround2);
  EXPECT_FALSE(tile[1]._isAdsObj || tile[1]._isGround2);
  EXPECT_TRUE(tile[1]._particlePoolName.empty());
  EXPECT_EQ(tile[0]._requirePoint, 77);
  EXPECT_EQ(tile[1]._requirePoint, 20);
}

TEST(AgeTable, GivesEachAgeItsOwnTracksInTurn) {
  EXPECT_EQ(TracksOf(JAPAN_AGE).After(ToInt(BGMCLIP::JAPANAGE_3)), ToInt(BGMCLIP::JAPANAGE_1));
  EXPECT_EQ(TracksOf(RUSSIA).After(ToInt(BGMCLIP::RUSSIA_1)), ToInt(BGMCLIP::RUSSIA_2));
  EXPECT_FALSE(TracksOf(USA_AGE).Contains(ToInt(BGMCLIP::CHINA_1)));
}

/// How many wins of one kind each age takes, when every win is poured whole and a streak breaks after five wins.
struct PointsCurve {
  static constexpr int kStreakBreaksAfter = 5;

  // The win that finishes the very first building. It is 0 until then, which is how WinsFor knows
  // to set it just once.
  int firstBuilding = 0;
  std::vector<int> winsPerAge;

  // Runs through the ages in order, up to the first id without rows or with a tile of another
  // kind. The deal is a copy but is handed on by reference, so a streak goes on from one age into
  // the next.
  explicit PointsCurve(WonDeal deal) {
    for (int id = 0;; ++id) {
      const std::vector<ExportAgeProperty> rows = DataManager::Instance()->GetAge(id);
      if (rows.empty() || rows.front().comingsoon != ToInt(AGE_OBJECT_TYPE::AGE)) return;
      winsPerAge.push_back(WinsFor(ReadAgeRows(rows), deal));
    }
  }

  // Pours win after win until the tile is full. Points left in a building stay for the next win:
  // 7200 poured into costs of 2000, 2500 and 3000 finish two buildings and leave 2700 in the
  // third, which then needs 300 more.
  int WinsFor(const AgeRows& tile, WonDeal& deal) {
    int level = 0, points = 0, wins = 0;
    while (level < kBuildingsPerAge) {
      ++wins;
      // Goes 1, 2, 3, 4, 5 and back to 1.
      deal.streak = deal.streak % kStreakBreaksAfter + 1;
      // What the last building does not take is dropped.
      for (int poured = BonusFor(deal).Total(); poured > 0 && level < kBuildingsPerAge;) {
        const int taken = std::min(poured, tile[level]._requirePoint - points);
        poured -= taken;
        points += taken;
        // A building filled to the exact point is finished at once here, whereas the game leaves
        // it to the next transfer unless it is the last of its age.
        if (points < tile[level]._requirePoint) continue;
        ++level;
        points = 0;
        if (firstBuilding == 0) firstBuilding = wins;
      }
    }
    return wins;
  }
};

TEST(AgeTable, TypicalWinsBuildTheAgesAtAGentlePace) {
  Game game({.start = GameOptions::Start::Title});
  const int streakBase = RemoteConfig()._winningBonusCount;
  // A won deal scores about 5,400 before its bonuses; draw three takes longer.
  for (const WonDeal& deal :
       {WonDeal{5400, 240, GAME_KIND::ONE, 0, streakBase}, WonDeal{5300, 420, GAME_KIND::THREE, 0, streakBase}}) {
    SCOPED_TRACE(ToInt(deal.kind));
    const PointsCurve curve(deal);
    ASSERT_EQ(curve.winsPerAge.size(), kAgeCount);
    EXPECT_EQ(curve.firstBuilding, 1);
    EXPECT_THAT(curve.winsPerAge.front(), testing::AllOf(testing::Ge(4), testing::Le(6)));
    for (size_t age = 1; age < curve.winsPerAge.size(); ++age) {
      const int growth = curve.winsPerAge[age] - curve.winsPerAge[age - 1];
      EXPECT_THAT(growth, testing::AllOf(testing::Ge(0), testing::Le(3))) << age;
    }
    EXPECT_THAT(curve.winsPerAge.back(), testing::AllOf(testing::Ge(35), testing::Le(45)));
  }
}

TEST_F(VillageTest, FromAFreshProfileFiveWinsBuildTheFirstAgeAndOpenTheSecond) {
  Game& game = _game.emplace(GameOptions{.start = GameOptions::Start::NewPlayer});
  game.WaitForPopup("ui_popup_daily");
  // Boosters rather than points, so that only the wins build.
  for (int card = 1; card <= 4; ++card) {
    if (!game.Text(fmt::format("ui_popup_daily/{}/Label", card)).starts_with("x")) continue;
    Press(fmt::format("ui_popup_daily/{}", card));
    break;
  }
  Press("RecvBtn");
  game.WaitForPopup("ui_popup_dailymission");
  CloseNotices();
  // Still the default progress, so the gifts of the launch gave no points and what is built below
  // comes from the wins.
  ASSERT_EQ(Stored(), Progress{});

  // A new player deals three cards at a time; a typical win takes seven minutes.
  ASSERT_EQ(PlayerRecord()._preGameKind, GAME_KIND::THREE);
  int buildings = 0;
  for (int wins = 1; wins <= 5; ++wins) {
    Win(5300, 420);
    Press("FirstBtns/NewGameBtn");
    buildings += Pour();
    EXPECT_GE(buildings, 1);
    EXPECT_EQ(std::ranges::count(Standing(), '1'), buildings);
    ASSERT_EQ(Ui()._isAgeClear, wins == 5);
    if (wins < 5) Press("SecontBtns/NewGameBtn");
  }
  EXPECT_EQ(Stored(), (Progress{STONE_AGE, 8, 6000}));
  EXPECT_EQ(game.Text("AgeClearObj/AgeName"), AgeTitle(0));
  EXPECT_THAT(game.AnalyticsEvents(), Contains("age_complete_0"));
  EXPECT_FALSE(Village().CurrentMarker());

  // The rating prompt follows the first finished age.
  CloseNotices();
  Press("SecontBtns/Done");
  // The move to the new age ends in the lobby's notices: here the reward of the day's missions.
  game.WaitUntil("the new age", [] { return Now().age == MIDDLE_AGE && GameManager::Instance()->CAN_SCROLL_DRAG; });
  CloseNotices();
  game.WaitForLobby();
  EXPECT_EQ(Stored(), (Progress{MIDDLE_AGE, -1, 0}));
  EXPECT_EQ(game.StoredRecord()._selectedAgeKind, MIDDLE_AGE);
  EXPECT_EQ(game.Text("AgeTitle"), AgeTitle(1) + " 0 / [CBCACA]9[-]");
  EXPECT_EQ(Standing(), "000000000");
  EXPECT_EQ(BoardColor(), (Color{0, 0.619f, 0.631f}));
  EXPECT_NEAR(OffCenter(), 0, 0.5);
  EXPECT_FALSE(game.IsShown("GODSRAY"));
}

TEST_F(VillageTest, TheLastAgeEndsBeforeTheComingSoonTile) {
  // The last building lacks 1000 of its 48,000 points. The win brings more, and the rest is
  // dropped, as there is no further age to take it.
  Game& game = Start({RUSSIA, 8, 47'000});
  EXPECT_EQ(WinAndPour(5000), 1);
  EXPECT_EQ(game.Text("SecontBtns/AgeCompleteLabel"), GameText("obj_complete_update"));
  game.Tap("SecontBtns/Done");
  game.WaitForLobby();
  EXPECT_EQ(Stored(), (Progress{RUSSIA, 8, 48'000}));
  EXPECT_TRUE(game.IsShown("TopInfoPanel/BestScore"));
  EXPECT_FALSE(game.CanTap("AdsPoint/Sprite"));

  Arrow("Right");
  EXPECT_TRUE(game.IsShown("17/ComingSoon"));
  EXPECT_FALSE(game.IsShown("VillagePanel/Object/Right"));
  // The arrow is hidden here, so its handler is called directly: it must not move past the last
  // tile.
  Village().ClickRightArrow();

  Win(6000);
  // Nothing is left to build, so the result leads to the lobby without a transfer, and the strip
  // returns from the coming-soon tile to the last age.
  Press("FirstBtns/NewGameBtn");
  game.WaitForLobby();
  EXPECT_EQ(Village()._selectedId, ToInt(RUSSIA));
  EXPECT_EQ(game.StoredRecord()._bestScore, 6600);
}

TEST_F(VillageTest, AReleaseWithAFurtherAgeMovesOnAPlayerWhoHadFinished) {
  Game& game = Start({STONE_AGE, 8, 6000});
  EXPECT_EQ(Stored(), (Progress{MIDDLE_AGE, -1, 0}));
  EXPECT_EQ(Village()._selectedId, 1);
  EXPECT_TRUE(game.IsShown("1/Object/Ground"));
  EXPECT_FALSE(game.IsShown("1/Lock"));
}

TEST_F(VillageTest, AMoveToTheNextAgeCutShortGoesOnInTheNewAge) {
  // The result's Done, and the pause's New game with the age-complete page's OK.
  for (const bool fromResult : {true, false}) {
    SCOPED_TRACE(fromResult ? "the result's Done" : "the pause's New game");
    // The deal's 100 points fill the last building exactly, from 5900 to 6000, which ends the age.
    Game& game = Start({STONE_AGE, 8, 5900});
    if (fromResult) {
      WinAndPour(100);
      Press("SecontBtns/Done");
    } else {
      Play(100);
      game.Tap("TopInfoPanel/Pause");
      game.Tap("ui_popup_pause/NewGame");
      ConfirmEarlyPoints();
      Pour();
      Press("SecondObj/OkBtn");
    }
    game.WaitUntil("the move", [] { return Now().age == MIDDLE_AGE; });
    // The record changes age before the village gets there. Five frames on, no tile is current
    // yet, and the kill has to fall into that gap; the assertion makes sure that it does.
    game.Step(5);
    ASSERT_FALSE(Village()._currentAge) << "the village has arrived already";
    game.Kill();

    game.Relaunch();
    game.WaitForLobby();
    EXPECT_EQ(game.StoredRecord()._selectedAgeKind, MIDDLE_AGE);
    EXPECT_EQ(Village()._selectedId, ToInt(MIDDLE_AGE));
    // These points must go into the new age's first building. Had the relaunch stayed on the
    // finished tile, the level would still be -1.
    WinAndPour(300);
    EXPECT_EQ(Stored().age, MIDDLE_AGE);
    EXPECT_EQ(Stored().level, 0) << "the win built nothing";
  }
}

TEST_F(VillageTest, ALaunchThatFindsAFinishedAgeOnShowBeforeANewOneOpensTheNewOne) {
  for (const int level : {-1, 0}) {
    SCOPED_TRACE(level);
    Game& game = Start({MIDDLE_AGE, level, 0}, [](CPlayerData& record) { record._selectedAgeKind = STONE_AGE; });
    // Once the player has begun the new age, looking back is a choice of theirs.
    const AGE_KIND shown = level < 0 ? MIDDLE_AGE : STONE_AGE;
    EXPECT_EQ(Village()._selectedId, ToInt(shown));
    EXPECT_EQ(game.StoredRecord()._selectedAgeKind, shown);
  }
}

TEST_F(VillageTest, AFinishedAgeIsStoredBeforeItIsReported) {
  Game& game = Start({STONE_AGE, 8, 5900});
  const auto reports = [&] {
    const std::vector<std::string> events = game.AnalyticsEvents();
    return std::pair(std::ranges::count(events, "age_complete_0"), std::ranges::count(events, "1_stone_age"));
  };
  Win(100);
  Press("FirstBtns/NewGameBtn");
  game.WaitUntil("the last building", [] { return WaitsForTap(); });
  game.Tap("BUILDING/Touch");
  // Killing the game as soon as the report appears tests the order. Had the report gone out before
  // the record was stored, the relaunch would finish the age again and report it a second time.
  game.WaitUntil("the report", [&] { return reports().first > 0; });
  game.Kill();

  game.Relaunch();
  game.Wait(2);
  // Whatever the start finds owed is poured.
  if (Ui()._isLevelUpPointProc) {
    ConfirmEarlyPoints();
    Pour();
  }
  EXPECT_EQ(reports(), std::pair(1L, 1L));
  EXPECT_EQ(Stored(), (Progress{MIDDLE_AGE, -1, 0}));
}

TEST_F(VillageTest, NewlyReleasedAgesAreAnnouncedAfterTheResult) {
  Game& game = Start({MIDDLE_AGE, 0, 0}, [](CPlayerData& record) { record._selectedAgeKind = STONE_AGE; });
  // A stored count of 2 is below the 18 that the game stores afterwards, which makes the notice
  // due. The deal is played with a finished age on show, so the result has no transfer to run
  // first.
  PlayerRecord().SetAgeCount(2);
  Win(100);
  Press("FirstBtns/NewGameBtn");
  EXPECT_EQ(game.AnswerNotice(), GameText("new_age_update"));
  game.WaitForLobby();
  EXPECT_EQ(game.StoredRecord()._selectedAgeKind, MIDDLE_AGE);
  EXPECT_EQ(game.StoredRecord()._ageCount, 18);
}

TEST_F(VillageTest, APromotionTileOpensItsStorePage) {
  Game& game = Start();
  const ExportAgeProperty row{.id = 1, .comingsoon = ToInt(AGE_OBJECT_TYPE::QUILLMERE)};
  Arrow("Right");
  Village()._selectedAge->Init(ReadAgeRows({&row, 1}), 1, false);
  EXPECT_EQ(game.Text("1/Marlquay/Content"), GameText("quillmere_creat"));
  game.Tap("1/Marlquay/DownLoad");
  EXPECT_THAT(game.OpenedLinks(), testing::ElementsAre(Platform::Get().settings.quillmereStoreUrl));
}

TEST_F(VillageTest, AnExactlyFilledBuildingIsCelebratedByTheNextTransfer) {
  Game& game = Start();
  // 2000 points fill the first building with nothing to carry on. The transfer ends without a tap,
  // the record stays at level 0 and the label stops at 99%, since the building does not stand
  // until further points arrive.
  EXPECT_EQ(WinAndPour(2000), 0);
  EXPECT_EQ(Stored(), (Progress{STONE_AGE, 0, 2000}));
  game.Relaunch();
  game.WaitForLobby();
  EXPECT_EQ(game.Text("BUILDING"), "99%");
  EXPECT_EQ(Standing(), "000000000");

  // Without the reset, a second win in a row could add a streak bonus, and the 1000 points, 40% of
  // 2500, would not come out exactly.
  PlayerRecord().InitWinningStreak();
  EXPECT_EQ(WinAndPour(1000), 1);
  EXPECT_EQ(Stored(), (Progress{STONE_AGE, 1, 1000}));
  EXPECT_EQ(game.Text("BUILDING"), "40%");
  EXPECT_EQ(Standing(), "100000000");
}

/// Where a hundred more points take a record of the first age, relaunched as it stood.
Progress AHundredMore(Progress at) {
  constexpr int kRequirements[kBuildingsPerAge] = {2000, 2500, 3000, 3500, 4000, 4500, 5000, 5500, 6000};
  constexpr int kMore = 100;
  if (at.level < 0) return {STONE_AGE, 0, kMore};
  // What the building still lacks decides the case. {0, 1950} lacks 50 and becomes {1, 50}; {0,
  // 1900} lacks exactly 100 and stays at level 0 with 2000; {8, 5950} stops at 6000, because the
  // last building drops the surplus.
  const int need = kRequirements[at.level] - at.points;
  // A finished age gives way to the next at the launch.
  if (need == 0 && at.level == kLastBuildingLevel) return {MIDDLE_AGE, 0, kMore};
  if (kMore <= need) return {STONE_AGE, at.level, at.points + kMore};
  if (at.level == kLastBuildingLevel) return {STONE_AGE, at.level, kRequirements[at.level]};
  return {STONE_AGE, at.level + 1, kMore - need};
}

TEST_F(VillageTest, ARecordSavedAtAnyFrameOfATransferGoesOnWhereItStood) {
  // The first transfer begins an age and runs through several buildings: 2000 and 2500 leave 2700
  // of the 7200 for the third. The second crosses the end of the age: 500 complete building 7,
  // 6000 fill the last and 2500 are dropped.
  const std::pair<Progress, int> transfers[] = {{{STONE_AGE, -1, 0}, 7200}, {{STONE_AGE, 7, 5000}, 9000}};
  for (const auto& [from, points] : transfers) {
    Game& game = Start(from);
    Win(points);
    Press("FirstBtns/NewGameBtn");
    // The first and the last record seen at each level stand for those between them.
    std::vector<Progress> seen{Now()};
    for (Progress last = Now(); Ui()._isLevelUpPointProc; last = Now()) {
      WaitsForTap() ? game.Tap("BUILDING/Touch") : game.Step();
      ASSERT_THAT(Now().level, testing::AllOf(testing::Ge(from.level), testing::Le(kLastBuildingLevel)));
      ASSERT_GE(Now().points, 0);
      // Here last is the record before the step, so a change of level keeps both sides of the
      // jump: the end of the old building and the beginning of the new one.
      if (Now().level != last.level) seen.insert(seen.end(), {last, Now()});
    }
    seen.push_back(Now());
    ASSERT_GE(seen.size(), 4u);

    for (const Progress& record : seen) {
      // A fresh start from the captured record stands in for a game cut off at that frame. The new
      // transfer must first finish a building that was saved full before its own 100 points move
      // on.
      Start(record);
      Ui().GiveupPoint(100);
      Pour();
      EXPECT_EQ(Stored(), AHundredMore(record)) << testing::PrintToString(record);
    }
  }
}

TEST_F(VillageTest, TransfersQueueAndOutliveALostMarker) {
  Game& game = Start({STONE_AGE, 0, 1900});
  // The second call follows before the first transfer has ended and must neither replace it nor
  // get lost. Of the 350 points, 100 finish building 0 and 250 stay in the next.
  Ui().GiveupPoint(300);
  Ui().GiveupPoint(50);
  // With the marker gone there is no finished building to tap, so a transfer that insisted on the
  // tap would hang.
  Village().CurrentMarker()->GetNode().Destroy();
  game.Wait(15);
  EXPECT_FALSE(Ui()._isLevelUpPointProc);
  EXPECT_EQ(Stored(), (Progress{STONE_AGE, 1, 250}));
}

TEST_F(VillageTest, ATransferWithoutACurrentTileBringsThePlayersAgeBackAndPoursIntoIt) {
  Game& game = Start({STONE_AGE, 0, 100});
  // Called without a finished age, this leaves the village with no current tile while the record
  // stays at the first age. The transfer has to bring the tile back before it can pour: 100 and
  // 300 make 400.
  Village().NextNewAge();
  ASSERT_FALSE(Village()._currentAge);
  Ui().GiveupPoint(300);
  game.WaitUntil("the end of the transfer", [] { return !Ui()._isLevelUpPointProc; });
  game.WaitForLobby();
  ASSERT_TRUE(Village()._currentAge);
  EXPECT_EQ(Village()._currentAge->_ageKind, STONE_AGE);
  EXPECT_EQ(Stored(), (Progress{STONE_AGE, 0, 400}));
  EXPECT_EQ(Stage()._point, 0);
}

TEST_F(VillageTest, TheStripRestsWithItsTileInTheMiddleAndStaysThereForADeal) {
  Game& game = Start({MIDDLE_AGE, 3, 10});
  Arrow("Left");
  game.WaitUntil("the strip to rest", [] { return Village().RestsOnCurrentAge(); });
  EXPECT_EQ(Village()._selectedId, 0);
  EXPECT_NEAR(OffCenter(), 0, 0.5);

  // The deal starts with a jump to the current tile, which must not move the strip.
  Play(0);
  EXPECT_NEAR(OffCenter(), 0, 0.5);
}

TEST_F(VillageTest, OnlyAnUnlockedTileBecomesCurrent) {
  Game& game = Start({MIDDLE_AGE, 3, 10});
  EXPECT_EQ(Standing(), "111000000");
  const BGMCLIP track = SoundManager::Instance()->CurrentBgm();
  EXPECT_TRUE(TracksOf(MIDDLE_AGE).Contains(ToInt(track)));

  // Far enough for the current tile's cell to be used again.
  for (int i = 0; i < 3; ++i) {
    game.DragBetween({560, 950}, {160, 950});
    game.Wait(0.5f);
  }
  // Three drags have led from tile 1 to tile 4, which is locked. It is only looked at, so the
  // stored selection stays as it was.
  EXPECT_EQ(game.Text("4/Lock"), AgeTitle(4));
  EXPECT_FALSE(game.IsShown("AgeTitle"));
  EXPECT_FALSE(game.CanTap("AdsPoint/Sprite"));
  EXPECT_EQ(game.StoredRecord()._selectedAgeKind, MIDDLE_AGE);

  Play(0);
  EXPECT_EQ(Village()._selectedId, 1);
  EXPECT_NEAR(OffCenter(), 0, 0.5);
  // The tile comes back in a cell that may have served others meanwhile, so its buildings must be
  // set up again from the record.
  EXPECT_EQ(Standing(), "111000000");
  EXPECT_TRUE(game.IsShown("BUILDING"));
  EXPECT_TRUE(game.IsShown("AgeTitle"));
  EXPECT_EQ(SoundManager::Instance()->CurrentBgm(), track);
}

TEST_F(VillageTest, NoDragMovesItWhileTheCardsAreDealtOrUnderThePause) {
  Game& game = Start({MIDDLE_AGE, 3, 10});
  const auto drag = [&] {
    game.DragBetween({600, 1050}, {100, 1050});
    game.Wait(0.5f);
  };
  game.Tap("StartCheck");
  drag();
  EXPECT_EQ(Village()._selectedId, 1);

  WaitForDeal();
  game.Back();
  game.WaitForPopup("ui_popup_pause");
  drag();
  EXPECT_EQ(Village()._selectedId, 1);
}

TEST_F(VillageTest, TheMissionsDoNotOpenOnTheWayToANewAge) {
  Game& game = Start({STONE_AGE, 8, 5999});
  WinAndPour(100);
  Press("SecontBtns/Done");
  game.WaitUntil("the new age", [] { return Now().age == MIDDLE_AGE; });
  // The record has moved on but the village is still on its way, and a popup opened now would cut
  // into the move.
  game.Tap("BottomPanel/FbLike");
  EXPECT_EQ(game.TopPopup(), "");
}

TEST_F(VillageTest, NeitherTheSettingsNorTheShopOpenOnTheWayToANewAge) {
  Game& game = Start({STONE_AGE, 8, 5999});
  WinAndPour(100);
  Press("SecontBtns/Done");
  game.WaitUntil("the new age", [] { return Now().age == MIDDLE_AGE; });
  for (const char* button : {"TopInfoPanel/Config", "BottomPanel/Shop"}) {
    // Checked before both taps: once clicks are allowed again the move is over, and the round
    // would no longer test it.
    ASSERT_FALSE(GameManager::Instance()->CAN_CLICK);
    game.Tap(button);
    EXPECT_EQ(game.TopPopup(), "") << button;
  }
}

TEST_F(VillageTest, APopupClosedOverTheEventsLobbyOpenedBeneathItLeavesTheLobbyItsStatus) {
  Game& game = Start();
  for (const auto& [button, popup] :
       {std::pair("TopInfoPanel/Config", "ui_popup_config"), std::pair("BottomPanel/Shop", "ui_popup_shop")}) {
    SCOPED_TRACE(popup);
    game.Tap(button);
    game.WaitForPopup(popup);
    // As the lobby's notices open it.
    UIEvent::Instance()->OpenPopup();
    // The popup was opened in the lobby, and the status changed to POPUP beneath it. If closing it
    // put the lobby's status back, the event's screen would stay on show and the next back key
    // would ask about quitting instead of closing it.
    game.Back();
    game.WaitForNoPopup();
    EXPECT_EQ(Stage()._gameStatus, GAME_STATUS::POPUP);
    EXPECT_TRUE(game.IsShown("EventLobby/Play"));

    // The back key closes the event's lobby, and asks nothing.
    game.Back();
    game.Step(2);
    EXPECT_EQ(game.TopPopup(), "");
    EXPECT_FALSE(game.IsShown("EventLobby/Play"));
    EXPECT_EQ(Stage()._gameStatus, GAME_STATUS::LOBBY);
  }
}

TEST_F(VillageTest, AnEarlierAgeBringsItsMusicBoardAndBestScore) {
  Game& game = Start({MIDDLE_AGE, 3, 10});
  Arrow("Left");
  // The strip is already at the first tile, so this direct call must leave the selection where it
  // is.
  Village().ClickLeftArrow();
  EXPECT_EQ(game.StoredRecord()._selectedAgeKind, STONE_AGE);
  EXPECT_EQ(Standing(), "111111111");
  EXPECT_EQ(BoardColor(), (Color{0.04f, 0.619f, 0.545f}));
  EXPECT_TRUE(game.IsShown("TopInfoPanel/BestScore"));
  EXPECT_FALSE(game.IsShown("VillagePanel/Object/Left"));

  const int first = ToInt(SoundManager::Instance()->CurrentBgm());
  game.WaitUntil(
      "the next track", [&] { return ToInt(SoundManager::Instance()->CurrentBgm()) != first; }, 240);
  // The first age's tracks are numbered 0 to 2, and the last is followed by 0 again.
  EXPECT_EQ(ToInt(SoundManager::Instance()->CurrentBgm()), (first + 1) % 3);

  Arrow("Right");
  EXPECT_EQ(Village()._selectedId, 1);
  EXPECT_FALSE(game.IsShown("TopInfoPanel/BestScore"));
}

TEST_F(VillageTest, BuildingEffectsFollowProgressAndAreReused) {
  Game& game = Start({STONE_AGE, 1, 10});
  EXPECT_TRUE(game.IsShown("Level0/FIRE"));
  Village().SwitchParticleEffectAllAge(false);
  EXPECT_FALSE(game.IsShown("Level0/FIRE"));
  Village().SwitchParticleEffectAllAge(true);
  EXPECT_TRUE(game.IsShown("Level0/FIRE"));

  const auto made = [] { return ObjectPool::Instance()->Pools().at(POOL_NAME::FIRE)._wholeCount; };
  const int before = made();
  // A reload has to give the old effects back to the pool before it takes new ones, or the pool
  // would make another and the count would grow.
  Village().Reload();
  EXPECT_EQ(made(), before);
  EXPECT_TRUE(game.IsShown("Level0/FIRE"));
}

TEST_F(VillageTest, CloudsFollowTheAge) {
  const std::tuple<AGE_KIND, const char*, float> ages[] = {
      {STONE_AGE, "cloud", 0.8f}, {HALLOWEEN_AGE, "HalloweenCloud", 0.8f}, {SPACE_AGE, nullptr, 0}};
  for (const auto& [age, sprite, alpha] : ages) {
    Start({age, 0, 0});
    const auto clouds = Village()._currentAge->GetNode().GetAllInChildren<MoveCloud>();
    ASSERT_FALSE(clouds.empty());
    for (const MoveCloud* cloud : clouds) {
      const UISprite& look = *cloud->Get<UISprite>();
      // A null sprite marks an age that hides its clouds. Their image does not matter then, so
      // only the zero alpha is checked.
      if (sprite) {
        EXPECT_EQ(look.SpriteName(), sprite) << ToInt(age);
      }
      EXPECT_EQ(look.Alpha(), alpha) << ToInt(age);
    }
  }
}

TEST_F(VillageTest, CloudsComeBackWhenTheyReachTheEdge) {
  Game& game = Start();
  auto* cloud = Village()._currentAge->GetNode().GetInChildren<MoveCloud>();
  for (const bool right : {true, false}) {
    cloud->StartMove(right, 0.3f, false);
    // Begins at full alpha and keeps the lowest value of 200 frames. It must come down to exactly
    // 0, so that a cloud is invisible at some moment before it comes back.
    float faintest = 1;
    for (int frame = 0; frame < 200; ++frame) {
      game.Step();
      faintest = std::min(faintest, cloud->Get<UISprite>()->Alpha());
      ASSERT_LT(std::abs(cloud->GetNode().LocalPosition().y), 140);
    }
    EXPECT_EQ(faintest, 0);
  }
}

TEST_F(VillageTest, APressLeavesARingForAMoment) {
  Game& game = Start();
  // With game time stopped the ring must still be gone after 0.3 seconds, so it has to run on real
  // time.
  Time::SetScale(0);
  game.Press({100, 900});
  EXPECT_LT(glm::distance(UIToolkit::ScreenCenter(game.Find("FEEDBACK")), Vec2(100, 900)), 1);
  EXPECT_TRUE(game.IsShown("FEEDBACK"));
  game.Wait(0.3f);
  EXPECT_FALSE(game.IsShown("FEEDBACK"));
}

}  // namespace
}  // namespace km
