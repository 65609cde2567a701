#include "base/record_binding.h"

#include <fmt/format.h>

namespace km::nrbf {
namespace {

/// A search among this many member names counts as one value.
constexpr size_t kMembersPerValue = 64;

/// A type as an argument of a generic system class: system types need no library name.
std::string Argument(const Type& type) {
  return type.binary == BinaryType::Class ? fmt::format("[{}, {}]", type.name, kLibraryName)
                                          : fmt::format("[{}]", type.name);
}

Type GenericOf(std::string_view name, std::string_view arguments) {
  return {.binary = BinaryType::SystemClass, .name = fmt::format("System.Collections.Generic.{}[{}]", name, arguments)};
}

std::string_view PrimitiveName(PrimitiveType primitive) {
  switch (primitive) {
    case PrimitiveType::Boolean:
      return "System.Boolean";
    case PrimitiveType::Double:
      return "System.Double";
    case PrimitiveType::Int32:
      return "System.Int32";
    case PrimitiveType::Int64:
      return "System.Int64";
    case PrimitiveType::Single:
      return "System.Single";
    case PrimitiveType::DateTime:
      return "System.DateTime";
    case PrimitiveType::None:
      break;
  }
  return "System.Object";
}

Type Int32() { return PrimitiveOf(PrimitiveType::Int32); }

}  // namespace

Type PrimitiveOf(PrimitiveType primitive) {
  return {BinaryType::Primitive, primitive, std::string(PrimitiveName(primitive))};
}

Type TextType() { return {.binary = BinaryType::String, .name = "System.String"}; }

Type ClassType(std::string_view name) { return {.binary = BinaryType::Class, .name = std::string(name)}; }

Type ArrayOf(const Type& item) {
  const BinaryType binary = item.binary == BinaryType::Primitive ? BinaryType::PrimitiveArray
                            : item.binary == BinaryType::String  ? BinaryType::StringArray
                            : item.binary == BinaryType::Class   ? BinaryType::Class
                                                                 : BinaryType::SystemClass;
  return {binary, item.primitive, item.name + "[]"};
}

Type ListOf(const Type& item) { return GenericOf("List`1", Argument(item)); }

Type DictionaryOf(const Type& key, const Type& value) {
  return GenericOf("Dictionary`2", Argument(key) + "," + Argument(value));
}

Value StoreObject(Graph& graph, Object object) {
  graph.objects.push_back(std::move(object));
  return Reference{graph.objects.size() - 1};
}

Value StoreEnum(Graph& graph, Type type, int32_t number) {
  return StoreObject(
      graph, {.type = std::move(type), .isInline = true, .members = {{"value__", Int32()}}, .values = {number}});
}

Value StoreArray(Graph& graph, const Type& item, std::vector<Value> items) {
  return StoreObject(graph, {.type = item, .isArray = true, .values = std::move(items)});
}

Value StoreList(Graph& graph, const Type& item, std::vector<Value> items) {
  const auto size = static_cast<int32_t>(items.size());
  const Value array = StoreArray(graph, item, std::move(items));
  return StoreObject(graph, {.type = ListOf(item),
                             .members = {{"_items", ArrayOf(item)}, {"_size", Int32()}, {"_version", Int32()}},
                             .values = {array, size, 0}});
}

Value StoreDictionary(Graph& graph, const Type& key, const Type& value, std::vector<std::pair<Value, Value>> pairs) {
  const Type pairType = GenericOf("KeyValuePair`2", Argument(key) + "," + Argument(value));
  std::vector<Value> items;
  items.reserve(pairs.size());
  for (auto& pair : pairs) {
    items.push_back(StoreObject(graph, {.type = pairType,
                                        .isInline = true,
                                        .members = {{"key", key}, {"value", value}},
                                        .values = {std::move(pair.first), std::move(pair.second)}}));
  }
  const auto size = static_cast<int32_t>(items.size());
  const Value array = StoreArray(graph, pairType, std::move(items));
  return StoreObject(
      graph,
      {.type = DictionaryOf(key, value),
       .members = {{"Version", Int32()}, {"Comparer", {}}, {"HashSize", Int32()}, {"KeyValuePairs", ArrayOf(pairType)}},
       .values = {0, Value(), size, array}});
}

const Object& Loader::Instance(const Value& value, std::string_view className) {
  const Object& object = Resolve(value);
  if (object.isArray || object.type.name != className) {
    throw FormatError(fmt::format("a stored object is not a {}", className));
  }
  return object;
}

const Value& Loader::MemberOf(const Value& instance, std::string_view name) {
  const Object& object = Resolve(instance);
  Spend(1 + object.members.size() / kMembersPerValue);
  for (size_t i = 0; i < object.members.size(); ++i) {
    if (object.members[i].name == name) return object.values[i];
  }
  throw FormatError(fmt::format("a stored object lacks the member {}", name));
}

std::span<const Value> Loader::ArrayItems(const Value& array) {
  if (IsNull(array)) return {};
  const Object& object = Resolve(array);
  if (!object.isArray) throw FormatError("a stored object is not an array");
  Spend(object.values.size());
  return object.values;
}

std::span<const Value> Loader::ListItems(const Value& list) {
  if (IsNull(list)) return {};
  const std::span<const Value> items = ArrayItems(MemberOf(list, "_items"));
  const int32_t size = As<int32_t>(MemberOf(list, "_size"));
  if (size < 0 || size > std::ssize(items)) throw FormatError("a stored list has the wrong size");
  return items.first(size);
}

std::span<const Value> Loader::DictionaryPairs(const Value& dictionary) {
  if (IsNull(dictionary) || As<int32_t>(MemberOf(dictionary, "HashSize")) == 0) return {};
  return ArrayItems(MemberOf(dictionary, "KeyValuePairs"));
}

std::string Loader::Text(const Value& value) {
  if (IsNull(value)) return {};
  const auto& text = As<std::string>(value);
  Spend(text.size() / sizeof(Value));
  return text;
}

const Object& Loader::Resolve(const Value& value) { return _graph.objects[As<Reference>(value).index]; }

void Loader::Spend(size_t count) {
  _spent += count;
  if (_spent > kMaxValues) throw FormatError("the stored data is too large");
}

}  // namespace km::nrbf
