/*
 * Runs the card wave on a row of three cards built from markup, through a full round and on to its
 * end.
 */
#include <gmock/gmock.h>

#include "engine/scene/element.h"
#include "harness/game.h"
#include "table/effects/record_manager.h"
#include "widgets/ui_sprite.h"

namespace km {
namespace {

TEST(CardWave, TurnsItsCardsInOrderAgainAndAgainUntilItIsEnded) {
  constexpr std::string_view kCard = R"(<node><RecrodCard/><node name="Card">
      <sprite name="Front" atlas="Atlas/Cards" sprite="S" depth="100"/>
      <sprite name="Back" atlas="Atlas/Cards" sprite="0_Back" depth="101"/></node></node>)";
  const Element row = Element::Parse(fmt::format("<node><RecordManager/>{0}{0}{0}</node>", kCard), "row");
  Game game({.start = GameOptions::Start::Title});
  const Node& wave = *Node::Instantiate(row);
  const auto sides = [&] {
    std::string shown;
    for (int i = 0; i < wave.ChildCount(); ++i) {
      // F means that the card's back has dropped below the front's depth of 100, b that the back
      // still covers it.
      shown += wave.ChildAt(i)->Child<UISprite>("Card/Back")->Depth() < 100 ? 'F' : 'b';
    }
    return shown;
  };

  RecordManager::Instance()->RotateStart();
  for (const std::string_view expected : {"Fbb", "FFb", "FFF", "bFF", "bbF", "bbb", "Fbb"}) {
    game.WaitUntil(
        expected, [&] { return sides() == expected; }, 1.5f);
  }
  // The wave is cut off at Fbb, so the open card must turn back at once, and none may turn later.
  RecordManager::Instance()->RotateEnd();
  EXPECT_EQ(sides(), "bbb");
  game.Wait(3);
  EXPECT_EQ(sides(), "bbb");
}

}  // namespace
}  // namespace km
