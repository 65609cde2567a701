/*
 * Measures the controls of the lobby, the deal, the pause popup and the result in a running game,
 * and checks that they lie on screen, below the notch and the banner, and clear of one another.
 * The parameterized fixture starts one game per screen shape; its tests walk through the pages in
 * the order of play, bringing up each page before they measure it. A last test removes the banner
 * during a deal and compares the bounds before and after.
 */
#include <gmock/gmock.h>

#include "base/settings.h"
#include "core/game_manager.h"
#include "core/record/player_data.h"
#include "engine/scene/camera.h"
#include "harness/table_player.h"
#include "stage/ingame_ui_controller.h"
#include "stage/pos_manager.h"
#include "widgets/ui_widget.h"

namespace km {
namespace {

/// In interface units from the screen's centre.
Rect BoundsOf(const Game& game, std::string_view path) {
  const Node& node = game.Find(path);
  const Rect world = Affine::Of(node.WorldMatrix())(node.Get<UIRect>()->LocalRect());
  return {world.min * kUnitsPerWorld, world.max * kUnitsPerWorld};
}

// The two flags set up the game, while the margins are only expectations that the measured bounds
// are compared with. The name becomes the ending of the test's name.
struct LayoutCase {
  const char* name;
  bool notch, banner;
  /// What the notch and the banner take of the top of the screen, and the gap under the lobby's bar.
  float topMargin, bottomMargin;
};

class Layouts : public testing::TestWithParam<LayoutCase> {
 protected:
  void ExpectClearOfEachOther(const std::vector<const char*>& paths) {
    const Vec2 half = Screen::Size() / 2.f;
    // Each path is compared with the ones before it, so a pair is tested once: the lobby's 15
    // paths make 105 pairs.
    for (size_t i = 0; i < paths.size(); ++i) {
      SCOPED_TRACE(paths[i]);
      const Rect bounds = BoundsOf(game, paths[i]);
      EXPECT_TRUE(game.IsShown(paths[i]));
      EXPECT_GE(bounds.min.x, -half.x);
      EXPECT_LE(bounds.max.x, half.x);
      EXPECT_LE(bounds.max.y, half.y - GetParam().topMargin);
      for (size_t j = 0; j < i; ++j) EXPECT_FALSE(bounds.Overlaps(BoundsOf(game, paths[j]))) << "with " << paths[j];
    }
  }

  Game game{{.record =
                 [](CPlayerData& record) {
                   record._isNoBanner_n_interstitial = !GetParam().banner;
                   record._ageKind = record._selectedAgeKind = AGE_KIND::MIDDLE_AGE;
                   record._winningStreakPoint = 5;
                   // An end so far ahead keeps the DoubleTime badge on screen, which the lobby's
                   // list includes.
                   record._doublePointTime = DateTime(2030, 1, 1).Ticks();
                 },
             .settings = [](Settings& settings) { settings.notch = GetParam().notch; }}};
};

TEST_P(Layouts, KeepEveryControlOnScreenAndUncovered) {
  ExpectClearOfEachOther({"Config", "Achievements", "AgeTitle", "DoubleTime", "NoAds", "Object/Left", "Object/Right",
                          "TapToPlay", "GemPassObj", "CardPanel/WinningStreak", "AdsPoint", "FbLike", "Ranking",
                          "BottomPanel/Shop", "BottomPanel/Rate"});
  // Bounds count from the centre, so adding half the height turns them into a distance from the
  // lower edge: on a screen 1280 units high, -624 gives 16.
  EXPECT_NEAR(BoundsOf(game, "Ranking").min.y + Screen::Height() / 2, GetParam().bottomMargin, 0.1);
  for (const char* button : {"Config", "Achievements", "NoAds", "Object/Left", "Object/Right", "GemPassObj",
                             "AdsPoint/Sprite", "FbLike", "Ranking", "BottomPanel/Shop", "BottomPanel/Rate"}) {
    EXPECT_TRUE(game.CanTap(button)) << button;
  }

  TablePlayer(game).StartDeal();
  const std::vector<const char*> buttons{"TopInfoPanel/Pause", "help", "Mission", "Hint", "Undo", "Shuffle", "Magic"};
  std::vector<const char*> hud{"AgeTitle", "TopInfoPanel/Score/Back", "TopInfoPanel/Time/Back", "Back/Board"};
  // The title, the score, the time and the board are checked for their place only; the buttons
  // must also take a tap.
  hud.insert(hud.end(), buttons.begin(), buttons.end());
  ExpectClearOfEachOther(hud);
  for (const char* button : buttons) EXPECT_TRUE(game.CanTap(button)) << button;

  game.Back();
  game.WaitForPopup("ui_popup_pause");
  const std::vector<const char*> pause{"ui_popup_pause/Resume", "ui_popup_pause/Retry", "ui_popup_pause/NewGame",
                                       "ui_popup_pause/Done",   "ui_popup_pause/Left",  "ui_popup_pause/Right",
                                       "ui_popup_pause/Bgm",    "ui_popup_pause/Eff"};
  ExpectClearOfEachOther(pause);
  for (const char* button : pause) EXPECT_TRUE(game.CanTap(button)) << button;
}

TEST_P(Layouts, KeepTheResultOnScreenAndUncovered) {
  TablePlayer(game).StartDeal();
  TablePlayer(game).WinQuickly();
  game.WaitUntil("the result's OK", [&] { return game.CanTap("FirstBtns/NewGameBtn"); });
  ExpectClearOfEachOther({"AgeTitle", "VillagePanel/GoodJob/Title", "FirstBtns/EarnedPoint", "FirstBtns/PointBack",
                          "TimeBonus/Objs", "3CardBonus/Objs", "WinningStreakBonus/Objs", "CalcObj/Gem/Objs",
                          "FirstBtns/NewGameBtn"});

  game.Tap("FirstBtns/NewGameBtn");
  // The transfer must be seen to start first, or the loop below would find the flag still false
  // and end at once.
  game.WaitUntil("the transfer", [] { return IngameUIController::Instance()->_isLevelUpPointProc; });
  while (IngameUIController::Instance()->_isLevelUpPointProc) {
    game.CanTap("BUILDING/Touch") ? game.Tap("BUILDING/Touch") : game.Step();
  }
  game.WaitUntil("the result's buttons", [&] { return game.CanTap("SecontBtns/Done"); });
  const std::vector<const char*> buttons{"VideoSkipDouble", "SecontBtns/ShareBtn", "SecontBtns/Done",
                                         "SecontBtns/NewGameBtn"};
  std::vector<const char*> page{"AgeTitle", "BUILDING/PercentBg"};
  page.insert(page.end(), buttons.begin(), buttons.end());
  ExpectClearOfEachOther(page);
  for (const char* button : buttons) EXPECT_TRUE(game.CanTap(button)) << button;
}

// A notch and a banner together do not take the sum of their margins, but 200 against 44 and 100,
// so the pair has its own row. The lower margin follows the notch alone.
INSTANTIATE_TEST_SUITE_P(Stage, Layouts,
                         testing::Values(LayoutCase{"Plain", false, false, 0, 16},
                                         LayoutCase{"Banner", false, true, 100, 16},
                                         LayoutCase{"Notch", true, false, 44, 86},
                                         LayoutCase{"NotchAndBanner", true, true, 200, 86}),
                         [](const auto& test) { return test.param.name; });

TEST(Layout, DropsTheBannerInMidDealWithoutMovingTheBoosters) {
  Game game;
  TablePlayer(game).StartDeal();
  const Rect hint = BoundsOf(game, "Hint"), pause = BoundsOf(game, "TopInfoPanel/Pause");
  ASSERT_TRUE(game.IsShown("AdBack"));

  PlayerRecord().SetNoBanner(true);
  PosManager::Instance()->PosInit();
  game.Step(2);
  EXPECT_FALSE(game.IsShown("AdBack"));
  // What hangs from the top rises into the freed space, while the Hint button, measured here for
  // the boosters, keeps its lower edge.
  EXPECT_NEAR(BoundsOf(game, "TopInfoPanel/Pause").max.y - pause.max.y, 104, 0.1);
  EXPECT_NEAR(BoundsOf(game, "Hint").min.y, hint.min.y, 0.1);
  EXPECT_NEAR(BoundsOf(game, "Scroll View").max.y, 640, 0.1);
}

}  // namespace
}  // namespace km
