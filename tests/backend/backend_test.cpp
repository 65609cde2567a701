/*
 * Runs a real Backend on a local port and speaks to it over HTTP, with its database, config file
 * and bundles in a temporary folder. Send turns a typed request into JSON, Body wraps that in the
 * signed envelope, and Post delivers it and decodes the reply; Order and Complete build on Send.
 * Restart puts a new server over the same folder, so whatever a test still finds afterwards was on
 * disk.
 */
#include "backend/backend.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "base/clock.h"
#include "base/database.h"
#include "base/files.h"
#include "base/json.h"
#include "protocol/api_envelope.h"
#include "protocol/receipt.h"

namespace km {
namespace {

using enum ErrorType;

class BackendTest : public testing::Test {
 protected:
  BackendTest() { Restart(); }

  void Restart() {
    // The old server has to end before a new one opens the same folder. The helpers ask for the
    // port at each call, so they follow the new server.
    backend.reset();
    backend.emplace(folder.Path(), folder.Path() / "assets", settings);
  }

  httplib::Result Get(const std::string& url) {
    httplib::Client client("127.0.0.1", backend->Port());
    // The tests write escapes such as %2F themselves, and the client must not escape them a second
    // time.
    client.set_url_encode(false);
    return client.Get(url.substr(url.find('/', sizeof "http://")));
  }

  // Takes the body as finished text, which lets a test post what no envelope would produce.
  ApiResult Post(const std::string& body) {
    return envelope.DecodeReply(
        httplib::Client("127.0.0.1", backend->Port()).Post("/Protocol.aspx", body, "a/b")->body);
  }

  std::string Body(std::string_view command, const std::string& data) {
    return envelope.EncodeRequest({kApiVersion, std::string(command), 1, "", data}, "session");
  }

  template <class Request>
  ApiResult Send(const Request& request) {
    return Post(Body(Request::kCommand, ApiRecordToJson(request)));
  }

  std::string Order(const std::string& product) {
    const ApiResult result = Send(ApiPayOrderRequest{.user_id = "ada", .product_id = product});
    return ApiRecordFromJson<ApiPayOrderNotify>(result.data).order_id;
  }

  // The purchase and its signature travel as separate fields, so a test can alter one and keep the
  // other.
  ErrorType Complete(const std::string& order, const SignedPurchase& purchase) {
    return ErrorType{Send(ApiPayCompleteRequest{{}, order, purchase.json, purchase.signature}).code};
  }

  // Reads the database file directly, beside the running server. "SELECT 1" gives one row for each
  // match, so the size is the count.
  size_t Rows(const char* sql) { return Database(folder.Path() / "backend.db").Execute(sql).size(); }

  // The order of these members matters: the settings load from the folder, the envelope takes its
  // keys from the settings, and the backend, declared last, is destroyed first, while its folder
  // still exists.
  TemporaryFolder folder;
  Settings settings = Settings::Load(folder.Path());
  ApiEnvelope envelope{settings.api, "Pellory", settings.api.appKey};
  std::optional<Backend> backend;
};

TEST_F(BackendTest, KeepsUserDataForEachAccountAcrossARestart) {
  // An id made of SQL pieces has to be stored and found as plain text; joined into a statement,
  // its quotes would change the condition.
  const std::string account = "a' OR '1'='1";
  const auto download = [&](const std::string& uid) { return Send(ApiUserDataDownloadRequest{{}, uid, "userinfo"}); };
  EXPECT_TRUE(Send(ApiUserDataUploadRequest{{}, account, "userinfo", "old"}).success);
  EXPECT_TRUE(Send(ApiUserDataUploadRequest{{}, account, "userinfo", "new"}).success);
  Restart();
  EXPECT_EQ(download(account).data, R"({"base64":"new"})");
  EXPECT_TRUE(download("bob").success);
  // An account that never uploaded gets a success with an empty text, not an error.
  EXPECT_EQ(download("bob").data, R"({"base64":""})");
}

TEST_F(BackendTest, CountsAPaymentOnceAndOnlyWithItsOwnReceipt) {
  const std::string order = Order("pelhint5");
  const SignedPurchase paid = SignPurchase({"t1", "pelhint5"}, settings.storeKey);
  // None of these four refusals may use up transaction t1, since the same receipt completes the
  // order further down.
  EXPECT_EQ(Complete("no such order", paid), NotExistsData);
  EXPECT_EQ(Complete(order, SignPurchase({"t1", "pelhint5"}, "another key")), NotAllowData);
  // The added blank leaves the JSON's meaning as it was, but the signature covers the exact bytes.
  EXPECT_EQ(Complete(order, {paid.json + " ", paid.signature}), NotAllowData);
  // The receipt is genuine, yet it is for another product than this order.
  EXPECT_EQ(Complete(Order("pelvippass"), paid), NotTargetData);

  // A cancelled order stays open: a valid receipt that arrives later still completes it.
  EXPECT_TRUE(Send(ApiPayCancelRequest{{}, order, "UserCancelled"}).success);
  EXPECT_EQ(Complete(order, paid), Successed);
  // Repeating the same order with the same receipt succeeds again, so a client that missed the
  // reply can retry. The row count at the end shows that it was stored once.
  EXPECT_EQ(Complete(order, paid), Successed);
  // From here on either side is spent: the receipt fits no second order, and the order takes
  // neither a second transaction nor a cancellation.
  EXPECT_EQ(Complete(Order("pelhint5"), paid), UsedAlreadyData);
  EXPECT_EQ(Complete(order, SignPurchase({"t2", "pelhint5"}, settings.storeKey)), UsedAlreadyData);
  EXPECT_TRUE(Send(ApiPayCancelRequest{{}, order, "late"}).Is(UsedAlreadyData));
  EXPECT_EQ(Rows("SELECT 1 FROM orders WHERE transaction_id IS NOT NULL"), 1u);
}

TEST_F(BackendTest, KeepsLoginsAndLogs) {
  const ApiUserAnalyticsRequest logins{.Retention = {.LoginList = {{"2026-01-01", 1}, {"2026-01-02", 1}}}};
  EXPECT_TRUE(Send(logins).success);
  // The same two dates go out twice, four entries in all, and must leave two rows.
  EXPECT_TRUE(Send(logins).success);
  EXPECT_TRUE(Send(ApiLogMessageRequest{.message = "trouble"}).success);
  EXPECT_EQ(Rows("SELECT 1 FROM logins"), 2u);
  EXPECT_EQ(Rows("SELECT 1 FROM logs WHERE message = 'trouble'"), 1u);
}

TEST_F(BackendTest, RefusesBadRequestsAndKeepsServing) {
  // Flips the lowest bit in the first character of one signature field and encrypts the record
  // again. The request still decrypts and parses, so only the check of that field can refuse it.
  const auto altered = [&](std::string ApiSignature::*member) {
    ApiSignature signature = envelope.DecodeSignature(Body("LogMessage", R"({"message":"x"})"));
    (signature.*member)[0] ^= 1;
    return envelope.encryptor.AesEncryptDefaultBase64(ApiRecordToJson(signature));
  };
  const std::pair<std::string, ErrorType> kCases[] = {
      {"", NotDataFormat},
      {"<html>", NotDataFormat},
      {altered(&ApiSignature::sig), NotAllowData},
      {altered(&ApiSignature::aid), NotAllowData},
      {Body("Dance", "{}"), NotFoundCommand},
      {Body("PayOrder", "[1"), DataConvertError},
      {Body("UserDataDownload", "{}"), NotExistsParameter},
      {Body("UserDataUpload", R"({"uid":"ada","key":"userinfo"})"), NotExistsParameter},
      {Body("LogMessage", std::string(kMaxApiMessageSize, ' ')), NotDataFormat},
      {std::string(kMaxApiMessageSize + 1, 'A'), LimitOverData},
  };
  for (const auto& [body, error] : kCases) {
    const ApiResult result = Post(body);
    EXPECT_FALSE(result.success);
    EXPECT_EQ(ErrorType{result.code}, error) << result.message;
  }
  // After all those refusals the same server must still hand out an order.
  EXPECT_NE(Order("pelhint5"), "");
}

TEST_F(BackendTest, ServesBundlesAndNothingBesideThem) {
  WriteFile(folder.Path() / "assets/Bundles/14_thailand.abk", "music");
  // This file does exist one folder above the bundles, so the 404 for the "..%2F" path below
  // cannot come from a missing file.
  WriteFile(folder.Path() / "assets/secret.abk", "secret");
  EXPECT_EQ(Get(backend->BundleUrl() + "v1.5.1%2F14_thailand.abk?alt=media")->body, "music");
  EXPECT_EQ(Get(backend->BundleUrl() + "v1.5.1%2Fother.abk?alt=media")->status, 404);
  EXPECT_EQ(Get(backend->BundleUrl() + "v1.5.1%2F..%2Fsecret.abk?alt=media")->status, 404);
}

TEST_F(BackendTest, LaysTheConfigFileOverTheDefaults) {
  // Fixes the day for which the event bounds below hold: 26 December 2026 lies in a month whose
  // end falls in the next year.
  const ManualClock clock(DateTime(2026, 12, 26));
  const std::string url = backend->ConfigUrl() + "/Config.json";
  // Written while the server already runs, so the file has to be read at the request and not just
  // at the start.
  WriteFile(folder.Path() / "config.json", R"({"AOS": {"ResultGem": 4}})");
  Json config = ParseJson(Get(url)->body)["AOS"];
  EXPECT_EQ(config["ResultGem"], 4);
  // A key that the file leaves out keeps its default, even inside a section that the file does
  // contain.
  EXPECT_EQ(config["FocusAdmobNewDelay"], 30);
  EXPECT_EQ(config["EventStart"], "2026-12-01 00:00:00");
  EXPECT_EQ(config["EventEnd"], "2027-01-01 00:00:00");

  // A malformed file is reported as a server error instead of being passed over in favour of the
  // defaults.
  WriteFile(folder.Path() / "config.json", "{");
  EXPECT_EQ(Get(url)->status, 500);
}

TEST_F(BackendTest, RefusesAPortThatIsTaken) {
  // The second backend gets a folder of its own, which leaves the port as the one thing that both
  // want.
  EXPECT_THROW(Backend(folder.Path() / "second", folder.Path(), settings, backend->Port()), std::runtime_error);
}

}  // namespace
}  // namespace km
