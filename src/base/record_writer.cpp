#include <map>
#include <queue>

#include "base/record_graph.h"
#include "base/record_tags.h"

namespace km::nrbf {
namespace {

constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kNoHeaders = -1;

/// Writes the root, then each object in the order in which it was first referred to.
class Writer {
 public:
  explicit Writer(const Graph& graph) : _graph(graph) {}

  std::string Run() {
    Put(Tag::Header, kRootId, kNoHeaders, kMajorVersion, kMinorVersion);
    if (const auto* text = std::get_if<std::string>(&_graph.root)) {
      Put(Tag::String, kRootId, *text);
    } else {
      Put(Tag::Library, kLibraryId, std::string(kLibraryName));
      Schedule(std::get<Reference>(_graph.root), kRootId);
    }
    for (; !_waiting.empty(); _waiting.pop()) PutObject(_graph.objects[_waiting.front()], _ids[_waiting.front()]);
    Put(Tag::End);
    return std::move(_bytes);
  }

 private:
  template <class... Fields>
  void Put(const Fields&... fields) {
    (PutField(fields), ...);
  }

  template <class T>
  requires std::is_scalar_v<T>
  void PutField(T number) { _bytes.append(reinterpret_cast<const char*>(&number), sizeof number); }

  void PutField(const std::string& text) {
    size_t length = text.size();
    for (; length >= kMoreLength; length >>= kLengthBits) PutField(static_cast<uint8_t>(length | kMoreLength));
    PutField(static_cast<uint8_t>(length));
    _bytes += text;
  }

  void PutField(DateTime moment) { PutField(moment.Ticks()); }
  void PutField(std::monostate) { PutField(Tag::Null); }

  void PutField(Reference reference) {
    const Object& object = _graph.objects[reference.index];
    // Nothing refers to a value, which a negative id marks.
    if (object.isInline) return PutObject(object, -_nextId++);
    if (!_ids.contains(reference.index)) Schedule(reference, _nextId++);
    Put(Tag::Reference, _ids[reference.index]);
  }

  void Schedule(Reference reference, int32_t id) {
    _ids[reference.index] = id;
    _waiting.push(reference.index);
  }

  void PutObject(const Object& object, int32_t id) {
    if (object.isArray) {
      PutArrayHead(object.type, id, static_cast<int32_t>(object.values.size()));
    } else {
      PutClassHead(object, id);
    }
    for (const Value& value : object.values) {
      if (std::holds_alternative<std::string>(value)) Put(Tag::String, _nextId++);
      std::visit([this](const auto& held) { PutField(held); }, value);
    }
  }

  void PutClassHead(const Object& object, int32_t id) {
    const auto [described, isFirst] = _describedClasses.emplace(object.type.name, id);
    if (!isFirst) return Put(Tag::ClassWithId, id, described->second);

    const bool isSystem = object.type.binary == BinaryType::SystemClass;
    Put(isSystem ? Tag::SystemClassWithMembersAndTypes : Tag::ClassWithMembersAndTypes, id, object.type.name,
        static_cast<int32_t>(object.members.size()));
    for (const Member& member : object.members) Put(member.name);
    for (const Member& member : object.members) Put(member.type.binary);
    for (const Member& member : object.members) PutTypeDetail(member.type);
    if (!isSystem) Put(kLibraryId);
  }

  void PutArrayHead(const Type& item, int32_t id, int32_t length) {
    constexpr int32_t kRank = 1;
    if (item.binary == BinaryType::Primitive) return Put(Tag::PrimitiveArray, id, length, item.primitive);
    if (item.binary == BinaryType::String) return Put(Tag::StringArray, id, length);
    Put(Tag::Array, id, item.name.ends_with("[]") ? ArrayShape::Jagged : ArrayShape::Single, kRank, length,
        item.binary);
    PutTypeDetail(item);
  }

  void PutTypeDetail(const Type& type) {
    if (type.binary == BinaryType::Primitive || type.binary == BinaryType::PrimitiveArray) Put(type.primitive);
    if (type.binary == BinaryType::SystemClass) Put(type.name);
    if (type.binary == BinaryType::Class) Put(type.name, kLibraryId);
  }

  const Graph& _graph;
  std::string _bytes;
  int32_t _nextId = kLibraryId + 1;
  std::map<size_t, int32_t> _ids;
  std::queue<size_t> _waiting;
  std::map<std::string, int32_t> _describedClasses;
};

}  // namespace

std::string Write(const Graph& graph) { return Writer(graph).Run(); }

}  // namespace km::nrbf
