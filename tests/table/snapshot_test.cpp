/*
 * Closes and restarts the game at awkward moments and checks that the stored deal comes back
 * whole. A relaunch stores the deal on its way out, while `Kill` ends the game without doing so,
 * which shows what had been saved by then. The last test edits a sound save in one place at a time
 * and expects the loader to refuse and delete it.
 */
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
  // Makes the player's record disagree with the deal that is running. The restored deal must take
  // its kind from its own save, not from the record.
  PlayerRecord().SetGameKind(GAME_KIND::ONE);
  SavePlayerRecord();

  game.Relaunch();
  EXPECT_EQ(player.Describe(), closed);
  EXPECT_EQ(Stage()._gameKind, GAME_KIND::THREE);
  EXPECT_EQ(Stage()._gameTime, clock);
  EXPECT_THAT(game.Text("Mission/subject"), testing::StartsWith("0/"));
  // Walks from the newest table to the oldest. Testing before the decrement lets the unsigned
  // index reach 0 without wrapping round.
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
  // 100 for H1 going home and 10 for C9, which it uncovered. The earlier tap on H1 left no points,
  // as its flight was cut short by the relaunch.
  EXPECT_EQ(Stage()._point, 110);

  game.Tap("VillagePanel/Shuffle");
  game.Wait(0.5f);
  const std::string shuffled = player.Describe();
  game.Relaunch();
  EXPECT_EQ(player.Describe(), shuffled);
  EXPECT_TRUE(Board().IsFree());
}

TEST_F(TableTest, ABoosterIsSpentInTheSaveThatStoresTheTableItBought) {
  const struct {
    const char* button;
    // Names the counter in the player's record that the button draws on, so that one loop can
    // check all three items.
    int PlayerState::*count;
    TableLayout layout;
    /// A move for undo to take back: the card turns down the one that it uncovered.
    const char* tapFirst = nullptr;
    /// Shuffled faces differ from run to run.
    bool isRandom = false;
  } cases[] = {
      {"Undo", &PlayerState::_undoItemCount, {{"-C9 -D4 H7", "S8"}}, "H7"},
      // Its waste flies back to the stock first.
      {"Shuffle", &PlayerState::_shuffleItemCount, {{"-S1 -C5 S8", "-D4 H10 C9"}, "H3", "", "D2 D3"}, nullptr, true},
      // The card that it uncovers turns up first.
      {"Magic", &PlayerState::_magicItemCount, {{"-C9 -D5 H1"}, "S1"}},
  };
  for (const auto& [button, count, layout, tapFirst, isRandom] : cases) {
    SCOPED_TRACE(button);
    // Builds the same starting table each time, so that each closing is compared with the same
    // `before`.
    const auto arrange = [&] {
      Arrange(layout, 300);
      if (tapFirst) player.Tap(tapFirst);
      return player.Describe();
    };
    const std::string before = arrange();
    // Uses the item once without interruption. For undo and magic, the resulting table is what a
    // spent item must have bought in the runs that are cut short.
    player.Use(button);
    const std::string bought = player.Describe();
    ASSERT_NE(bought, before);

    // Closed at any frame of the show, the deal comes back with both the item spent and its table, or with neither.
    for (const int frames : {1, 4, 40}) {
      SCOPED_TRACE(fmt::format("closed {} frames into it", frames));
      ASSERT_EQ(arrange(), before);
      const int items = PlayerRecord().*count;
      game.Tap(fmt::format("VillagePanel/{}", button));
      game.Step(frames);
      game.Relaunch();
      player.CheckBoard();
      // Either outcome is accepted, as long as the item and the table agree: 0 spent goes with the
      // old table, 1 with the new one. An item lost without its effect, or an effect that cost
      // nothing, fails here.
      const int spent = items - PlayerRecord().*count;
      if (spent == 0) {
        EXPECT_EQ(player.Describe(), before);
      } else {
        EXPECT_EQ(spent, 1);
        if (isRandom) {
          EXPECT_NE(player.Describe(), before);
        } else {
          EXPECT_EQ(player.Describe(), bought);
        }
      }
    }

    // Stored as it lay before, and killed after it with no loss of focus to store it again, the deal comes back as
    // the item made it.
    arrange();
    game.Relaunch();
    ASSERT_EQ(player.Describe(), before);
    const int items = PlayerRecord().*count;
    player.Use(button);
    const std::string after = player.Describe();
    game.Kill();
    game.Relaunch();
    player.CheckBoard();
    EXPECT_EQ(player.Describe(), after);
    EXPECT_EQ(PlayerRecord().*count, items - 1);
  }
}

TEST_F(TableTest, ARestoredTableWithEveryCardHomeIsWon) {
  player.BringToBrink();
  game.Tap("VillagePanel/Magic");
  game.Wait(0.5f);
  game.Relaunch();
  // The last card is already home in the save, so no landing is left to set off the win. Restoring
  // the table has to do it.
  game.WaitUntil("the result", [] { return Stage()._gameStatus == GAME_STATUS::END; });
}

TEST_F(TableTest, ASnapshotThatContradictsItselfIsDeleted) {
  // The tap and the draw leave two undo records, the card move at 0 and the draw at 1. The
  // spoilers below rely on that order.
  Arrange({{"-C9 H7", "S8", "-C5 D9"}, "S2", "", "D2 D3 D4"});
  player.Tap("H7");
  player.Draw();
  const GameSaveData sound = Board().SettledBoard();
  // Stores the text as the saved deal and tries to load it. The key must still be there after a
  // success and be gone after a refusal, so each call also checks the deletion.
  const auto loads = [](const std::string& text) {
    SecurePrefs::SetString("SAVED_GAME_DATA", text);
    const bool loaded = GameSaveData::LoadGamePlayData().has_value();
    EXPECT_EQ(SecurePrefs::HasKey("SAVED_GAME_DATA"), loaded);
    return loaded;
  };
  // The unspoiled save has to load first, or the refusals below would prove nothing.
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
    // A fresh copy each time, so that a refusal can only come from the one change just made.
    GameSaveData save = sound;
    spoil(save);
    EXPECT_FALSE(loads(ConvertData::SaveData(save))) << what;
  }
}

}  // namespace
}  // namespace km
