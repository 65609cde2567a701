/*
 * Exercises sign-in, leaderboards, achievements, the Facebook login and picture sharing against
 * simulated services, including failed sign-ins, a lost network and a blocked file. Requests are
 * answered some frames later, so the tests step the game before they look at callbacks or sheets.
 */
#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "harness/game.h"
#include "services/social/facebook_manager.h"
#include "services/social/general_share.h"
#include "services/social/social_manager.h"

namespace km {
namespace {

class SocialTest : public testing::Test {
 protected:
  Game game{
      {.start = GameOptions::Start::Title, .settings = [](Settings& settings) { settings.account = "lovelace"; }}};
};

TEST_F(SocialTest, TheScoresSignInFirstAndHoldOnlyWhatWasReportedWhileSignedIn) {
  SocialManager& social = *SocialManager::Instance();
  // Reported while signed out, so it must be lost: the board below shows 1,500 and not 9,000.
  social.ReportScore(9000, SocialManager::BestScoreBoard());
  game.faults().signIn = true;
  social.ShowLeaderBoard();
  game.Step(3);
  EXPECT_FALSE(game.IsShown("ScoresSheet"));
  // A failed sign-in must leave ads permitted, just as if it had not been tried.
  EXPECT_TRUE(GameManager::Instance()->_canAdmob);

  game.faults().signIn = false;
  social.ShowLeaderBoard();
  // The second call must not open another sheet, so a single tap on Close leaves none.
  social.ShowLeaderBoard();
  game.Tap("ScoresSheet/Close");
  EXPECT_FALSE(game.IsShown("ScoresSheet"));
  EXPECT_EQ(social.UserID(), "lovelace");

  social.ReportScore(1500, SocialManager::BestScoreBoard());
  social.ReportScore(7, SocialManager::BestWinningStreakBoard());
  game.SetOnline(false);
  // Offline the 8 is not recorded, yet the sheet still opens and shows the earlier 7.
  social.ReportScore(8, SocialManager::BestWinningStreakBoard());
  social.ShowLeaderBoard();
  EXPECT_EQ(game.Text("ScoresSheet/First/Value"), "1,500");
  EXPECT_EQ(game.Text("ScoresSheet/Second/Value"), "7");
}

TEST_F(SocialTest, AchievementsCountWholeStepsWhileSignedIn) {
  SocialManager& social = *SocialManager::Instance();
  int answers = 0;
  const auto count = [&](bool) { ++answers; };
  social.UnlockAchievement(0, 5, count);
  social.SignIn();
  game.Step(2);
  // The fraction is cut from each call and not from the sum: 2.9 counts as 2, and twice 2 gives 4.
  // Cutting the sum of 5.8 would give 5.
  social.UnlockAchievement(3, 2.9f, count);
  social.UnlockAchievement(3, 2.9f, count);
  social.UnlockAchievement(7, count);
  social.UnlockAchievement(10, count);
  social.ShowAchivement();
  game.Step(2);
  // Of the five calls only three are answered, and the list shows just two achievements.
  EXPECT_EQ(answers, 3);
  EXPECT_EQ(game.Text("Cells/1/Value"), "4");
  EXPECT_EQ(game.Text("Cells/2/Value"), "100%");
  EXPECT_FALSE(game.IsShown("Cells/3"));
}

TEST_F(SocialTest, ALoginOutlastsTheRunAndStaysOutOfTheLog) {
  std::vector<bool> results;
  const auto note = [&](bool success) { results.push_back(success); };
  // The failure comes first, so the success also proves that a failed login can be repeated.
  for (const bool fails : {true, false}) {
    game.faults().signIn = fails;
    FacebookManager::Instance()->Login(note);
    game.Step(2);
  }
  game.Relaunch();
  // Fetched again after the relaunch, which starts a new run of the game. The id must have been
  // stored to be present here.
  FacebookManager& network = *FacebookManager::Instance();
  EXPECT_THAT(network._userId, testing::HasSubstr("lovelace"));
  network.GetUserProfile(note);
  game.Step(2);
  EXPECT_THAT(results, testing::ElementsAre(false, true, true));
  EXPECT_FALSE(game.Logged("lovelace") || game.Logged(network._accessToken));

  network.LogOut();
  EXPECT_EQ(network._userId, "");
  // Restarting after the logout shows that the stored login was removed too, and not just the one
  // in memory.
  game.Relaunch();
  EXPECT_FALSE(FacebookManager::Instance()->_isFacebookLogedIn());
}

TEST_F(SocialTest, SharingReplacesThePictureAndBorrowsTheFocus) {
  const std::filesystem::path file = game.Folder() / "ShareImage.png";
  // Two widths reveal whether the second share overwrote the file: a stale picture would still be
  // 30 wide.
  for (const int width : {30, 40}) {
    GeneralShare::Instance()->shareImageWithText("Title", "My village", Image(width, 20));
    game.Step(2);
    EXPECT_FALSE(Engine::Current().HasFocus());
    EXPECT_TRUE(game.IsShown("ShareSheet/Picture"));
    EXPECT_EQ(Image::Load(file).width, width);
    game.Tap("ShareSheet/Close");
    game.Step(2);
    EXPECT_TRUE(Engine::Current().HasFocus());
  }

  std::filesystem::remove(file);
  // A directory under the picture's name makes the file impossible to write. The text is then
  // shared without a picture.
  std::filesystem::create_directory(file);
  GeneralShare::Instance()->shareImageWithText("Title", "My village", Image(30, 20));
  EXPECT_FALSE(game.IsShown("ShareSheet/Picture"));
  EXPECT_EQ(game.Text("ShareSheet/Text"), "My village");
}

}  // namespace
}  // namespace km
