/*
 * Feeds configuration to a game at its title screen and checks what reaches RemoteConfig(),
 * GameManager and the mail offer. The tests that read JSON share ReadConfig, which keeps the steps
 * in the order they depend on. Time windows are judged when asked, so one read serves several
 * clock settings. The last test takes its values from a game server message instead, which has to
 * outlive a restart.
 */
#include <climits>

#include "base/files.h"
#include "base/text.h"
#include "core/at_title.h"
#include "core/config/firebase_database_manager.h"
#include "core/game_manager.h"
#include "gameserver/message_records.h"
#include "services/social/social_manager.h"

namespace km {
namespace {

// The file has to be in place before GetGameInfo reads it. The last wait also ends after a read
// that met a bad value, so callers check the values themselves.
void ReadConfig(Game& game, const std::string& config) {
  WriteFile(game.Folder() / "backend/config.json", config);
  game.WaitUntil("the dependency check", [] { return GameManager::Instance()->isDependencyComplete; });
  RemoteConfig().FirebaseDatabaseInit();
  RemoteConfig().GetGameInfo();
  game.WaitUntil("the configuration", [] { return RemoteConfig()._getGameInfo; });
}

// The lists are pasted in as raw JSON, so users need their own quotes. The T in the start and the
// space in the end cover both date notations.
std::string Mail(int id, std::string_view users, std::string_view items, std::string_view counts) {
  return fmt::format(R"({{"DtStart": "2025-03-01T00:00:00", "DtEnd": "2025-03-31 00:00:00", "MailBoxId": {},
                         "UserIds": [{}], "ItemIds": [{}], "ItemCnt": [{}]}})",
                     id, users, items, counts);
}

std::string MailConfig(const std::vector<std::string>& mails) { return R"({"MailBox": [)" + Join(mails, ",") + "]}"; }

TEST(RemoteConfig, ComparesVersionsPartByPart) {
  for (const char* newer : {"1.5.9", "1.5.10", "1.6", "2", "1.10.0", "1.5.8.1"})
    EXPECT_TRUE(IsNewerVersion(newer, "1.5.8")) << newer;
  for (const char* other : {"1.5.8", "1.5.8.0", "1.5", "1.4.100", "0.99.99"})
    EXPECT_FALSE(IsNewerVersion(other, "1.5.8")) << other;
  EXPECT_THROW(IsNewerVersion("1.x", "1.5.8"), FormatError);
}

TEST(RemoteConfig, ReadsUpToTheFirstBadValueAndIgnoresUnsafeLinks) {
  Game game(AtTitle());
  const std::string market = GameManager::Instance()->_marketUrl;
  EXPECT_EQ(RemoteConfig()._fullBannerCheckCount, 3) << "the defaults hold before any read";

  // Keys are read in the reader's own order: MarlquayUrl arrives although BalloonDelay precedes it
  // here. The word soon is no number and ends the read, so FreePointTime stays at 30 instead of 5.
  ReadConfig(game, R"({"AOS": {"FullBannerCheckCount": "7", "MarketUrl": "file:///etc/passwd", "BalloonDelay": "soon",
                               "MarlquayUrl": "https://img.example/m.png", "FreePointTime": 5}})");
  EXPECT_EQ(RemoteConfig()._fullBannerCheckCount, 7);
  EXPECT_EQ(GameManager::Instance()->_marketUrl, market);
  EXPECT_EQ(RemoteConfig()._marlquayUrl, "https://img.example/m.png");
  EXPECT_EQ(RemoteConfig()._balloonDelayValue, 90);
  EXPECT_EQ(RemoteConfig()._freePointTime, 30);
  EXPECT_TRUE(game.Logged("error = "));
  EXPECT_FALSE(game.IsShown("LoadingPanel"));
}

TEST(RemoteConfig, TheEventWindowIncludesItsStartButNotItsEnd) {
  Game game(AtTitle());
  ReadConfig(game, R"({"AOS": {"EventStart": "2025-06-01 00:00:00", "EventEnd": "2025-06-08 00:00:00"}})");
  for (const auto& [moment, isOpen] : {std::pair(DateTime(2025, 6, 1).AddTicks(-1), false),
                                       {DateTime(2025, 6, 1), true},
                                       {DateTime(2025, 6, 8), false}}) {
    game.SetClock(moment);
    EXPECT_EQ(GameManager::Instance()->IsEventTime(), isOpen) << moment.ToString();
  }
}

// Only mails 7 and 5 count: 3 is not above the stored id, 8 and 9 do not name this player, 10
// lacks a count and 11 has a negative one. Items 0 to 3 are undo, hint, shuffle and magic, which
// gives 1, 2 + 10 = 12, 20, and INT_MAX + 5 held at INT_MAX. A faulty mail is dropped whole, or
// its 100 would show in undo.
TEST(MailBox, SumsTheSoundMailsForThisPlayerOnce) {
  Game game(AtTitle({.record = [](CPlayerData& record) { record._mailBoxId = 3; }}));
  SocialManager::Instance()->SignIn();
  game.WaitUntil("the sign-in", [] { return SocialManager::Instance()->IsLogin(); });
  const std::string me = '"' + SocialManager::Instance()->UserID() + '"';
  const std::string all = R"("All")";
  ReadConfig(game, MailConfig({
                       Mail(7, all, "0, 1, 3", "1, 2, 2147483647"),
                       Mail(5, R"("other", )" + me, "1, 2, 3", "10, 20, 5"),
                       Mail(3, all, "0", "100"),
                       Mail(8, R"("other", "")", "0", "100"),
                       Mail(9, "", "0", "100"),
                       Mail(10, all, "0, 1", "100"),
                       Mail(11, all, "0, 1", "100, -1"),
                   }));

  // A mail is still valid at its very end, unlike an event, and gone one tick later.
  game.SetClock(DateTime(2025, 3, 31).AddTicks(1));
  EXPECT_EQ(RemoteConfig().CheckMailBox(), std::nullopt);
  game.SetClock(DateTime(2025, 3, 31));
  EXPECT_EQ(RemoteConfig().CheckMailBox(), (CRecieveItem{._hint = 12, ._shuffle = 20, ._undo = 1, ._magic = INT_MAX}));
  EXPECT_EQ(RemoteConfig().CheckMailBox(), std::nullopt) << "they are on offer already";
  RemoteConfig().MarkMailTaken();
  // The highest accepted id is kept, not that of the last mail listed or of the refused 11.
  EXPECT_EQ(PlayerRecord()._mailBoxId, 7);
  EXPECT_EQ(RemoteConfig().CheckMailBox(), std::nullopt);
}

TEST(MailBox, IsNotReadWhileItsSwitchIsOff) {
  Game game(AtTitle());
  ReadConfig(game, R"({"COMMON": {"MailBoxCheck": "FALSE"}, "MailBox": [)" + Mail(1, R"("All")", "0", "1") + "]}");
  EXPECT_EQ(RemoteConfig().CheckMailBox(), std::nullopt);
}

TEST(RemoteConfig, TheGameServersDataComesBackFromItsSnapshot) {
  Game game(AtTitle());
  CPublicDataNotify data;
  for (const std::string& key :
       SplitWords("ShareCoin FreePoint FreePointTime MarlquayBannerCount Version_AOS FocusAdmobNewDelay_AOS "
                  "FullBannerCount_AOS "
                  "AdsOrder_AOS BannerOrder_AOS MarketUrl_AOS OtherBannerIndex_AOS EventID_AOS MarlquayBanner_AOS "
                  "MarlquayUrl_AOS "
                  "DailyHint1 DailyHint2 DailyUndo1 DailyUndo2 DailyShuffle Hint5 Hint25 Undo5 Undo25 Shuffle5 "
                  "Shuffle25 SaveDeck "
                  "CompleteOneCard CompleteThreeCard WinningBonus BalloonDelay BalloonWait AgeCount")) {
    data.dicGameConfig[key] = "42";
  }
  data.dicGameConfig["EventStart_AOS"] = data.dicGameConfig["EventEnd_AOS"] = "2025-01-02 03:04:05";
  data.listPublicAgeLevelInfo = {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 111}, {.i32FreePoint = 222}};
  RemoteConfig().SetPublicData(data);

  // After the restart the values have to come from storage, so CheckConfigData must not put
  // defaults over the server's snapshot.
  RestartToTitle(game);
  RemoteConfig().CheckConfigData();
  RemoteConfig().SetStoredConfigData();
  EXPECT_EQ(RemoteConfig()._shareCoinCount, 42);
  EXPECT_EQ(RemoteConfig()._otherGameBannerIndex, 2);
  EXPECT_EQ(RemoteConfig()._eventEndTimeLong, DateTime(2025, 1, 2, 3, 4, 5).Ticks());
  EXPECT_THAT(RemoteConfig()._buildLevelData[0], testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
  // Age 1 takes 222 from the message's second entry; the ages it does not cover have figures of
  // their own, and 17 yields 0.
  for (const auto& [age, points] : {std::pair(1, 222), {2, 6000}, {7, 16000}, {8, 18000}, {16, 18000}, {17, 0}}) {
    PlayerRecord().SetAge(static_cast<AGE_KIND>(age));
    EXPECT_EQ(GameManager::Instance()->GetFreePoint(), points) << age;
  }
}

}  // namespace
}  // namespace km
