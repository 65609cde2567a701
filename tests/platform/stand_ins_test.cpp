#include <nlohmann/json.hpp>

#include "base/json.h"
#include "base/text.h"
#include "platform/platform_fixture.h"
#include "protocol/receipt.h"

namespace km {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

class StoreTest : public PlatformTest {
 protected:
  // Begins a new launch with an empty list of deliveries, so that what arrives afterwards was
  // brought by this launch. The failures are kept across launches.
  void Start() {
    Relaunch();
    delivered.clear();
    // The flag marks a product that is consumed, and the price is in cents: 1205 is shown as
    // "$12.05".
    platform->store.Initialize({{"hints", "store_hints", true, 99}, {"no_ads", "store_no_ads", false, 1205}},
                               {.onPurchase = [this](const StorePurchase& purchase) { delivered.push_back(purchase); },
                                .onPurchaseFailed = [this](auto&, auto reason) { failures.push_back(reason); }});
    Frames();
  }

  // The answer goes to the screen shown last, so the purchase must have opened one by the time
  // that `InitiatePurchase` returns, or an earlier one must still be open.
  void Ask(const std::string& id, bool buy) {
    platform->store.InitiatePurchase(id);
    screens->answer(buy);
    Frames();
  }

  std::vector<StorePurchase> delivered;
  std::vector<PurchaseFailureReason> failures;
};

TEST_F(StoreTest, DeliversASignedPurchaseUntilItIsConfirmed) {
  Start();
  EXPECT_EQ(platform->store.FindProduct("no_ads")->localizedPriceString, "$12.05");
  Ask("hints", true);
  ASSERT_THAT(delivered, SizeIs(1));
  // A copy, because the next `Start` clears the list.
  const StorePurchase purchase = delivered[0];
  // The receipt is JSON whose "Payload" is itself JSON in a string, hence the two parses. The
  // signature covers the text under "json", which is therefore passed on as it is and not parsed
  // here.
  const Json payload = ParseJson(ParseJson(purchase.receipt)["Payload"].get<std::string>());
  const auto data = VerifyPurchase({payload["json"], payload["signature"]}, settings.storeKey);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->productId, "store_hints");

  // Nothing confirmed the purchase, so the next launch delivers it again with the same receipt.
  // After the confirmation a further launch brings nothing.
  Start();
  ASSERT_THAT(delivered, SizeIs(1));
  EXPECT_EQ(delivered[0].receipt, purchase.receipt);
  platform->store.ConfirmPurchase(purchase.transactionId);
  Start();
  EXPECT_THAT(delivered, IsEmpty());
}

TEST_F(StoreTest, NamesWhyAPurchaseFailed) {
  Start();
  platform->store.InitiatePurchase("unknown");
  platform->store.InitiatePurchase("hints");
  // The purchase of "hints" is still unanswered, so this one is turned down as
  // `ExistingPurchasePending`. The refusal given here then answers the screen of "hints", which
  // makes the third failure `UserCancelled`.
  Ask("no_ads", false);
  using enum PurchaseFailureReason;
  EXPECT_THAT(failures, ElementsAre(ProductUnavailable, ExistingPurchasePending, UserCancelled));
  Start();
  EXPECT_THAT(delivered, IsEmpty());
}

TEST_F(StoreTest, RestoresOnlyWhatIsNotConsumed) {
  Start();
  Ask("hints", true);
  Ask("no_ads", true);
  // Confirming uses up "hints" but leaves "no_ads" owned, so after the relaunch only the latter
  // has a receipt and can be restored.
  for (const StorePurchase& purchase : delivered) platform->store.ConfirmPurchase(purchase.transactionId);
  Start();
  EXPECT_FALSE(platform->store.FindProduct("hints")->hasReceipt);
  EXPECT_TRUE(platform->store.FindProduct("no_ads")->hasReceipt);
  platform->store.RestorePurchases({});
  Frames();
  ASSERT_THAT(delivered, SizeIs(1));
  EXPECT_EQ(delivered[0].product.definition.id, "no_ads");
}

TEST_F(PlatformTest, DeliversEachInboxFileOnce) {
  const std::filesystem::path inbox = folder.Path() / "inbox";
  std::vector<PushMessaging::Data> messages;
  // Lies in the inbox before anyone subscribes and must wait for the subscriber. The number 2
  // arrives as the text "2".
  WriteFile(inbox / "a.json", R"({"h": "3", "u": 2})");
  WriteFile(inbox / "b.json", "not JSON");
  Frames();
  platform->push.Subscribe([&](const PushMessaging::Data& data) { messages.push_back(data); });
  Frames();
  // The same name with new content counts as a new message, so a file is not told apart by its
  // name alone.
  WriteFile(inbox / "a.json", R"({"s": "1"})");
  // Over so many frames, a file that is delivered twice would show as a further message.
  Frames(200);
  EXPECT_THAT(messages, ElementsAre(ElementsAre(Pair("h", "3"), Pair("u", "2")), ElementsAre(Pair("s", "1"))));
  // A file that cannot be parsed is renamed and kept, and does not hold up the others.
  EXPECT_TRUE(std::filesystem::exists(inbox / "b.json.rejected"));
}

TEST_F(PlatformTest, WritesOneBoundedLineForEachEvent) {
  const std::filesystem::path file = folder.Path() / "analytics.jsonl";
  platform->attribution.Start(settings.attributionKey, settings.applicationId);
  // The line break must be escaped within the JSON, or this event would take two lines of the
  // file.
  platform->attribution.SendEvent("two\nlines");
  platform->analytics.LogEvent("paid", {{"value", 0.99}});
  platform->analytics.SetCollectionEnabled(false);
  // Collection is off by now, so of the three events only two lines are expected.
  platform->analytics.LogEvent("unwanted");

  const std::string text = *ReadFile(file);
  const std::vector<std::string> lines = Split(Trim(text), '\n');
  ASSERT_THAT(lines, SizeIs(2));
  EXPECT_EQ(ParseJson(lines[0])["event"], "two\nlines");
  EXPECT_EQ(ParseJson(lines[1])["parameters"]["value"], 0.99);
  // The key was handed to `Start` and must not turn up in the log.
  EXPECT_EQ(text.find(settings.attributionKey), text.npos);

  // Unbounded, these events would add 30 * 100,000 = 3,000,000 characters, three times what the
  // file may reach.
  for (int i = 0; i < 30; ++i) platform->attribution.SendEvent(std::string(100'000, 'x'));
  EXPECT_LT(std::filesystem::file_size(file), 1'000'000u);
}

// The account is changed in the settings and takes effect with the relaunch, while the folder
// stays the same. So the accounts' records lie side by side and must be kept apart.
TEST_F(PlatformTest, KeepsBestScoresAndTheSocialLoginForEachAccount) {
  const auto signIn = [&](const char* account) {
    settings.account = account;
    Relaunch();
    platform->gameServices.Authenticate({});
    platform->socialNetwork.Initialize({});
    Frames();
    // Comes after the frames that complete the sign-in, and fills the list of scores in the new
    // screens.
    platform->gameServices.ShowLeaderboards();
  };
  signIn("ada");
  // The best score is in the middle, so keeping the first or the last one would not pass.
  for (const int score : {300, 900, 500})
    platform->gameServices.ReportScore(score, settings.gameServices.bestScore, {});
  platform->socialNetwork.LogIn({}, [](auto&) {});
  Frames();

  signIn("bob");
  EXPECT_EQ(screens->scores[0].best, 0);
  EXPECT_FALSE(platform->socialNetwork.IsLoggedIn());
  signIn("ada");
  EXPECT_EQ(screens->scores[0].best, 900);
  EXPECT_TRUE(platform->socialNetwork.IsLoggedIn());
}

TEST(LinksTest, OpensOnlyHttpsAndMail) {
  std::vector<std::string> opened;
  Links links;
  links.launcher = [&](const std::string& url) { return opened.push_back(url), true; };
  // The scheme is matched in any case and the address passed on unchanged. Refused are other
  // schemes, an address without a host, one with a line break, and "--help", which a launched
  // command could take for an option.
  for (const char* url : {"HTTPS://a.example/?b=%20", "http://a.example", "file:///etc/passwd", "--help", "https://",
                          "https://a.example/\n--x", "", "mailto:a@b.example"}) {
    links.Open(url);
  }
  EXPECT_THAT(opened, ElementsAre("HTTPS://a.example/?b=%20", "mailto:a@b.example"));
}

TEST(DeviceTest, ReadsLocaleNames) {
  using enum SystemLanguage;
  // An encoding after "." and a modifier after "@" are dropped. The country decides between the
  // two Chinese scripts, "C" and an empty name give English without a country, and "iw" is an
  // older code for Hebrew.
  const std::tuple<const char*, SystemLanguage, const char*> kCases[] = {{"de_DE.UTF-8", German, "DE"},
                                                                         {"fr_BE@euro", French, "BE"},
                                                                         {"C.UTF-8", English, ""},
                                                                         {"", English, ""},
                                                                         {"zh_HK", ChineseTraditional, "HK"},
                                                                         {"zh_CN", ChineseSimplified, "CN"},
                                                                         {"fi_FI", Finnish, "FI"},
                                                                         {"nb_NO", Norwegian, "NO"},
                                                                         {"iw_IL", Hebrew, "IL"},
                                                                         {"sr_RS@latin", SerboCroatian, "RS"},
                                                                         {"eo", Unknown, ""}};
  for (const auto& [locale, language, country] : kCases) {
    Device device;
    device.SetLocale(locale);
    EXPECT_EQ(device.language, language) << locale;
    EXPECT_EQ(device.country, country) << locale;
  }

  // The game stores the platform's own number of a language that it has no texts for.
  constexpr int kDutch = 9;
  Device dutch;
  dutch.SetLocale("nl_NL.UTF-8");
  EXPECT_EQ(static_cast<int>(dutch.language), kDutch);
}

}  // namespace
}  // namespace km
