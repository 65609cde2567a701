/*
 * Drives purchases in a running game against a simulated store and a local backend, then checks
 * what each ending leaves in the saved record, the backend's orders, the kept completions and the
 * notices. A purchase runs from a shop button through PayOrder, the store's sheet and PayComplete
 * to the grant, with PayCancel for attempts that are called off. Tests break one link of that
 * chain through Fail, Answer or game.faults(), and CrashAndRestart then shows what the next start
 * still delivers, resends or grants. A fault set through Fail lives in the game's options, so it
 * outlasts a restart until Heal or another Fail replaces it.
 */
#include <gmock/gmock.h>

#include "base/base64.h"
#include "base/database.h"
#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "core/config/firebase_database_manager.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/storage/secure_prefs.h"
#include "core/ui/ui_popup_base.h"
#include "harness/shopper.h"
#include "services/goods.h"
#include "services/purchase/inapp_manager.h"
#include "services/purchase/inapp_network_manager.h"

namespace km {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::Not;
using enum PURCHASE_KIND;

constexpr const char* kBuy = "StoreSheet/popup/Buy";

class PurchaseTest : public ::testing::Test {
 protected:
  // Reads the stored record and not the one in memory, so goods count here only once they have
  // been saved.
  Goods Gained() const { return Goods::Of(game.StoredRecord()) - start; }
  static bool IsOverlayUp() { return GameManager::Instance()->_isOnLoading; }
  static InappManager& Inapp() { return *InappManager::Instance(); }

  /// From now on, and in later launches, that command alone meets the fault. Every command sent is listed in `sent`.
  void Fail(std::string command, HttpFault fault) {
    // The hook goes into the options because a relaunch builds its platform from them. It holds
    // copies of the command, the fault and the reply, so a later change to replyToCommand has no
    // effect until Fail is called again.
    game.options.platform = [this, command, fault, reply = replyToCommand](Platform& platform) {
      const Settings::Api& api = platform.settings.api;
      const ApiEnvelope envelope(api, kApiAppId, api.appKey);
      // The JSON is encrypted, compressed and Base64 encoded in that order, so that the game can
      // unpack it like a real answer of the server.
      platform.faults.replacedReply =
          Base64Encode(Compressor::DeflateCompress(envelope.encryptor.AesEncryptDefault(reply)));
      platform.faults.http = [this, command, fault, envelope](const HttpRequest& request) {
        // Requests to other addresses pass untouched and do not appear in `sent`.
        if (!request.url.ends_with(kApiPath)) return HttpFault::None;
        // The command is read out of the signed and encrypted body, and is recorded before the
        // fault applies. A request that is refused or left hanging is therefore counted too.
        sent.push_back(envelope.DecodeCommand(envelope.DecodeSignature(*request.body)).cmd);
        return sent.back() == command ? fault : HttpFault::None;
      };
    };
    // A game that has quit has no platform to change; its next launch runs the hook.
    if (!game.HasQuit()) game.options.platform(Platform::Get());
  }
  // The empty name matches none of the commands used here, so all of them pass. They are still
  // recorded, which lets a test count commands across faults and restarts.
  void Heal() { Fail("", HttpFault::None); }
  /// The server's answers to that command reach the game as this JSON of a result.
  void Answer(std::string command, std::string resultJson) {
    // The reply must be set before Fail runs, since Fail copies it into the hook.
    replyToCommand = std::move(resultJson);
    Fail(std::move(command), HttpFault::ReplaceReply);
  }

  /// The backend's orders as "product state", where the state is "paid", "open" or the reason of the cancellation.
  std::vector<std::string> Orders() const {
    std::vector<std::string> orders;
    for (const Database::Row& row :
         Database(game.Folder() / "backend/backend.db")
             .Execute("SELECT product_id || ' ' || iif(transaction_id IS NULL, coalesce(cancel_reason, 'open'), 'paid')"
                      " FROM orders ORDER BY rowid")) {
      orders.push_back(std::get<std::string>(row[0]));
    }
    return orders;
  }

  /// Ends the game without warning and starts it again. Gives the notices of that start.
  std::vector<std::string> CrashAndRestart() {
    game.Kill();
    game.Relaunch();
    std::vector<std::string> notices;
    // The first, longer wait gives the start time to raise a notice. The loop ends when no popup
    // is up 0.1 seconds after an answer, and the notices are listed in the order answered, topmost
    // first.
    for (game.Wait(0.3f); !game.TopPopup().empty(); game.Wait(0.1f)) notices.push_back(game.AnswerNotice());
    game.WaitForLobby();
    return notices;
  }

  // Stops with the sheet open and nothing paid, so a test can act between the order and the
  // payment.
  void OrderAndWaitForSheet(std::string_view button) {
    shopper.Order(button);
    game.WaitUntil("the store's sheet", [&] { return game.CanTap(kBuy); });
  }

  // One send and three resends make four failures. Answering each of the first three notices
  // triggers the next resend, and the fourth failure gives up with a notice of its own. This holds
  // only if the count of failures in a row stands at zero beforehand.
  void SitThroughFourFailures() {
    for (int resend = 0; resend < 3; ++resend) EXPECT_EQ(game.AnswerNotice(), GameText("fail_connect_server"));
    EXPECT_EQ(game.AnswerNotice(), GameText("fail_purchase_send_email"));
    EXPECT_FALSE(IsOverlayUp());
  }

  // Builds a delivery to hand straight to ProcessPurchase, with no order and no receipt. It takes
  // ids such as "consumable_undo5", while store.json and the orders use names such as "pelundo5".
  static StorePurchase Delivery(std::string productId, std::string transactionId) {
    return {.product = {.definition = {.id = std::move(productId)}}, .transactionId = std::move(transactionId)};
  }

  // Fits the pack of five only, since the count is part of the text.
  static std::string HintThanks() { return Format(GameText("hint_purchase_complete"), 5); }

  // Declared before the game, so it is destroyed after it: the hook that Fail installs writes here
  // for as long as the game runs.
  std::vector<std::string> sent;
  std::string replyToCommand;
  Game game;
  Shopper shopper{game};
  // Must stay below `game`, because members are initialised in the order of declaration and this
  // one reads the game's record.
  const Goods start = Goods::Of(game.StoredRecord());
};

// NoAds has to be the last row. Each pass first expects _isNoBanner to be false, and that purchase
// is the one that sets it.
TEST_F(PurchaseTest, EveryProductOnSaleIsBoughtFromItsButton) {
  const struct {
    const char* button;
    std::string storeId;
    const char* price;
    Goods goods;
  } cases[] = {
      {"AdsSkip/Button1", "pelvideoskip50", "$2.99", {.ticket = 50}},
      {"AdsSkip/Button2", "pelvideoskip150", "$6.99", {.ticket = 150}},
      {"Ultimate/Button", "pelultimatespecial", "$12.99", {25, 25, 25, 25}},
      {"Special/Button", "pelspecial", "$9.99", {25, 25, 25}},
      {"Maintain/Button1", "pelmaintain1", "$1.99", {.keeper = 1}},
      {"Maintain/Button2", "pelmaintain5", "$6.99", {.keeper = 5}},
      {"Hint/Button1", "pelhint5", "$0.99", {.hint = 5}},
      {"Hint/Button2", "pelhint25", "$3.99", {.hint = 25}},
      {"Undo/Button1", "pelundo5", "$0.99", {.undo = 5}},
      {"Undo/Button2", "pelundo25", "$3.99", {.undo = 25}},
      {"Shuffle/Button1", "pelshuffle5", "$1.99", {.shuffle = 5}},
      {"Shuffle/Button2", "pelshuffle25", "$6.99", {.shuffle = 25}},
      {"Magic/Button1", "pelmagic5", "$1.99", {.magic = 5}},
      {"Magic/Button2", "pelmagic25", "$6.99", {.magic = 25}},
      {"AdsSkip/NoAds", "pelnewnoads", "$4.99", {}},
  };
  shopper.OpenShop();
  for (const auto& product : cases) {
    SCOPED_TRACE(product.button);
    // Taken anew for each product, so the comparison sees this purchase alone and not the sum of
    // the earlier ones.
    const Goods before = Gained();
    EXPECT_FALSE(game.StoredRecord()._isNoBanner);
    EXPECT_EQ(game.Text(Format("ui_popup_shop/{0}/Price", product.button)), product.price);
    shopper.Pay(product.button);
    EXPECT_THAT(game.AnswerNotice(), HasSubstr("Thank you"));
    EXPECT_EQ(Gained() - before, product.goods);
    EXPECT_EQ(Orders().back(), product.storeId + " paid");
    // Any purchase sets this flag, even a pack of hints, whereas _isNoBanner needs the NoAds
    // product.
    EXPECT_TRUE(game.StoredRecord()._isNoBanner_n_interstitial);
  }
  EXPECT_TRUE(game.StoredRecord()._isNoBanner);
  EXPECT_THAT(game.AnalyticsEvents(), Contains("af_purchase").Times(std::size(cases)));
  // No notice on the next start means that nothing was left unconfirmed at the store or kept for
  // resending.
  EXPECT_THAT(CrashAndRestart(), IsEmpty());
  EXPECT_FALSE(game.Logged("transactionId"));
}

TEST_F(PurchaseTest, EarlierPurchasesAreGrantedOnDeliveryWithoutAnOrder) {
  // Maps transaction ids to products that were paid for but never confirmed; the store delivers
  // them at the next start. The notices pile up and are answered from the top, so the expected
  // order is c, b, a.
  WriteFile(game.Folder() / "store.json",
            R"({"unconfirmed": {"a": "pelnoads", "b": "pelonecard", "c": "pelvippass", "d": "pelnewnoads"}})");
  // The second removal of the ads has nothing left to give.
  EXPECT_THAT(CrashAndRestart(), ElementsAre(GameText("vippass_purchase_complete"), GameText("draw_purchase_complete"),
                                             GameText("noads_purchase_complete")));
  CPlayerData record = game.StoredRecord();
  EXPECT_TRUE(record._isNoBanner && record._isCardSwitchItem && record._isNoBanner_n_interstitial);
  EXPECT_TRUE(record._userVipPass.GetCurrentWeekendEventData()._hasVipPass);
  EXPECT_THAT(Orders(), IsEmpty());
  // The event belongs to purchases made through an order, so goods that merely arrive are not
  // reported as sales.
  EXPECT_THAT(game.AnalyticsEvents(), Not(Contains("af_purchase")));
  EXPECT_THAT(CrashAndRestart(), IsEmpty());
}

// The clock moves while the game runs, so the record still holds last week's event when the pass
// arrives. Checking the flag alone would not do: IsValidEvent shows that the pass went to a week
// that is still open.
TEST_F(PurchaseTest, APassDeliveredAfterItsWeekEndedBelongsToTheNewWeek) {
  game.AdvanceClock(TimeSpan::FromDays(7));
  Inapp().ProcessPurchase(Delivery("consumable_vippass", "late"));
  CPlayerData record = game.StoredRecord();
  const VipPassData& week = record._userVipPass.GetCurrentWeekendEventData();
  EXPECT_TRUE(week._hasVipPass && week.IsValidEvent());
}

TEST_F(PurchaseTest, AnAttemptThatFailsGivesItsNoticeAndNoGoods) {
  shopper.OpenShop();
  // Answers exactly the given number of notices and then expects the shop on top, so one notice
  // too many fails as surely as one too few. The overlay must be gone as well, or the player could
  // not go on.
  const auto expectCancelled = [&](int notices, std::string_view order) {
    game.Wait(0.2f);
    for (int i = 0; i < notices; ++i) EXPECT_EQ(game.AnswerNotice(), GameText("purchase_cancel")) << order;
    EXPECT_EQ(game.TopPopup(), "ui_popup_shop") << order;
    EXPECT_FALSE(IsOverlayUp()) << order;
    EXPECT_EQ(Orders().back(), order);
  };

  shopper.Order("Hint/Button1");
  game.Tap("StoreSheet/popup/Cancel");
  // Closing the sheet gives the cancel notice twice, unlike the other failures in this test.
  expectCancelled(2, "pelhint5 UserCancelled");

  game.faults().storeForgesReceipts = true;
  shopper.Pay("Hint/Button2");
  // The payment goes through here, but the backend refuses the receipt, and its message becomes
  // the reason stored with the order.
  expectCancelled(1, "pelhint25 The receipt is not the store's");

  game.faults().storePurchase = PurchaseFailureReason::PaymentDeclined;
  shopper.Order("Undo/Button1");
  expectCancelled(1, "pelundo5 PaymentDeclined");

  // Only the reply is lost: the backend still records the cancellation, as the order's reason
  // shows. The game gives no notice but must take the overlay down.
  Fail("PayCancel", HttpFault::LoseReply);
  shopper.Order("Undo/Button2");
  expectCancelled(0, "pelundo25 PaymentDeclined");

  // The backend opens the order but the game never learns of it. The attempt therefore ends before
  // the store is asked, and the order stays "open" although the store would still decline the
  // payment.
  Fail("PayOrder", HttpFault::LoseReply);
  shopper.Order("Magic/Button1");
  expectCancelled(1, "pelmagic5 open");

  // Hands the callback a success that carries no order. The overlay is raised by hand first, so
  // that its removal can be seen; no request is sent, so the last order is still the one above.
  GameManager::Instance()->OnLoading();
  Inapp().OnApiPayOrder({ErrorType::Successed, ""}, std::nullopt);
  expectCancelled(1, "pelmagic5 open");

  EXPECT_THAT(CrashAndRestart(), IsEmpty());
  EXPECT_EQ(Gained(), Goods{});
  EXPECT_FALSE(game.StoredRecord()._isNoBanner_n_interstitial);
}

TEST_F(PurchaseTest, AProductThatIsNotForSaleEndsTheAttemptQuietly) {
  // Set in the options and followed by a restart, so that the fault is already in place when the
  // store starts up.
  game.options.platform = [](Platform& platform) { platform.faults.storeProductsUnavailable = true; };
  CrashAndRestart();
  shopper.OpenShop();
  shopper.Order("Hint/Button1");
  game.Wait(0.2f);
  EXPECT_EQ(game.TopPopup(), "ui_popup_shop");
  EXPECT_FALSE(IsOverlayUp());
}

TEST_F(PurchaseTest, ACompletionWithALostOrUnreadableReplyIsResentAndGrantedOnce) {
  shopper.OpenShop();
  // Each fault is put in place while a notice is up, because answering that notice is what sends
  // the completion again. The three failures are a lost reply, a wrong address and an unreadable
  // reply; the fourth send succeeds, just before the game would give up.
  Fail("PayComplete", HttpFault::LoseReply);
  shopper.Pay("Hint/Button1");
  game.WaitForPopup("ui_popup_common");

  Heal();
  // A reference into the running manager, used only until the restart below.
  std::string& url = InappNetworkManager::Instance()->apiMessageHandler.ApiServerUrl;
  const std::string realUrl = std::exchange(url, url + "/nowhere");
  EXPECT_EQ(game.AnswerNotice(), GameText("fail_connect_server"));
  game.WaitForPopup("ui_popup_common");
  EXPECT_EQ(Gained(), Goods{});

  url = realUrl;
  Fail("PayComplete", HttpFault::SpoilReply);
  EXPECT_EQ(game.AnswerNotice(), GameText("fail_connect_server"));
  game.WaitForPopup("ui_popup_common");
  EXPECT_EQ(Gained(), Goods{});

  Heal();
  EXPECT_EQ(game.AnswerNotice(), GameText("fail_connect_server"));
  EXPECT_EQ(game.AnswerNotice(), HintThanks());
  EXPECT_THAT(CrashAndRestart(), IsEmpty());
  EXPECT_EQ(Gained(), Goods{.hint = 5});
}

TEST_F(PurchaseTest, CompletionsThatFailFourTimesAreKeptUntilTheServerAnswers) {
  shopper.OpenShop();
  Fail("PayComplete", HttpFault::Refuse);
  shopper.Pay("Hint/Button1");
  SitThroughFourFailures();
  const std::string first = SecurePrefs::GetString("HINT5");
  // A kept completion is a text of three parts parted by bars, with the JSON that names the
  // product in the middle. It is stored under the name of the purchase kind.
  EXPECT_THAT(first, MatchesRegex(R"(\w+\|\{.*pelhint5.*\}\|\w+)"));

  // An answer that cannot be read may still be the server's yes.
  Fail("PayComplete", HttpFault::SpoilReply);
  shopper.Pay("Hint/Button1");
  SitThroughFourFailures();
  // A second failure of the same product must not overwrite the first, or one of two payments
  // would be lost. Both come back below: two notices, and 5 + 5 = 10 hints.
  EXPECT_EQ(SecurePrefs::GetString("HINT5"), first);

  const std::string kept = GameText("fail_purchase_send_email");
  // At a start each kept completion is sent once and gives up at once, without the three resends
  // of a live purchase.
  EXPECT_THAT(CrashAndRestart(), ElementsAre(kept, kept));
  EXPECT_EQ(Gained(), Goods{});

  Heal();
  EXPECT_THAT(CrashAndRestart(), ElementsAre(HintThanks(), HintThanks()));
  EXPECT_THAT(CrashAndRestart(), IsEmpty());
  EXPECT_EQ(Gained(), Goods{.hint = 10});
  EXPECT_THAT(Orders(), ElementsAre("pelhint5 paid", "pelhint5 paid"));
  // Grants from kept completions log no purchase event.
  EXPECT_THAT(game.AnalyticsEvents(), Not(Contains("af_purchase")));
}

TEST_F(PurchaseTest, OnlyAClearYesOrNoEndsACompletionAndTheRestAreKeptUntilOne) {
  enum class Verdict { None, Yes, No };
  // A bare "success": false with code 0 counts as no answer, and so does a reply without the
  // field. It takes an error code, such as 1005, to make a refusal.
  const struct {
    const char* reply;
    Verdict verdict;
  } cases[] = {
      {"{}", Verdict::None},
      {R"({"message": "Thank you"})", Verdict::None},
      {R"({"success": false, "code": 0})", Verdict::None},
      {R"({"success": false, "code": 1005, "message": "The receipt is not the store's"})", Verdict::No},
      {R"({"success": true, "code": 0})", Verdict::Yes},
  };
  for (const auto& [reply, verdict] : cases) {
    SCOPED_TRACE(reply);
    // Gives the one notice expected of a completion that is still kept, and an empty list once a
    // yes or a no has settled it.
    const auto onlyUnanswered = [verdict](std::string notice) {
      return verdict == Verdict::None ? std::vector{std::move(notice)} : std::vector<std::string>{};
    };
    const Goods before = Gained();
    // The counts at the end of the pass cover one reply only, so the commands of the previous pass
    // are dropped here.
    sent.clear();
    shopper.OpenShop();
    Answer("PayComplete", reply);
    shopper.Pay("Hint/Button1");
    if (verdict == Verdict::None) {
      SitThroughFourFailures();
    } else if (verdict == Verdict::Yes) {
      EXPECT_EQ(game.AnswerNotice(), HintThanks());
    } else {
      // Waits for the command itself, since the overlay alone could be down before the
      // cancellation has been sent.
      game.WaitUntil("the cancellation", [&] { return std::ranges::count(sent, "PayCancel") > 0 && !IsOverlayUp(); });
    }

    // The next start sends what was kept, and meets the same reply.
    EXPECT_EQ(CrashAndRestart(), onlyUnanswered(GameText("fail_purchase_send_email")));
    Heal();
    EXPECT_EQ(CrashAndRestart(), onlyUnanswered(HintThanks()));
    EXPECT_THAT(CrashAndRestart(), IsEmpty());
    EXPECT_EQ(Gained() - before, verdict == Verdict::No ? Goods{} : Goods{.hint = 5});
    EXPECT_THAT(sent, Contains("PayCancel").Times(verdict == Verdict::No ? 1 : 0));
    // Six is four sends during the purchase, one at the start that meets the same reply and one at
    // the healed start. A clear answer ends it after a single send.
    EXPECT_THAT(sent, Contains("PayComplete").Times(verdict == Verdict::None ? 6 : 1));
  }
}

TEST_F(PurchaseTest, AKeptCompletionThatIsAcceptedStartsTheFailuresInARowAfresh) {
  shopper.OpenShop();
  Fail("PayComplete", HttpFault::Refuse);
  shopper.Pay("Hint/Button1");
  SitThroughFourFailures();
  // The fault still stands, so this leaves a second kept completion behind the first.
  shopper.Pay("Undo/Button1");
  SitThroughFourFailures();

  // The notices stack up, so each is awaited on top of the others.
  const auto awaitOnTop = [&](const std::string& notice) {
    // Matches the text as well as the touch state, because AnswerNotice answers whatever is on
    // top, which could be the other completion's notice.
    game.WaitUntil(notice, [&] {
      const UIPopupBase* top = UIPopupBase::CurrentPopup();
      return top && top->PopupText() == notice && top->IsCanTouch();
    });
  };
  const auto answer = [&](const std::string& notice) {
    awaitOnTop(notice);
    game.AnswerNotice();
  };
  // The first kept completion fails again, and the second waits for its notice. Meanwhile a purchase fails twice
  // and is refused, which leaves two failures standing.
  game.Kill();
  // Relaunches by hand, since CrashAndRestart would answer the notices that this test has to
  // interleave.
  game.Relaunch();
  game.WaitForPopup("ui_popup_common");
  game.faults().storeForgesReceipts = true;
  // Called directly because a notice is already up and the shop has not been opened in this run.
  Inapp().InappPurchase(MAGIC5);
  game.WaitUntil("the store's sheet", [&] { return game.CanTap(kBuy); });
  game.Tap(kBuy);
  answer(GameText("fail_connect_server"));
  awaitOnTop(GameText("fail_connect_server"));
  // Healed before the second notice is answered, so that the third send reaches the server and has
  // its forged receipt refused.
  Heal();
  game.AnswerNotice();
  answer(GameText("purchase_cancel"));
  // Answering this notice of the first kept completion lets the second one go out, and its success
  // is what clears the two standing failures.
  answer(GameText("fail_purchase_send_email"));
  answer(Format(GameText("purchase_undo_complete"), 5));
  game.WaitForLobby();

  game.faults().storeForgesReceipts = false;
  Fail("PayComplete", HttpFault::Refuse);
  shopper.OpenShop();
  shopper.Pay("Hint/Button2");
  // Had the two failures still counted, the giving-up notice would come after one connection
  // notice instead of three.
  SitThroughFourFailures();
  EXPECT_EQ(Gained(), Goods{.undo = 5});
}

TEST_F(PurchaseTest, ARefusalLeavesTheFailuresInARowAsTheyWere) {
  shopper.OpenShop();
  game.faults().storeForgesReceipts = true;
  Fail("PayComplete", HttpFault::Refuse);
  shopper.Pay("Hint/Button1");
  EXPECT_EQ(game.AnswerNotice(), GameText("fail_connect_server"));
  game.WaitForPopup("ui_popup_common");
  Heal();
  EXPECT_EQ(game.AnswerNotice(), GameText("fail_connect_server"));
  EXPECT_EQ(game.AnswerNotice(), GameText("purchase_cancel"));

  // Two failures stand, so the third and the fourth come at once.
  game.faults().storeForgesReceipts = false;
  Fail("PayComplete", HttpFault::Refuse);
  shopper.Pay("Hint/Button2");
  EXPECT_EQ(game.AnswerNotice(), GameText("fail_connect_server"));
  EXPECT_EQ(game.AnswerNotice(), GameText("fail_purchase_send_email"));
  EXPECT_TRUE(SecurePrefs::HasKey("HINT25"));

  // The fourth started the count afresh.
  Fail("PayComplete", HttpFault::Refuse);
  shopper.Pay("Undo/Button1");
  SitThroughFourFailures();
  EXPECT_EQ(Gained(), Goods{});
}

TEST_F(PurchaseTest, AProductSoldForGoodIsPaidForOnceAndGrantedByItsKeptCompletion) {
  // The server refuses the completion of the first purchase, or it is kept for a later run.
  for (const bool isKept : {false, true}) {
    SCOPED_TRACE(isKept ? "kept" : "refused");
    // The capture counts the orders when the lambda is made, at the top of each pass, so later
    // calls return this pass's orders only.
    const auto ordersSince = [&, earlier = Orders().size()] {
      const std::vector<std::string> orders = Orders();
      return std::vector(orders.begin() + static_cast<std::ptrdiff_t>(earlier), orders.end());
    };
    const std::string firstOrder = isKept ? "pelnewnoads open" : "pelnewnoads The receipt is not the store's";
    shopper.OpenShop();
    game.faults().storeForgesReceipts = !isKept;
    if (isKept) Fail("PayComplete", HttpFault::Refuse);
    shopper.Pay("AdsSkip/NoAds");
    if (isKept) {
      SitThroughFourFailures();
    } else {
      EXPECT_EQ(game.AnswerNotice(), GameText("purchase_cancel"));
    }
    game.faults().storeForgesReceipts = false;
    Heal();
    EXPECT_FALSE(game.StoredRecord()._isNoBanner);

    // The store holds the receipt, and answers as stores do for an item already owned: no sheet and no charge.
    shopper.Order("AdsSkip/NoAds");
    EXPECT_EQ(game.AnswerNotice(), GameText("purchase_cancel"));
    EXPECT_FALSE(game.IsShown("StoreSheet"));
    EXPECT_THAT(ordersSince(), ElementsAre(firstOrder, "pelnewnoads DuplicateTransaction"));

    const std::vector<std::string> grant{GameText("noads_purchase_complete")};
    EXPECT_EQ(CrashAndRestart(), isKept ? grant : std::vector<std::string>{});
    EXPECT_EQ(game.StoredRecord()._isNoBanner, isKept);
    // The front is the order of the first purchase. The kept completion turns that same order from
    // "open" to "paid", so no second payment is involved.
    EXPECT_EQ(ordersSince().front(), isKept ? "pelnewnoads paid" : firstOrder);

    // The next case buys at a store that has never sold the product.
    game.Kill();
    // Deleted while the game is down, so the next launch starts without any record of what the
    // store has sold.
    std::filesystem::remove(game.Folder() / "store.json");
    CrashAndRestart();
  }
}

TEST_F(PurchaseTest, AGameEndedBeforeThePaymentGrantsNothing) {
  shopper.OpenShop();
  // Ended right after the tap, without waiting for the sheet; the second half of the test ends the
  // game with the sheet open.
  shopper.Order("Hint/Button1");
  EXPECT_THAT(CrashAndRestart(), IsEmpty());
  shopper.OpenShop();
  OrderAndWaitForSheet("Hint/Button1");
  EXPECT_THAT(CrashAndRestart(), IsEmpty());
  EXPECT_EQ(Gained(), Goods{});
}

TEST_F(PurchaseTest, AGameEndedAfterThePaymentGrantsOnceEvenIfTheStoreMissedItsAnswer) {
  const std::filesystem::path storeFile = game.Folder() / "store.json";
  // The running total lives in the lambda and grows by 5 with each call. The four calls in this
  // test thus expect 5, 10, 15 and 20 hints, each checked after two restarts.
  auto expectOneMorePack = [&, hints = 0](const std::string& unconfirmed) mutable {
    hints += 5;
    // The first restart grants what is left, and the second is told of the same payment yet again.
    for (int restart = 0; restart < 2; ++restart) {
      // Writing the same payment back imitates a store that never received the confirmation, so
      // only the game's own ledger can prevent a second grant.
      WriteFile(storeFile, unconfirmed);
      CrashAndRestart();
      EXPECT_EQ(Gained(), Goods{.hint = hints});
      EXPECT_THAT(*ReadFile(storeFile), Not(HasSubstr("pelhint5")));
      EXPECT_FALSE(SecurePrefs::HasKey("HINT5"));
    }
  };

  shopper.OpenShop();
  game.faults().storeWithholdsDelivery = true;
  shopper.Pay("Hint/Button1");
  // With the delivery withheld the game has not seen the payment yet, so the store's own file
  // already lists it as unconfirmed.
  expectOneMorePack(ReadFile(storeFile).value());

  // Before the completion arrives, before its reply does, and after the grant.
  for (const HttpFault fault : {HttpFault::Hang, HttpFault::LoseReply, HttpFault::None}) {
    SCOPED_TRACE(ToInt(fault));
    shopper.OpenShop();
    Fail("PayComplete", fault);
    shopper.Pay("Hint/Button1");
    game.Wait(0.2f);
    // Healed before the restarts, since the fault would otherwise meet the resent completion too.
    Heal();
    // The ledger lists the newest transaction last. It holds this one even when the completion is
    // still unanswered, so an entry alone does not mean that the goods were granted.
    const std::string transaction = SplitWords(SecurePrefs::GetString(PurchaseLedger::kTakenKey)).back();
    expectOneMorePack(fmt::format(R"({{"unconfirmed": {{"{}": "pelhint5"}}}})", transaction));
  }
}

TEST_F(PurchaseTest, APurchaseThatCannotBeStoredIsLeftWithTheStore) {
  shopper.OpenShop();
  Database prefs(game.Folder() / "prefs.db");
  // Makes every insert into the table fail while reads still work, as on a full disk.
  prefs.Execute("CREATE TRIGGER full BEFORE INSERT ON prefs BEGIN SELECT RAISE(FAIL, 'disk full'); END");
  shopper.Pay("Hint/Button1");
  game.AnswerNotice();
  // The game must end before the trigger is dropped. Otherwise a later save could still store the
  // grant, which is the case of the next test.
  game.Kill();

  prefs.Execute("DROP TRIGGER full");
  CrashAndRestart();
  EXPECT_EQ(Gained(), Goods{.hint = 5});
}

TEST_F(PurchaseTest, APaymentThatALaterSaveStoresIsGrantedOnce) {
  // One more than the ledger's limit, enough to push the first payment out of a list that simply
  // keeps the newest entries.
  const int later = static_cast<int>(PurchaseLedger::kTakenLimit) + 1;
  // The disk is freed before the later deliveries, or only after them.
  for (const bool isFreedFirst : {true, false}) {
    SCOPED_TRACE(isFreedFirst);
    const Goods before = Gained();
    shopper.OpenShop();
    Database prefs(game.Folder() / "prefs.db");
    prefs.Execute("CREATE TRIGGER full BEFORE INSERT ON prefs BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    shopper.Pay("Hint/Button1");
    EXPECT_EQ(game.AnswerNotice(), HintThanks());
    const auto freeDisk = [&] {
      prefs.Execute("DROP TRIGGER full");
      // Dropping the trigger writes nothing by itself; this save is what stores the grant that so
      // far exists in memory.
      SavePlayerRecord();
    };
    if (isFreedFirst) freeDisk();
    for (int delivery = 0; delivery < later; ++delivery) {
      // The ids differ between the two passes, as in "later-true-0" and "later-false-0". Repeated
      // ids would name payments that were already taken.
      Inapp().ProcessPurchase(Delivery("consumable_undo5", fmt::format("later-{}-{}", isFreedFirst, delivery)));
    }
    if (!isFreedFirst) freeDisk();
    CrashAndRestart();
    EXPECT_EQ(Gained() - before, (Goods{.hint = 5, .undo = 5 * later}));
  }
}

TEST_F(PurchaseTest, AGrantAndItsLedgerEntryReachTheDiskTogether) {
  // Opens its own connection each time and so sees committed data only, not the writes of a
  // transaction still in progress.
  const auto onDisk = [&] {
    return Database(game.Folder() / "prefs.db")
        .Execute("SELECT value FROM prefs WHERE key IN (?, ?)",
                 {std::string(GameManager::FILENAME), std::string(PurchaseLedger::kTakenKey)});
  };
  const auto before = onDisk();
  EXPECT_TRUE(SecurePrefs::Transaction([&] {
    PurchaseLedger::MarkTaken("t");
    PlayerRecord().SetHintItem(5);
    SavePlayerRecord();
    EXPECT_EQ(onDisk(), before);
  }));
  // Two rows must be there, and neither may equal the old first row. Comparing both with the same
  // value makes the check independent of the order in which the rows come back.
  EXPECT_THAT(onDisk(), ElementsAre(Not(before.at(0)), Not(before.at(0))));
}

TEST_F(PurchaseTest, AGameEndedWhileItResendsTriesAgain) {
  shopper.OpenShop();
  Fail("PayComplete", HttpFault::Hang);
  shopper.Pay("Hint/Button1");
  game.Wait(0.5f);
  game.Kill();
  game.Relaunch();
  // The fault came along with the options, so the resent completion hangs as well and the next
  // crash interrupts it. The completion has to survive both.
  game.WaitUntil("the resending", IsOverlayUp);

  Heal();
  EXPECT_THAT(CrashAndRestart(), ElementsAre(HintThanks()));
  EXPECT_EQ(Gained(), Goods{.hint = 5});
}

TEST_F(PurchaseTest, AnotherProductDeliveredDuringAPurchaseGivesItsOwnGoods) {
  shopper.OpenShop();
  OrderAndWaitForSheet("Hint/Button1");
  // Arrives while the sheet is open and has no order of its own. It must neither complete nor
  // cancel the order for the hints, which is paid right after.
  Inapp().ProcessPurchase(Delivery("consumable_magic25", "stray"));
  game.Tap(kBuy);
  game.Wait(0.5f);
  EXPECT_EQ(Gained(), (Goods{.hint = 5, .magic = 25}));
  EXPECT_THAT(Orders(), ElementsAre("pelhint5 paid"));
  EXPECT_THAT(game.AnalyticsEvents(), Contains("af_purchase").Times(1));
}

TEST_F(PurchaseTest, MalformedReceiptsAndKeptValuesLeaveTheGamePlayable) {
  shopper.OpenShop();
  // Keeps the purchase waiting for its delivery, so that the garbled one below is taken as its
  // answer.
  game.faults().storeWithholdsDelivery = true;
  shopper.Pay("Undo/Button1");
  game.Wait(0.5f);
  StorePurchase garbled = Delivery("consumable_undo5", "garbled");
  garbled.receipt = R"({"Payload": [)";
  Inapp().ProcessPurchase(garbled);
  EXPECT_EQ(game.AnswerNotice(), GameText("purchase_cancel"));
  EXPECT_FALSE(IsOverlayUp());

  // This value has two parts instead of three. The next one has all three but names an order that
  // the backend does not hold, and its key must be gone after the start.
  SecurePrefs::SetString("HINT5", "one|separator");
  SecurePrefs::SetString("MAGIC5", "no such order|{}|00");
  // Clears the withheld payment, which the store would otherwise deliver at the restart and so
  // spoil the count of goods.
  WriteFile(game.Folder() / "store.json", "{}");
  EXPECT_THAT(CrashAndRestart(), IsEmpty());
  EXPECT_FALSE(SecurePrefs::HasKey("MAGIC5"));
  EXPECT_EQ(Gained(), Goods{});
}

TEST_F(PurchaseTest, ADeliveryBeforeTheStoreIsReadyUsesTheConfiguredCounts) {
  game.options.platform = [](Platform& platform) { platform.faults.storeInitialize = true; };
  CrashAndRestart();
  // The rest of the test means nothing if the store did come up, so a failure here stops it.
  ASSERT_EQ(Inapp().PresnetInfo(), nullptr);
  RemoteConfig()._hint25Count = 30;
  Inapp().ProcessPurchase(Delivery("nonconsumable_special", "early"));
  EXPECT_EQ(Gained(), (Goods{26, 26, 26}));

  // The next start of the stage asks the store again.
  game.faults().storeInitialize = false;
  Inapp().InappInit();
  game.Step();
  ASSERT_TRUE(Inapp()._info);
  for (const PRODUCT_INFO& product : *Inapp()._info) {
    // These two can still be delivered from earlier purchases but are no longer offered, so they
    // have no store id.
    const bool isSold = product._id != "pelnoads" && product._id != "pelonecard";
    EXPECT_EQ(InappManager::GeProductStoreID(product._purchaseKind), isSold ? product._id : "");
  }
}

TEST_F(PurchaseTest, ARestoreBringsBackEntitlementsOrSaysThatThereAreNone) {
  shopper.OpenShop();
  shopper.Pay("AdsSkip/NoAds");
  game.AnswerNotice();
  // Takes the entitlement away in memory, so that the first restore has something to bring back.
  // The second restore finds it present and reports that there is nothing to restore.
  PlayerRecord().SetNoBanner(false);

  InappNetworkManager::Instance()->apiMessageHandler.StoreType = STORE_TYPE::APPLE;
  Inapp().RestorePurchases();
  EXPECT_EQ(game.AnswerNotice(), GameText("noads_resotre_complete"));
  EXPECT_TRUE(PlayerRecord()._isNoBanner);
  Inapp().RestorePurchases();
  EXPECT_EQ(game.AnswerNotice(), GameText("no_item_restore"));
}

}  // namespace
}  // namespace km
