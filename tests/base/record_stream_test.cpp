/*
 * Checks the writer and reader of .NET's binary serialization format against a stream put together
 * by hand, then by round trips, and last with wrong or damaged input. Each record type describes
 * itself through kRecordName and Members, whose visiting order is the order of the fields in the
 * stream. SampleHand and SampleHandBytes state the same record twice, so a change to one needs the
 * same change in the other.
 */
#include "base/record_stream.h"

#include "hex.h"

namespace km {
namespace {

// The values have a gap, so a writer that stored a position instead of the value would be caught:
// Heart goes out as 4.
enum class Suit { Spade = 1, Heart = 4 };
// An enum cannot hold a kRecordName, so its name comes from an overload chosen by the argument's
// type.
constexpr std::string_view RecordName(Suit) { return "Suit"; }

struct Card {
  static constexpr std::string_view kRecordName = "Card";
  // Self is deduced, so one list of members serves both a const record that is written and a
  // mutable one that is read.
  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("up", self.up);
    visit("suit", self.suit);
  }
  bool operator==(const Card&) const = default;

  bool up = false;
  Suit suit = Suit::Spade;
};

struct Hand {
  static constexpr std::string_view kRecordName = "Hand";
  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("time", self.time);
    visit("name", self.name);
    visit("counts", self.counts);
    visit("cards", self.cards);
  }
  bool operator==(const Hand&) const = default;

  float time = 0;
  // SampleHand leaves this unset, and the stream then carries a null record, 0a, in its place.
  std::optional<std::string> name;
  std::array<int, 2> counts{};
  std::vector<Card> cards;
};

// Has one member for each kind of value that needs its own handling. The test leaves `unset`
// empty, and it must come back as no value rather than as an empty array.
struct Everything {
  static constexpr std::string_view kRecordName = "Everything";
  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("start", self.start);
    visit("ticks", self.ticks);
    visit("links", self.links);
    visit("flags", self.flags);
    visit("piles", self.piles);
    visit("levels", self.levels);
    visit("unset", self.unset);
  }
  bool operator==(const Everything&) const = default;

  DateTime start;
  int64_t ticks = 0;
  RecordArray<std::string> links;
  RecordArray<bool> flags;
  std::array<std::vector<int>, 2> piles;
  std::map<int, std::vector<int>> levels;
  std::optional<RecordArray<int>> unset;
};

// The header names object 1 as the root, so the first object of a body has to carry that id.
std::string Header() { return Hex("00 01000000 ffffffff 01000000 00000000"); }
// Writes the length as a single byte, which holds for texts below 128 bytes; longer ones need a
// second length byte.
std::string Text(const std::string& text) { return static_cast<char>(text.size()) + text; }

Hand SampleHand() { return {.time = 1.5f, .counts = {7, -1}, .cards = {{true, Suit::Heart}, {false, Suit::Spade}}}; }

/// SampleHand record by record. A list may have room for more items than it holds: `spare` are the nulls there.
std::string SampleHandBytes(const std::string& capacity = "02", const std::string& spare = "") {
  const std::string list = Text("System.Collections.Generic.List`1[[Card, Kestrelmoor]]");
  const std::string library = Hex("02000000");
  std::string bytes = Header() + Hex("0c") + library + Text("Kestrelmoor");
  // A class record lists its member names, then one type byte for each (00 primitive, 01 string,
  // 07 primitive array, 03 system class), then the details of those types, and only then the
  // values: 1.5, a null, and references to objects 3 and 4.
  bytes += Hex("05 01000000") + Text("Hand") + Hex("04000000") + Text("time") + Text("name") + Text("counts") +
           Text("cards") + Hex("00 01 07 03  0b 08") + list + library + Hex("0000c03f 0a 09 03000000 09 04000000");
  // Object 3, the counts: two 32-bit integers, 7 and -1.
  bytes += Hex("0f 03000000 02000000 08 07000000 ffffffff");
  // Object 4 is the list. Its _items refer to array 5, and _size is 2 whatever the array's length.
  bytes += Hex("04 04000000") + list + Hex("03000000") + Text("_items") + Text("_size") + Text("_version") +
           Hex("04 00 00") + Text("Card[]") + library + Hex("08 08  09 05000000 02000000 00000000");
  // Array 5 has as many places as `capacity` says. With "04" and the spare "0d 02", two references
  // and a run of two nulls fill the four places.
  bytes += Hex("07 05000000 00 01000000" + capacity + "000000 04") + Text("Card") + library +
           Hex("09 06000000 09 07000000" + spare);
  // The first card spells out the layout of its class, which the second then reuses.
  bytes += Hex("05 06000000") + Text("Card") + Hex("02000000") + Text("up") + Text("suit") + Hex("00 04 01") +
           Text("Suit") + library + library + Hex("01");
  // An enum is a nested class with one integer, value__, and a negative id, here -8.
  bytes +=
      Hex("05 f8ffffff") + Text("Suit") + Hex("01000000") + Text("value__") + Hex("00 08") + library + Hex("04000000");
  // Card 7 borrows the layout of object 6 and its suit that of object -8, so only ids and values
  // follow.
  bytes += Hex("01 07000000 06000000 00  01 f7ffffff f8ffffff 01000000");
  return bytes + Hex("0b");
}

TEST(RecordStream, FramesATextRoot) {
  EXPECT_EQ(WriteRecordStream(std::string("abc")), Header() + Hex("06 01000000 03 616263 0b"));
  // A length of 300 takes two bytes, the low seven bits first: 300 is 2 * 128 + 44, and 44 with
  // the continuation bit is ac, followed by 02.
  const std::string text(300, 'x');
  const std::string bytes = Header() + Hex("06 01000000 ac02") + text + Hex("0b");
  EXPECT_EQ(WriteRecordStream(text), bytes);
  // Bytes behind the end record are ignored.
  EXPECT_EQ(ReadRecordStream<std::string>(bytes + std::string(9, '\0')), text);
}

TEST(RecordStream, AgreesWithAClassGraphWrittenByHand) {
  // Compared as hexadecimal digits, so that a failure prints something readable.
  EXPECT_EQ(ToHex(WriteRecordStream(SampleHand())), ToHex(SampleHandBytes()));
  EXPECT_EQ(ReadRecordStream<Hand>(SampleHandBytes()), SampleHand());
  EXPECT_EQ(ReadRecordStream<Hand>(SampleHandBytes("04", "0d 02")), SampleHand());
}

TEST(RecordStream, CarriesEveryKindOfMember) {
  // The tick count is odd and above 2 to the power of 53, so a detour through a double would lose
  // its last digit. The empty text, pile and level must survive as well.
  const Everything record{.start = DateTime(2018, 12, 1),
                          .ticks = 638'000'000'000'000'001,
                          .links = {"a", ""},
                          .flags = {true, false},
                          .piles = {{{1, 2}, {}}},
                          .levels = {{0, {10, 20}}, {3, {}}}};
  EXPECT_EQ(ReadRecordStream<Everything>(WriteRecordStream(record)), record);
}

TEST(RecordStream, RefusesOtherRootsAndHostileStreams) {
  EXPECT_THROW(ReadRecordStream<Card>(SampleHandBytes()), FormatError);
  EXPECT_THROW(ReadRecordStream<std::string>(SampleHandBytes()), FormatError);
  EXPECT_THROW(ReadRecordStream<Hand>(WriteRecordStream(std::string("abc"))), FormatError);

  std::string deep;
  // Each round opens an array of one item, whose item is the next array, so a reader that recurses
  // without a limit would run out of stack.
  for (int i = 0; i < 10'000; ++i) deep += "10 01000000 01000000";
  const std::string bodies[] = {
      "06 01000000 ffffffff07",               // a text of 2 GB
      "10 01000000 ffffff7f 0e ffffff7f 0b",  // two thousand million nulls
      "10 01000000 01000000 0d 02 0b",        // more nulls than items
      "10 01000000 01000000 09 02000000 0b",  // a reference to nothing
      "06 01000000 00 06 01000000 00 0b",
      deep,  // an id twice; nesting without end
  };
  // These go to the low-level reader, so the refusal cannot come from a mismatch with a record
  // type.
  for (const std::string& body : bodies) {
    EXPECT_THROW(nrbf::Read(Header() + Hex(body)), FormatError) << body.substr(0, 40);
  }
}

TEST(RecordStream, SurvivesDamageAnywhere) {
  const std::string whole = SampleHandBytes();
  for (size_t i = 0; i < whole.size(); ++i) {
    // Every cut has to be noticed, from the empty stream to one that lacks just the end record.
    EXPECT_THROW(ReadRecordStream<Hand>(whole.substr(0, i)), FormatError) << i;
    // The bytes stand for a zero, a small number, the mark of a reference, and the highest byte,
    // which can turn a length negative.
    for (const char byte : {'\x00', '\x01', '\x09', '\xff'}) {
      std::string damaged = whole;
      damaged[i] = byte;
      try {
        // Damage may go unnoticed, as when it changes a digit of the time or puts back the same
        // byte. The read may then succeed, but it must not invent cards, and an exception of
        // another type fails the test.
        EXPECT_LE(ReadRecordStream<Hand>(damaged).cards.size(), 2u);
      } catch (const FormatError&) {
        continue;
      }
    }
  }
}

}  // namespace
}  // namespace km
