/*
 * Checks .NET-style number patterns, strict parsing, lenient access to JSON members, and the UTF-8
 * and splitting helpers. Formatting follows a current culture that the whole process shares,
 * whereas FormatInvariant and the parsers ignore it.
 */
#include "base/text.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "base/format.h"
#include "base/json.h"

namespace km {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(Format, LaysNumbersOutByPattern) {
  // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3, and -0.2 loses its sign along
  // with its digits. For zero, '#' prints nothing where '0' prints a digit. 1.005 rounds as it is
  // written, although the double lies just below it. A placeholder with an unknown index, name or
  // pattern stays in the text as it stands.
  const std::pair<std::string, std::string> cases[] = {
      {FormatInvariant("{0:N0} {1:#,##0} {2:N}", 1234567, -1000, 999), "1,234,567 -1,000 999.00"},
      {FormatInvariant("{0:00}:{1:00} {2:000} {3:#0} {3:0} [{3:#}]", 5, 123, 42, 0), "05:123 042 0 0 []"},
      {FormatInvariant("{0:0} {1:0} {2:N0} {3:0}", 2.5f, -2.5, 999.5, -0.2), "3 -3 1,000 0"},
      {FormatInvariant("{0} {1} {2:0.0#} {3:F2}", 0.1f, 1250.0, 1.5, 1.005), "0.1 1250 1.5 1.01"},
      {FormatInvariant("{0:D3} {1:x2} {1:X}", 7, 10), "007 0a A"},
      {FormatInvariant("{0:N0}", std::numeric_limits<int64_t>::min()), "-9,223,372,036,854,775,808"},
      {FormatInvariant("{{{1}}} [{0,3}] [{0,-3}]", "é", true), "{True} [  é] [é  ]"},
      {FormatInvariant("{0:yyyy-MM-dd HH:mm}", DateTime(2018, 12, 1)), "2018-12-01 00:00"},
      {FormatInvariant("{1} {x} {0:Q} {0} {", 5), "{1} {x} {0:Q} 5 {"},
  };
  for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

TEST(Format, FollowsTheCulture) {
  const auto in = [](std::string_view culture) { return Format(Culture::Named(culture), "{0:N1}", 12345.5); };
  // A culture without an entry formats like English.
  for (const char* name : {"ko", "en", "ja", "zh-TW", "zh-CN", "unknown"}) EXPECT_EQ(in(name), "12,345.5") << name;
  for (const char* name : {"es", "de", "pt", "it", "id"}) EXPECT_EQ(in(name), "12.345,5") << name;
  // The group separator is a no-break space, which keeps a number on one line.
  for (const char* name : {"fr", "ru"}) EXPECT_EQ(in(name), "12\u00a0345,5") << name;

  Culture::SetCurrent("de");
  EXPECT_EQ(Format("{0}", 0.5), "0,5");
  // Parsing stays invariant while the current culture writes a decimal comma.
  EXPECT_EQ(ParseFloat("0.5"), 0.5f);
  // The setting would outlast this test and change the numbers of those that run after it.
  Culture::SetCurrent("");
}

TEST(Parse, TakesWholeInvariantTextsOnly) {
  EXPECT_EQ(ParseInt(" +42\n"), 42);
  EXPECT_EQ(ParseLong("-9223372036854775807"), -9223372036854775807);
  EXPECT_TRUE(ParseBool("TRUE"));
  // The last text is one above the largest 32-bit integer.
  for (const char* text : {"", "1,000", "1.5", "12a", "+-1", "2147483648"}) EXPECT_FALSE(TryParseInt(text)) << text;
  // 1e60 would fit a double but is beyond the range of a float.
  for (const char* text : {"0,5", "nan", "inf", "1e60"}) EXPECT_THROW(ParseFloat(text), FormatError) << text;
}

TEST(Json, KeepsOrderAndExactIntegers) {
  // "z" stands before "a" to show that members are not sorted, and its value is too large for a
  // double to hold exactly.
  const std::string text = R"({"z":638000000000000001,"a":[1,"x"]})";
  EXPECT_EQ(WriteJson(ParseJson(text)), text);
  EXPECT_EQ(MemberOr<int64_t>(ParseJson(text), "z"), 638000000000000001);
  // Widened to a double first, the float would print as 0.10000000149011612.
  EXPECT_EQ(WriteJson(JsonFloat(0.1f)), "0.1");
  // A byte that is not UTF-8 is replaced, where the library's own default is to throw.
  EXPECT_EQ(WriteJson(Json("a\xff")), "\"a\ufffd\"");
}

TEST(Json, MembersThatDoNotFitKeepTheirDefaults) {
  const Json object = ParseJson(R"({"text":"12","big":3000000000,"half":1.5,"none":null,"one":1,"list":[1,{},3]})");
  EXPECT_EQ(MemberOr(object, "text", 7), 12);
  // Out of range, fractional, null, of the wrong kind or absent: each gives the default, and
  // nothing is rounded or cut.
  for (const char* name : {"big", "half", "none", "list", "missing"}) EXPECT_EQ(MemberOr(object, name, 7), 7) << name;
  EXPECT_TRUE(MemberOr<bool>(object, "one"));
  EXPECT_EQ(MemberOr<std::string>(object, "half"), "1.5");
  // The item that does not fit becomes 0 and keeps its place, so later items do not shift.
  EXPECT_THAT(MemberOr<std::vector<int>>(object, "list"), ElementsAre(1, 0, 3));
  EXPECT_EQ(MemberOr(ParseJson("[]"), "text", 7), 7);
}

TEST(Json, RefusesMalformedAndDeepTexts) {
  // The error tells the position but does not quote the text, which keeps a file's contents out of
  // logs.
  EXPECT_THAT([] { ParseJson("{\n\"key\": \"secret\n}"); },
              ThrowsMessage<FormatError>(testing::AllOf(HasSubstr("line"), Not(HasSubstr("secret")))));
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(TryParseJson(nested(kMaxJsonDepth)));
  EXPECT_FALSE(TryParseJson(nested(kMaxJsonDepth + 1)));
  // Brackets inside a string do not count as depth. The escaped quote in front would mislead a
  // scan that took it for the string's end.
  EXPECT_TRUE(TryParseJson("\"\\\"" + nested(1000) + "\""));
}

TEST(Text, DecodesUtf8AndReplacesMalformedBytes) {
  EXPECT_EQ(DecodeUtf8("aé한🂡"), U"aé한🂡");
  EXPECT_EQ(EncodeUtf8(U"aé한🂡"), "aé한🂡");
  // An overlong form of the slash: each byte is replaced on its own.
  EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\ufffd\ufffd");
  // This encodes a surrogate, which UTF-8 does not allow.
  EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\ufffd\ufffd\ufffd");
  // A broken sequence must not swallow the valid character behind it.
  EXPECT_EQ(DecodeUtf8("\xE2x\xE2"), U"\ufffdx\ufffd");
}

TEST(Text, SplitsReplacesAndEscapes) {
  // Empty pieces count, even the one behind the last comma, whereas SplitWords drops them.
  EXPECT_THAT(Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(SplitWords("  10\t-20 \n"), ElementsAre("10", "-20"));
  // The search goes on behind the inserted text; scanning that again would never end.
  EXPECT_EQ(ReplaceAll("aXa", "a", "aa"), "aaXaa");
  EXPECT_EQ(UrlEscape("a b+c/é~"), "a%20b%2Bc%2F%C3%A9~");
  // A plus sign stays a plus, and an incomplete or invalid escape is left as it is.
  EXPECT_EQ(UrlUnescape("a%20b+%2f%zz%4"), "a b+/%zz%4");
}

}  // namespace
}  // namespace km
