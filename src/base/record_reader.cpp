#include <cstring>
#include <map>

#include "base/record_graph.h"
#include "base/record_tags.h"

namespace km::nrbf {
namespace {

/// A copy of a text counts against kMaxValues as one value for each of these bytes.
constexpr size_t kBytesPerValue = 32;
/// The two top bits of a stored date name its time zone.
constexpr int64_t kTickBits = (int64_t{1} << 62) - 1;

void Require(bool holds, const char* fault) {
  if (!holds) throw FormatError(std::string("the record stream ") + fault);
}

/// A record may refer to one that follows it, so references hold stream ids until the end record.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : _rest(bytes) {}

  Graph Run() {
    Require(Take<Tag>() == Tag::Header, "has no header");
    _graph.root = Unresolved(Take<int32_t>());
    Take<int32_t>();
    Require(Take<int32_t>() == kMajorVersion && Take<int32_t>() == kMinorVersion, "has an unknown version");
    for (Tag tag = TakeTag(); tag != Tag::End; tag = TakeTag()) TakeDefinition(tag, 0);

    Resolve(_graph.root);
    for (Object& object : _graph.objects) {
      for (Value& value : object.values) Resolve(value);
    }
    return std::move(_graph);
  }

 private:
  static Reference Unresolved(int32_t id) { return {static_cast<uint32_t>(id)}; }

  void Resolve(Value& value) {
    const auto* reference = std::get_if<Reference>(&value);
    if (!reference) return;
    const auto found = _defined.find(reference->index);
    Require(found != _defined.end(), "refers to a missing object");
    if (const auto* text = std::get_if<std::string>(&found->second)) Spend(text->size() / kBytesPerValue);
    value = found->second;
  }

  void Spend(size_t values) {
    _spent += values;
    Require(_spent <= kMaxValues, "is too large");
  }

  std::string_view TakeBytes(size_t count) {
    Require(count <= _rest.size(), "is incomplete");
    const std::string_view bytes = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return bytes;
  }

  template <class T>
  T Take() {
    T number;
    std::memcpy(&number, TakeBytes(sizeof number).data(), sizeof number);
    return number;
  }

  size_t TakeCount() {
    const auto count = Take<int32_t>();
    Require(count >= 0, "has a negative length");
    return count;
  }

  std::string TakeText() {
    size_t length = 0;
    for (int shift = 0;; shift += kLengthBits) {
      Require(shift < 32, "has a text that is too long");
      const auto group = Take<uint8_t>();
      length |= static_cast<size_t>(group & ~kMoreLength) << shift;
      if (!(group & kMoreLength)) return std::string(TakeBytes(length));
    }
  }

  /// Skips library records: no class is ever looked up by name.
  Tag TakeTag() {
    auto tag = Take<Tag>();
    for (; tag == Tag::Library; tag = Take<Tag>()) {
      Take<int32_t>();
      TakeText();
    }
    return tag;
  }

  Value TakePrimitive(PrimitiveType type) {
    switch (type) {
      case PrimitiveType::Boolean:
        return Take<uint8_t>() != 0;
      case PrimitiveType::Double:
        return Take<double>();
      case PrimitiveType::Int32:
        return Take<int32_t>();
      case PrimitiveType::Int64:
        return Take<int64_t>();
      case PrimitiveType::Single:
        return Take<float>();
      case PrimitiveType::DateTime:
        return DateTime(Take<int64_t>() & kTickBits);
      default:
        throw FormatError("the record stream has an unsupported primitive type");
    }
  }

  void TakeTypeDetail(Type& type) {
    Require(type.binary <= BinaryType::PrimitiveArray, "has an unknown member type");
    if (type.binary == BinaryType::Primitive || type.binary == BinaryType::PrimitiveArray) {
      type.primitive = Take<PrimitiveType>();
    }
    if (type.binary == BinaryType::SystemClass || type.binary == BinaryType::Class) type.name = TakeText();
    if (type.binary == BinaryType::Class) Take<int32_t>();
  }

  /// A record that defines a text or an object.
  Reference TakeDefinition(Tag tag, int depth) {
    Require(depth < kMaxDepth, "is nested too deeply");
    Spend(1);
    const Reference id = Unresolved(Take<int32_t>());
    Value value;
    if (tag == Tag::String) {
      value = TakeText();
    } else {
      Object object = TakeObject(tag, id, depth);
      value = Reference{_graph.objects.size()};
      _graph.objects.push_back(std::move(object));
    }
    Require(_defined.emplace(id.index, std::move(value)).second, "uses an id twice");
    return id;
  }

  Object TakeObject(Tag tag, Reference id, int depth) {
    switch (tag) {
      case Tag::SystemClassWithMembersAndTypes:
        return TakeInstance(_classes[id.index] = TakeClass(BinaryType::SystemClass), depth);
      case Tag::ClassWithMembersAndTypes:
        return TakeInstance(_classes[id.index] = TakeClass(BinaryType::Class), depth);
      case Tag::ClassWithId: {
        const auto described = _classes.find(Unresolved(Take<int32_t>()).index);
        Require(described != _classes.end(), "refers to a missing class");
        return TakeInstance(described->second, depth);
      }
      case Tag::Array:
      case Tag::PrimitiveArray:
      case Tag::ObjectArray:
      case Tag::StringArray:
        return TakeArray(tag, depth);
      default:
        throw FormatError("the record stream has an unsupported record");
    }
  }

  /// An object with its members described and no values yet.
  Object TakeClass(BinaryType kind) {
    Object object{.type = {.binary = kind, .name = TakeText()}};
    for (size_t count = TakeCount(); count > 0; --count) {
      Spend(1);
      object.members.push_back({TakeText(), {}});
    }
    for (Member& member : object.members) member.type.binary = Take<BinaryType>();
    for (Member& member : object.members) TakeTypeDetail(member.type);
    if (kind == BinaryType::Class) Take<int32_t>();
    return object;
  }

  Object TakeInstance(Object object, int depth) {
    Spend(object.type.name.size() / kBytesPerValue);
    for (const Member& member : object.members) {
      Spend(1 + (member.name.size() + member.type.name.size()) / kBytesPerValue);
    }
    TakeValues(object, object.members.size(), depth);
    return object;
  }

  Object TakeArray(Tag tag, int depth) {
    if (tag == Tag::Array) {
      Require(Take<ArrayShape>() <= ArrayShape::Jagged && Take<int32_t>() == 1, "has an unsupported array");
    }
    const size_t length = TakeCount();
    Spend(length);
    Object array{.isArray = true};
    if (tag == Tag::Array) array.type.binary = Take<BinaryType>();
    if (tag == Tag::PrimitiveArray) array.type.binary = BinaryType::Primitive;
    if (tag == Tag::StringArray) array.type.binary = BinaryType::String;
    TakeTypeDetail(array.type);
    TakeValues(array, length, depth);
    return array;
  }

  void TakeValues(Object& object, size_t count, int depth) {
    std::vector<Value>& values = object.values;
    while (values.size() < count) {
      const Type& type = object.isArray ? object.type : object.members[values.size()].type;
      if (type.binary == BinaryType::Primitive) {
        values.push_back(TakePrimitive(type.primitive));
      } else if (const Tag tag = TakeTag(); tag == Tag::NullRun || tag == Tag::ShortNullRun) {
        const size_t nulls = tag == Tag::NullRun ? TakeCount() : Take<uint8_t>();
        Require(nulls <= count - values.size(), "has too many nulls");
        values.resize(values.size() + nulls);
      } else {
        values.push_back(TakeValue(tag, depth));
      }
    }
  }

  Value TakeValue(Tag tag, int depth) {
    if (tag == Tag::Null) return {};
    if (tag == Tag::Reference) return Unresolved(Take<int32_t>());
    if (tag == Tag::TypedPrimitive) return TakePrimitive(Take<PrimitiveType>());
    return TakeDefinition(tag, depth + 1);
  }

  std::string_view _rest;
  Graph _graph;
  size_t _spent = 0;
  /// By stream id.
  std::map<size_t, Value> _defined;
  std::map<size_t, Object> _classes;
};

}  // namespace

Graph Read(std::string_view bytes) { return Reader(bytes).Run(); }

}  // namespace km::nrbf
