/*
 * Checks the pair game's board rules without starting a game: the drawing of faces, the dealing
 * speed, the end of a timed reward and the stage table. The first three tests call the rules with
 * chosen inputs, while the last reads the JSON rows of the stages and tests their sizes, so a
 * change of that data alone can fail it.
 */
#include "events/pairs/board_rules.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "base/files.h"
#include "core/data/table_rows.h"
#include "engine/random.h"

namespace km {
namespace {

TEST(BoardRulesTest, ABoardHoldsEachOfItsFacesTwiceInVaryingOrder) {
  Random::Seed(3);
  for (const int pairs : {2, 9, kEventFaceCount}) {
    std::set<size_t> partnersOfTheFirst;
    for (int board = 0; board < 40; ++board) {
      const std::vector<int> faces = DrawFaces(pairs);
      std::map<int, int> counts;
      for (const int face : faces) ++counts[face];
      ASSERT_THAT(counts, testing::SizeIs(pairs));
      ASSERT_THAT(counts, testing::Each(testing::Pair(testing::AllOf(testing::Ge(0), testing::Lt(21)), 2)));
      // The set gathers the places where the first card's twin lies. Four cards leave only the
      // places 1, 2 and 3, so the smallest board must show each of them within its 40 draws.
      partnersOfTheFirst.insert(std::find(faces.begin() + 1, faces.end(), faces[0]) - faces.begin());
    }
    EXPECT_GE(partnersOfTheFirst.size(), 3u);
  }
}

TEST(BoardRulesTest, LargerBoardsAreDealtFaster) {
  for (const auto& [cards, seconds] : std::map<int, float>{{12, 0.1f}, {13, 0.05f}, {24, 0.05f}, {25, 0.02f}}) {
    EXPECT_EQ(DealInterval(cards), seconds) << cards;
  }
}

TEST(BoardRulesTest, TheTimedRewardExtendsARunningPeriodAndOtherwiseStartsNow) {
  const DateTime now(2025, 3, 12, 12, 0, 0);
  const auto in = [now](int minutes) { return std::to_string(now.AddMinutes(minutes).Ticks()); };
  EXPECT_EQ(ExtendedEndText(in(10), now, 30), in(40));
  // None of these is a running period: the first ended a minute ago, the others are no usable tick
  // count, the last being too large for 64 bits.
  for (const std::string& none : std::vector<std::string>{in(-1), "", "soon", "-5", "99999999999999999999"}) {
    EXPECT_EQ(ExtendedEndText(none, now, 30), in(30)) << none;
  }
}

TEST(BoardRulesTest, EveryStageFitsTheScreenAndOnlyAChaptersLastPays) {
  const auto rows = ParseRows<ExportEventProperty>(ReadFile("assets/JsonData/Exportevent.json").value());
  ASSERT_EQ(rows.size(), 25u);
  const auto cards = [&](int stage) { return rows[stage].width * rows[stage].height; };
  for (int stage = 0; stage < 25; ++stage) {
    SCOPED_TRACE(stage);
    const ExportEventProperty& row = rows[stage];
    EXPECT_TRUE(cards(stage) % 2 == 0 && cards(stage) <= 42);
    EXPECT_EQ(row.itemcount > 0, stage % 5 == 4);
    EXPECT_TRUE(stage % 5 == 0 || cards(stage) >= cards(stage - 1));
    EXPECT_TRUE(stage < 5 || cards(stage) > cards(stage - 5));

    EXPECT_TRUE(row.interval_x > row.size_x && row.interval_y > row.size_y);
    // The columns lie evenly about zero. Four columns 100 apart, for example, start at -150, since
    // 2 * -150 + 300 is 0; cards 90 wide then span 90 + 300 = 390.
    EXPECT_EQ(2 * row.base_x + row.interval_x * (row.width - 1), 0);
    EXPECT_EQ(2 * row.base_y - row.interval_y * (row.height - 1), 0);
    EXPECT_LE(row.size_x - 2 * row.base_x, 680);
    EXPECT_LE(row.size_y + 2 * row.base_y, 700);
  }
}

}  // namespace
}  // namespace km
