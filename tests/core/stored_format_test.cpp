// What the game stores, read by a reader of the record format that knows nothing of the game's own.

#include <nlohmann/json.hpp>
#include <set>

#include "base/base64.h"
#include "base/hex.h"
#include "base/json.h"
#include "base/text.h"
#include "core/at_title.h"
#include "core/config/firebase_database_manager.h"
#include "core/game_manager.h"
#include "core/nrbf_reader.h"
#include "core/record/player_data.h"
#include "core/storage/secure_prefs.h"
#include "harness/table_player.h"
#include "table/card_manager.h"
#include "table/save/game_save_data.h"

namespace km {
namespace {

using msnrbf::Document;
using msnrbf::Item;
using msnrbf::Object;
using testing::StartsWith;

// Three layers come off: SecurePrefs checks its entry, Base64 gives the bytes, and msnrbf::Read
// parses them without ConvertData, so an error shared by the game's writer and loader would still
// show.
Document ReadStored(const std::string& key) { return msnrbf::Read(Base64Decode(SecurePrefs::GetString(key))); }

/// The items of a stored list, which is an array with a count of those in use.
std::vector<Item> ListItems(const Document& stored, const Item& list) {
  const Object& instance = stored.Of(list);
  EXPECT_THAT(instance.className, StartsWith("System.Collections.Generic.List`1"));
  const Object& items = stored.Of(stored.Member(instance, "_items"));
  // The array may be longer than the list: with _size 2 in an array of 4, the last two are spare
  // and are left out.
  const auto size = static_cast<size_t>(stored.Member(instance, "_size").integer);
  EXPECT_LE(size, items.values.size());
  return {items.values.begin(), items.values.begin() + static_cast<std::ptrdiff_t>(size)};
}

/// The number inside an enumeration, which is stored as a small instance of its own.
int64_t EnumValue(const Document& stored, const Item& value, std::string_view type) {
  const Object& instance = stored.Of(value);
  EXPECT_EQ(instance.className, type);
  return stored.Member(instance, "value__").integer;
}

TEST(StoredFormat, ThePlayerRecordIsOneTextOfJson) {
  Game game(AtTitle());
  // Letters outside ASCII would expose a text length counted in characters instead of bytes.
  PlayerRecord().SetSyncDataInfo(PLATFORM_KIND::GoogleGames, "Ünïcødé ☃");
  SavePlayerRecord();

  const Document stored = ReadStored(GameManager::FILENAME);
  ASSERT_EQ(stored.objects.size(), 1u);
  EXPECT_EQ(stored.Root().kind, Object::Kind::Text);
  // The record goes in as a single text object, so its fields are pinned only through the JSON; a
  // field added or removed has to change the 66 below.
  EXPECT_EQ(stored.Root().text, CPlayerData(PlayerRecord()).ToJson());
  EXPECT_EQ(ParseJson(stored.Root().text).size(), 66u);
}

// The draw puts a move on the stack and the loss of focus writes the snapshot, so both have to
// come before the read. Nothing is played afterwards, which lets the final checks compare the
// snapshot with the live game.
TEST(StoredFormat, TheDealSnapshotIsAGraphOfItsRecordsInTheirOrder) {
  Game game;
  TablePlayer player(game);
  player.StartDeal();
  player.Draw();
  game.LoseFocus();

  const Document stored = ReadStored(GameSaveData::_saveFileName);
  const Object& root = stored.Root();
  EXPECT_EQ(root.className, "GameSaveData");
  EXPECT_EQ(root.library, "Kestrelmoor");
  // Names are compared as an ordered list, so a member renamed, moved, added or dropped fails
  // here.
  EXPECT_EQ(root.memberNames,
            SplitWords("_wholeCardInfo _appearCardList _upCardBaseList _cardBaseList _moveInfoStack _lineCardList "
                       "_resultCardList _isMoveOneMoreCard _gameClear _canAutoCheckClick _canAppearCard "
                       "_appearThreeCardCount _canUndoCount _autoCompleteCount _currentAppearIndex "
                       "_currentClickCardIndex _appear1Card _appear2Card _appear3Card _score _gameTime _gameKind "
                       "_cardLineCount _retryData _isBalloonOn _balloonDelay _botBaseCollider _clickShuffleCount "
                       "_moveCount"));

  const std::vector<Item> cards = ListItems(stored, stored.Member(root, "_wholeCardInfo"));
  ASSERT_EQ(cards.size(), 52u);
  std::set<int64_t> indexes;
  for (const Item& card : cards) {
    const Object& info = stored.Of(card);
    EXPECT_EQ(info.memberNames,
              SplitWords("_index _isActive _isActiveCard _cardNum _depth _preDepth "
                         "_parentCardIndex _status _position _line _basePosLine _resultPosLine _poolName _x _y"));
    indexes.insert(stored.Member(info, "_index").integer);
    EXPECT_LE(EnumValue(stored, stored.Member(info, "_status"), "CARD_STATUS"), 1);
  }
  // With 51 as the largest, 52 distinct indexes mean 0 to 51, each once, as long as none is
  // negative.
  EXPECT_EQ(indexes.size(), 52u);
  EXPECT_EQ(*indexes.rbegin(), 51);

  EXPECT_FALSE(ListItems(stored, stored.Member(root, "_moveInfoStack")).empty());
  EXPECT_EQ(stored.Of(stored.Member(root, "_lineCardList")).values.size(), 7u);
  EXPECT_EQ(stored.Of(stored.Member(root, "_botBaseCollider")).values.size(), 7u);
  int64_t tableau = 0;
  for (const Item& count : stored.Of(stored.Member(root, "_cardLineCount")).values) tableau += count.integer;
  // Seven lines are dealt 1 + 2 + ... + 7 = 28 cards, and a draw takes none of them.
  EXPECT_EQ(tableau, 28);
  EXPECT_EQ(EnumValue(stored, stored.Member(root, "_gameKind"), "GAME_KIND"), ToInt(PlayerRecord()._preGameKind));
  EXPECT_EQ(stored.Member(root, "_moveCount").integer, CardManager::Instance()->_moveCount);
}

TEST(StoredFormat, TheConfigurationSnapshotKeepsItsMembersInOrder) {
  Game game(AtTitle());
  // The entry has to be set before CheckConfigData, which writes the snapshot from the live
  // values.
  RemoteConfig()._buildLevelData = {{3, {10, 20}}};
  RemoteConfig().CheckConfigData();

  const Document stored = ReadStored(FireBaseDatabaseManager::CONFIG_DATA);
  const Object& root = stored.Root();
  EXPECT_EQ(root.className, "CConfigData");
  EXPECT_EQ(root.memberNames,
            SplitWords("_dataVersion _shareCoinCount _facebookLikeCoin _focusAdmobDelayCount _focusAdmobNewDelayCount "
                       "_fullBannerCheckCount _freePointCountValue _freePointTime _adsOrderIndex _fullBannerOrderIndex "
                       "_buildLevelCountIndex _dailyHint1Count _dailyHint2Count _dailyUndo1Count _dailyUndo2Count "
                       "_dailyShuffleCount _hint5Count _hint25Count _undo5Count _undo25Count _shuffle5Count "
                       "_shuffle25Count _saveDeckCount _completeOneCardCount _completeThreeCardCount "
                       "_winningBonusCount _balloonDelayValue _balloonWaitSec _aPercentCount _bPercentCount "
                       "_cPercentCount _dPercentCount _dailyMissionRewardCount _winsInARowRewardCount "
                       "_winsInARowBiasValue _isDailyMissionFullbanner _isFenwhistleBannerOn _otherGameBannerIndex "
                       "_otherGameUrl _fenwhistleUrl _buildLevelData _gameLevelData _noticeUrl _noticeLink "
                       "_noticeIndex _marketUrl _ageCountValue _freePointArryValue _freePointArryCountValue _eventID "
                       "_eventStart _eventEnd"));
  EXPECT_EQ(stored.Member(root, "_shareCoinCount").integer, 500);
  // The delay is a floating-point member, so it is read from real rather than integer.
  EXPECT_EQ(stored.Member(root, "_balloonDelayValue").real, 90);
  EXPECT_EQ(stored.Of(stored.Member(root, "_marketUrl")).text, GameManager::Instance()->_marketUrl);
  // The kind is checked apart from the number, since a plain 64-bit integer could hold the same
  // ticks.
  EXPECT_EQ(stored.Member(root, "_eventStart").primitive, msnrbf::Primitive::DateTime);
  EXPECT_EQ(stored.Member(root, "_eventStart").integer, DateTime(2018, 12, 1).Ticks());

  // A dictionary is stored as an array of pairs, each an object with a key and a value. The one
  // entry {3, {10, 20}} is followed through the pair to the list, whose second number is 20.
  const Object& levels = stored.Of(stored.Member(root, "_buildLevelData"));
  EXPECT_THAT(levels.className, StartsWith("System.Collections.Generic.Dictionary`2"));
  const Object& pairs = stored.Of(stored.Member(levels, "KeyValuePairs"));
  ASSERT_EQ(pairs.values.size(), 1u);
  const Object& pair = stored.Of(pairs.values[0]);
  EXPECT_EQ(stored.Member(pair, "key").integer, 3);
  const std::vector<Item> points = ListItems(stored, stored.Member(pair, "value"));
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[1].integer, 20);
}

TEST(StoredFormat, TheReaderRefusesWhatTheFormatForbids) {
  const std::string header = Hex("00 01000000 ffffffff 01000000 00000000");
  // A class with a text member and an int member, whose text is referred to as object 2.
  const auto stream = [&](const std::string& text, const std::string& reference, const std::string& tail) {
    // Object 1 holds its two values, a reference for the text and the number 7. The text itself
    // follows as a later object, so the reference points forward and cannot be resolved when it is
    // met. Each argument lets a caller spoil one spot: the length and bytes of the text, the id
    // referred to, or what ends the stream.
    return header + Hex("0c 03000000 01") + "L" + Hex("05 01000000 01") + "C" + Hex("02000000 01") + "t" + Hex("01") +
           "n" + Hex("01 00 08 03000000 09") + Hex(reference) + Hex("07000000") + Hex("06 02000000") + text + Hex(tail);
  };
  // The intact stream has to be read first, zeros after its end included: it shows that the
  // variants built from it below fail through their one change and not through the frame.
  const std::string sound = stream(Hex("02") + "ok", "02000000", "0b 0000");
  const Document read = msnrbf::Read(sound);
  EXPECT_EQ(read.Of(read.Member(read.Root(), "t")).text, "ok");
  EXPECT_EQ(read.Member(read.Root(), "n").integer, 7);

  // The last four: a length of ff ff ff ff 0f, at seven bits a byte, is 0xffffffff, or -1 as a
  // signed number; a header names 2 as the root while the text is object 1; id 1 is given twice;
  // and the root is a bare reference to an object 1 that is never defined.
  const std::string faults[] = {
      stream(Hex("02") + "ok", "02000000", ""),          // no end record
      stream(Hex("02") + "ok", "02000000", "0b 01"),     // more than zeros after it
      stream(Hex("02") + "ok", "04000000", "0b"),        // a reference to nothing
      stream(Hex("02") + "ok", "01000000", "0b"),        // ... and the object 2 that nothing reaches
      stream(Hex("03") + "ok", "02000000", "0b"),        // a text that runs past the end
      stream(Hex("02") + "\xff\xfe", "02000000", "0b"),  // a text that is not UTF-8
      stream(Hex("ffffffff0f") + "ok", "02000000", "0b"),
      Hex("00 01000000 ffffffff 02000000 00000000 06 01000000 00 0b"),
      Hex("00 01000000 ffffffff 01000000 00000000 06 01000000 00 06 01000000 00 0b"),
      Hex("00 01000000 ffffffff 01000000 00000000 09 01000000 0b"),
  };
  for (const std::string& fault : faults) EXPECT_THROW(msnrbf::Read(fault), msnrbf::StreamError) << ToHex(fault);
}

}  // namespace
}  // namespace km
