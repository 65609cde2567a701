/*
 * Checks how single moves behave: which taps and drops are accepted, where the cards land, what
 * they score, and that undo gives the old table back. Most tests lay out a small table with
 * `Arrange`, act on it with touches, wait until the cards are still and compare the result. Others
 * look into the middle of a motion, where a pause, a booster or a second touch meets a card that
 * is held or in flight.
 */
#include "table/table_fixture.h"
#include "widgets/ui_toolkit.h"

namespace km {
namespace {

// One tap or drag on a small table. In a layout a later card lies on the earlier one, "-" marks a
// card that is face down and "." an empty foundation. Slots count from one: "3" is the third
// column and "u2" the second foundation.
struct MoveCase {
  const char* what;
  TableLayout layout;
  const char* card;
  /// Where it is dragged; none for a tap.
  const char* onto;
  /// What it lies on afterwards; none when it must stay.
  const char* liesOn;
  // The change in points: 100 for a card that goes home from a column or the waste, -100 for one
  // taken back from there, and 10 for a column card that the move turns up. H2 leaving face-down
  // C9 for H1 therefore gives 110.
  int points = 0;
};

const MoveCase kMoves[] = {
    {"an ace to the first empty foundation", {.foundations = "S1 . D1", .waste = "C9 C8 H1"}, "H1", {}, "u2", 100},
    {"the foundation before a column", {{"S3", "-C9 H2"}, "H1"}, "H2", {}, "H1", 110},
    {"the first column that fits", {{"H7", "D8", "S8", "C8"}}, "H7", {}, "S8"},
    {"a run, which never goes home", {{"-D9 H3 S2", "C4"}, "H2"}, "H3", {}, "C4", 10},
    {"a king to the first other empty column", {{"S13 H12", "S5"}}, "S13", {}, "3"},
    {"no place to go", {{"S5", "C6", "H7"}}, "S5"},
    {"a tap on a foundation", {{"S3"}, "H2"}, "H2"},
    {"a tap on a face-down card", {{"-S1 H9"}}, "S1"},
    {"a card under the waste's top", {.waste = "S1 H9"}, "S1"},

    {"from the waste onto a column", {{"S8", "C8"}, "", "", "D2 D3 D4 H7"}, "H7", "C8", "C8"},
    {"part of a run", {{"S9 H8 S7 H6", "D8"}}, "S7", "D8", "D8"},
    {"onto a foundation", {{"-S9 H2"}, ". H1"}, "H2", "H1", "H1", 110},
    {"back from a foundation", {{"S3"}, "H2"}, "H2", "S3", "S3", -100},
    {"an ace back from its foundation", {{"S2"}, "H1"}, "H1", "S2", "S2", -100},
    {"an ace between foundations", {.foundations = "H1"}, "H1", "u3", "u3"},
    {"a king from the waste", {.waste = "S13"}, "S13", "5", "5"},
    {"a king from a foundation", {.foundations = "S13"}, "S13", "2", "2", -100},
    {"onto the same colour", {{"H7", "D8", "S8"}}, "H7", "D8"},
    {"onto a covered card", {{"H7", "S8 D7"}}, "H7", "S8"},
    {"a run onto a foundation", {{"H3 S2"}, "H2"}, "H3", "H2"},
    {"a queen into an empty column", {{"H12"}}, "H12", "4"},
    {"a two onto an empty foundation", {{"H2"}}, "H2", "u1"},
    {"onto the waste", {{"H7"}, "", "", "S8"}, "H7", "S8"},
};

TEST_F(TableTest, TapsAndDropsFollowTheRulesOnBothSidesAndCanBeUndone) {
  // High enough that a move that costs 100 shows in full, because points stop at zero.
  constexpr int kStartPoints = 500;
  for (const CARD_POS side : {CARD_POS::LEFT, CARD_POS::RIGHT}) {
    Board().SwitchCardPos(side);
    for (const MoveCase& move : kMoves) {
      SCOPED_TRACE(move.what);
      Arrange(move.layout, kStartPoints);
      const std::string before = player.Describe();
      move.onto ? player.Drag(move.card, move.onto) : player.Tap(move.card);
      // A refused move must leave no undo record either, or the next undo would spend an item on
      // nothing.
      if (!move.liesOn) {
        player.CheckBoard();
        EXPECT_EQ(player.Describe(), before);
        EXPECT_THAT(Board()._moveInfoStack, testing::IsEmpty());
        continue;
      }
      EXPECT_EQ(Under(move.card), move.liesOn);
      EXPECT_EQ(Stage()._point, kStartPoints + move.points);
      // On an empty column a card rests at 100 when dropped and at 0 when a tap sent it; an ace on its foundation at 0.
      const std::string_view slot = move.liesOn;
      // A column's name is one digit and a foundation's begins with a small u. Card names are
      // longer and begin with a capital, so a card that lies on another card skips this check.
      if (slot.size() == 1 || slot.starts_with('u')) {
        EXPECT_EQ(Card(move.card)._depth, slot.size() == 1 && move.onto ? 100 : 0);
      }
      ExpectUndoGives(before);
    }
  }
}

TEST_F(TableTest, ADropNeedsItsTargetInReachAndTakesTheNearerOfTwo) {
  // Offsets are from the grip of S8, with C8 one column to its right. At 40 to the right S8 is
  // still the nearer, at 60 C8 is. At 80 to the left, a drop 95 below is in reach and one 105
  // below is not, so H7 returns to column 7. The empty columns cannot interfere, since they take
  // only kings.
  const struct {
    Vec2 fromSpade;
    const char* liesOn;
  } cases[] = {{{40, -20}, "S8"}, {{60, -20}, "C8"}, {{-80, -95}, "S8"}, {{-80, -105}, "7"}, {{0, -300}, "7"}};
  for (const auto& [fromSpade, liesOn] : cases) {
    Arrange({{"", "S8", "C8", "", "", "", "H7"}});
    game.DragBetween(player.Grip(Card("H7")), player.Grip(Card("S8")) + fromSpade);
    player.WaitUntilStill();
    EXPECT_EQ(Under("H7"), liesOn) << fromSpade.x << " " << fromSpade.y;
  }
}

TEST_F(TableTest, ADraggedRunFollowsThePointerUpToTheBoardsEdge) {
  Arrange({{"S9 H8"}});
  const Vec2 grip = player.Grip(Card("S9"));
  game.Press(grip);
  game.MoveTo(grip + Vec2(200, -100));
  // H8 hangs 35 units below S9, so a move by -100 puts its grip at -135.
  EXPECT_LT(glm::distance(player.Grip(Card("H8")), grip + Vec2(200, -135)), 0.1f);
  EXPECT_TRUE(game.IsShown("SHADOW"));
  game.MoveTo({300, 1250});
  EXPECT_FLOAT_EQ(Card("S9").GetNode().Position().y, game.Find("TopLimit").Position().y);
  game.Release();
  player.WaitUntilStill();
  player.CheckBoard();
  EXPECT_FALSE(game.IsShown("SHADOW"));
}

TEST_F(TableTest, WhateverTakesTheTablePutsAHeldCardBack) {
  const std::pair<const char*, std::function<void()>> interruptions[] = {
      {"a pause",
       [&] {
         game.Back();
         game.WaitForPopup("ui_popup_pause");
         player.CheckBoard();
         game.Back();
         game.WaitForNoPopup();
       }},
      {"an undo", [] { Board().ClickUndo(); }},
      {"a hint", [] { Board().ClickHint(); }},
      {"magic", [] { Board().ClickMagic(); }},
      {"a loss of focus",
       [&] {
         // Keeps the pause popup from opening on the loss of focus, so that the loss alone has to
         // put the card back.
         Board().SetNoPause(true);
         game.LoseFocus();
         game.GainFocus();
       }},
      {"a closed gate",
       [&] {
         GameManager::Instance()->SetCanClick(false);
         game.Step();
         GameManager::Instance()->SetCanClick(true);
       }},
  };
  for (const auto& [what, interrupt] : interruptions) {
    SCOPED_TRACE(what);
    Arrange({{"-C2 H7", "S8"}});
    // Gives the undo a move to take back that does not touch H7.
    player.Draw();
    game.Press(player.Grip(Card("H7")));
    game.MoveTo(player.Grip(Card("S8")));
    interrupt();
    player.WaitUntilStill();
    // The finger is still over S8 here. This late release must not drop H7 there, as the card has
    // already gone back to C2.
    game.Release();
    player.CheckBoard();
    EXPECT_EQ(Under("H7"), "C2");
    player.Tap("H7");
    EXPECT_EQ(Under("H7"), "S8");
  }
}

TEST_F(TableTest, APausedFlightHaltsAndThenLandsOnTheOtherSide) {
  Arrange({{"-C2 H1"}, "", "", "S4 S5 S6"});
  game.TapAt(player.Grip(Card("H1")));
  Stage().SetPause(true);
  game.Step();
  const Vec3 halted = Card("H1").GetNode().Position();
  game.Wait(1);
  EXPECT_EQ(Card("H1").GetNode().Position(), halted);

  Board().SwitchCardPos(CARD_POS::RIGHT);
  game.Back();
  player.WaitUntilStill();
  player.CheckBoard();
  EXPECT_NEAR(UIToolkit::ScreenCenter(Card("H1").GetNode()).x, 60, 0.1);
  EXPECT_NEAR(UIToolkit::ScreenCenter(Card("S6").GetNode()).x, 560, 0.1);
  EXPECT_EQ(game.StoredRecord()._cardPos, CARD_POS::RIGHT);
}

TEST_F(TableTest, MotionsTakeTheirTime) {
  const auto secondsUntilFree = [&] {
    int frames = 0;
    for (; !Board().IsFree(); ++frames) game.Step();
    return frames * Game::kFrame;
  };
  const auto drawSeconds = [&] {
    game.TapAt(UIToolkit::ScreenCenter(*Board()._backCardPos));
    return secondsUntilFree();
  };
  constexpr float kSlack = 1.5f * Game::kFrame;
  EXPECT_NEAR(drawSeconds(), 0.2f, kSlack);
  game.Relaunch();
  EXPECT_NEAR(drawSeconds(), 0.25f, kSlack) << "in a restored deal";
  // 27 gaps of three frames, and the last card's flight with a frame before and after it.
  Board().ReStart();
  // The columns take 1 + 2 + ... + 7 = 28 cards, hence 27 gaps. 27 * 3 + 2 gives the 83 frames.
  EXPECT_NEAR(secondsUntilFree(), 83 * Game::kFrame + 0.125f, 2 * kSlack);
}

TEST_F(TableTest, ACardThatIsTakenWhileItSlidesAlongTheFanStillReturnsToItsSlot) {
  Arrange({{"S8"}, "", "", "D2 D3 H7"});
  game.DragBetween(player.Grip(Card("H7")), player.Grip(Card("S8")));
  ASSERT_GT(Board()._isCardPushPullCount, 0);
  // The fan is still closing up after H7 left it. D3 is caught in mid-slide and dropped where
  // nothing takes it, so it must return to its place in the fan, not to where it was caught.
  game.DragBetween(player.Grip(Card("D3")), {360, 200}, 1);
  EXPECT_EQ(Board()._currentClickCardIndex, Card("D3")._index);
  player.WaitUntilStill();
  player.CheckBoard();
}

TEST_F(DrawThreeTest, ASimpleMoveIsSoughtAmongColumnTopsAndEveryThirdStockCard) {
  // The last card of a stock is drawn first. One draw turns "H12 H13" into a waste with H12 on
  // top, which fits on H11. "H13 H12" leaves H12 buried under H13, and the answer is no although
  // S13 could still go home.
  const std::pair<TableLayout, bool> cases[] = {
      {{{"S13", "H12"}, "S12 D13 C13 H11", "H13"}, true},
      {{{"S13"}, "S12 D13 C13 H11", "H12 H13"}, true},
      {{{"S13"}, "S12 D13 C13 H11", "H13 H12"}, false},
  };
  for (const auto& [layout, possible] : cases) {
    Arrange(layout);
    EXPECT_EQ(Board().CardCompletePossible(), possible) << player.Describe();
  }
}

TEST_F(TableTest, OnlyAPassInWhichNothingWasPlayedCostsPoints) {
  Arrange({{"-S13 D13"}, "S12 D12 C12 H11", "H13 C13 H12"}, 50);
  // Draws until the stock is used up, then once more to turn the waste over. A pass without a play
  // costs 40: 50 falls to 10. The pass in which H12 goes home gains 100 and costs nothing, giving
  // 110, and the next falls to 70. From 25 the points stop at 0.
  const auto passAndRecycle = [&] {
    while (!Board().CanAppearCardClick()) player.Draw();
    player.Draw();
    return Stage()._point;
  };
  EXPECT_EQ(passAndRecycle(), 10);
  player.Draw();
  player.Tap("H12");
  EXPECT_EQ(passAndRecycle(), 110);
  EXPECT_EQ(player.Layout().stock, "H13 C13");
  EXPECT_EQ(passAndRecycle(), 70);
  Stage().SetUndoScore(25);
  EXPECT_EQ(passAndRecycle(), 0);

  Stage().SetUndoScore(100);
  while (!Board().CanAppearCardClick()) player.Draw();
  const std::string drawn = player.Describe();
  GameManager::Instance()->SetCanClick(false);
  Board().ResetAppearCard(false);
  player.WaitUntilStill();
  GameManager::Instance()->SetCanClick(true);
  EXPECT_EQ(player.Describe(), drawn) << "behind a closed gate the waste stays, and costs nothing";
}

TEST_F(DrawThreeTest, DrawsEndInAShortGroupAndEachIsUndoneByOnePress) {
  const struct {
    const char* foundations;
    const char* stock;
    std::vector<std::string> wastes;
  } cases[] = {
      {"S12 D12 C12 H8", "H9 H10 H11 H12 H13", {"H13 H12 H11", "H13 H12 H11 H10 H9", ""}},
      {"S12 D12 C12 H9", "H10 H11 H12 H13", {"H13 H12 H11", "H13 H12 H11 H10", ""}},
      {"S12 D12 C12 H12", "H13", {"H13", ""}},
  };
  for (const auto& [foundations, stock, wastes] : cases) {
    Arrange({{"-C13 -S13 D13"}, foundations, stock}, 100);
    std::vector<std::string> before;
    for (const std::string& waste : wastes) {
      before.push_back(player.Describe());
      player.Draw();
      EXPECT_EQ(player.Layout().waste, waste);
    }
    // Counted before the undos. Each draw, and the turning over of the waste, takes one item to
    // undo. The further press below finds nothing to take back and must not spend another.
    const int items = PlayerRecord()._undoItemCount;
    for (; !before.empty(); before.pop_back()) ExpectUndoGives(before.back());
    player.Use("Undo");
    EXPECT_EQ(game.StoredRecord()._undoItemCount, items - std::ssize(wastes));
  }
}

}  // namespace
}  // namespace km
