/*
 * Checks how the records of the game server's protocol are turned into JSON and back, without a
 * game or a network. Read builds a JSON object from a few hand-written members and fills a record
 * from it, and Written gives the record's text. ReadWhole joins the two and demands the same text
 * again, while the tests at the end cover what the reader accepts, converts and rejects.
 */
#include <gmock/gmock.h>

#include "gameserver/record_codec.h"

namespace km {
namespace {

using Codec = KestrelmoorCommon::JsonConvert;

// Has no braces, so that Read can put a reply's own members behind it.
const std::string kBase = R"("_E":0,"_M":null,"_R":true,"_P":null,"_SI":null)";

template <class Record>
Record Read(const std::string& members) {
  Record record;
  // Replies get the base members in front, with a comma only if something follows; requests and
  // nested records are read from the given members alone.
  const bool isReply = std::is_base_of_v<WebProtocol::BaseNotify, Record>;
  Codec::Deserialize(record, ParseJson("{" + (isReply ? kBase + (members.empty() ? "" : ",") : "") + members + "}"));
  return record;
}

template <class Record>
std::string Written(const Record& record) {
  Json object = Json::object();
  Codec::Serialize(record, object);
  return WebProtocol::JsonConvert::ToText(object);
}

/// Reading the hand-written members and writing them again must give the same text.
template <class Record>
Record ReadWhole(const std::string& members) {
  const Record record = Read<Record>(members);
  // Looks only at the end because the text of a reply begins with its base members. The members
  // must be given in the order in which the record writes them.
  EXPECT_THAT(Written(record), testing::EndsWith(members + "}"));
  return record;
}

TEST(GameServerCodec, AnEnvelopeIsCompactAscii) {
  const WebProtocol::CommandData command{"Login", Written(CCheckUserTypeRequest{.strUID = "é\n"}), 7, "p\x7f"};
  EXPECT_EQ(command.Envelope(), R"({"_C":"Login","_D":"{\"R01\":\"\\u00e9\\n\"}","_S":7,"_P":"p\u007f","_SI":null})");
}

TEST(GameServerCodec, RepliesHaveTheirMembersUnderTheirKeys) {
  const auto login = ReadWhole<CLoginNotify>(
      R"("N01":9007199254740993,"N02":"Ada","N04":{"C01":3,"C02":2,"C03":150},"N05":{"C01":4,"C02":5,"C03":6},)"
      R"("N06":{"C01":7,"C02":8,"C03":9},"N07":"a","N08":"b","N09":"c","N11":{"C01":2,"C02":11,"C03":1,"C04":"x"})");
  // This is 2^53 + 1, which a double can't hold; reading it through one would give ...992. The
  // checks on single fields are needed because two keys swapped alike in reading and writing would
  // survive the round trip.
  EXPECT_EQ(login.i64PID, 9007199254740993);
  // N03 was not among the members, so its nested record stays absent.
  EXPECT_FALSE(login.cExtraInfo);
  EXPECT_EQ(login.cAgeInfo->shAgeLevel, 2);
  EXPECT_EQ(login.cItemInfo->i32HintCnt, 5);
  EXPECT_EQ(login.cPlayInfo->i32BestWinningStreak, 9);
  EXPECT_EQ(login.strFreeCoinTimeDate, "b");
  EXPECT_EQ(login.eventStageInfo->i32StageID, 11);

  EXPECT_EQ(ReadWhole<CUpdateItemNotify>(R"("R01":{"C01":1,"C02":2,"C03":3})").cItemInfo->i32ShuffleCnt, 3);
  EXPECT_EQ(
      ReadWhole<CUpdateEventStageNotify>(R"("R01":{"C01":2,"C02":0,"C03":3,"C04":""})").cEventStageInfo->i32CPoint, 3);
  EXPECT_EQ(ReadWhole<CEndGameNotify>(R"("N02":{"C01":1,"C02":2,"C03":3})").cAgeInfo->i32AgePoint, 3);
  EXPECT_EQ(ReadWhole<CRecvRewardNotify>(R"("N01":"a","N03":"c")").strShareCoinTimeDate, "c");
  EXPECT_EQ(ReadWhole<CRegistrationNotify>(R"("N01":5)").i64PID, 5);
  EXPECT_EQ(ReadWhole<CRegistrationRequest>(R"("R01":"u","R02":"n","R03":1,"R04":"de")").strLanguageCode, "de");
  EXPECT_EQ(Written(Read<NoneNotify>("")), "{" + kBase + "}");
  EXPECT_EQ(Read<CCheckUserTypeNotify>(R"("N01":"12","N02":null)").eUserType, EUSER_TYPE::eUserType_Invalid);
}

TEST(GameServerCodec, AnEmptyTextIsWrittenAndOnlyAMissingOneIsLeftOut) {
  EXPECT_EQ(Written(CCheckUserTypeRequest{.strUID = ""}), R"({"R01":""})");
  EXPECT_EQ(Written(CCheckUserTypeRequest{}), "{}");
  // Numbers have no missing state: R03 is written as 0 though nobody set it, while the unset texts
  // are left out.
  EXPECT_EQ(Written(CLoginRequest{.i64PID = 5}), R"({"R02":5,"R03":0})");
  ReadWhole<CLoginNotify>(R"("N02":"","N08":"")");
  ReadWhole<CPublicDataNotify>(R"("N01":{},"N02":[{"C01":0,"C02":"","C04":1}],"N03":[])");
  // A null text counts as missing and is not written again; the empty one beside it is kept.
  EXPECT_EQ(Written(Read<CRecvRewardNotify>(R"("N01":null,"N02":"")")), "{" + kBase + R"(,"N02":""})");
}

TEST(GameServerCodec, ListsSkipNullsAndMapsTakeNamesAndNumbers) {
  const auto data = Read<CPublicDataNotify>(
      R"("N01":{"a":3,"b":true,"c":null,"d":"x"},"N02":[null,{"C01":1,"C03":"u","C04":2},{}],"N03":[{"C02":10,"C10":90,"C11":5}])");
  // Values of different kinds all become text: true gives "True" with a capital, and null gives an
  // empty text but keeps its key.
  EXPECT_EQ(data.dicGameConfig, (std::map<std::string, std::string>{{"a", "3"}, {"b", "True"}, {"c", ""}, {"d", "x"}}));
  // Three entries give two records: the null is skipped, while the empty object still counts.
  ASSERT_EQ(data.listPublicNoticeInfo.size(), 2);
  EXPECT_EQ(data.listPublicNoticeInfo[0].strURL, "u");
  EXPECT_EQ(data.listPublicAgeLevelInfo.at(0).i32Grade9Exp, 90);
  // Unlike a missing text, an empty map or list is written out.
  EXPECT_THAT(Written(CPublicDataNotify()), testing::EndsWith(R"("N01":{},"N02":[],"N03":[]})"));

  EXPECT_EQ(Read<COffsetItemNotify>(R"("N01":{"eItem_Hint":4,"2":-1})").dicOffsetItem,
            (ItemCounts{{EITEM_TYPE::eItem_Hint, 4}, {EITEM_TYPE::eItem_Shuffle, -1}}));
}

TEST(GameServerCodec, NumbersAndFlagsAreLenientAndTheRestIsStrict) {
  const auto age = Read<CAgeInfo>(R"("C01":3.6,"C02":2.5,"C03":true)");
  // 3.6 rounds to 4, the tie 2.5 goes to the even 2, and true counts as 1.
  EXPECT_EQ(age.Members(), std::tuple(4, 2, 1));
  const auto flags = Read<CExtraInfo>(R"("C02":"TRUE","C03":0.5,"C04":0)");
  // The case of "TRUE" doesn't matter, and a number other than zero, even 0.5, means true.
  EXPECT_TRUE(flags.bIsScoreMessagePopup && flags.bIsCardPos && !flags.bIsRating);

  // Values that don't fit are errors and are not cut down: 1e19 and 2^64 - 1 exceed a signed
  // 64-bit number, 40000 a 16-bit one and 4294967296, which is 2^32, a 32-bit one.
  for (const char* members :
       {R"("N01":1e19)", R"("N01":18446744073709551615)", R"("N01":"1.5")", R"("N01":[])", R"("N02":5)",
        R"("N03":{"C01":1.0})", R"("N03":{"C01":"1"})", R"("N03":{"C02":"yes"})", R"("N04":{"C02":40000})",
        R"("N04":7)", R"("_E":4294967296)", R"("_R":null)", R"("_SI":1)"}) {
    EXPECT_THROW(Read<CLoginNotify>(members), FormatError) << members;
  }
  EXPECT_THROW(Read<CPublicDataNotify>(R"("N02":[1])"), FormatError);
  // The number and the name mean the same item, so this is a duplicate key.
  EXPECT_THROW(Read<COffsetItemNotify>(R"("N01":{"1":1,"eItem_Hint":1})"), FormatError);
  // Names of items must match in case, unlike the texts for flags.
  EXPECT_THROW(Read<COffsetItemNotify>(R"("N01":{"eitem_hint":1})"), FormatError);
}

}  // namespace
}  // namespace km
