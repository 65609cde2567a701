/*
 * Tests the messages to the server from their enciphered text up to what the backend stores. The
 * fixture runs a game under fixed keys, so that texts made by other tools can be compared with the
 * handler's own. Each further handler starts from the files of the same game folder, as a new
 * launch would, which shows what survives in them. A flush goes through the real network manager,
 * and the backend's database then tells what arrived. The last tests need no game: they check how
 * a reply is judged and where a long log is cut.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "api/error_log.h"
#include "api/network_manager.h"
#include "base/clock.h"
#include "base/database.h"
#include "base/files.h"
#include "harness/game.h"
#include "platform/raw_listener.h"
#include "services/purchase/inapp_network_manager.h"

namespace km {
namespace {

using testing::ElementsAre;
using testing::Field;

// Made with the openssl command and Python's zlib, under the keys of the fixture.
constexpr std::string_view kOrderRequest =
    "FB2ch3Xkoq/R3EFqVpn+T3OQiNLSIAoLySnv43hcsaFIqhpc1dZmICtcUeFlSadoYKBDg6WL7/6GcDY5DolmBbDQXJ6ctd0eNDoQy0zl5Ybecq"
    "iLN+CWnRdpAbgLOtfU8ExZSJrO7TQonA3DZGYKJStGxJDCm1QNAuTufNgsy4rILbEneV5w3VaaVwYxSkWbTgAG2pPtcLABS7qnovnRzas9glcz"
    "wEfbNDLC/bJqJaZSTRNkFVUiVdcVyBhSGeJ19W/nl+ZJ7YWPC4qxFY7wKOxvD2/dO2dgQ71fMyBL2kXjUyj3gAcArOlhuRXMkKuvdZ1J33IjdT"
    "4as4diRAWBLz3PrdUrcwItywlMMlNtnkUfyyzASnPuiG+2GyACtw78";
constexpr std::string_view kOrderReply =
    "eJwBYACf/1FU/ZZ0K0DsgkiyFOXWf6OS5Gtp+wYLyTmpKV12uyuCkvsrBAxHG9QQRPeUGvnQ/Z2/4UcdGiVxt/lRkN2hqBA2hDt0FNVgSu866I"
    "lsbC4cvKBGJq0Hb9XdBPHnjmlhYuB+LpY=";
constexpr std::string_view kRefusal =
    "eJwBQAC//04a0wez3BP4zCoJ+r66ZQ/Ps678o/YOgIQ5WvXJtuPu13f4llNai8x76md8DEDPGyoVXtedmghv+ircdJL62Mh4CiOR";
constexpr const char* kSessionFile = "8a51c74a575509a817c1215260b3fbdd";
constexpr const char* kRetentionFile = "a8ad039acca5fb65cdc816778a06e466";

// The fixed texts above were made under these keys. Whoever changes one has to make those texts
// again.
void UseTestKeys(Settings& settings) {
  settings.api.defaultKey = "default-test-key";
  settings.api.defaultIv = "0123456789012345";
  settings.api.appKey = "the-app-test-key";
}

class MessageHandlerTest : public testing::Test {
 protected:
  // Makes a new handler over the present files. Starting it also records a login for the day,
  // which the retention tests rely on.
  static ApiMessageHandler Started() {
    ApiMessageHandler handler;
    handler.InitForGame();
    return handler;
  }

  ApiResult Flush() {
    // Holds a copy of the answer, as the reference is not kept beyond the callback.
    std::optional<ApiResult> result;
    InappNetworkManager::Instance()->LogMessageFlush([&](const ApiResult& answer) { result = answer; });
    game.WaitUntil("the flush", [&] { return result.has_value(); });
    return *result;
  }

  std::vector<Database::Row> OnServer(const char* sql) {
    return Database(game.Folder() / "backend/backend.db").Execute(sql);
  }

  Game game{{.start = GameOptions::Start::Title, .settings = UseTestKeys}};
};

TEST_F(MessageHandlerTest, CodesAsAnotherImplementationDoes) {
  ApiMessageHandler handler;
  // The request is compared character by character, so the id and version are set to known values
  // before the handler starts.
  handler.SetUserID("SessionOfTheTest");
  handler.SetAppVersion("1.5.8");
  handler.InitForGame();
  const ApiPayOrderRequest request{.store_type = STORE_TYPE::GOOGLE, .product_id = "pelhint5"};
  // Must be the first request of this handler, as an equal second one already gives another text.
  EXPECT_EQ(handler.GetRequestData(request), kOrderRequest);
  EXPECT_NE(handler.GetRequestData(request), kOrderRequest) << "the second command has another seed";

  std::optional<ApiPayOrderNotify> notify;
  const ApiResult refusal = handler.GetNotifyResult(kRefusal, notify);
  // A refusal is a reply that was read correctly: it keeps the server's code and data but yields
  // no order.
  EXPECT_TRUE(!refusal.success && refusal.code == 2003 && refusal.data == "as sent" && !notify);
  EXPECT_TRUE(handler.GetNotifyResult(kOrderReply, notify).success);
  EXPECT_EQ(notify.value().order_id, "A-17");

  handler.SetAppKey("Pellory", "some-foreign-key");
  // Clears the order of the earlier reply, so that a value found afterwards could only come from
  // the unreadable one.
  notify.reset();
  const ApiResult unreadable = handler.GetNotifyResult(kOrderReply, notify);
  // The reply did arrive, so the failure must not pass for a network error, which would suggest
  // that trying again helps.
  EXPECT_TRUE(unreadable.code == -1 && !unreadable.IsNetworkError() && !notify);
  EXPECT_THAT(unreadable.message, testing::StartsWith("NotifyResult "));
}

TEST_F(MessageHandlerTest, SharesOneSessionAndSurvivesItsDamagedFiles) {
  const std::string session = Started().SessionID;
  EXPECT_THAT(session, testing::MatchesRegex("[A-Za-z0-9]{16}"));
  EXPECT_EQ(ReadFile(game.Folder() / kSessionFile), session);
  EXPECT_EQ(Started().SessionID, session);

  std::filesystem::remove(game.Folder() / kSessionFile);
  // A directory in place of the file can be neither read nor written as one. The handler must
  // still come up with a session id.
  std::filesystem::create_directory(game.Folder() / kSessionFile);
  EXPECT_EQ(Started().SessionID.size(), 16u);
  // This damage is enciphered properly but holds no JSON, while the next cannot even be
  // deciphered. In both cases the list begins again with the present login.
  Started().SaveKeyData("UserRetention", "not JSON");
  EXPECT_EQ(Started().RetentionData->LoginList.size(), 1u);
  WriteFile(game.Folder() / kRetentionFile, "not enciphered");
  EXPECT_EQ(Started().RetentionData->LoginList.size(), 1u);
}

TEST_F(MessageHandlerTest, KeepsLoginDaysAndTheLogUntilTheServerHasThem) {
  // The fixture's game may have recorded a login under the real clock, and the list below must
  // hold just the days of this test.
  std::filesystem::remove(game.Folder() / kRetentionFile);
  ManualClock clock({});
  // The server's day begins at 15:00 UTC.
  for (const DateTime launch : {DateTime(2026, 1, 1, 0), DateTime(2026, 1, 1, 14, 59, 59), DateTime(2026, 1, 1, 15)}) {
    clock.Set(launch);
    Started();
  }
  const auto pending = [] { return Started().RetentionData->LoginList; };
  WriteFile(game.Folder() / "error.log", "trouble");
  game.SetOnline(false);
  // A flush that fails must leave both days in the file, where the next handler finds them.
  EXPECT_TRUE(Flush().IsNetworkError());
  EXPECT_THAT(pending(),
              ElementsAre(Field(&UserLogin::LoginDate, "2026-01-01"), Field(&UserLogin::LoginDate, "2026-01-02")));

  game.SetOnline(true);
  EXPECT_TRUE(Flush().success);
  // Reading the list starts yet another handler, on a day that was already sent. It must not enter
  // that day again.
  EXPECT_THAT(pending(), testing::IsEmpty());
  EXPECT_EQ(OnServer("SELECT 1 FROM logins WHERE date LIKE '2026-01-0_'").size(), 2u);
  // `char(10)` is the line break between the heading, which begins with the app version, and the
  // text of the log.
  EXPECT_EQ(OnServer("SELECT 1 FROM logs WHERE message LIKE '1.5.8, %, %' || char(10) || 'trouble'").size(), 1u);
  // With everything delivered, another flush ends in a code of its own and not in a second
  // success.
  EXPECT_EQ(Flush().code, 2002);
}

TEST_F(MessageHandlerTest, PostsTheBodyWithNoHeaderOfItsOwn) {
  RawListener listener;
  InappNetworkManager& payments = *InappNetworkManager::Instance();
  payments.apiMessageHandler.ApiServerUrl = listener.Url("/Protocol.aspx");
  std::optional<ApiResult> result;
  payments.ApiPayOrder({.user_id = "u", .product_id = "pelhint5"},
                       [&](const ApiResult& answer, const auto&) { result = answer; });
  game.WaitUntil("the answer", [&] { return result.has_value(); });

  const std::vector<std::string> head = listener.Head();
  // Stops the test here, since the lines below read the first element and step past it.
  ASSERT_FALSE(head.empty());
  EXPECT_EQ(head[0], "POST /Protocol.aspx HTTP/1.1");
  // The match must be complete in any order, so a header that the HTTP library adds by itself,
  // such as a user agent, fails the test.
  EXPECT_THAT(std::vector(head.begin() + 1, head.end()),
              testing::UnorderedElementsAre(fmt::format("Host: 127.0.0.1:{}", listener.Port()),
                                            testing::MatchesRegex("Content-Length: [0-9]+")));
  EXPECT_EQ(result->code, -1) << "an empty body is no reply";
}

TEST(ApiVerdictTest, OnlyASuccessOfCodeZeroAcceptsAndOnlyAServerCodeRefuses) {
  using enum ApiVerdict;
  // Success and code must agree: true with 2003 and false with 0 both count as no answer, as do
  // missing fields. The border lies between 599 and 600, yet 1001 is no refusal either.
  const std::pair<const char*, ApiVerdict> replies[] = {
      {R"({"success": true, "code": 0})", Accepted},
      {R"({"success": false, "code": 1005})", Refused},
      {R"({"success": false, "code": 2002})", Refused},
      {R"({"success": false, "code": 600})", Refused},
      {"{}", Unanswered},
      {R"({"message": "Done"})", Unanswered},
      {R"({"success": false, "code": 0})", Unanswered},
      {R"({"success": true, "code": 2003})", Unanswered},
      {R"({"success": false, "code": -1})", Unanswered},
      {R"({"success": false, "code": -7})", Unanswered},
      {R"({"success": false, "code": 599})", Unanswered},
      {R"({"success": false, "code": 1001})", Unanswered},
  };
  for (const auto& [json, verdict] : replies) EXPECT_EQ(ApiRecordFromJson<ApiResult>(json).Verdict(), verdict) << json;
}

TEST(ErrorLogTest, IsCutByUtf16Units) {
  // One unit short of the limit of 1,024,000, so each tail decides by itself where the cut falls.
  const std::string almost(1'023'999, 'x');
  // "é" has two bytes but one unit and just fits. "ab" is cut after the "a", and the mark tells
  // the units kept. If a line break follows the limit, the cut waits for it: "\nb\nc" keeps
  // 1,024,002. The lone emoji has two units, of which one would fit, so it goes as a whole and
  // 1,023,999 remain.
  const std::pair<std::string, std::string> kTails[] = {{"é", "é"},
                                                        {"ab", "a===1024000"},
                                                        {"\nb\nc", "\nb\n===1024002"},
                                                        {"a😀\nb", "a😀\n===1024003"},
                                                        {"😀", "===1023999"}};
  for (const auto& [tail, kept] : kTails) EXPECT_EQ(CutErrorLog(almost + tail).substr(almost.size()), kept);
}

}  // namespace
}  // namespace km
