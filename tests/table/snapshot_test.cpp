#include "core/storage/convert_data.h"
#include "core/storage/secure_prefs.h"
#include "table/table_fixture.h"

namespace km {
namespace {

TEST_F(DrawThreeTest, AClosedDealComesBackWithItsClockAndItsUndoStack) {
  std::vector<std::string> history;
  for (int move = 0; move < 20; ++move) {
    history.push_back(player.Describe());
    player.PlayTowardsWin(1);
  }
  const std::string closed = player.Describe();
  const float clock = Stage()._gameTime;
  ASSERT_GT(clock, 0);
  PlayerRecord().SetGameKind(GAME_KIND::ONE);
  SavePlayerRecord();

  game.Relaunch();
  EXPECT_EQ(player.Describe(), closed);
  EXPECT_EQ(Stage()._gameKind, GAME_KIND::THREE);
  EXPECT_EQ(Stage()._gameTime, clock);
  EXPECT_THAT(game.Text("Mission/subject"), testing::StartsWith("0/"));
  for (size_t i = history.size(); i-- > 0;) ExpectUndoGives(history[i]);

  player.Draw();
  Board().ReTry();
  player.WaitForDeal();
  EXPECT_EQ(player.Describe(), history.front());
}

TEST_F(TableTest, AMoveInFlightIsStoredAsNotMadeAndABoosterAsDone) {
  const TableLayout layout{{"-C9 H1", "-C5 D7"}};
  Arrange(layout);
  const std::string before = player.Describe();
  game.TapAt(player.Grip(Card("H1")));
  ASSERT_TRUE(Board().IsBusy());
  game.Relaunch();
  EXPECT_EQ(player.Describe(), before);

  game.Tap("VillagePanel/Magic");
  game.Wait(0.5f);
  game.Relaunch();
  player.CheckBoard();
  EXPECT_EQ(Under("H1"), "u1");
  EXPECT_EQ(Stage()._point, 110);

  game.Tap("VillagePanel/Shuffle");
  game.Wait(0.5f);
  const std::string shuffled = player.Describe();
  game.Relaunch();
  EXPECT_EQ(player.Describe(), shuffled);
  EXPECT_TRUE(Board().IsFree());
}

TEST_F(TableTest, ARestoredTableWithEveryCardHomeIsWon) {
  player.BringToBrink();
  game.Tap("VillagePanel/Magic");
  game.Wait(0.5f);
  game.Relaunch();
  game.WaitUntil("the result", [] { return Stage()._gameStatus == GAME_STATUS::END; });
}

TEST_F(TableTest, ASnapshotThatContradictsItselfIsDeleted) {
  Arrange({{"-C9 H7", "S8", "-C5 D9"}, "S2", "", "D2 D3 D4"});
  player.Tap("H7");
  player.Draw();
  const GameSaveData sound = Board().SettledBoard();
  const auto loads = [](const std::string& text) {
    SecurePrefs::SetString("SAVED_GAME_DATA", text);
    const bool loaded = GameSaveData::LoadGamePlayData().has_value();
    EXPECT_EQ(SecurePrefs::HasKey("SAVED_GAME_DATA"), loaded);
    return loaded;
  };
  EXPECT_TRUE(loads(ConvertData::SaveData(sound)));
  EXPECT_FALSE(loads("not Base64!"));
  EXPECT_FALSE(loads(ConvertData::SaveData(std::string("another record"))));
  EXPECT_TRUE(game.Logged("e = "));

  const std::pair<const char*, void (*)(GameSaveData&)> faults[] = {
      {"a card is missing", [](auto& save) { save._wholeCardInfo.pop_back(); }},
      {"a card is there twice",
       [](auto& save) { save._wholeCardInfo[20]._cardNum = save._wholeCardInfo[21]._cardNum; }},
      {"an index is out of range", [](auto& save) { save._lineCardList[0][0] = 52; }},
      {"a card lies on itself", [](auto& save) { save._wholeCardInfo[0]._parentCardIndex = 0; }},
      {"a line is unknown", [](auto& save) { save._wholeCardInfo[0]._line = CARD_LINE::NONE; }},
      {"a column ends face down", [](auto& save) { save._wholeCardInfo[0]._status = CARD_STATUS::BACK; }},
      {"a count is wrong", [](auto& save) { ++save._cardLineCount[1]; }},
      {"the waste is too long", [](auto& save) { save._currentAppearIndex = 99; }},
      {"the fan is swapped", [](auto& save) { std::swap(save._appear1Card, save._appear2Card); }},
      {"the retry is short", [](auto& save) { save._retryData.pop_back(); }},
      {"the clock is no number", [](auto& save) { save._gameTime = NAN; }},
      {"an undo names no place", [](auto& save) { save._moveInfoStack[0]._preIndex = 77; }},
      {"an undo lays a card on itself", [](auto& save) { save._moveInfoStack[0]._preIndex = 1; }},
      {"an undo takes back another draw", [](auto& save) { --save._moveInfoStack[1]._myIndex; }},
      {"an undone draw is too large", [](auto& save) { save._moveInfoStack[1]._gameKindThree_PreIndex = 2; }},
  };
  for (const auto& [what, spoil] : faults) {
    GameSaveData save = sound;
    spoil(save);
    EXPECT_FALSE(loads(ConvertData::SaveData(save))) << what;
  }
}

}  // namespace
}  // namespace km
