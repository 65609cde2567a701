/*
 * Opens the pause menu, the help and the rating prompt and checks that the game stops behind the
 * first two and goes on afterwards. Time::Scale tells whether it stands still, and StageStatus
 * which state the stage is in. AskForRating sets up the conditions for the prompt, so the rating
 * tests can ask repeatedly within one game.
 */
#include <gmock/gmock.h>

#include "base/settings.h"
#include "core/game_manager.h"
#include "core/record/player_data.h"
#include "engine/scene/element.h"
#include "engine/time.h"
#include "harness/table_player.h"
#include "popups/menus/ui_review.h"
#include "stage/stage_manager.h"
#include "widgets/ui_toolkit.h"

namespace km {
namespace {

using testing::ElementsAre;

GAME_STATUS StageStatus() { return StageManager::Instance()->_gameStatus; }

TEST(PauseMenu, ResumesByButtonBackKeyAndBackground) {
  Game game;
  TablePlayer(game).StartDeal();
  // The three ways run one after another in the same deal, so each must leave it in a state from
  // which the menu can be opened again.
  const std::function<void()> ways[] = {[&] { game.Tap("ui_popup_pause/Resume"); }, [&] { game.Back(); },
                                        [&] {
                                          game.TapAt({10, 10});
                                        }};
  for (const auto& resume : ways) {
    game.Tap("TopInfoPanel/Pause");
    game.WaitForPopup("ui_popup_pause");
    // Time stands still under the menu, yet closing it must still work, since the wait below would
    // otherwise not end well.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(game.IsShown("TopInfoPanel/Score"));

    resume();
    game.WaitForNoPopup();
    EXPECT_EQ(StageStatus(), GAME_STATUS::PLAY);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(game.IsShown("TopInfoPanel/Score"));
    EXPECT_FALSE(game.IsShown("Object/Right"));
    EXPECT_TRUE(game.CanTap("Object/Hint")) << "the village is back under its controls";
  }
}

TEST(PauseMenu, ItsSettingsActAtOnceAndLast) {
  Game game;
  TablePlayer(game).StartDeal();
  const float stockX = game.Find("BackCard").LocalPosition().x;
  game.Back();
  game.Tap("ui_popup_pause/Bgm");
  game.Tap("Direction/Right");
  // Changing the side mirrors the stock: from x = -250 it would go to 250, and the label would
  // then read "Right".
  EXPECT_EQ(game.Find("BackCard").LocalPosition().x, -stockX);
  const std::string side = game.Text("Direction/Label");
  EXPECT_EQ(side, stockX < 0 ? "Right" : "Left");

  game.Relaunch();
  // Only Bgm was tapped, so the effects must still be on after the relaunch.
  EXPECT_FALSE(GameManager::Instance()->isBgm());
  EXPECT_TRUE(GameManager::Instance()->isEffect());
  game.Back();
  EXPECT_EQ(game.Text("Direction/Label"), side);
}

TEST(Help, HoldsTheGameAndScrollsToItsLastPage) {
  Game game;
  TablePlayer(game).StartDeal();
  game.Tap("TopInfoPanel/help");
  game.WaitForPopup("ui_popup_help");
  EXPECT_EQ(Time::Scale(), 0);

  // Measured anew at each call, in units that grow upwards. A value below 0 means that the text
  // lies under the lower edge of the screen.
  const auto lastText = [&] { return UIToolkit::ScreenCenter(game.Find("Pages/Village/Text")).y; };
  EXPECT_LT(lastText(), 0);
  for (int drag = 0; drag < 3; ++drag) game.DragBetween({360, 200}, {360, 1000});
  game.Wait(1);
  // Both bounds matter: the last page has come into view and has not been pushed too far up.
  EXPECT_GT(lastText(), 100);
  EXPECT_LT(lastText(), 640);

  game.Back();
  game.WaitForNoPopup();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(GameManager::Instance()->CAN_SCROLL_DRAG);
}

// Returns true only if the review popup opens and the stage is in REVIEW. The count is set anew
// each time, so earlier answers cannot delay the prompt: 3 is enough and 2 is not.
bool AskForRating(Game& game, int reviewCount = 3) {
  GameManager::Instance()->_reviewCount = reviewCount;
  StageManager::Instance()->CheckReview();
  if (game.TopPopup().empty()) return false;
  game.WaitForPopup("ui_popup_review");
  return StageStatus() == GAME_STATUS::REVIEW;
}

TEST(RatingPrompt, ComesBackOnlyAfterLater) {
  for (const std::string answer : {"Yes", "Nope"}) {
    Game game;
    EXPECT_FALSE(AskForRating(game, 2));
    ASSERT_TRUE(AskForRating(game));
    // The back key counts like Late: neither settles the question, so the prompt comes again. Yes
    // and Nope both set _isRating and end it, and only Yes opens a link.
    game.Back();
    game.WaitForLobby();
    ASSERT_TRUE(AskForRating(game));
    game.Tap("ui_popup_review/Late");
    game.WaitForLobby();

    ASSERT_TRUE(AskForRating(game));
    game.Tap("ui_popup_review/" + answer);
    game.WaitForLobby();
    EXPECT_TRUE(game.StoredRecord()._isRating);
    EXPECT_EQ(game.OpenedLinks().size(), answer == "Yes" ? 1u : 0u);
    EXPECT_FALSE(AskForRating(game));
  }
}

TEST(RatingPrompt, MakesRoomForBannerAndNotch) {
  Game game({.settings = [](Settings& settings) { settings.notch = true; }});
  ASSERT_TRUE(AskForRating(game));
  // A local position, so -30 is a shift inside the popup and not a place on the screen.
  EXPECT_NEAR(game.Find("ui_popup_review/Popup/Back").LocalPosition().y, -30, 0.1);
}

TEST(SceneRatingPrompt, AnswersLikeThePopup) {
  Game game;
  // Builds the prompt from markup, with UIReview on the outer node and the part that it shows and
  // hides as its child.
  const Element source = Element::Parse(R"(<node name="Prompt"><UIReview/><node name="Popup"/></node>)", "prompt");
  UIReview& prompt = *Node::Instantiate(source)->Get<UIReview>();
  prompt.Open();
  game.Back();
  EXPECT_EQ(StageStatus(), GAME_STATUS::LOBBY);
  EXPECT_FALSE(game.IsShown("Prompt/Popup"));

  prompt.Open();
  EXPECT_TRUE(game.IsShown("Prompt/Popup"));
  prompt.ClickButton("0");
  EXPECT_THAT(game.OpenedLinks(), ElementsAre(GameManager::Instance()->_marketUrl));
  // After an answer Open must do nothing, whereas after the back key it showed the prompt again.
  prompt.Open();
  EXPECT_FALSE(game.IsShown("Prompt/Popup"));
}

}  // namespace
}  // namespace km
