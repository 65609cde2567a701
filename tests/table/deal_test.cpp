/*
 * Checks how deals are made and put on the table: prepared decks read from text, random decks
 * changed by the deal assist, preset kings and aces, and the board with its stock, retry and
 * streak notice. The first tests work on plain card lists, the later ones drive the board through
 * the table fixtures. A deck is 52 cards in dealing order, the first 28 for the columns, row by
 * row, and the other 24 for the stock. The ordered deck is the known input, since a card's place
 * in it gives its suit and rank.
 */
#include <set>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/random.h"
#include "table/rules/deal_assist.h"
#include "table/table_fixture.h"

namespace km {
namespace {

using Cards = std::vector<CompleteCardInfo>;

/// Spades, diamonds, clubs and hearts, each from ace to king.
Cards OrderedDeck() {
  Cards cards;
  // Suits count from 1, as ranks do: card 27 has suit 27 / 13 + 1 = 3 and rank 27 % 13 + 1 = 2,
  // which is C2.
  for (int i = 0; i < kCardCount; ++i) cards.push_back({static_cast<POOL_NAME>(i / 13 + 1), i % 13 + 1});
  return cards;
}

std::string OrderedDeckText() {
  std::string text;
  for (int i = 0; i < kCardCount; ++i) {
    // The slash before card 28 parts the columns from the stock, as in C:2/C:3.
    text += fmt::format("{}{}:{}", i == 0 ? "" : i == 28 ? "/" : ",", "SDCH"[i / 13], i % 13 + 1);
  }
  return text;
}

// Each row is one card shorter than the row before, so the last cards of the columns lie 7, 6, 5,
// 4, 3 and 2 places apart.
Cards Tops(const Cards& cards) { return {cards[0], cards[7], cards[13], cards[18], cards[22], cards[25], cards[27]}; }

TEST(PreparedDeals, AFaultyDealIsSkippedAndItsNeighboursStay) {
  const std::string good = OrderedDeckText();
  const struct {
    const char *from, *to;
    // White space inside a number or around it is accepted, as is a third part after the stock,
    // but a space before the suit is not. The last case moves the slash one card on, which gives
    // 29 and 23 cards.
    bool accepted;
  } cases[] = {
      {"S:12", "S:1\r\n\t2", true}, {"S:5", "S: 5 ", true}, {"H:13", "H:13/ignored", true},
      {"S:5", " S:5", false},       {"S:5", "X:5", false},  {"S:5", "S:6", false},
      {"S:5", "S:14", false},       {"S:5", "S5", false},   {"S:5", "S:five", false},
      {",H:13", "", false},         {"/", ",", false},      {"C:2/C:3,", "C:2,C:3/", false},
  };
  for (const auto& [from, to, accepted] : cases) {
    int lines = 0;
    const Log::Subscription log([&](LogLevel, std::string_view) { ++lines; });
    // Only the middle deal is altered, so a fault must cost that deal alone: two come back and one
    // line is logged.
    const auto deals = ParseDeckFile(good + "@" + ReplaceAll(good, from, to) + "@\n" + good + "\n");
    EXPECT_EQ(deals.size(), accepted ? 3 : 2) << to;
    EXPECT_EQ(lines, accepted ? 0 : 1) << to;
    for (const CompleteCardDeckList& deal : deals) EXPECT_EQ(deal._dataList, OrderedDeck()) << to;
  }
}

TEST(PreparedDeals, EveryShippedFileHoldsAHundredSoundDealsOfItsOwn) {
  std::set<std::string> seen;
  for (const char* mode : {"OneCard", "ThreeCard"}) {
    for (int number = 1; number <= 50; ++number) {
      const std::string text = ReadFile(fmt::format("assets/Deck/{}/{}.txt", mode, number)).value();
      EXPECT_EQ(ParseDeckFile(text).size(), 100) << mode << number;
      for (const std::string& deal : Split(text, '@')) seen.emplace(Trim(deal));
    }
  }
  // Two modes of 50 files with 100 deals make 10,000, so a deal that occurs twice, in one file or
  // in two, leaves the set short.
  EXPECT_EQ(seen.size(), 10'000);
}

TEST(DealAssist, EachStepDoesItsPartAndKeepsTheDeckWhole) {
  constexpr int kNever = -1, kAlways = 100;
  // Takes the deck by value, so each call starts from the same unchanged deal.
  const auto assisted = [](Cards cards, AssistPercents percents) {
    DealAssist(cards).SetCardLevel(percents);
    EXPECT_TRUE(IsFullDeck(cards));
    return cards;
  };
  for (int seed = 0; seed < 200; ++seed) {
    Random::Seed(seed);
    const Cards deal = RandomDeal();
    const Cards tops = Tops(deal);
    std::multiset<int> ranks;
    for (const CompleteCardInfo top : tops) ranks.insert(top._cardNum);
    const bool allDifferent = std::set(ranks.begin(), ranks.end()).size() == tops.size();
    // Counts ranks, not cards: tops of 5 5 5 9 9 2 13 give one repeat, as only the five comes
    // three times.
    const auto repeats =
        std::ranges::count_if(std::set(ranks.begin(), ranks.end()), [&](int rank) { return ranks.count(rank) >= 3; });

    EXPECT_EQ(assisted(deal, {kNever, kNever, kNever, kNever}), deal);
    assisted(deal, {kAlways, kAlways, kAlways, kAlways});

    const Cards raised = Tops(assisted(deal, {kAlways, kNever, kNever, kNever}));
    // A column whose top was below 7 must now show 7 or more.
    for (int i = 0; i < kColumnCount; ++i) EXPECT_TRUE(tops[i]._cardNum >= 7 || raised[i]._cardNum >= 7) << seed;

    const Cards mixed = Tops(assisted(deal, {kNever, kAlways, kNever, kNever}));
    const auto reds = std::ranges::count_if(mixed, IsRed, &CompleteCardInfo::_poolName);
    // Three or four reds among seven tops is an even mix, asked for only when all the ranks
    // differ. The ranks themselves must stay in any case.
    EXPECT_TRUE(!allDifferent || reds == 3 || reds == 4) << seed;
    EXPECT_TRUE(std::ranges::equal(mixed, tops, {}, &CompleteCardInfo::_cardNum, &CompleteCardInfo::_cardNum));

    // This holds both ways: the tops change if some rank comes three times or more, and stay if
    // none does.
    EXPECT_EQ(Tops(assisted(deal, {kNever, kNever, kAlways, kNever})) != tops, repeats > 0) << seed;
  }
}

TEST(DealAssist, AHelpfulCardComesFromTheRowsBelowOrElseFromTheStock) {
  Cards cards = OrderedDeck();
  const DealAssist assist(cards);
  // Row 5 of the last column is C1, row 4 ends in D11 D12, and the stock runs from C3 to H13.
  EXPECT_EQ(assist.GetChangeCard_OneMinus(1, POOL_NAME::HEART, 6), 26);
  // The result is the place of a card with the asked rank in the other colour. D11 lies at 13 + 10
  // = 23. With 1 as the last argument the stock supplies H11 instead, at 39 + 10 = 49.
  EXPECT_EQ(assist.GetChangeCard_OneMinus(11, POOL_NAME::SPADE, 6), 23);
  EXPECT_EQ(assist.GetChangeCard_OneMinus(11, POOL_NAME::SPADE, 1), 49);
  // The black twos lie at 1 and 27, so the stock has none to offer.
  EXPECT_EQ(assist.GetChangeCard_OneMinus(2, POOL_NAME::HEART, 1), kNoCard);
  EXPECT_EQ(assist.GetChangeCard_OneMinus(0, POOL_NAME::HEART, 6), kNoCard);
}

TEST(PresetCards, AreKingsDeepInTheStockAndAcesNearTheTop) {
  EXPECT_THAT(DrawPresetCards(0, 0, 0).c, testing::IsEmpty());
  for (int seed = 0; seed < 50; ++seed) {
    Random::Seed(seed);
    const auto [a, b, c] = DrawPresetCards(99, 99, 99);
    std::set<int> kingPlaces;
    for (const PresetCards::Card& king : c) {
      // Other cards in the list are passed over, and two kings on one place would leave the set
      // short of four.
      if (king.face._cardNum == 13 && king.x <= 18) kingPlaces.insert(king.x);
    }
    EXPECT_EQ(kingPlaces.size(), 4);
    // With an x of 5, for example, y has to be 3, 4 or 5.
    EXPECT_TRUE(a->face._cardNum == 1 && a->y <= a->x && a->y >= a->x - 2);
    EXPECT_TRUE(b->face._cardNum == 1 && b->x >= 20 && b->face != a->face);
  }
}

TEST_F(TableTest, APreparedDealIsLaidOutRowByRowAndUsedOnce) {
  Board()._oneCompleteDeckList = {CompleteCardDeckList(OrderedDeckText())};
  const int dealtBefore = PlayerRecord()._completeOneCard;
  Board().ReStart();
  EXPECT_FALSE(GameManager::Instance()->CAN_CLICK);
  player.WaitForDeal();
  player.CheckBoard();
  const TableLayout layout = player.Layout();
  EXPECT_EQ(layout.columns[0], "S1");
  // These are places 2, 8 and 13 of the deck: the third card of row 0, the second of row 1 and the
  // first of row 2.
  EXPECT_EQ(layout.columns[2], "-S3 -S9 D1");
  EXPECT_EQ(layout.columns[6], "-S7 -S13 -D5 -D9 -D12 -C1 C2");
  player.Draw();
  // The stock is drawn from its end, so the deck's last card comes first.
  EXPECT_EQ(player.Layout().waste, "H13");

  Board().ReStart();
  player.WaitForDeal();
  player.CheckBoard();
  EXPECT_NE(player.Layout().columns, layout.columns);
  // Two restarts raise the count by one, since the list held a single prepared deal.
  EXPECT_EQ(game.StoredRecord()._completeOneCard, dealtBefore + 1);
  EXPECT_EQ(Board()._threeCompleteDeckList.size(), 100);
}

/// The depths of the stock's cards, from the lowest up.
std::vector<int> StockDepths() {
  std::vector<int> depths;
  for (const CCard* card : TableGame::Board()._appearCardList) {
    // Face-up cards in the list have been drawn and no longer belong to the stock.
    if (!card->IsFaceUp()) depths.push_back(card->_depth);
  }
  return depths;
}

TEST_F(TableTest, TheStockRestsFromFourAsDealtOrTurnedBackAndFromZeroOnceADrawIsUndone) {
  std::vector<int> fromFour, fromZero;
  for (int card = 0; card < 24; ++card) {
    // Runs from 4 to 96, the other list from 0 to 92.
    fromFour.push_back(4 * (card + 1));
    fromZero.push_back(4 * card);
  }
  EXPECT_EQ(StockDepths(), fromFour);
  // Magic that finds its card in a column leaves the stock as it lies.
  player.Use("Magic");
  // Magic would have taken an ace from the stock, and the checks below need all 24 cards there.
  ASSERT_EQ(StockDepths().size(), 24) << "the deal's first ace lay in the stock";
  EXPECT_EQ(StockDepths(), fromFour);
  player.Draw();
  player.Use("Undo");
  EXPECT_EQ(StockDepths(), fromZero);
  while (!Board().CanAppearCardClick()) player.Draw();
  // The loop ends with the stock used up, so this draw turns the waste back.
  player.Draw();
  EXPECT_EQ(StockDepths(), fromFour);
}

TEST_F(DrawThreeTest, ARetryDealsTheSameCardsEvenInTheMiddleOfAFlight) {
  const std::string dealt = player.Describe();
  player.PlayTowardsWin(10);
  player.Use("Shuffle");
  game.TapAt(player.Grip(*Board()._appearCardList.back()));
  // Makes sure that a card is still moving, or the retry would not be tested in mid-flight.
  ASSERT_TRUE(Board().IsBusy());

  Board().ReTry();
  player.WaitForDeal();
  player.CheckBoard();
  EXPECT_EQ(player.Describe(), dealt);
  EXPECT_THAT(Board()._moveInfoStack, testing::IsEmpty());
}

TEST_F(TableTest, OnlyAFreshDealAfterAFirstWinTellsOfTheStreak) {
  PlayerRecord()._winningStreakPoint = 1;
  const auto tells = [&](auto start) {
    start();
    game.WaitUntil("the deal", [] { return Board().IsFree(); });
    // The popup is looked for as soon as the board is free, before WaitForDeal goes on.
    const bool told = !game.TopPopup().empty();
    player.WaitForDeal();
    return told;
  };
  EXPECT_TRUE(tells([] { Board().GameStart(false); }));
  EXPECT_FALSE(tells([] { Board().ReStart(); }));
  EXPECT_FALSE(tells([] { Board().ReTry(); }));
  EXPECT_FALSE(game.IsShown("WinningStreakObj/WinningStreak"));

  // A longer streak brings no popup but stands on the table, with a comma between the thousands.
  PlayerRecord()._winningStreakPoint = 1234;
  EXPECT_FALSE(tells([] { Board().GameStart(false); }));
  EXPECT_TRUE(game.IsShown("WinningStreakObj/WinningStreak"));
  EXPECT_EQ(game.Text("WinningStreakObj/Winning"), "1,234");
}

}  // namespace
}  // namespace km
