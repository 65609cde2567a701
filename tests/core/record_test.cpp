/*
 * Checks how the player's record is stored, loaded, repaired, merged with a downloaded one and
 * reset. Most tests start a Game, put a prepared or damaged record into the preferences under
 * kKey, restart to the title and look at what the game has stored afterwards. SecurePrefs, which
 * guards an entry with a check, and ConvertData, which encodes the record, lie between the JSON
 * text and the preferences; tests go around them where damage is the point. The preferences
 * outlast a restart within a test, which is what carries the record from one launch to the next.
 */
#include <climits>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/json.h"
#include "base/text.h"
#include "core/at_title.h"
#include "core/game_manager.h"
#include "core/record/owed_points.h"
#include "core/storage/convert_data.h"
#include "core/storage/secure_prefs.h"
#include "gameserver/message_records.h"
#include "platform/preferences.h"

namespace km {
namespace {

const std::string kKey = GameManager::FILENAME;

// Gives the text exactly as stored, without passing it through CPlayerData, so that missing, extra
// or reordered members stay visible.
std::string StoredJson() { return ConvertData::LoadData<std::string>(SecurePrefs::GetString(kKey)); }

TEST(PlayerRecord, AFreshProfileIsStoredBeforeTheTitleWithItsMembersInOrder) {
  Game game({.start = GameOptions::Start::FirstLaunch});
  game.WaitForScene("Title");

  const Json stored = ParseJson(StoredJson());
  std::vector<std::string> names;
  for (const auto& member : stored.items()) names.push_back(member.key());
  EXPECT_EQ(names.size(), 66u);
  // The list is compared in order, so a member that moves fails the test just as a missing one
  // does.
  EXPECT_EQ(
      names,
      SplitWords(
          "_userId _arrowId _saveTime _bestFruit _coin _addCoin _ownArrowIds _tutorialShow _isNoBanner "
          "_isNoBanner_n_interstitial _isRating _isFaceBookLike _achieveDesc _achieveCurrent _freeCoinDelay "
          "_shareCoinDelay _preGameKind _ageKind _selectedAgeKind _ageLevel _point _ageLevelAddedPoint "
          "_isCardSwitchItem _shuffleItemCount _isInitShuffle _isInitMagic _isInitRewardVideoSkip _hintItemCount "
          "_undoItemCount _magicItemCount _rewardVideoSkipCount _maintainItemCount _dailyTime _noticeTime _bestScore "
          "_winningStreakPoint _bestWinningStreak _isScoreMessagePopup _cardPos _completeOneCard _completeThreeCard "
          "_dailyMissionTime _dailyPoint _dailyContinueWin _dailyTimeAttack _dailyWinsInARow _currentDailyPoint "
          "_currentDailyContinueWin _currentDailyTimeAttack _currentDailyWinsInARow _dailyMissionWinningStreakPoint "
          "_isGetRewardDailyMission _dailyMissionLevel _isFenwhistleBanner _otherGameBannerIndex "
          "_preStateFacebookLogin "
          "_ageCount _eventInfo _syncPlatform _syncID _isConfirmPolicy _mailBoxId _userHolidayEvent _userVipPass "
          "_userAppsFlyerEvent _doublePointTime "));

  // The last three digits may differ from run to run, hence a pattern.
  EXPECT_THAT(stored["_userId"].get<std::string>(), testing::MatchesRegex("250312120000[0-9]{3}"));
  const Json expected = Json::parse(R"({
    "_hintItemCount": 10, "_undoItemCount": 10, "_shuffleItemCount": 10, "_magicItemCount": 10,
    "_rewardVideoSkipCount": 5, "_isInitMagic": true, "_preGameKind": 1, "_cardPos": 1, "_ageLevel": -1,
    "_ageCount": -1, "_mailBoxId": -1, "_ownArrowIds": "",
    "_eventInfo": {"i32EventID": 2, "i32StageID": 0, "i32CPoint": 3, "strCData": ""}})");
  // Goes through the expected members only; the rest of the record may hold anything here.
  for (const auto& member : expected.items()) EXPECT_EQ(stored[member.key()], member.value()) << member.key();
  EXPECT_EQ(stored["_userVipPass"]["currentDataIndex"], 1);
  EXPECT_EQ(stored["_userHolidayEvent"]["ownText"].size(), 24u);
  EXPECT_EQ(stored["_userAppsFlyerEvent"]["firstOpen"], true);
}

TEST(PlayerRecord, EveryMemberSurvivesALoad) {
  Game game(AtTitle());
  Json record = ParseJson(StoredJson());
  // Distinct values, so that a member which lands in another's place shows.
  std::int64_t next = 100;
  // Only the members at the top level are changed, with numbers counting up from 101; texts and
  // nested objects keep their values.
  for (auto& [name, value] : record.items()) {
    if (value.is_boolean()) value = true;
    if (value.is_number() && name != "_arrowId" && name != "_saveTime") value = ++next;
  }
  // Members with a narrow range get values inside it, since a 101 would be repaired on loading and
  // the texts would differ. The time is far above 2^53, so its last digit would be lost if it ever
  // passed through a double.
  record.update(Json::parse(R"({"_preGameKind": 0, "_cardPos": 0, "_ageKind": 9, "_selectedAgeKind": 4, "_ageLevel": 7,
    "_dailyMissionLevel": 3, "_syncPlatform": 2, "_syncID": "ünï", "_dailyTime": 638773776000000001})"));
  SecurePrefs::SetString(kKey, ConvertData::SaveData(record.dump()));

  RestartToTitle(game);
  EXPECT_EQ(StoredJson(), record.dump());
  // The stored text alone could be equal because nobody touched it; this shows that the game
  // really read the value.
  EXPECT_EQ(PlayerRecord()._dailyTime, 638773776000000001);
}

TEST(PlayerRecord, AnOlderRecordGetsItsGiftsOnceAndItsMissingParts) {
  Game game(AtTitle());
  // The flag for the shuffle gift is set and the one for the magic gift is missing. So the 3 magic
  // items become 3 + 10 = 13, the 4 shuffles stay 4, and the absent skip count starts at 5.
  SecurePrefs::SetString(
      kKey, ConvertData::SaveData(std::string(
                R"({"_magicItemCount": 3, "_shuffleItemCount": 4, "_isInitShuffle": true, "_coin": 500, "_addCoin": 700,
          "_eventInfo": {"i32EventID": 1, "i32StageID": 9, "strCData": "old"}, "_userVipPass": null})")));
  // The second launch must change nothing: a gift given again would show as 23 magic items.
  for (int launch = 0; launch < 2; ++launch) {
    RestartToTitle(game);
    const CPlayerData stored = game.StoredRecord();
    EXPECT_EQ(std::tuple(stored._magicItemCount, stored._shuffleItemCount, stored._rewardVideoSkipCount),
              std::tuple(13, 4, 5));
    EXPECT_EQ(std::pair(stored._coin, stored._addCoin), (std::pair<int64_t, int64_t>(500, 700)));
    // The stored event is number 1; it gives way to a fresh event 2, and neither its stage 9 nor
    // its text is carried over.
    EXPECT_EQ(stored._eventInfo, (CEventStageInfo{2, 0, 3, ""}));
    EXPECT_TRUE(PlayerRecord()._userVipPass.GetCurrentWeekendEventData().IsValidEvent());
  }
}

TEST(PlayerRecord, ValuesOutOfRangeAreNoticedAndRepaired) {
  // Each pair holds a damaged record and what it must become. Members left out take their
  // defaults, so "{}" means that the value falls back to its default. Values too high mostly drop
  // to the upper bound, as an age of 17 does to 16. Some rules join two members: the selected age
  // may not exceed the age reached, so 3 becomes 2 when the latter is 2.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"_ageKind": 17})", R"({"_ageKind": 16})"},
      {R"({"_ageKind": -1})", "{}"},
      {R"({"_ageKind": 2, "_selectedAgeKind": 3})", R"({"_ageKind": 2, "_selectedAgeKind": 2})"},
      {R"({"_ageLevel": 9})", R"({"_ageLevel": 8})"},
      {R"({"_ageLevel": -5, "_ageLevelAddedPoint": 40})", R"({"_ageLevel": -1})"},
      {R"({"_preGameKind": 2, "_cardPos": -1})", R"({"_preGameKind": 1})"},
      {R"({"_completeOneCard": -1})", "{}"},
      {R"({"_dailyMissionLevel": 9})", R"({"_dailyMissionLevel": 4})"},
      {R"({"_dailyTime": -1})", "{}"},
      {R"({"_eventInfo": {"i32StageID": 26, "i32CPoint": 4}})",
       R"({"_eventInfo": {"i32StageID": 25, "i32CPoint": 3}})"},
      {R"({"_userVipPass": {"currentDataIndex": 7, "secondData": {"startTicks": 5, "_level": 11}}})",
       R"({"_userVipPass": {"currentDataIndex": 1, "secondData": {"startTicks": 5, "_level": 10}}})"},
  };
  for (const auto& [damaged, sound] : cases) {
    CPlayerData record = CPlayerData::FromJson(damaged);
    EXPECT_FALSE(record.IsInRange()) << damaged;
    record.BringIntoRange();
    // Both sides are written out in full, so a repair that also changed an unrelated member would
    // show.
    EXPECT_EQ(record.ToJson(), CPlayerData::FromJson(sound).ToJson()) << damaged;
    EXPECT_TRUE(record.IsInRange()) << damaged;
  }
  // Lists of the wrong length are brought to one entry for each letter: the entries given stay in
  // place, and the missing ones are filled up.
  CPlayerData letters =
      CPlayerData::FromJson(R"({"_userHolidayEvent": {"ownText": [true], "getStringCount": [5, 6, 7]}})");
  EXPECT_FALSE(letters.IsInRange());
  letters.BringIntoRange();
  std::vector<bool> owned(UserHolidayEvent::kLetterCount);
  owned[0] = true;
  EXPECT_EQ(letters._userHolidayEvent.ownText, owned);
  EXPECT_EQ(letters._userHolidayEvent.getStringCount.size(), owned.size());
  EXPECT_EQ(letters._userHolidayEvent.getStringCount[2], 7);
  // Wrong types are refused outright and not repaired. 4294967296 is 2^32, which would turn into a
  // plausible 0 if it were cut to 32 bits.
  for (const char* text :
       {"", "[]", "null", R"({"_coin": "many"})", R"({"_ageLevel": 4294967296})", R"({"_eventInfo": 1})"}) {
    EXPECT_THROW(CPlayerData::FromJson(text), FormatError) << text;
  }
}

/// Loads a record as the game does: stored, at the next start, and downloaded from the cloud, in the running game.
class PlayerRecordLoad : public testing::Test {
 protected:
  using Load = CPlayerData (PlayerRecordLoad::*)(const CPlayerData&);

  // Goes the way of a launch: the record is encoded into the preferences, and the restart makes
  // the game read it, repair it and store the result.
  CPlayerData FromStore(const CPlayerData& record) {
    SecurePrefs::SetString(kKey, ConvertData::SaveData(record.ToJson()));
    RestartToTitle(game);
    return game.StoredRecord();
  }

  // Takes the record into the running game without a restart. The result is read back from the
  // store, so both ways are judged by what was saved.
  CPlayerData FromCloud(const CPlayerData& record) {
    GameManager::Instance()->SetServer2Local(record);
    return game.StoredRecord();
  }

  // Pairs a name for failure messages with a member function, so that each test can run the same
  // checks over both ways of loading.
  static constexpr std::pair<const char*, Load> kLoads[] = {{"stored", &PlayerRecordLoad::FromStore},
                                                            {"downloaded", &PlayerRecordLoad::FromCloud}};

  Game game{AtTitle()};
};

TEST_F(PlayerRecordLoad, CountsThatPlayNeverMakesNegativeComeBackToNothing) {
  using Count = int& (*)(CPlayerData&);
  // Each function returns a reference to one member, so the same entry serves to set the count
  // before loading and to read it afterwards.
  const std::pair<const char*, Count> counts[] = {
      {"hints", [](CPlayerData& record) -> int& { return record._hintItemCount; }},
      {"undos", [](CPlayerData& record) -> int& { return record._undoItemCount; }},
      {"shuffles", [](CPlayerData& record) -> int& { return record._shuffleItemCount; }},
      {"magic", [](CPlayerData& record) -> int& { return record._magicItemCount; }},
      {"tickets", [](CPlayerData& record) -> int& { return record._rewardVideoSkipCount; }},
      {"streak keepers", [](CPlayerData& record) -> int& { return record._maintainItemCount; }},
      {"winning streak", [](CPlayerData& record) -> int& { return record._winningStreakPoint; }},
      {"best streak", [](CPlayerData& record) -> int& { return record._bestWinningStreak; }},
      {"points mission", [](CPlayerData& record) -> int& { return record._currentDailyPoint; }},
      {"wins mission", [](CPlayerData& record) -> int& { return record._currentDailyContinueWin; }},
      {"time mission", [](CPlayerData& record) -> int& { return record._currentDailyTimeAttack; }},
      {"row mission", [](CPlayerData& record) -> int& { return record._currentDailyWinsInARow; }},
      {"missions' streak", [](CPlayerData& record) -> int& { return record._dailyMissionWinningStreakPoint; }},
      {"gems of one week", [](CPlayerData& record) -> int& { return record._userVipPass.firstData._gem; }},
      {"gems of the other", [](CPlayerData& record) -> int& { return record._userVipPass.secondData._gem; }},
  };
  for (const auto& [load, loadWith] : kLoads) {
    // The second way starts from the record that the first one left behind, whose counts are back
    // at 0 by then.
    CPlayerData record = game.StoredRecord();
    for (const auto& [name, count] : counts) count(record) = -1000;
    CPlayerData loaded = (this->*loadWith)(record);
    for (const auto& [name, count] : counts) EXPECT_EQ(count(loaded), 0) << load << " " << name;
  }
}

TEST_F(PlayerRecordLoad, ADueTimeComesNoFurtherAheadThanItsInterval) {
  using Due = std::int64_t& (*)(CPlayerData&);
  const TimeSpan day = TimeSpan::FromDays(1);
  const TimeSpan freePointLock = TimeSpan::FromMinutes(30);  // the built-in setting, which the test backend keeps
  // Each entry names a due time and the longest wait that it may impose from now.
  const std::tuple<const char*, Due, TimeSpan> dues[] = {
      {"daily draw", [](CPlayerData& record) -> std::int64_t& { return record._dailyTime; }, day},
      {"missions", [](CPlayerData& record) -> std::int64_t& { return record._dailyMissionTime; }, day},
      {"share reward", [](CPlayerData& record) -> std::int64_t& { return record._shareCoinDelay; }, day},
      {"double points", [](CPlayerData& record) -> std::int64_t& { return record._doublePointTime; }, day},
      {"free points", [](CPlayerData& record) -> std::int64_t& { return record._freeCoinDelay; }, freePointLock},
  };
  for (const auto& [load, loadWith] : kLoads) {
    CPlayerData record = game.StoredRecord();
    // A time years ahead, as a wrongly set clock could leave behind, would lock the reward until
    // then.
    for (const auto& [name, due, interval] : dues) due(record) = DateTime(2031, 6, 1).Ticks();
    // The game's clock may move on while the record loads, so the moment of the repair is known
    // only to lie between before and after. The new due time must lie between these two plus the
    // interval.
    const DateTime before = game.Now();
    CPlayerData loaded = (this->*loadWith)(record);
    const DateTime after = game.Now();
    for (const auto& [name, due, interval] : dues) {
      EXPECT_GE(DateTime(due(loaded)), before + interval) << load << " " << name;
      EXPECT_LE(DateTime(due(loaded)), after + interval) << load << " " << name;
    }

    // Times within reach stay as they are.
    const DateTime now = game.Now();
    // Two minutes short of the limit, 28 minutes ahead for the free points, is a legitimate wait
    // and must come back to the tick.
    for (const auto& [name, due, interval] : dues) due(record) = (now + interval - TimeSpan::FromMinutes(2)).Ticks();
    loaded = (this->*loadWith)(record);
    for (const auto& [name, due, interval] : dues) {
      EXPECT_EQ(DateTime(due(loaded)), now + interval - TimeSpan::FromMinutes(2)) << load << " " << name;
    }
  }
}

TEST(PlayerRecord, AnUnreadableOneIsKeptAndTheGameStartsAfresh) {
  // Each entry breaks another layer: the bytes behind the back of SecurePrefs, the length of the
  // encoded blob, the encoding itself, and the JSON inside an intact encoding. The last three are
  // written through SecurePrefs, so their check holds and the fault shows later.
  const std::function<void(const std::string&)> damages[] = {
      [](std::string blob) { Platform::Get().prefs.SetString(kKey, blob.replace(60, 4, "AAAA")); },
      [](const std::string& blob) { SecurePrefs::SetString(kKey, blob.substr(0, 400)); },
      [](const std::string&) { SecurePrefs::SetString(kKey, "\x01\xFE not Base64"); },
      [](const std::string&) { SecurePrefs::SetString(kKey, ConvertData::SaveData(std::string("{not JSON"))); },
  };
  Game game(AtTitle());
  for (const auto& damage : damages) {
    // Moves the hint count away from 10, so that the 10 found after the restart can only come from
    // a fresh record.
    PlayerRecord().SetHintItem(66);
    SavePlayerRecord();
    damage(SecurePrefs::GetString(kKey));
    // Read directly from the preferences, because the copy put aside must equal the damaged entry
    // as it lies there.
    const std::string damaged = Platform::Get().prefs.GetString(kKey);

    RestartToTitle(game);
    EXPECT_EQ(game.StoredRecord()._hintItemCount, 10);
    EXPECT_EQ(Platform::Get().prefs.GetString(GameManager::kUnreadableRecordKey), damaged);
  }
  // Starting afresh must not stop at the title: the game still goes on to the stage.
  game.WaitForScene("Stage");
}

TEST(PlayerRecord, OwedPointsThatTheGameDidNotWriteAreKeptAsideAndNonePoured) {
  const std::pair<const char*, std::function<void()>> damages[] = {
      {"altered after its check", [] { Platform::Get().prefs.SetInt(OwedPoints::kKey, 5000); }},
      {"a text", [] { SecurePrefs::SetString(OwedPoints::kKey, "2000"); }},
      {"a negative number", [] { SecurePrefs::SetInt(OwedPoints::kKey, -2000); }},
  };
  for (const auto& [name, damage] : damages) {
    Game game(AtTitle());
    // A proper entry comes first, so that there is a check for the altered number to disagree
    // with.
    SecurePrefs::SetInt(OwedPoints::kKey, 2000);
    damage();
    // Collects what lies under a key as number and as text, with its two companion entries; the
    // defaults make an absent entry differ from a stored one.
    const auto entries = [](const std::string& key) {
      const Preferences& prefs = Platform::Get().prefs;
      return std::tuple(prefs.GetInt(key, -1), prefs.GetString(key, "none"), prefs.GetString(key + "_encryption_check"),
                        prefs.GetInt(key + "_used_key", -1));
    };
    const auto damaged = entries(OwedPoints::kKey);

    RestartToTitle(game);
    EXPECT_EQ(OwedToVillage().Get(), 0) << name;
    EXPECT_TRUE(game.Logged(fmt::format("({})", OwedPoints::kKey))) << name;
    EXPECT_TRUE(game.Logged(OwedPoints::kRefusedKey)) << name;
    // All four parts must have moved unchanged to the other key, and the old key must be gone, so
    // that the next launch does not meet the same entry again.
    EXPECT_EQ(entries(OwedPoints::kRefusedKey), damaged) << name;
    EXPECT_FALSE(SecurePrefs::HasKey(OwedPoints::kKey)) << name;
  }
}

TEST(PlayerRecord, APreferenceFileOfRandomBytesIsKeptAndTheGameStarts) {
  Game game(AtTitle());
  // The game is ended before its file is overwritten, so that it does not have the database open
  // at that moment.
  game.Kill();
  std::string noise(5000, '\0');
  // The bytes follow a formula and are the same in each run, beginning with 7, 38 and 131, so a
  // failure can be repeated.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>(i * i * 31 + 7);
  WriteFile(game.Folder() / "prefs.db", noise);

  game.Relaunch();
  EXPECT_EQ(game.StoredRecord()._ageLevel, -1);
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(game.Folder()))
    files.push_back(ReadFile(entry).value_or(""));
  // The file may be kept under whatever name; what counts is that exactly one file in the folder
  // still has these bytes.
  EXPECT_TRUE(std::ranges::count(files, noise) == 1);
}

TEST(PlayerRecord, EveryDatabaseOfTheGameAndTheBackendSyncsEachCommit) {
  Game game(AtTitle());
  std::vector<std::string> databases;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(game.Folder())) {
    // Only the extension .db counts, so the log files that SQLite keeps beside a database, such as
    // prefs.db-wal, stay out of the list.
    if (entry.path().extension() == ".db") databases.push_back(entry.path().filename());
  }
  EXPECT_THAT(databases, testing::UnorderedElementsAre("prefs.db", "backend.db"));
  // Two is FULL: the log reaches the disk before a commit is reported.
  for (const std::string& name : databases)
    EXPECT_TRUE(game.Logged(name + " is open with synchronous 2 and journal wal"));
}

TEST(PlayerRecord, AMergeReplacesProgressAndKeepsThePurchasesOfBothSides) {
  // One purchase is on the device and another in the download, so taking either side as a whole
  // would lose one of them.
  Game game(AtTitle({.record = [](CPlayerData& record) { record._isNoBanner = true; }}));
  CPlayerData downloaded = CPlayerData::Fresh();
  downloaded._isCardSwitchItem = true;
  downloaded._hintItemCount = 3;
  downloaded._ageKind = AGE_KIND::ICE_AGE;
  GameManager::Instance()->SetServer2Local(downloaded);

  const CPlayerData stored = game.StoredRecord();
  EXPECT_TRUE(stored._isNoBanner && stored._isCardSwitchItem);
  // Neither side bought this one, so the merge must not invent it.
  EXPECT_FALSE(stored._isNoBanner_n_interstitial);
  // Unlike purchases, counts are not combined: the downloaded 3 takes the place of the local
  // value.
  EXPECT_EQ(stored._hintItemCount, 3);
  EXPECT_EQ(stored._ageKind, AGE_KIND::ICE_AGE);
}

TEST(PlayerRecord, AResetKeepsTheLinkedAccountAndTheMissions) {
  Game game(AtTitle({.record = [](CPlayerData& record) {
    record._syncID = "heather";
    record._dailyMissionLevel = 3;
    record._ageKind = AGE_KIND::ICE_AGE;
    // Both values differ from those of a fresh record, so the 10 and the 0 below prove that they
    // were reset.
    record._hintItemCount = record._bestScore = 77;
  }}));
  GameManager::Instance()->ResetData();

  const CPlayerData stored = game.StoredRecord();
  EXPECT_EQ(stored._syncID, "heather");
  EXPECT_EQ(stored._dailyMissionLevel, 3);
  EXPECT_EQ(stored._ageKind, AGE_KIND::STONE_AGE);
  EXPECT_EQ(stored._hintItemCount, 10);
  EXPECT_EQ(stored._bestScore, 0);
}

TEST(PlayerRecord, AGameServerLoginIsTakenOverWithinRange) {
  Game game(AtTitle());
  // Saves a run of the event before the login arrives, which makes the stage taken over count as
  // an interrupted one.
  GameManager::Instance()->SaveEventRun();
  CLoginNotify login;
  login.cExtraInfo = {.eGameKind = ECARD_DECK_TYPE::eCardDeck_One, .i32Language = ToInt(LANGUAGE::GER)};
  // An age of 40 lies beyond the highest, which the repairs above put at 16, and must end up as an
  // age that the game knows.
  login.cAgeInfo = {40, 3, 250};
  // The three numbers differ so that a mix-up shows: they are undos, hints and shuffles, in this
  // order.
  login.cItemInfo = {1, 2, 3};
  // A date that cannot be read must give the time 0 and must not spoil the rest of the login.
  login.strDailyRewardDate = "no date";
  login.strFreeCoinTimeDate = "2025-03-13 08:00:00";
  login.eventStageInfo = {2, 13, 1};
  GameManager::Instance()->SetServer2Local(login);

  const CPlayerData stored = game.StoredRecord();
  EXPECT_EQ(stored._preGameKind, GAME_KIND::ONE);
  EXPECT_EQ(stored._selectedAgeKind, AGE_KIND::RUSSIA);
  EXPECT_EQ(std::tuple(stored._undoItemCount, stored._hintItemCount, stored._shuffleItemCount), std::tuple(1, 2, 3));
  EXPECT_EQ(stored._dailyTime, 0);
  EXPECT_EQ(DateTime(stored._freeCoinDelay), DateTime(2025, 3, 13, 8));
  // The server reports stage 13 with 1 heart; the record goes back to stage 10 with the full 3.
  EXPECT_EQ(stored._eventInfo, (CEventStageInfo{2, 10, 3, ""})) << "the interrupted chapter starts again";
  EXPECT_EQ(SecurePrefs::GetInt("language"), 15);
}

TEST(PlayerRecord, CountsKeepToTheirBounds) {
  PlayData record;
  record.RefreshEvent();
  record.SetEventHeart(2);
  // The call adds to the hearts, and the sum is held at 3. The next one subtracts 5, which gives 3
  // - 5 = -2: no lower bound applies here.
  EXPECT_EQ(record._eventInfo.i32CPoint, 3);
  record.SetEventHeart(-5);
  EXPECT_EQ(record._eventInfo.i32CPoint, -2);

  record.SetHintItem(INT_MAX);
  // One more on top of INT_MAX must leave the count there, as a wrapped sum would turn negative.
  record.SetHintItem(1);
  EXPECT_EQ(record._hintItemCount, INT_MAX);

  record.SetEventStage(7);
  // The answer is true for event 1, which is older than the record's, and for the stage that the
  // record has already reached. It is false for the newer event 3, which the record then takes
  // over.
  EXPECT_TRUE(record.SetServerEventList(CEventStageInfo{1, 20}));
  EXPECT_TRUE(record.SetServerEventList(CEventStageInfo{2, 7}));
  EXPECT_FALSE(record.SetServerEventList(CEventStageInfo{3, 0}));
  EXPECT_EQ(record._eventInfo.i32EventID, 3);
}

}  // namespace
}  // namespace km
