/*
 * Builds valid starting inputs, mostly by letting the game's own code serialize state that was set
 * up here; the cloud node alone is a literal. Records come out as JSON, snapshots and
 * configuration as record streams. Each Game is a local, so it lives until the data has been taken
 * from it.
 */
#include "fuzz/samples.h"

#include "base/base64.h"
#include "core/config/firebase_database_manager.h"
#include "core/storage/convert_data.h"
#include "core/storage/secure_prefs.h"
#include "harness/table_player.h"

namespace km::fuzz {

std::vector<std::string> SampleRecords() {
  const Game game({.start = GameOptions::Start::Title, .record = [](CPlayerData& record) {
                     record._ageKind = record._selectedAgeKind = AGE_KIND::RELAXATION_AGE;
                     record._ageLevel = 2;
                     record._winningStreakPoint = record._bestWinningStreak = 3;
                     record._isNoBanner_n_interstitial = true;
                   }});
  return {CPlayerData::Fresh().ToJson(), game.StoredRecord().ToJson()};
}

std::vector<std::string> SampleSnapshots() {
  std::vector<std::string> snapshots;
  for (const GAME_KIND kind : {GAME_KIND::ONE, GAME_KIND::THREE}) {
    // The mode goes in through the record, ahead of StartDeal, giving one snapshot for ONE, then
    // one for THREE.
    Game game({.record = [kind](CPlayerData& record) { record._preGameKind = kind; }});
    TablePlayer player(game);
    player.StartDeal();
    player.Arrange({{"-C9 H7", "S8", "-S3 -C5 D9", "-H1 -H9 C8", "-C2 C13"}, "S2", "", "D2 D3 D4 C1"});
    // These moves must precede the save, because the stream carries the undo stack they fill.
    player.Tap("H7");
    player.Tap("C8");
    player.Tap("C1");
    player.Draw();
    player.Use("Magic");
    player.Draw();
    GameSaveData().SaveGamePlayData();
    // The stored text is Base64, so decoding yields the raw stream. Both passes use the same key,
    // so read before the next save.
    snapshots.push_back(Base64Decode(SecurePrefs::GetString(GameSaveData::_saveFileName)));
  }
  return snapshots;
}

std::string SampleStoredConfig() {
  const Game game({.start = GameOptions::Start::Title});
  CConfigData config;
  config.Init();
  // Key 1 maps to an empty list, so the stream includes a zero-length entry.
  config._buildLevelData = {{0, {2000, 2500}}, {1, {}}};
  config._gameLevelData = {{70, 60, 50}};
  config._freePointArryValue = {500, 600};
  config._noticeUrl = {"https://kestrelmoor.example/notice", ""};
  return ConvertData::GetByteData(config);
}

std::string SampleConfigNode() {
  // Dates take three forms: date only, a space before the time, and a T.
  return R"({
    "AOS": {"NewVersion": "1.5.8", "MarketUrl": "https://kestrelmoor.example/", "FocusAdmobNewDelay": 30,
            "FullBannerCheckCount": 3, "MarlquayBanner": 1, "MarlquayBannerCount": 3,
            "MarlquayUrl": "https://kestrelmoor.example/m.png", "BalloonDelay": 90, "BalloonWait": 15,
            "FreePointTime": 30, "EventStart": "2025-03-01 00:00:00", "EventEnd": "2025-04-01T00:00:00",
            "ResultGem": 1},
    "COMMON": {"MailBoxCheck": true},
    "MailBox": [{"DtStart": "2025-03-01", "DtEnd": "2025-04-01", "MailBoxId": 1, "UserIds": ["All"],
                 "ItemIds": [0, 1, 2, 3], "ItemCnt": [1, 2, 3, 4]}]})";
}

}  // namespace km::fuzz
