/*
 * Turns the bytes of an MS-NRBF stream into a Document in one forward pass and throws StreamError
 * at the first breach of the format. Read hands the bytes to a Parser, whose Run takes the header
 * and then the top-level records; ReadRecord passes these on to ReadInstance or ReadArray, which
 * call it again for nested values. They all eat from the front of one shared view, so the order of
 * the Take calls is the layout of the format. References and reachability are settled after the
 * end record, because an object may be named before it is defined.
 */
#include "core/nrbf_reader.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <set>

namespace km::msnrbf {
namespace {

/// The RecordTypeEnumeration, without the records of remoting calls.
enum class Record : uint8_t {
  // Take copies a byte straight into this type, so a value without a name here can occur; Run and
  // ReadRecord throw on it.
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

// The last three shapes carry lower bounds, and ReadArray finds them by comparing with
// SingleOffset, so the order of the names must stay.
enum class ArrayType : uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

/// What a member or an array item is declared to hold.
struct Declared {
  // Object accepts the widest choice of records, which suits top-level records and the members of
  // classes that are written without types.
  BinaryType binary = BinaryType::Object;
  Primitive primitive = Primitive::Int32;
  std::string className;
};

/// The description of a class, which later instances may refer to by the id of the first.
struct Layout {
  std::string className;
  std::string library;
  // Names and types run in parallel: the type at an index belongs to the name at the same index.
  std::vector<std::string> names;
  std::vector<Declared> types;
};

// ReadRecord, ReadInstance and ReadArray call one another, so this bounds the stack that a stream
// can use up.
constexpr int kMostNesting = 100;
/// More items than this in one array are taken for damage rather than data.
constexpr int64_t kMostItems = int64_t{1} << 22;
constexpr int kLengthBytes = 5;
/// 31 December 9999, 23:59:59.9999999.
constexpr uint64_t kLastTicks = 3'155'378'975'999'999'999;
constexpr int kKindShift = 62;

// Being a function and not an assert macro, it leaves the reads that callers put into the
// condition in place in every build.
void Check(bool holds, const char* fault) {
  if (!holds) throw StreamError(fault);
}

// The lead byte tells how many bytes a character takes, and the rest must each begin with the bits
// 10. For "ü", C3 BC, C3 >> 5 is 6, so the length is 2, and BC & C0 is 80.
bool IsUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<uint8_t>(text[i]);
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    // The length is 0 for a continuation byte without a lead; the second half keeps the loop below
    // from reading past the end.
    if (length == 0 || i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      if ((static_cast<uint8_t>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

bool IsArrayRecord(Record record) {
  return record == Record::BinaryArray || record == Record::ArraySinglePrimitive ||
         record == Record::ArraySingleObject || record == Record::ArraySingleString;
}

bool IsClassRecord(Record record) {
  return record == Record::ClassWithId || record == Record::SystemClassWithMembers ||
         record == Record::ClassWithMembers || record == Record::SystemClassWithMembersAndTypes ||
         record == Record::ClassWithMembersAndTypes;
}

class Parser {
 public:
  // The parser holds a view, so the caller's bytes must outlive Run. The finished document holds
  // copies and no longer needs them.
  explicit Parser(std::string_view bytes) : _rest(bytes) {}

  Document Run() {
    Check(Take<Record>() == Record::SerializedStreamHeader, "the stream does not begin with its header");
    _document.rootId = Take<int32_t>();
    Take<int32_t>();  // The id of the headers of a remoting call, which a plain graph has none of.
    // The && fixes the order of the two reads: the major version comes first in the stream, then
    // the minor one.
    Check(Take<int32_t>() == 1 && Take<int32_t>() == 0, "the stream is not of version 1.0");
    Check(_document.rootId > 0, "the root's id is not positive");

    for (Record record = NextRecord(); record != Record::MessageEnd; record = NextRecord()) {
      const bool definesObject = record == Record::BinaryObjectString || IsClassRecord(record) || IsArrayRecord(record);
      Check(definesObject, "a record outside every object defines none");
      ReadRecord(record, Declared{}, 0);
    }
    Check(std::ranges::all_of(_rest, [](char byte) { return byte == 0; }), "more than zeros follow the end record");
    Check(_document.objects.contains(_document.rootId), "the root is missing");
    // This has to wait for the end of the stream, as a reference may precede its object, and has
    // to come before CheckAllReachable, which looks up each id it meets.
    for (const int32_t id : _referred) Check(_document.objects.contains(id), "a reference names no object");
    CheckAllReachable();
    // A member is not moved on return by itself; without the move the whole graph would be copied.
    return std::move(_document);
  }

 private:
  template <class T>
  T Take() {
    T number;
    // The view need not be aligned for the number, hence the copy. The format is little-endian,
    // and the bytes are taken in the order of the host.
    std::memcpy(&number, TakeBytes(sizeof number).data(), sizeof number);
    return number;
  }

  std::string_view TakeBytes(size_t count) {
    Check(count <= _rest.size(), "the stream ends early");
    const std::string_view bytes = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return bytes;
  }

  int32_t TakeCount() {
    const auto count = Take<int32_t>();
    Check(count >= 0, "a count is negative");
    return count;
  }

  /// A LengthPrefixedString: its length in groups of seven bits, the lowest first, in at most five bytes.
  std::string TakeString() {
    uint32_t length = 0;
    for (int index = 0;; ++index) {
      Check(index < kLengthBytes, "a string's length runs over five bytes");
      const auto group = Take<uint8_t>();
      // Four groups give 28 bits, so the fifth may add three more: 7 << 28 plus the rest reaches
      // 2^31 - 1. The limit also rules out a continuation bit here.
      if (index == kLengthBytes - 1) Check(group <= 0x07, "a string is longer than 2^31 - 1 bytes");
      // The bytes AC 02, for example, give 0x2C | (2 << 7), which is 44 + 256 = 300.
      length |= static_cast<uint32_t>(group & 0x7F) << (7 * index);
      if ((group & 0x80) == 0) break;
    }
    std::string text(TakeBytes(length));
    Check(IsUtf8(text), "a string is not UTF-8");
    return text;
  }

  /// Libraries may come before any record.
  Record NextRecord() {
    auto record = Take<Record>();
    while (record == Record::BinaryLibrary) {
      // The id is read in a statement of its own because the order in which a call evaluates its
      // arguments is not fixed.
      const auto id = Take<int32_t>();
      Check(_libraries.emplace(id, TakeString()).second, "two libraries share an id");
      record = Take<Record>();
    }
    return record;
  }

  std::string LibraryNamed(int32_t id) {
    const auto found = _libraries.find(id);
    Check(found != _libraries.end(), "a class names a library that has not come yet");
    return found->second;
  }

  Primitive TakePrimitiveType() {
    const auto type = Take<uint8_t>();
    // The numbers that pass are exactly those with a name in Primitive, so the cast below cannot
    // yield a nameless value.
    Check(type >= 1 && type <= 16 && type != 4, "a primitive type is unknown or not allowed here");
    return static_cast<Primitive>(type);
  }

  template <class T>
  Item Integer(Primitive type) {
    // An unsigned 64-bit value above 2^63 - 1 keeps its bits but shows as a negative number; the
    // largest one reads as -1.
    return {.kind = Item::Kind::Primitive, .primitive = type, .integer = static_cast<int64_t>(Take<T>())};
  }

  Item TakePrimitive(Primitive type) {
    switch (type) {
      case Primitive::Boolean: {
        Item item = Integer<uint8_t>(type);
        Check(item.integer <= 1, "a Boolean is neither 0 nor 1");
        return item;
      }
      case Primitive::Byte:
        return Integer<uint8_t>(type);
      case Primitive::SByte:
        return Integer<int8_t>(type);
      case Primitive::Int16:
        return Integer<int16_t>(type);
      case Primitive::UInt16:
        return Integer<uint16_t>(type);
      case Primitive::Int32:
        return Integer<int32_t>(type);
      case Primitive::UInt32:
        return Integer<uint32_t>(type);
      case Primitive::Int64:
      case Primitive::TimeSpan:
        return Integer<int64_t>(type);
      case Primitive::UInt64:
        return Integer<uint64_t>(type);
      case Primitive::Single:
        return {.kind = Item::Kind::Primitive, .primitive = type, .real = Take<float>()};
      case Primitive::Double:
        return {.kind = Item::Kind::Primitive, .primitive = type, .real = Take<double>()};
      case Primitive::DateTime: {
        const auto raw = Take<uint64_t>();
        Check((raw >> kKindShift) <= 2, "a DateTime has an unknown kind");
        // The two top bits hold the kind and the lower 62 the ticks. For 0x4000000000000001 the
        // kind is 1 and the ticks are 1; the kind is checked and then dropped.
        const uint64_t ticks = raw & ((uint64_t{1} << kKindShift) - 1);
        Check(ticks <= kLastTicks, "a DateTime lies after the year 9999");
        return {.kind = Item::Kind::Primitive, .primitive = type, .integer = static_cast<int64_t>(ticks)};
      }
      case Primitive::Char: {
        const auto lead = static_cast<uint8_t>(_rest.empty() ? 0 : _rest.front());
        // A Char has no length before it, so its first byte is looked at without being taken. At
        // the end of the stream the length becomes 1, and TakeBytes throws.
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::string text(TakeBytes(length));
        Check(IsUtf8(text), "a Char is not UTF-8");
        return {.kind = Item::Kind::Primitive, .primitive = type, .text = std::move(text)};
      }
      case Primitive::Decimal:
        return {.kind = Item::Kind::Primitive, .primitive = type, .text = TakeString()};
    }
    throw StreamError("a primitive type is unknown");
  }

  /// The BinaryTypeEnumeration of every member, then the additional information of each.
  std::vector<Declared> TakeMemberTypes(size_t count) {
    // All type bytes come before the first detail, hence two loops. An Int32 member followed by a
    // String member is 00 01 08: two types, then the 8 that tells which primitive the first one
    // is.
    std::vector<Declared> types(count);
    for (Declared& type : types) {
      const auto binary = Take<uint8_t>();
      Check(binary <= 7, "a member type is unknown");
      type.binary = static_cast<BinaryType>(binary);
    }
    for (Declared& type : types) TakeTypeDetail(type);
    return types;
  }

  void TakeTypeDetail(Declared& type) {
    if (type.binary == BinaryType::Primitive || type.binary == BinaryType::PrimitiveArray) {
      type.primitive = TakePrimitiveType();
    } else if (type.binary == BinaryType::SystemClass) {
      type.className = TakeString();
    } else if (type.binary == BinaryType::Class) {
      type.className = TakeString();
      // The name is not kept; the call is there for its check that the library has been seen.
      LibraryNamed(Take<int32_t>());
    }
  }

  void Define(int32_t id, Object object) {
    // Negative ids pass, but since a MemberReference must be positive, such an object can be
    // reached only from the place where it is written.
    Check(id != 0, "an object has the id 0");
    Check(_document.objects.emplace(id, std::move(object)).second, "two objects share an id");
  }

  static bool Accepts(const Declared& declared, Record record) {
    switch (declared.binary) {
      case BinaryType::Object:
        return true;
      case BinaryType::String:
        return record == Record::BinaryObjectString;
      case BinaryType::SystemClass:
      case BinaryType::Class:
        // An array of class instances has no type of its own and is declared by a class name such
        // as "Card[]", so an array record is let in for those names.
        return IsClassRecord(record) || (IsArrayRecord(record) && declared.className.ends_with("[]"));
      case BinaryType::ObjectArray:
        return record == Record::ArraySingleObject || record == Record::BinaryArray;
      case BinaryType::StringArray:
        return record == Record::ArraySingleString || record == Record::BinaryArray;
      case BinaryType::PrimitiveArray:
        return record == Record::ArraySinglePrimitive || record == Record::BinaryArray;
      case BinaryType::Primitive:
        // Primitives of a declared type are written bare, without a record; ReadInstance and
        // ReadArray read them before they would get here.
        return false;
    }
    return false;
  }

  /// A record that stands for one value of the declared type.
  Item ReadRecord(Record record, const Declared& declared, int depth) {
    // Nulls and references count as a level too: an instance at depth 99 may hold bare primitives
    // but not even a null.
    Check(depth < kMostNesting, "objects are nested too deeply");
    if (record == Record::ObjectNull) return {};
    if (record == Record::MemberReference) {
      const auto id = Take<int32_t>();
      Check(id > 0, "a reference is not positive");
      _referred.push_back(id);
      return {.kind = Item::Kind::Object, .id = id};
    }
    if (record == Record::MemberPrimitiveTyped) {
      Check(declared.binary == BinaryType::Object, "a typed primitive stands where no object may");
      return TakePrimitive(TakePrimitiveType());
    }
    Check(Accepts(declared, record), "a record does not fit the type declared for it");
    const auto id = Take<int32_t>();
    if (record == Record::BinaryObjectString) {
      Define(id, {.kind = Object::Kind::Text, .text = TakeString()});
    } else if (IsClassRecord(record)) {
      // The object is stored after its members have been read, so nested objects enter the
      // document before the one that holds them.
      Define(id, ReadInstance(record, id, declared, depth));
    } else if (IsArrayRecord(record)) {
      Define(id, ReadArray(record, declared, depth));
    } else {
      throw StreamError("a record type is unknown");
    }
    return {.kind = Item::Kind::Object, .id = id};
  }

  Object ReadInstance(Record record, int32_t id, const Declared& declared, int depth) {
    Layout layout;
    if (record == Record::ClassWithId) {
      const auto found = _layouts.find(Take<int32_t>());
      Check(found != _layouts.end(), "an instance refers to a class that has not come yet");
      layout = found->second;
    } else {
      layout.className = TakeString();
      for (int32_t count = TakeCount(); count > 0; --count) layout.names.push_back(TakeString());
      const bool hasTypes =
          record == Record::SystemClassWithMembersAndTypes || record == Record::ClassWithMembersAndTypes;
      // Without types in the stream, each member gets the default Declared and may hold any
      // object.
      layout.types = hasTypes ? TakeMemberTypes(layout.names.size()) : std::vector<Declared>(layout.names.size());
      if (record == Record::ClassWithMembers || record == Record::ClassWithMembersAndTypes) {
        layout.library = LibraryNamed(Take<int32_t>());
      }
      // This must come before the members are read: a node whose next member is another node
      // refers back to this layout while the outer node is still unfinished.
      _layouts[id] = layout;
    }
    if (declared.binary == BinaryType::Class || declared.binary == BinaryType::SystemClass) {
      // The names must be equal, so an instance of a derived class is refused as well.
      Check(layout.className == declared.className, "an instance is not of the class declared for it");
    }

    Object object{.className = layout.className, .library = layout.library, .memberNames = layout.names};
    for (const Declared& type : layout.types) {
      object.values.push_back(type.binary == BinaryType::Primitive ? TakePrimitive(type.primitive)
                                                                   : ReadRecord(NextRecord(), type, depth + 1));
    }
    return object;
  }

  Object ReadArray(Record record, const Declared& declared, int depth) {
    Declared item;
    int64_t length = 0;
    if (record == Record::BinaryArray) {
      const auto shape = Take<uint8_t>();
      Check(shape <= static_cast<uint8_t>(ArrayType::RectangularOffset), "an array has an unknown shape");
      const auto rank = Take<int32_t>();
      const bool isRectangular = shape == static_cast<uint8_t>(ArrayType::Rectangular) ||
                                 shape == static_cast<uint8_t>(ArrayType::RectangularOffset);
      Check(isRectangular ? rank >= 1 && rank <= 32 : rank == 1, "an array has an impossible rank");
      length = 1;
      for (int32_t dimension = 0; dimension < rank; ++dimension) {
        // The length is at most 2^22 before each step and a count is below 2^31, so the product
        // stays under 2^53 and cannot overflow.
        length *= TakeCount();
        Check(length <= kMostItems, "an array is too long");
      }
      // The lower bounds are skipped, one for each dimension; the items are kept as one flat list.
      if (shape >= static_cast<uint8_t>(ArrayType::SingleOffset)) TakeBytes(sizeof(int32_t) * rank);
      const auto binary = Take<uint8_t>();
      Check(binary <= 7, "an array's item type is unknown");
      item.binary = static_cast<BinaryType>(binary);
      TakeTypeDetail(item);
    } else {
      length = TakeCount();
      Check(length <= kMostItems, "an array is too long");
      if (record == Record::ArraySinglePrimitive) {
        item = {.binary = BinaryType::Primitive, .primitive = TakePrimitiveType()};
      }
      if (record == Record::ArraySingleString) item.binary = BinaryType::String;
    }
    if (declared.binary == BinaryType::PrimitiveArray) {
      Check(item.binary == BinaryType::Primitive && item.primitive == declared.primitive,
            "an array's items are not of the primitive type declared for them");
    }
    if (declared.binary == BinaryType::StringArray) {
      Check(item.binary == BinaryType::String, "an array's items are not the strings declared");
    }

    Object array{.kind = Object::Kind::Array};
    while (std::ssize(array.values) < length) {
      if (item.binary == BinaryType::Primitive) {
        array.values.push_back(TakePrimitive(item.primitive));
        continue;
      }
      const Record next = NextRecord();
      if (next == Record::ObjectNullMultiple256 || next == Record::ObjectNullMultiple) {
        const int64_t nulls = next == Record::ObjectNullMultiple256 ? Take<uint8_t>() : TakeCount();
        // With a length of 5 and two items read, a run of 3 ends the array and a run of 4 throws.
        // A run of 0 is refused too.
        Check(nulls >= 1 && nulls <= length - std::ssize(array.values), "a run of nulls does not fit its array");
        // The added items are default ones, whose kind is Null.
        array.values.resize(array.values.size() + nulls);
      } else {
        array.values.push_back(ReadRecord(next, item, depth + 1));
      }
    }
    return array;
  }

  void CheckAllReachable() const {
    std::set<int32_t> reached = {_document.rootId};
    std::deque<int32_t> waiting = {_document.rootId};
    for (; !waiting.empty(); waiting.pop_front()) {
      for (const Item& value : _document.objects.at(waiting.front()).values) {
        // An id is queued the first time it is met, so graphs with cycles come to an end.
        if (value.kind == Item::Kind::Object && reached.insert(value.id).second) waiting.push_back(value.id);
      }
    }
    // The ids reached are all keys of the objects, so equal sizes mean equal sets.
    Check(reached.size() == _document.objects.size(), "an object cannot be reached from the root");
  }

  std::string_view _rest;
  Document _document;
  std::map<int32_t, std::string> _libraries;
  std::map<int32_t, Layout> _layouts;
  std::vector<int32_t> _referred;
};

}  // namespace

const Object& Document::Of(const Item& item) const {
  // Nulls and primitives end here with StreamError, before their unused id 0 is looked up.
  Check(item.kind == Item::Kind::Object, "the value is no object");
  return objects.at(item.id);
}

const Item& Document::Member(const Object& instance, std::string_view name) const {
  // The index of the name is the index of its value. Texts and arrays have no member names, so
  // asking them for a member throws.
  const auto found = std::ranges::find(instance.memberNames, name);
  Check(found != instance.memberNames.end(), "the instance has no such member");
  return instance.values.at(found - instance.memberNames.begin());
}

Document Read(std::string_view bytes) { return Parser(bytes).Run(); }

}  // namespace km::msnrbf
