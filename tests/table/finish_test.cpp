/*
 * Plays solitaire deals to their end, by touch, auto-complete or the magic item, and checks when a
 * win counts and what a relaunch brings back. The tests act through `player` and `game`, then read
 * the state of the board and the stage directly. The result waits for cards in flight and for open
 * popups, so several tests check once while something is still moving and again when the table is
 * still.
 */
#include "table/table_fixture.h"

namespace km {
namespace {

using Finish = TablePlayer::Finish;

constexpr std::string_view kOffer = "ui_popup_common";
constexpr std::string_view kButton = "VillagePanel/AutoComplete";

class WholeDealTest : public testing::TestWithParam<std::tuple<GAME_KIND, Finish>> {};

TEST_P(WholeDealTest, IsWonByTouchesAlone) {
  const auto [kind, finish] = GetParam();
  TableGame table(kind, 10 + ToInt(finish));
  // Losing focus stores the running deal and opens the pause popup. The relaunch at the end thus
  // finds an older save, and must not bring the won deal back into play from it.
  table.game.LoseFocus();
  table.game.GainFocus();
  table.game.WaitForPopup("ui_popup_pause");
  table.game.Back();
  table.game.WaitForNoPopup();

  table.player.Win(finish);
  EXPECT_EQ(table.Board()._isAutoCompleteYes, finish == Finish::AutoComplete);
  EXPECT_FALSE(table.Board()._isInGame);
  EXPECT_FALSE(table.Stage()._canGameSave);
  table.game.Wait(3);
  table.game.Relaunch();
  EXPECT_NE(table.Stage()._gameStatus, GAME_STATUS::PLAY);
}

INSTANTIATE_TEST_SUITE_P(, WholeDealTest,
                         testing::Combine(testing::Values(GAME_KIND::ONE, GAME_KIND::THREE),
                                          testing::Values(Finish::AutoComplete, Finish::ByHand)));

TEST_F(TableTest, ADeclinedAutoCompleteWaitsOnItsButtonWhileItIsPossible) {
  player.Arrange({{"-H13 S12"}, "S11 D11 C11 H11", "C12 S13 D12", "C13 D13 H12"});
  player.Tap("S12");
  game.AnswerNotice(false);
  EXPECT_TRUE(game.IsShown(kButton));

  player.Use("Undo");
  EXPECT_FALSE(game.IsShown(kButton));
  Board().ClickManualAutoComplete();
  EXPECT_TRUE(Board().IsFree());

  player.Tap("S12");
  EXPECT_EQ(game.TopPopup(), "");
  player.Use("AutoComplete");
  EXPECT_EQ(Stage()._gameStatus, GAME_STATUS::RESULT);
  // Eight of the 52 cards were not yet home, at 100 points each, and turning up H13 adds 10. The
  // undo took the first tap's 110 points back, so S12 counts once.
  EXPECT_EQ(Stage()._point, 8 * 100 + 10);
}

TEST_F(TableTest, ADealClosedDuringItsAutoCompleteComesBackToBeFinished) {
  player.Arrange({{"-H13 S12"}, "S11 D11 C11 H11", "C12 S13 D12", "C13 D13 H12"});
  player.Tap("S12");
  const std::string offered = player.Describe();
  game.AnswerNotice(true);
  game.Wait(0.3f);
  ASSERT_GT(Board()._upCardBaseList.size(), 46u) << "the auto-complete is under way";

  game.Relaunch();
  EXPECT_EQ(player.Describe(), offered);
  player.Win();
}

TEST_F(DrawThreeTest, AutoCompleteIsOfferedOnlyWhenEveryCardCanBeDrawn) {
  player.Arrange({{"S13", "D13"}, "S12 D12 C12 H12", "", "C13 H13"});
  player.Tap("S13");
  EXPECT_EQ(game.TopPopup(), "");
  // H13 covers C13 in the waste, and a draw of three would show only the upper of the two. With
  // H13 home, C13 can be reached.
  player.Tap("H13");
  EXPECT_EQ(game.TopPopup(), kOffer);
}

TEST_F(TableTest, AnAutoCompleteThatFindsNoMoveGivesTheTableBack) {
  player.Arrange({{"S13 H12"}, "S11 D12 C12 H11", "S12 D13", "C13 H13"});
  // No play leads here: the king of hearts lies on its own queen.
  CCard &below = Card("S13"), &above = Card("H12"), &waste = Card("H13");
  // All three faces are read before one is set, since each set overwrites a face that another card
  // still needs. The covered card becomes H12, the one on it H13 and the waste card S13, so hearts
  // stop at H11.
  const SHUFFLE_BOTTOM_CARD_INDEX spade(below), queen(above), king(waste);
  below.SetShuffleInfo(queen);
  above.SetShuffleInfo(king);
  waste.SetShuffleInfo(spade);

  Board().OkAutoComplete();
  player.WaitUntilStill();
  EXPECT_EQ(player.Layout().foundations, "S13 D13 C13 H11");
  player.Tap("H13");
  player.CheckBoard();
  EXPECT_TRUE(Stage()._canGameSave);
  player.Win(Finish::ByHand);
}

TEST_F(TableTest, MagicOnTheLastCardWinsOnlyWhenItHasLanded) {
  player.BringToBrink();
  game.Tap("VillagePanel/Magic");
  game.Wait(2);
  EXPECT_EQ(Stage()._gameStatus, GAME_STATUS::PLAY);
  player.WaitUntilStill();
  EXPECT_FALSE(Board()._isInGame);
}

TEST_F(TableTest, AWonDealThatIsClosedBeforeItsResultEndsIsNotDealtAgain) {
  game.LoseFocus();
  game.GainFocus();
  game.WaitForPopup("ui_popup_pause");
  game.Back();
  game.WaitForNoPopup();
  ASSERT_TRUE(GameSaveData::LoadGamePlayData()) << "an earlier loss of focus stored the deal";

  player.WinQuickly();
  game.Relaunch();
  EXPECT_NE(Stage()._gameStatus, GAME_STATUS::PLAY) << "its win would count twice";
}

TEST_F(TableTest, AWinWaitsForAPopupThatOpenedUnderTheLastFlight) {
  player.BringToBrink();
  game.TapAt(player.Grip(Card("H13")));
  game.Tap("VillagePanel/Mission");
  game.Wait(1);
  EXPECT_EQ(Stage()._gameStatus, GAME_STATUS::POPUP);
  EXPECT_TRUE(Board().IsBusy()) << "nothing can take the last move back";
  game.Back();
  game.WaitUntil("the result", [] { return Stage()._gameStatus == GAME_STATUS::END; });
}

}  // namespace
}  // namespace km
