/*
 * Plays the Undo, Hint, Shuffle and Magic boosters and checks the item counts, the cards, the
 * points and the ghosts that show a hint. All but the shop test hand Arrange a layout of columns,
 * foundations, stock and waste, press a button and read the result back from the board or the
 * scene. In a layout a minus marks a face-down card, and the last card of a column lies on top.
 * Cases that share a test run one after another on the same game, so each starts with its own
 * Arrange.
 */
#include "base/text.h"
#include "core/data/data_manager.h"
#include "engine/scene/scenes.h"
#include "table/effects/hint_card.h"
#include "table/table_fixture.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

using testing::ElementsAre;

// The member pointers let one loop check all four boosters, as the same pointer reads the live
// record and the stored one. noItemText is a key for GameText, not the text itself.
const struct {
  const char* button;
  int PlayerState::*count;
  const char* noItemText;
} kBoosters[] = {{"Undo", &PlayerState::_undoItemCount, "no_undo_item"},
                 {"Hint", &PlayerState::_hintItemCount, "no_hint_item"},
                 {"Shuffle", &PlayerState::_shuffleItemCount, "no_shuffle"},
                 {"Magic", &PlayerState::_magicItemCount, "no_magic"}};

/// The ghosts on show, the main one first.
std::vector<CHintCard*> Ghosts() {
  std::vector<CHintCard*> ghosts = Scenes::Root().GetAllInChildren<CHintCard>();
  // Ghosts that are switched off must go, or an empty list would not mean that no hint is showing.
  std::erase_if(ghosts, [](const CHintCard* ghost) { return !ghost->GetNode().IsActive(); });
  return ghosts;
}

std::vector<std::string> GhostRanks() {
  std::vector<std::string> ranks;
  for (const CHintCard* ghost : Ghosts()) ranks.push_back(ghost->Child<UISprite>("Number")->SpriteName());
  return ranks;
}

TEST_F(TableTest, ABoosterCostsOneItemAndOnlyWhenItCanAct) {
  for (const auto& [button, count, noItemText] : kBoosters) {
    SCOPED_TRACE(button);
    Arrange({{"-C2 H7", "S8"}});
    player.Draw();
    const std::string before = player.Describe();

    // While clicks are locked a press costs nothing. The lock has to be lifted again for the
    // presses below.
    GameManager::Instance()->SetCanClick(false);
    player.Use(button);
    GameManager::Instance()->SetCanClick(true);
    EXPECT_EQ(PlayerRecord().*count, kPlentyOfItems);

    // A count below zero is as good as none: the press brings the notice, and declining it leaves
    // the table as it was.
    PlayerRecord().*count = -1;
    player.Use(button);
    EXPECT_EQ(game.AnswerNotice(false), GameText(noItemText));
    EXPECT_EQ(player.Describe(), before);

    // The button is pressed twice but one item is spent, so 2 becomes 1 and not 0, in the stored
    // record as on the label.
    PlayerRecord().*count = 2;
    game.Tap(fmt::format("VillagePanel/{}", button));
    player.Use(button);
    EXPECT_EQ(game.StoredRecord().*count, 1);
    EXPECT_EQ(game.Text(fmt::format("VillagePanel/{}/Label", button)), "1");
  }
}

TEST_F(TableTest, TheShopOpensOverADealThatIsKeptAndGoesOn) {
  player.Draw();
  const std::string before = player.Describe();
  PlayerRecord()._hintItemCount = 0;
  player.Use("Hint");
  game.AnswerNotice(true);
  game.WaitForPopup("ui_popup_shop");
  EXPECT_TRUE(GameManager::Instance()->CAN_SCROLL_DRAG);
  // Losing the focus while the shop is open must still leave a deal that can be loaded.
  game.LoseFocus();
  EXPECT_TRUE(GameSaveData::LoadGamePlayData());
  game.GainFocus();
  game.Back();
  game.WaitForNoPopup();
  EXPECT_FALSE(GameManager::Instance()->CAN_SCROLL_DRAG);
  EXPECT_TRUE(Board().IsFree());
  EXPECT_EQ(player.Describe(), before);
}

TEST_F(TableTest, HintsComeInTheirOrderAndSkipIdleMoves) {
  const struct {
    const char* what;
    TableLayout layout;
    // Null, as in the last case, means that no hint may come: S6 could pass from D7 to H7 but
    // would gain nothing, and D9 finds no black ten.
    const char* card;
    // Either a card or a scene path. The length tells which, since a card's name has at most three
    // characters, as in S10.
    const char* target;
  } cases[] = {
      {"a column's ace before the waste's", {{"H2", "C1"}, "H1", "", "S1"}, "C1", "CardPanel/u2"},
      {"the waste's ace before other cards", {{"H2"}, "H1", "", "S1"}, "S1", "CardPanel/u2"},
      {"a column's card home before the waste's", {{"S9", "H2"}, "S1 H1", "", "S2"}, "H2", "H1"},
      {"the waste home before a column move", {{"S6", "H7"}, "S1", "", "S2"}, "S2", "S1"},
      {"a column move before the waste", {{"-C9 S6 H5", "H7", "S10"}, "", "", "D9"}, "S6", "H7"},
      {"a king off other cards", {{"S13", "-C9 H13"}}, "H13", "CardPanel/3"},
      {"the waste onto a column", {{"D7 S6", "H7", "S10"}, "", "", "D9"}, "D9", "S10"},
      {"a king from the waste", {{"S13"}, "", "", "H13"}, "H13", "CardPanel/2"},
      {"nothing but idle moves", {{"D7 S6", "H7", "S13"}, "", "", "D9"}},
  };
  for (const auto& [what, layout, card, target] : cases) {
    SCOPED_TRACE(what);
    Arrange(layout);
    const int items = PlayerRecord()._hintItemCount;
    Board().ClickHint();
    EXPECT_EQ(PlayerRecord()._hintItemCount, card ? items - 1 : items);
    EXPECT_EQ(game.IsShown("NoMoreHint/Label"), !card);
    // Stops the test when the ghost is missing, since front() must not be called on an empty list.
    ASSERT_EQ(Ghosts().empty(), !card);
    if (!card) continue;

    const Node& ghost = Ghosts().front()->GetNode();
    const Node& goal = std::string_view(target).size() > 3 ? *Scenes::Find(target) : Card(target).GetNode();
    constexpr float kFewFramesOfWay = 0.05f;
    EXPECT_LT(glm::distance(ghost.Position(), Card(card).GetNode().Position()), kFewFramesOfWay);
    // The ghost starts on its card and must have all but reached its goal after 0.96 seconds, so
    // both ends of the way are checked.
    game.Wait(0.96f);
    EXPECT_LT(glm::distance(ghost.Position(), goal.Position()), kFewFramesOfWay);
  }
}

TEST_F(TableTest, AHintRepeatsWithItsWholeRunUntilACardIsTouched) {
  Arrange({{"-C9 S6 H5 S4", "H7"}});
  // S6 fits on H7 and takes H5 and S4 along, so the hint needs three ghosts.
  player.Use("Hint");
  // The two spades take turns as the main ghost, which must glide each time.
  for (int round = 0; round < 4; ++round) {
    game.Wait(1);
    EXPECT_THAT(GhostRanks(), ElementsAre("6", "5", "4"));
  }
  player.Tap("H7");
  EXPECT_THAT(GhostRanks(), testing::IsEmpty());

  Arrange({{"-C9 S6", "H7"}});
  for (int press = 0; press < 2; ++press) {
    player.Use("Hint");
    const Vec3 start = Ghosts().at(0)->GetNode().Position();
    game.Wait(0.2f);
    // H7 lies to the right of S6, so x grows while the ghost is on its way.
    EXPECT_GT(Ghosts().at(0)->GetNode().Position().x, start.x);
    player.Draw();
  }
}

TEST_F(TableTest, MagicFetchesTheNeededCardFromAnywhereAndCanBeUndone) {
  const struct {
    const char* what;
    TableLayout layout;
    const char* card;
    // What the card must lie on afterwards: u1 to u4 are empty foundations, while H1 under H2 is a
    // foundation already begun.
    const char* liesOn;
    // The first case gets 110, ten more than the others, because taking H1 uncovers the face-down
    // C9.
    int points = 100;
  } cases[] = {
      {"off a face-down card", {{"-C9 H1"}, "S1"}, "H1", "u2", 110},
      {"off a face-up card", {{"S2 H1", "-C9 C5"}}, "H1", "u1"},
      {"from under a run", {{"-C9 -D1 -C3 S6 H5", "H1"}}, "D1", "u1"},
      {"from the base under a run", {{"", "-D1 S6 H5"}}, "D1", "u1"},
      {"alone on its base", {{"H2", "-C9 C5"}, "S2 D3 C1 H1"}, "H2", "H1"},
      {"the waste's top", {{"-C9 C5"}, "S1 D1 C1", "", "S7 S8 S9 H1"}, "H1", "u4"},
      {"the waste's second", {{"-C9 C5"}, "S1 D1 C1", "", "S7 S8 H1 S9"}, "H1", "u4"},
      {"deep in the waste", {{"-C9 C5"}, "S1 D1 C1", "", "S5 H1 S6 S7 S8 S9"}, "H1", "u4"},
      {"the only card of the waste", {{"-C9 C5"}, "S1 D1 C1", "", "H1"}, "H1", "u4"},
      {"the stock", {{"-C9 C5"}, "S1 D1 C1", "H1 S7", "S8"}, "H1", "u4"},
  };
  for (const auto& [what, layout, card, liesOn, points] : cases) {
    SCOPED_TRACE(what);
    Arrange(layout);
    const std::string before = player.Describe();
    // Magic does not simply take an ace that lies open: in the third case H1 is free, yet D1 comes
    // out from under C3, S6 and H5.
    player.Use("Magic");
    EXPECT_EQ(Under(card), liesOn);
    // Magic lays a card a step above what it lies on, and so an ace at 4 on its empty foundation.
    if (std::string_view(liesOn).starts_with('u')) {
      EXPECT_EQ(Card(card)._depth, 4);
    }
    EXPECT_EQ(Stage()._point, points);
    ExpectUndoGives(before);
  }
}

TEST_F(DrawThreeTest, AShuffleMixesOnlyUnseenCardsAndMakesTheNextDrawUseful) {
  for (int round = 0; round < 5; ++round) {
    Arrange({{"-S1 -C5 S8", "-D4 H10 C9"}, "H3", "", "D2 D3"}, 300);
    player.Draw();
    const TableLayout before = player.Layout();
    player.Use("Shuffle");
    player.CheckBoard();

    const TableLayout after = player.Layout();
    // The patterns fix the face-up cards and the number of face-down ones, but leave open which
    // cards now lie face down.
    EXPECT_THAT(after.columns[0], testing::MatchesRegex("-[SDCH][0-9]+ -[SDCH][0-9]+ S8"));
    EXPECT_THAT(after.columns[1], testing::MatchesRegex("-[SDCH][0-9]+ H10 C9"));
    EXPECT_EQ(after.foundations, before.foundations);
    EXPECT_EQ(after.waste, "");
    // The shuffle leaves the 300 points from Arrange alone, and the empty move stack means that no
    // earlier move can be undone.
    EXPECT_EQ(Stage()._point, 300);
    EXPECT_THAT(Board()._moveInfoStack, testing::IsEmpty());

    player.Draw();
    // The last word is the waste's top, the card that can be played. A red seven goes on S8, a red
    // eight on C9, H4 on H3 and a king on an empty column.
    const std::string drawn = SplitWords(player.Layout().waste).back();
    EXPECT_THAT(drawn, testing::AnyOf("D7", "H7", "D8", "H8", "H4", testing::EndsWith("13")));
  }
}

}  // namespace
}  // namespace km
