/*
 * Checks the rules of a solitaire position, the solver that searches for a winning line, and the
 * generator of the deck files. The rules are tried on one small table, where a case plays a few
 * moves and judges the last. The solver is checked by replaying the moves it returns and by
 * counting its outcomes over many shuffles. The generator has to reproduce two shipped files
 * exactly.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "deals/generator.h"

namespace km::deals {
namespace {

using enum Suit;
using enum Move::Kind;

/// A black 8 on a hidden ace, a red 7 with a black 6 on it, a red 9, and four cards to draw.
Position SmallTable() {
  Position position;
  position.drawCount = 3;
  // The ace to the five of hearts are up, so the five can be taken back onto the black 6.
  position.foundations[static_cast<int>(Heart)] = 5;
  position.columns[0].Push({Spade, 1});
  position.columns[0].Push({Clover, 8});
  position.columns[0].hidden = 1;
  position.columns[1].Push({Diamond, 7});
  position.columns[1].Push({Spade, 6});
  position.columns[2].Push({Heart, 9});
  // Pushed in the order of drawing. The first draw of three leaves the king on top of the ace of
  // clover and the red 6; the second finds only the ace of diamonds.
  for (const Card card : {Card{Heart, 6}, Card{Clover, 1}, Card{Spade, 13}, Card{Diamond, 1}})
    position.talon.Push(card);
  return position;
}

TEST(Position, AllowsOnlyLegalMoves) {
  const struct {
    const char* what;
    std::vector<Move> moves;
    bool lastIsLegal;
  } cases[] = {
      {"a run onto the other colour", {{ToColumn, {Diamond, 7}, 0}}, true},
      {"a run onto the wrong rank", {{ToColumn, {Diamond, 7}, 2}}, false},
      {"no king into an empty column", {{ToColumn, {Heart, 9}, 3}}, false},
      {"a hidden card", {{ToFoundation, {Spade, 1}}}, false},
      {"an uncovered card", {{ToColumn, {Clover, 8}, 2}, {ToFoundation, {Spade, 1}}}, true},
      {"a card back from its foundation", {{ToColumn, {Heart, 5}, 1}}, true},
      {"a card still in the stock", {{ToColumn, {Spade, 13}, 3}}, false},
      {"the third card of a draw", {{Draw}, {ToColumn, {Spade, 13}, 3}}, true},
      {"the second card of a draw", {{Draw}, {ToFoundation, {Clover, 1}}}, false},
      {"the card under a played one", {{Draw}, {ToColumn, {Spade, 13}, 3}, {ToFoundation, {Clover, 1}}}, true},
      {"a short last draw", {{Draw}, {Draw}, {ToFoundation, {Diamond, 1}}}, true},
      {"the same order in the next pass", {{Draw}, {Draw}, {Draw}, {Draw}, {ToColumn, {Spade, 13}, 3}}, true},
  };
  for (const auto& [what, moves, lastIsLegal] : cases) {
    // A fresh table for each case, since Play changes the position. In the last case the third
    // draw only turns the pile over, and the fourth shows the king again.
    Position position = SmallTable();
    // Comparing addresses singles out the last move; those before it must succeed, or the case
    // would test something else.
    for (const Move& move : moves) EXPECT_EQ(position.Play(move), &move != &moves.back() || lastIsLegal) << what;
  }
}

TEST(Solver, FindsAceOutOfReachInDrawThreeOnly) {
  Position position;
  position.foundations = {0, kKing, kKing, kKing};
  // The twelve cards below the king lie in rising order. Draws of three end on 3, 6, 9 and the
  // queen, with the ace two cards down.
  for (int rank = kAce; rank < kKing; ++rank) position.talon.Push({Spade, static_cast<std::uint8_t>(rank)});
  position.columns[0].Push({Spade, kKing});

  EXPECT_TRUE(Wins(position, Solve(position).moves));
  position.drawCount = 3;
  EXPECT_EQ(Solve(position).outcome, Outcome::Lost);
}

TEST(Solver, AgreesWithTheKnownShareOfWinnableDeals) {
  constexpr int kCount = 200;
  // The limit on positions keeps the search short, at the price of some deals that stay undecided.
  const Survey survey = SurveyShuffles(7, 3, kCount, {.positions = 3000});
  // 82 % can be won; the bounds leave three standard deviations.
  EXPECT_LE(survey.won, 0.90 * kCount);
  // Undecided deals count as winnable here and not in the upper bound, so they can't fail the test
  // by themselves. For 200 deals one standard deviation is about 2.7 %, which puts the bounds at
  // 148 and 180.
  EXPECT_GE(survey.won + survey.undecided, 0.74 * kCount);
  EXPECT_LT(survey.undecided, kCount / 2) << "the bounds say nothing about a search that gives up";
}

TEST(Generator, RepeatsTheShippedFiles) {
  for (const auto& [path, drawCount, number] :
       {std::tuple{"assets/Deck/OneCard/1.txt", 1, 1}, std::tuple{"assets/Deck/ThreeCard/50.txt", 3, 50}}) {
    std::ostringstream shipped;
    // A file that can't be opened leaves the string empty, so a run from the wrong folder fails
    // here.
    shipped << std::ifstream(path).rdbuf();
    EXPECT_EQ(MakeDeckFile(kShippedSeed, drawCount, number), shipped.str()) << path;
  }
}

}  // namespace
}  // namespace km::deals
