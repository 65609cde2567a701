/*
 * Checks when interstitials, rewarded videos and banners appear, and that the game gets going
 * again after them, whether they showed or failed. The tests drive the ad managers and the
 * harness's ad card, and switch on faults to make loading or showing fail. An ad that was used or
 * failed to show is replaced only after a pause, so tests that need another one wait for kReload
 * first.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "engine/engine.h"
#include "harness/game.h"
#include "harness/table_player.h"
#include "services/ads/admob_manager.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ui_popup_no_ads.h"
#include "stage/stage_manager.h"

namespace km {
namespace {

using testing::ElementsAre;

/// Longer than the pause before the next ad is requested.
constexpr float kReload = 5.5f;

/// Whether a return of the focus brought an interstitial, which is then closed.
bool FocusReturnShowsAd(Game& game) {
  game.LoseFocus();
  game.GainFocus();
  if (!game.IsShown("AdCard")) return false;
  game.Tap("AdCard/Close");
  // Lets the next ad load, so that a false from a following call is due to the pacing and not to a
  // missing ad.
  game.Wait(kReload);
  return true;
}

TEST(InterstitialTest, EveryFourthDealStartIsDueUnlessAVideoExcusesIt) {
  Game game({.start = GameOptions::Start::Title});
  std::vector<int> due;
  for (int start = 1; start <= 13; ++start) {
    // Starts 1 to 4 make the fourth due. The eighth would be next, but the video excuses it; the
    // debt stays and falls on the ninth, from which four more lead to 13.
    AdmobManager::Instance()->_preAdsShow = start == 8;
    if (AdmobManager::Instance()->CheckFullBanner()) due.push_back(start);
  }
  EXPECT_THAT(due, ElementsAre(4, 9, 13));
}

TEST(InterstitialTest, ADealWaitsForItAndIsNotPausedByItsEnd) {
  for (const bool failsToShow : {false, true}) {
    // A count of 0 makes the very first deal start due.
    Game game({.config = R"({"AOS": {"FullBannerCheckCount": 0}})"});
    game.faults().adShow = failsToShow;
    game.Tap("StartCheck");
    game.Wait(8);
    EXPECT_EQ(game.IsShown("AdCard"), !failsToShow);
    // With the ad on screen nothing is dealt even after eight seconds; when it fails to show, the
    // deal goes ahead without it.
    EXPECT_EQ(StageManager::Instance()->_canGameSave, failsToShow) << "whether the cards are dealt";
    TablePlayer(game).WaitForDeal();
    // Closing the ad gives the focus back, which must not open a popup over the new deal.
    EXPECT_EQ(game.TopPopup(), "");
  }
}

TEST(InterstitialTest, ReturnsOfFocusArePacedByTheClock) {
  Game game;
  // One minute short of the interval. The next minute completes the 30, and the ad shown then
  // starts the count afresh.
  game.AdvanceClock(TimeSpan::FromMinutes(29));
  EXPECT_FALSE(FocusReturnShowsAd(game));
  game.AdvanceClock(TimeSpan::FromMinutes(1));
  EXPECT_TRUE(FocusReturnShowsAd(game));
  EXPECT_FALSE(FocusReturnShowsAd(game));

  // The return from a screen that the game sent the player to is that screen's.
  game.AdvanceClock(TimeSpan::FromMinutes(30));
  game.Tap("Ranking");
  game.WaitUntil("the scores", [] { return !Engine::Current().HasFocus(); });
  game.Back();
  game.Step(2);
  EXPECT_TRUE(Engine::Current().HasFocus());
  EXPECT_FALSE(game.IsShown("AdCard"));
  // The return from the scores did not use up the ad that was due, so the next plain return brings
  // it.
  EXPECT_TRUE(FocusReturnShowsAd(game));
  EXPECT_THAT(game.AnalyticsEvents(), testing::Contains("af_ads_house"));
}

TEST(InterstitialTest, NoAdReachesAPayer) {
  // Either flag alone must hold back both the interstitial and the banner.
  for (const auto flag : {&CPlayerData::_isNoBanner, &CPlayerData::_isNoBanner_n_interstitial}) {
    Game game({.record = [&](CPlayerData& record) { record.*flag = true; }});
    // Well past the 30 minutes, so the clock is no reason for an ad to stay away.
    game.AdvanceClock(TimeSpan::FromHours(1));
    EXPECT_FALSE(FocusReturnShowsAd(game));
    EXPECT_FALSE(AdsManager::Instance()->ShowFullBanner(false));
    AdmobManager::Instance()->SetBanner(true);
    EXPECT_FALSE(game.IsShown("StandIns/AdBanner"));
  }
}

TEST(InterstitialTest, TheWaitForItEndsWhetherItShowsOrNot) {
  Game game;
  AdsManager& ads = *AdsManager::Instance();
  ASSERT_TRUE(ads.ShowFullBanner(false));
  game.Wait(1);
  EXPECT_TRUE(ads._adColonyFullBannerShow);
  EXPECT_FALSE(Engine::Current().HasFocus());
  game.Back();
  game.Step(2);
  EXPECT_FALSE(ads._adColonyFullBannerShow);
  EXPECT_TRUE(Engine::Current().HasFocus());
  EXPECT_EQ(game.TopPopup(), "") << "the back key was the card's alone";
  EXPECT_FALSE(ads.ShowFullBanner(false)) << "the next one is not loaded yet";

  game.Wait(kReload);
  game.faults().adShow = true;
  // True says that an ad was asked for, not that it appears: here showing it fails afterwards. The
  // flags must still fall, as no closing of a card will clear them.
  ASSERT_TRUE(ads.ShowFullBanner(false));
  game.Step(2);
  EXPECT_FALSE(ads._adColonyFullBannerShow || ads._isAdPlayng);
}

// Collects the answers of rewarded videos in the order in which they arrive.
class RewardedTest : public testing::Test {
 protected:
  // There are two answers. The returned one says whether a video was accepted, and the callback
  // says whether it was watched to its end. A refused request reports false through both.
  bool Ask() {
    return AdsManager::Instance()->ShowAds([this](bool watched) { results.push_back(watched); });
  }

  Game game;
  std::vector<bool> results;
};

TEST_F(RewardedTest, GrantsOnlyWhenWatchedToItsEnd) {
  ASSERT_TRUE(Ask());
  // The close button comes between 4.8 and 5.1 seconds. Before that there is just the skip button,
  // which earns nothing.
  game.Wait(4.8f);
  EXPECT_FALSE(game.IsShown("AdCard/Close"));
  game.Tap("AdCard/Skip");
  game.Wait(1.2f);
  EXPECT_THAT(results, ElementsAre(false));

  game.Wait(kReload);
  // The video must run its course and grant its reward even while the game's time stands still.
  GameManager::Instance()->SetTimeScale(0);
  ASSERT_TRUE(Ask());
  game.Wait(5.1f);
  game.Tap("AdCard/Close");
  game.Wait(2);
  EXPECT_THAT(results, ElementsAre(false, true));
  EXPECT_FALSE(GameManager::Instance()->_isOnLoading || AdsManager::Instance()->_isAdShow);
}

TEST_F(RewardedTest, ReportsFalseWhenNoVideoCanPlay) {
  game.SetOnline(false);
  EXPECT_FALSE(Ask());
  EXPECT_FALSE(GameManager::Instance()->_isOnLoading);
  EXPECT_EQ(game.AnswerNotice(), GameText("check_network"));

  game.SetOnline(true);
  game.faults().adShow = true;
  EXPECT_TRUE(Ask());
  game.Step(2);
  // The failed showing has used up the loaded video, and two steps are too short for another to
  // load.
  EXPECT_FALSE(Ask()) << "none is loaded";
  // One false for each request: offline, failed to show, none loaded.
  EXPECT_THAT(results, ElementsAre(false, false, false));
  EXPECT_FALSE(GameManager::Instance()->_isOnLoading);

  game.Wait(kReload);
  EXPECT_TRUE(AdsManager::Instance()->GetAdReady());
}

TEST_F(RewardedTest, TheNoticeOfNoVideoIgnoresTheBackKeyAndGoesByItself) {
  auto* notice = UIPopupBase::Push<UIPopupNoAds>("ui_popup_noads");
  notice->Init(NOADS_CALL_PLACE::LOBBY_FREE_POINT);
  notice->PopThen();
  game.Wait(0.5f);
  game.Back();
  // 1.5 seconds in, the notice is still there in spite of the back key; by 2 seconds it has gone.
  game.Wait(1);
  EXPECT_EQ(game.TopPopup(), "ui_popup_noads");
  game.Wait(0.5f);
  EXPECT_EQ(game.TopPopup(), "");
}

TEST(BannerTest, IsAskedForOnceMoreAfterAFailure) {
  for (const bool recoversInTime : {true, false}) {
    // The fault is set before the launch, so the first request already fails.
    Game game({.platform = [](Platform& platform) { platform.faults.adLoad = true; }});
    EXPECT_FALSE(game.IsShown("StandIns/AdBanner"));
    game.faults().adLoad = !recoversInTime;
    // The one retry falls within these 11 seconds. If it fails too, the second wait brings no
    // banner although loading works again by then.
    game.Wait(11);
    game.faults().adLoad = false;
    game.Wait(11);
    EXPECT_EQ(game.IsShown("StandIns/AdBanner"), recoversInTime);
  }
}

TEST(ImpressionTest, NamesTheNetwork) {
  Game game({.start = GameOptions::Start::Title});
  // Leaves out the events that the launch itself has logged.
  const size_t before = game.AnalyticsEvents().size();
  for (const char* network : {"AppLovin-SDK", "", "SomeNetwork", "Engine for AdMob"}) {
    AdsManager::Instance()->SendEventLogAdsNetwork(network);
  }
  const std::vector<std::string> events = game.AnalyticsEvents();
  // Four calls give three events, as an empty name logs nothing. Known networks get a short name,
  // and others are put in lower case.
  EXPECT_THAT(std::span(events).subspan(before), ElementsAre("af_ads_applovin", "af_ads_somenetwork", "af_ads_admob"));
  EXPECT_THAT(ReadFile(game.Folder() / "analytics.jsonl").value(),
              testing::HasSubstr(R"("event":"af_ads_admob","parameters":{})"));
}

}  // namespace
}  // namespace km
