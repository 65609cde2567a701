/*
 * Runs the network client inside a launched game against a local HTTP server and checks both sides
 * of the exchange. A test queues calls, lets the game run some frames, then reads the request
 * bodies the server kept and the results the callbacks noted. Replies are picked by the number of
 * bodies received so far, so the order of requests decides which reply each one gets. Bodies are
 * compressed and then encrypted with a key and IV that the game's settings share with the helpers
 * here, which is what lets a test open a request or make a reply.
 */
#include <gmock/gmock.h>

#include <mutex>
#include <nlohmann/json.hpp>

#include "api/network_manager.h"
#include "base/text.h"
#include "core/config/firebase_database_manager.h"
#include "core/data/message_manager.h"
#include "core/game_manager.h"
#include "gameserver/kestrelmoor_client.h"
#include "gameserver/transport/coding.h"
#include "harness/game.h"
#include "platform/raw_listener.h"
#include "platform/test_server.h"
#include "services/social/facebook_manager.h"

namespace km {
namespace {

using testing::ElementsAre;
using WebProtocol::Compressor;
using WebProtocol::Encryptor;

// Both are 16 characters long. The two vectors below were made with them, so changing either means
// making the vectors again.
constexpr const char *kKey = "0123456789abcdef", *kIv = "1234567890123456";

// Made with Python's zlib and the openssl command, from
// {"_C":"StartGame","_D":"{}","_S":1,"_P":null,"_SI":null} and
// {"_E":0,"_M":null,"_R":true,"_P":"player-1","_SI":"server-1","N01":4711}.
constexpr const char* kFirstRequest =
    "YwgBAaqYWjnTciqwBkLgzT1md0Hd2pAUQsSPfDDBi+2tphCVNGHp1AzU6G3VjT+NLx4P2+qgbQ71OfAfMztRhHDoQq28asYEv6L2xbOS9mY=";
// The base64 text holds plus signs, which the first test needs because it turns them into spaces.
constexpr const char* kFirstReply =
    "zyegN3rqntC4KbcMyyaKbS6zjIjgxKNbjQz/t7jvNBwhmjLqocq6b748wa0WiFg/DBcYRdb/6LJBIYzfoBNDjh8cCdbSX1r+8Sy2gTa3b/"
    "Pvg7yBx7+2x749FyVmhoFcvMDG2vdHq9XoR1V20pMONQ==";

// Compresses before encrypting; Envelope undoes the two steps in the opposite order.
std::string Sealed(std::string_view text) { return Encryptor::Encrypt(Compressor::Compress(text), kKey, kIv); }

// The null _SI also matters: the first test gets this as its second reply and still expects
// "server-1" in the third request, so a null must not wipe the session.
const std::string kPlainSuccess = Sealed(R"({"_E":0,"_M":null,"_R":true,"_P":"","_SI":null})");

/// A game server that keeps what it is sent and gives the replies that the test lines up; then plain successes.
class GameServerTest : public testing::Test {
 protected:
  GameServerTest() {
    _peer.http.Post("/HandlingMsg.aspx", [this](const httplib::Request& request, httplib::Response& response) {
      EXPECT_EQ(request.get_header_value("Content-Type"), "application/json; charset=utf-8");
      const std::scoped_lock lock(_mutex);
      _bodies.push_back(request.body);
      // The body is stored first, so the size is the number of this request counted from 1. With
      // two replies lined up, requests 1 and 2 get _replies[0] and _replies[1], and request 3 gets
      // the plain success. Clearing _bodies starts the count again.
      response.body = _bodies.size() <= _replies.size() ? _replies[_bodies.size() - 1] : kPlainSuccess;
    });
    // Gives no timely answer, for the round that has to run into the time limit.
    _peer.http.Post("/slow", [this](const auto&, auto&) { _peer.Hang(); });
    _peer.Start();
    // The game starts after the peer because its settings ask the peer for its address.
    _game.emplace(GameOptions{.start = GameOptions::Start::Title, .settings = [this](Settings& settings) {
                                settings.gameServer = {_peer.Url("/HandlingMsg.aspx"), kKey, kIv};
                              }});
  }

  static KestrelmoorClient& Client() { return NetworkManager::Instance()->Client(); }

  // Makes a callback that writes down how a call ended: for "login" that is "login+" on success,
  // "login refused" on a failure that came with a reply, and "login-" on one without. The name is
  // copied into the callback, which may run many frames later.
  NetworkDelegate Note(std::string name) {
    return [this, name](bool result, const WebProtocol::BaseNotify* reply) {
      _heard.push_back(name + (result ? "+" : reply ? " refused" : "-"));
    };
  }

  // Opens the stored request with that index, counted from 0. A request that never arrived makes
  // at() throw, which fails the test instead of reading past the end.
  Json Envelope(size_t index) {
    const std::scoped_lock lock(_mutex);
    return ParseJson(Compressor::DeCompress(Encryptor::Decrypt(_bodies.at(index), kKey, kIv)));
  }

  // Shared by the server's handler and the helpers that read _bodies. The order of these members
  // matters: they are destroyed from the last to the first, so the game goes before the server it
  // talks to, and the server before the lists its handler uses.
  std::mutex _mutex;
  std::vector<std::string> _bodies, _replies, _heard;
  TestServer _peer;
  std::optional<Game> _game;
};

TEST_F(GameServerTest, ACommandMatchesVectorsMadeOutsideAndTheSessionCarriesOn) {
  // A plus sign can arrive as a space when base64 passes through form decoding. The reply must
  // still be readable in that shape.
  _replies = {ReplaceAll(kFirstReply, "+", " ")};
  int token = 0;
  Client().StartGame(
      [&](bool, const auto* reply) { token = static_cast<const CStartGameNotify*>(reply)->i32GameToken; });
  Client().UpdateAge(Note("age"));
  // The overlay is up as soon as calls are pending, before a frame has run.
  EXPECT_TRUE(GameManager::Instance()->_isOnLoading);
  _game->Step(8);
  Client().UpdateItem(Note("item"));
  _game->Step(4);

  // Compares the whole encrypted text, so a change in member order, compression or padding shows
  // up here even if the client could still read its own output.
  EXPECT_EQ(_bodies.at(0), kFirstRequest);
  EXPECT_EQ(token, 4711);
  // The first request has _S 1, so index 1 must carry 2 and index 2 must carry 3. Both were sent
  // after the first reply and repeat the player and server that it named.
  for (const int later : {1, 2}) {
    EXPECT_EQ(Envelope(later)["_S"], later + 1);
    EXPECT_EQ(Envelope(later)["_P"], "player-1");
    EXPECT_EQ(Envelope(later)["_SI"], "server-1");
  }
  // Neither the player's id from the reply nor the key may appear in the log.
  EXPECT_FALSE(_game->Logged("player-1") || _game->Logged(kKey));
}

TEST_F(GameServerTest, ARequestCarriesNoHeaderButItsContentType) {
  RawListener listener;
  Client().StartGame(Note("start"));
  // StartGame has only queued its request, so an address set before the next frame still applies
  // to it.
  Client().SetUrl(listener.Url("/HandlingMsg.aspx"));
  _game->WaitUntil("the request", [&] { return listener.HasHeard(); });
  _game->WaitUntil("the answer", [&] { return !_heard.empty(); });

  const std::vector<std::string> head = listener.Head();
  ASSERT_FALSE(head.empty());
  EXPECT_EQ(head[0], "POST /HandlingMsg.aspx HTTP/1.1");
  // The matcher wants exactly these three lines in whatever order. A header added by the HTTP
  // library, such as User-Agent or Accept, would fail the test.
  EXPECT_THAT(std::vector(head.begin() + 1, head.end()),
              testing::UnorderedElementsAre(fmt::format("Host: 127.0.0.1:{}", listener.Port()),
                                            "Content-Type: application/json; charset=utf-8",
                                            testing::MatchesRegex("Content-Length: [0-9]+")));
  EXPECT_THAT(_heard, ElementsAre("start-")) << "an empty body is no reply";
}

TEST_F(GameServerTest, EveryCallSendsItsRecord) {
  // The counts and points set below differ from one another, so two members swapped in a record
  // change the expected text.
  PlayData& player = PlayerRecord();
  std::tie(player._ageKind, player._ageLevel, player._ageLevelAddedPoint) =
      std::tuple(AGE_KIND::RELAXATION_AGE, 2, 150);
  std::tie(player._undoItemCount, player._hintItemCount, player._shuffleItemCount) = std::tuple(4, 5, 6);
  std::tie(player._bestScore, player._winningStreakPoint, player._bestWinningStreak) = std::tuple(7, 8, 9);
  std::tie(player._currentDailyPoint, player._currentDailyContinueWin, player._currentDailyTimeAttack,
           player._currentDailyWinsInARow, player._dailyMissionWinningStreakPoint) = std::tuple(11, 12, 13, 14, 15);
  player._dailyMissionTime = player._freeCoinDelay = 0;
  player._shareCoinDelay = DateTime(2020, 1, 2, 3, 4, 5).Ticks();
  player._isRating = true;
  NetworkManager::Instance()->_userPid = 77;
  FacebookManager::Instance()->_userId = "u1";
  FacebookManager::Instance()->_userName = "Ada";

  const std::string extra =
      R"({"C01":3,"C02":true,"C03":true,"C04":true,"C05":false,"C06":false,"C07":true,"C08":true,"C09":1})";
  const std::string age = R"({"C01":3,"C02":2,"C03":150})", items = R"({"C01":4,"C02":5,"C03":6})";
  const std::string play = R"({"C01":7,"C02":8,"C03":9})", event = R"({"C01":2,"C02":0,"C03":3,"C04":""})";
  // The first is the time the clock is set to before each call, the second is one day earlier.
  // Which of them ends the mission record depends on the command.
  const std::string now = R"("2025-03-12 15:00:00")", yesterday = R"("2025-03-11 15:00:00")";
  const std::string daily = R"("2025-03-13 12:00:00")", share = R"("2020-01-02 03:04:05")";
  // Stops right after the key C13. Each use adds the date and the closing brace: Synchronization
  // expects the current time there, while EndGame, DailyMission and Migration expect the day
  // before. C05 to C09 are the 11 to 15 set above.
  const std::string missions = R"({"C01":true,"C02":true,"C03":false,"C04":true,"C05":11,"C06":12,"C07":13,"C08":14,)"
                               R"("C09":15,"C10":false,"C11":1,"C12":false,"C13":)";

  using Call = std::function<void(KestrelmoorClient&, NetworkDelegate)>;
  using C = KestrelmoorClient;
  // Each row holds the command name, the call, and the text expected in _D without its outer
  // braces. The texts are compared as they stand, so the order of the members counts too.
  const std::tuple<const char*, Call, std::string> calls[] = {
      {"PublicInfo", &C::RequestPublicInfo, R"("R01":0)"},
      {"PublicData", &C::RequestPublicData, R"("R01":0)"},
      {"StartGame", &C::StartGame, ""},
      {"EndGame", &C::EndGame,
       R"("R01":0,"R02":)" + play + R"(,"R03":)" + age + R"(,"R04":)" + missions + yesterday + "}"},
      {"UpdateAge", &C::UpdateAge, R"("R01":)" + age},
      {"UpdateExtra", &C::UpdateExtraInfo, R"("R01":)" + extra},
      {"CheckUserType", [](C& client, NetworkDelegate done) { client.CheckUserType(done, "who"); }, R"("R01":"who")"},
      {"CheckUserType", [](C& client, NetworkDelegate done) { client.CheckUserType(done, ""); }, R"("R01":"")"},
      {"Synchronization", &C::Synchronization,
       fmt::format(R"("R01":77,"R02":{},"R03":{},"R04":{},"R05":{},"R06":{},"R07":{},"R08":{},"R09":{}}},"N10":{})",
                   extra, age, items, play, daily, now, share, missions + now, event)},
      {"Login", &C::Login, R"("R01":"u1","R02":77,"R03":0,"R04":"us","R05":)" + now},
      {"RecvReward",
       [](C& client, NetworkDelegate done) { client.RecvReward(ERECVEREWARD_TYPE::eRecvReward_ShareCoin, done); },
       R"("R01":2)"},
      {"OffsetItem",
       [](C& client, NetworkDelegate done) {
         // The items are written under their numbers, as text: undo becomes "0" and shuffle "2". A
         // negative count is passed on as it is.
         client.OffsetItem({{EITEM_TYPE::eItem_Undo, 2}, {EITEM_TYPE::eItem_Shuffle, -1}}, done);
       },
       R"("R01":{"0":2,"2":-1})"},
      {"UpdateItem", &C::UpdateItem, R"("R01":)" + items},
      {"DailyMission", &C::DailyMission, R"("R01":)" + missions + yesterday + "}"},
      {"UpdateEventStage", &C::UpdateEvent, R"("R01":)" + event},
      {"Migration", &C::Migration,
       fmt::format(
           R"("R01":"u1","R02":"Ada","R03":0,"R04":"us","R05":{},"R06":{},"R07":{},"R08":{},"R9":{},"R10":{},"R11":{},"R12":{}}},"R13":{})",
           extra, age, items, play, daily, now, share, missions + yesterday, event)},
  };
  for (const auto& [command, call, members] : calls) {
    // Each frame moves the clock on, so it is set back before every call; otherwise the times in
    // later records would drift from the expected ones.
    _game->SetClock({2025, 3, 12, 15, 0, 0});
    call(Client(), Note(command));
    _game->Step(3);
    // Taking the list out leaves it empty, so the next row sees only its own result.
    EXPECT_THAT(std::exchange(_heard, {}), ElementsAre(command + std::string("+")));
    // Each row waits for its answer before the next one starts, so the last body belongs to this
    // row.
    EXPECT_EQ(Envelope(_bodies.size() - 1)["_C"], command);
    // _D is a string that holds JSON, not a nested object. A row without members, such as
    // StartGame, must give "{}".
    EXPECT_EQ(Envelope(_bodies.size() - 1)["_D"], "{" + members + "}");
  }
}

TEST_F(GameServerTest, AFailureFailsEveryPendingCallOnceAndTheNextCommandWorks) {
  // 9 << 20 is 9,437,184 blanks. JSON allows white space at the end and the blanks compress to
  // very little, so it is the unpacked size that has to make this otherwise good reply fail.
  const std::string bomb = Sealed(R"({"_E":0,"_M":null,"_R":true,"_P":null,"_SI":null})" + std::string(9 << 20, ' '));
  // The empty string is not sent; it marks the round that times out. The third reply is well
  // sealed but lacks _SI.
  for (const std::string& reply :
       {std::string(), std::string("<html>Oops</html>"), Sealed(R"({"_E":0,"_M":null,"_R":true,"_P":null})"), bomb}) {
    const bool timesOut = reply.empty();
    // Restarts the handler's count, so that _replies[0] answers the first request of this round.
    _bodies.clear();
    _replies = {timesOut ? kPlainSuccess : reply};
    _game->faults().httpTimeLimit = timesOut ? 0.2 : 0;
    Client().Login(Note("login"));
    Client().UpdateAge(Note("age"));
    // Both calls are still queued at this point, so the first of them goes to the address that
    // hangs.
    if (timesOut) Client().SetUrl(_peer.Url("/slow"));
    _game->Step(10);
    // One bad answer ends both calls, each exactly once. The order in which they are told is left
    // open.
    EXPECT_THAT(std::exchange(_heard, {}), testing::UnorderedElementsAre("login-", "age-"));
    EXPECT_FALSE(GameManager::Instance()->_isOnLoading);

    _game->faults().httpTimeLimit = 0;
    // Nothing here sets the address back after the round with /slow, so this call can succeed only
    // if the client in use has left that address.
    Client().Login(Note("again"));
    _game->Step(3);
    EXPECT_THAT(std::exchange(_heard, {}), ElementsAre("again+"));
  }
}

TEST_F(GameServerTest, ARepeatedCallIsIgnoredAndOneTooManyIsToldSoAndMayComeAgain) {
  Client().Login(Note("login"));
  // Has the same command as the pending call before it. It is dropped without a callback, so
  // "twice" is never heard.
  Client().Login(Note("twice"));
  Client().UpdateAge(Note("age"));
  Client().UpdateItem(Note("item"));
  // No frame has run yet, so the third distinct command is turned down within the call itself
  // while two others wait.
  EXPECT_THAT(_heard, ElementsAre("item-"));
  EXPECT_FALSE(GameManager::Instance()->_isOnLoading);
  _game->Step();
  Client().UpdateItem(Note("item"));
  _game->Step(8);
  EXPECT_THAT(_heard, ElementsAre("item-", "login+", "age+", "item+"));
  // The third envelope has number 3: neither the dropped call nor the refused one used up a
  // number.
  EXPECT_EQ(Envelope(2)["_S"], 3);
}

TEST_F(GameServerTest, ThePublicDataCountsAsArrivedUnlessItFailed) {
  NetworkManager& network = *NetworkManager::Instance();
  // Returns the callback's result, the error code or "none", and the flag _getGameInfo. Because
  // the text is appended, a callback that ran twice would show up as well.
  const auto outcome = [&] {
    std::string told;
    network.GetPublicData([&](bool result, const CPublicDataNotify* data) {
      told += fmt::format("{} {}", result, data ? std::to_string(data->ErrorCode) : "none");
    });
    _game->Step(3);
    return fmt::format("{} {}", told, network._getGameInfo);
  };
  _replies = {"garbage", Sealed(R"({"_E":-96,"_M":"no","_R":false,"_P":null,"_SI":null})"), kPlainSuccess};
  EXPECT_EQ(outcome(), "false -100 false");
  // A refusal the server put in words keeps its own code and still counts as arrived, unlike the
  // unreadable reply before it.
  EXPECT_EQ(outcome(), "false -96 true");
  // The code -100 cannot come from this reply, which carries 0. The client reports it for a
  // success it can't use.
  EXPECT_EQ(outcome(), "false -100 false") << "a success without the settings";
  _game->SetOnline(false);
  // Without a connection the call succeeds with no data, and the flag is set so that the game can
  // go on.
  EXPECT_EQ(outcome(), "true none true");
}

TEST_F(GameServerTest, ThePublicDataIsReadInTheInvariantFormAndTakenWholeOrNotAtAll) {
  // German writes a decimal comma and groups digits with the point, so settings read in the
  // player's language would get 1.5 wrong.
  MessageManager::Instance()->ChangeLanguage(LANGUAGE::GER);
  Json config = Json::object();
  for (const std::string& key :
       SplitWords("ShareCoin FreePoint FreePointTime MarlquayBannerCount FullBannerCount_AOS AdsOrder_AOS "
                  "BannerOrder_AOS OtherBannerIndex_AOS MarlquayBanner_AOS DailyHint1 DailyHint2 DailyUndo1 "
                  "DailyUndo2 DailyShuffle Hint5 Hint25 Undo5 Undo25 Shuffle5 Shuffle25 SaveDeck CompleteOneCard "
                  "CompleteThreeCard WinningBonus AgeCount")) {
    // One value for all the plain numbers, so that the 7 in the second reply stands out if it gets
    // through.
    config[key] = 42;
  }
  // 1.5, 2.5 and 0.25 have exact binary forms, so they can be compared as floats without a
  // tolerance.
  config.update({{"EventID_AOS", 1},
                 {"FocusAdmobNewDelay_AOS", 1.5},
                 {"BalloonDelay", 2.5},
                 {"BalloonWait", 0.25},
                 {"Version_AOS", "1.0.0"},
                 {"MarketUrl_AOS", "https://market.example/kestrelmoor"},
                 {"MarlquayUrl_AOS", "https://img.example/m.png"},
                 {"EventStart_AOS", "2025-01-02 03:04:05"},
                 {"EventEnd_AOS", "2025-02-02 03:04:05"}});
  const auto reply = [](const Json& settings) {
    Json notify = ParseJson(R"({"_E":0,"_M":null,"_R":true,"_P":null,"_SI":null})");
    notify["N01"] = settings;
    return Sealed(WriteJson(notify));
  };
  // Two changed values and one missing key. If settings were applied one by one until the gap was
  // found, the 7 or the other address could remain.
  Json lacking = config;
  lacking["ShareCoin"] = 7;
  lacking["MarketUrl_AOS"] = "https://market.example/elsewhere";
  lacking.erase("AgeCount");
  _replies = {reply(config), reply(lacking)};

  std::vector<bool> told;
  const auto ask = [&] {
    NetworkManager::Instance()->GetPublicData([&](bool result, const CPublicDataNotify*) { told.push_back(result); });
    _game->Step(3);
  };
  ask();
  const FireBaseDatabaseManager& settings = RemoteConfig();
  EXPECT_EQ(settings._focusAdmobNewDelayCount, 1.5f);
  EXPECT_EQ(settings._balloonDelayValue, 2.5f);
  EXPECT_EQ(settings._balloonWaitSec, 0.25f);
  EXPECT_EQ(settings._shareCoinCount, 42);

  // A marker: a reply that is turned down must leave the list of notices alone too.
  GameManager::Instance()->_noticeIndex = {3};
  ask();
  EXPECT_THAT(told, ElementsAre(true, false));
  EXPECT_EQ(settings._shareCoinCount, 42);
  EXPECT_EQ(GameManager::Instance()->_marketUrl, "https://market.example/kestrelmoor");
  EXPECT_THAT(GameManager::Instance()->_noticeIndex, ElementsAre(3));
}

}  // namespace
}  // namespace km
