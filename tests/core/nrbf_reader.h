#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A strict reader of MS-NRBF record streams, written from the format's description alone and sharing no code with the
/// game's own writer and reader, so that a test can tell whether what the game stores is a well-formed stream. It
/// knows every record of a serialised object graph (not the remoting messages), checks every count, id, type and
/// reference, and keeps what it read for the test to look at.
namespace km::msnrbf {

struct StreamError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The PrimitiveTypeEnumeration.
enum class Primitive : uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

/// One member value or array item: null, a primitive, or the id of an object (a text, an instance or an array).
struct Item {
  enum class Kind { Null, Primitive, Object } kind = Kind::Null;
  Primitive primitive = Primitive::Int32;
  /// A primitive as a number: integers and booleans exactly, a DateTime as its ticks without the kind bits.
  int64_t integer = 0;
  double real = 0;
  /// Decimal and Char as they are written.
  std::string text;
  int32_t id = 0;
};

struct Object {
  enum class Kind { Text, Instance, Array } kind = Kind::Instance;
  std::string text;
  std::string className;
  /// Empty for a system class.
  std::string library;
  std::vector<std::string> memberNames;
  /// One for each member, or one for each item of an array.
  std::vector<Item> values;
};

struct Document {
  int32_t rootId = 0;
  std::map<int32_t, Object> objects;

  const Object& Root() const { return objects.at(rootId); }
  const Object& Of(const Item& item) const;
  /// The value of the named member of an instance.
  const Item& Member(const Object& instance, std::string_view name) const;
};

/// Reads a whole stream, from its header record to its end record; only zero bytes may follow. Throws StreamError at
/// the first fault.
Document Read(std::string_view bytes);

}  // namespace km::msnrbf
