#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/date_time.h"
#include "base/format_error.h"

/// The object graph that an MS-NRBF record stream holds. record_stream.h maps typed records onto it.
namespace km::nrbf {

enum class BinaryType : uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray
};

/// The primitive types in use; a stream with any other is refused.
enum class PrimitiveType : uint8_t {
  None = 0,
  Boolean = 1,
  Double = 6,
  Int32 = 8,
  Int64 = 9,
  Single = 11,
  DateTime = 13
};

/// The declared type of a member or of the items of an array.
struct Type {
  BinaryType binary = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::None;
  std::string name;
};

/// An index into Graph::objects.
struct Reference {
  size_t index = 0;
};

using Value = std::variant<std::monostate, bool, int32_t, int64_t, float, double, DateTime, std::string, Reference>;

struct Member {
  std::string name;
  Type type;
};

/// An instance of the class `type`, with one value for each member, or an array of values of that type.
struct Object {
  Type type;
  bool isArray = false;
  /// Enumerations and pairs are values: they are written in their place, not referred to.
  bool isInline = false;
  std::vector<Member> members;
  std::vector<Value> values;
};

struct Graph {
  /// A text or a reference.
  Value root;
  std::vector<Object> objects;
};

/// The library that the classes of kind BinaryType::Class belong to.
inline constexpr std::string_view kLibraryName = "Kestrelmoor";

/// The most values that one stream may hold, and the deepest nesting of its records.
inline constexpr size_t kMaxValues = 1 << 20;
inline constexpr int kMaxDepth = 32;

/// From the header record to the end record.
std::string Write(const Graph& graph);
/// Ignores whatever follows the end record. Throws FormatError for a stream that is malformed, incomplete or too large.
Graph Read(std::string_view bytes);

}  // namespace km::nrbf
