/*
 * Drives the game from its launch scene through the title to the stage, then calls the asset
 * bundle functions directly. A title test builds a Game, changes cached files, settings or faults,
 * restarts to the title and answers the notices in the order they come up. The waits run the game
 * until a scene, popup or text appears, so their order is itself part of what is tested. Requests
 * are watched through the same hook that injects network faults, and the counted URLs tell whether
 * a bundle came from the server or from the cache.
 */
#include <atomic>

#include "base/files.h"
#include "base/format.h"
#include "core/at_title.h"
#include "core/game_manager.h"
#include "core/resources/asset_bundle_manager.h"
#include "core/resources/bundle_files.h"
#include "core/ui/ui_popup_base.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "platform/asset_bundle.h"
#include "platform/http_client.h"
#include "platform/test_server.h"
#include "widgets/ui_slider.h"

namespace km {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// The key must equal the one the game uses for its cache. Otherwise a test that deletes or
// shortens this file would leave the real entry alone, and no download would follow.
std::filesystem::path CachedFile(const std::string& bundle) { return Platform::Get().bundles.PathOf({bundle, {0, 1}}); }

// The hook answers None, so requests pass through unharmed. It keeps a reference to `urls`, which
// is why callers declare the vector before the Game, so that it is destroyed later.
void RecordBundleRequests(Game& game, std::vector<std::string>& urls) {
  game.faults().http = [&urls](const HttpRequest& request) {
    if (request.url.find(".abk") != std::string::npos) urls.push_back(request.url);
    return HttpFault::None;
  };
}

TEST(Title, TheFirstLaunchDownloadsAllBundlesAndTheSecondNone) {
  std::vector<std::string> urls;
  Game game({.start = GameOptions::Start::FirstLaunch});
  RecordBundleRequests(game, urls);
  game.WaitForScene("Init");
  game.WaitForScene("Title");
  game.WaitForPopup("ui_popup_common");
  EXPECT_EQ(game.Text("Version"), "V1.5.8");
  // Nothing may be requested before the player has answered the notice.
  EXPECT_THAT(urls, testing::IsEmpty());
  EXPECT_THAT(game.AnswerNotice(), HasSubstr("will now be downloaded"));

  for (int number = 2; number <= 18; ++number) {
    const std::string counter = Format("  ({0}/18)", number);
    // Waiting for the numbers in turn also shows that the display passes through them in order.
    game.WaitUntil(counter, [&] { return game.Text("progress_text").ends_with(counter); });
    EXPECT_TRUE(game.IsShown("progress_text"));
  }
  game.WaitUntil("a full bar", [&] { return game.Find("progress_bar").Get<UISlider>()->Value() == 1; });
  game.WaitForScene("Stage");
  // An ASSERT, because the lines below index into the vector and must not run when it is shorter.
  ASSERT_EQ(urls.size(), 18u);
  // Bundles sit in folders of different versions. The number before each name equals the index in
  // `urls`, so these checks cover the order of the requests too.
  EXPECT_THAT(urls[0], EndsWith("bundle%2Faos%2Fv1.4.7%2F0_stone.abk?alt=media"));
  EXPECT_THAT(urls[14], EndsWith("%2Fv1.5.1%2F14_thailand.abk?alt=media"));
  EXPECT_THAT(urls[16], EndsWith("%2Fv1.5.3%2F16_russia.abk?alt=media"));

  game.Quit();
  // The settings change between Quit and Launch, so that the second launch starts offline.
  game.options.settings = [](Settings& settings) { settings.offline = true; };
  game.Launch();
  RecordBundleRequests(game, urls);
  game.WaitForScene("Stage");
  // The vector still holds the 18 URLs of the first launch, so an unchanged size means that
  // nothing was requested again.
  EXPECT_EQ(urls.size(), 18u);
  EXPECT_FALSE(GameManager::Instance()->IsNetworkConnected());
  EXPECT_TRUE(AssetBundleManager::Instance()->GetAssetBundle("common"));
}

TEST(Title, ADamagedBundleIsFetchedAgainUntilTheServerIsBack) {
  enum Mood { NotFound, Hangs, CutsShort, SendsRubbish, Serves };
  // Atomic, because the server answers while the test thread changes the mood.
  std::atomic<Mood> mood = NotFound;
  const std::string bundle = *ReadFile(Resources::DefaultFolder() / "Bundles/common.abk");
  TestServer server;
  server.http.Get(".*", [&](const httplib::Request&, httplib::Response& response) {
    if (mood == NotFound) response.status = 404;
    if (mood == SendsRubbish) response.set_content("<html>", "text/html");
    if (mood == Serves) response.set_content(bundle, "application/octet-stream");
    if (mood == CutsShort) {
      // Announces the full size, sends 1000 bytes and then breaks off by returning false. The
      // client has seen status 200 by then, which is the code the notice later shows.
      response.set_content_provider(bundle.size(), "application/octet-stream",
                                    [&](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(bundle.data(), 1000);
                                      return false;
                                    });
    }
    if (mood == Hangs) server.Hang();
  });
  server.Start();

  Game game(AtTitle({.settings = [&](Settings& settings) { settings.bundleUrl = server.Url("/bundle%2Faos%2F"); }}));
  // Half a file stands for a damaged cache entry. It is written before the restart, so that the
  // new pass through the title finds it.
  WriteFile(CachedFile("common"), bundle.substr(0, bundle.size() / 2));
  RestartToTitle(game);
  game.AnswerNotice();

  // The code in a pair belongs to the mood set one step earlier. The first pass reads the 404 of
  // NotFound and switches to Hangs, the second reads the (0) of Hangs and switches to CutsShort,
  // and so on until Serves lets the game go on.
  for (const auto& [next, code] :
       {std::pair(Hangs, "(404)"), {CutsShort, "(0)"}, {SendsRubbish, "(200)"}, {Serves, "(-13)"}}) {
    // Once the popup is up, the failed request is over and the mood can change without touching
    // it.
    game.WaitForPopup("ui_popup_common");
    // Only the damaged bundle is fetched; the others count as present.
    EXPECT_THAT(game.Text("progress_text"), EndsWith("  (1/1)"));
    mood = next;
    // The limit must be in place before the answer below starts the next try. It cuts the hanging
    // request off after 0.2 seconds.
    game.faults().httpTimeLimit = next == Hangs ? 0.2 : 0;
    EXPECT_EQ(game.AnswerNotice(), Format("The download failed. {0}\n\nPlease check your network connection.", code));
  }
  game.WaitForScene("Stage");
  // Compared inside EXPECT_TRUE, since EXPECT_EQ would print the binary contents on a mismatch.
  EXPECT_TRUE(ReadFile(CachedFile("common")) == bundle);
}

TEST(Title, AConfigurationThatNeverComesEndsAtTheWatchdog) {
  Game game({.start = GameOptions::Start::Title,
             .platform = [](Platform& platform) { platform.faults.databaseHang = true; }});
  RestartToTitle(game);
  game.WaitUntil("the overlay", [&] { return game.IsShown("LoadingPanel"); });
  // Taken when the overlay is first seen, so the 8 seconds measure how long it stays up and not
  // the restart before it.
  const float start = Time::Now();
  game.WaitUntil("the overlay to go", [&] { return !game.IsShown("LoadingPanel"); });
  EXPECT_NEAR(Time::Now() - start, 8, 0.05);
  game.WaitForLobby();
}

TEST(Title, GoesOnWithoutTheCloudServices) {
  // The pointer to member sets one fault per game, so the two failures are met separately.
  for (bool Faults::*fault : {&Faults::dependencyCheck, &Faults::databaseRead}) {
    Game game({.platform = [fault](Platform& platform) { platform.faults.*fault = true; }});
    EXPECT_FALSE(GameManager::Instance()->IsEventTime()) << "the built-in window has passed";
  }
}

TEST(Title, OffersANewerVersion) {
  // The running version is 1.5.8. Compared as text, "1.5.10" would come before it; only a
  // comparison number by number finds it newer.
  Game game(AtTitle({.config = R"({"AOS": {"NewVersion": "1.5.10", "MarketUrl": "https://store.example/k"}})"}));
  RestartToTitle(game);
  EXPECT_THAT(game.AnswerNotice(true), HasSubstr("new version"));
  // Leaves time for an unwanted scene change: accepting opens the store and the game stays on the
  // title, while declining below leads to the stage.
  game.Wait(1);
  EXPECT_THAT(game.OpenedLinks(), ElementsAre("https://store.example/k"));
  EXPECT_EQ(Scenes::ActiveName(), "Title");

  RestartToTitle(game);
  game.AnswerNotice(false);
  game.WaitForScene("Stage");
}

TEST(Title, StartedDirectlyItGoesBackToTheLaunchScene) {
  Game game({.start = GameOptions::Start::FirstLaunch});
  Scenes::Load("Title");
  game.WaitForScene("Init");
  game.WaitForPopup("ui_popup_common");
}

TEST(Bundles, RequestsForOneBundleShareADownload) {
  std::vector<std::string> urls;
  Game game(AtTitle());
  RecordBundleRequests(game, urls);
  // Without the cached file the first good download has to go to the server.
  std::filesystem::remove(CachedFile("common"));
  AssetBundleManager* bundles = AssetBundleManager::Instance();
  const auto downloadTwice = [&](const std::string& url) {
    std::vector<int> codes;
    // Both requests start before the game runs on, so the second one meets the first still under
    // way.
    for (int request = 0; request < 2; ++request) {
      bundles->StartRoutine(
          bundles->DownloadAssetBundle("common", url, 1u, [&](bool, int code, auto&) { codes.push_back(code); }));
    }
    game.WaitUntil("both answers", [&] { return codes.size() == 2; });
    return codes;
  };

  // When the shared download fails, one answer carries the server's 404 and the other -12.
  EXPECT_THAT(downloadTwice(Platform::Get().settings.bundleUrl + "none.abk"), ElementsAre(404, -12));
  const std::string url = AssetBundleManager::GetAssetBundleInfoList().back().Url();
  EXPECT_THAT(downloadTwice(url), ElementsAre(0, 0));
  EXPECT_THAT(downloadTwice(url), ElementsAre(0, 0));
  // Six requests led to two downloads: one for none.abk and one for the good URL. The last pair
  // was answered without the server.
  EXPECT_EQ(urls.size(), 2u);

  EXPECT_TRUE(bundles->LoadAsset("common", "EVENTBGM"));
  // After this the asset can't be loaded, as LoadAsset does not fetch the bundle again by itself.
  bundles->FreeAsset("common");
  EXPECT_FALSE(bundles->LoadAsset("common", "EVENTBGM"));
}

TEST(Bundles, TheMirrorProbeGivesUpAfterSevenSeconds) {
  Game game(AtTitle());
  const std::string url = AssetBundleManager::GetAssetBundleInfoList().back().Url();
  const auto probe = [&] {
    // Empty until the answer comes, which keeps "no answer yet" apart from "not alive".
    std::optional<bool> isAlive;
    GameManager::Instance()->StartRoutine(
        AssetBundleManager::WebResponseCheck(url, [&](bool alive) { isAlive = alive; }));
    game.WaitUntil("the probe", [&] { return isAlive.has_value(); });
    return *isAlive;
  };
  EXPECT_TRUE(probe());

  // The server now never answers, so the probe can end only through its own time limit.
  game.faults().http = [](const HttpRequest&) { return HttpFault::Hang; };
  const float start = Time::Now();
  EXPECT_FALSE(probe());
  EXPECT_NEAR(Time::Now() - start, 7, 0.05);
}

TEST(Bundles, MirrorsTakeTurnsAndFileNamesAreRead) {
  AssetBundleInfo mirrored("0_STONE", 1, {"https://a/", "https://b/"}), single("1_MIDDLE", 1, {"https://a/"});
  std::vector<int> turns;
  for (int turn = 0; turn < 3; ++turn) {
    // Steps from index 0 and wraps at the number of URLs: two mirrors give 1, 0, 1, while a single
    // one stays at 0.
    mirrored.AddUrlIndexCount();
    single.AddUrlIndexCount();
    turns.push_back(mirrored.UrlIndex());
    EXPECT_EQ(single.UrlIndex(), 0);
  }
  EXPECT_THAT(turns, ElementsAre(1, 0, 1));
  EXPECT_EQ(mirrored.Url(), "https://b/");

  // A trailing "_Android.abk" is cut from the name, but an ending with a query stays whole. A file
  // that is not a bundle loses its extension.
  const std::tuple<const char*, bool, const char*> urls[] = {
      {"https://files.example/aos/0_stone_Android.abk", true, "0_stone"},
      {"https://files.example/aos/common.abk?alt=media", true, "common.abk?alt=media"},
      {"https://files.example/Sound/click.ogg", false, "click"},
  };
  for (const auto& [url, isBundle, name] : urls) {
    EXPECT_EQ(IsAssetBundle(url), isBundle) << url;
    EXPECT_EQ(GetBundleName(url), name) << url;
  }
  const std::string signature(AssetBundle::kSignature);
  // The signature must stand at the very start and be followed by at least one more byte.
  EXPECT_FALSE(IsHeaderAssetBundle(signature));
  EXPECT_TRUE(IsHeaderAssetBundle(signature + "\x01"));
  EXPECT_FALSE(IsHeaderAssetBundle("X" + signature));
}

}  // namespace
}  // namespace km
