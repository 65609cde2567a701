#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "base/record_graph.h"

namespace km {

/// A vector that a record stream holds as an array, not as a list.
template <class T>
struct RecordArray : std::vector<T> {
  using std::vector<T>::vector;
  RecordArray(std::vector<T> items) : std::vector<T>(std::move(items)) {}
};

}  // namespace km

/// How each C++ type is declared in, stored to and loaded from a graph. See record_stream.h.
namespace km::nrbf {

Type PrimitiveOf(PrimitiveType primitive);
Type TextType();
Type ClassType(std::string_view name);
Type ArrayOf(const Type& item);
Type ListOf(const Type& item);
Type DictionaryOf(const Type& key, const Type& value);

Value StoreObject(Graph& graph, Object object);
Value StoreEnum(Graph& graph, Type type, int32_t number);
Value StoreArray(Graph& graph, const Type& item, std::vector<Value> items);
Value StoreList(Graph& graph, const Type& item, std::vector<Value> items);
Value StoreDictionary(Graph& graph, const Type& key, const Type& value, std::vector<std::pair<Value, Value>> pairs);

/// Checked access to a graph that came from outside. It counts what it hands out, so that objects referred to many
/// times cannot blow a small stream up. A null collection has no items.
class Loader {
 public:
  explicit Loader(const Graph& graph) : _graph(graph) {}

  const Object& Instance(const Value& value, std::string_view className);
  const Value& MemberOf(const Value& instance, std::string_view name);
  std::span<const Value> ArrayItems(const Value& array);
  std::span<const Value> ListItems(const Value& list);
  std::span<const Value> DictionaryPairs(const Value& dictionary);
  std::string Text(const Value& value);

  template <class T>
  static const T& As(const Value& value) {
    const T* held = std::get_if<T>(&value);
    if (!held) throw FormatError("a stored value has the wrong type");
    return *held;
  }
  static bool IsNull(const Value& value) { return std::holds_alternative<std::monostate>(value); }

 private:
  const Object& Resolve(const Value& value);
  void Spend(size_t count);

  const Graph& _graph;
  size_t _spent = 0;
};

template <class T>
struct Binding;

template <class T, PrimitiveType kPrimitive>
struct PrimitiveBinding {
  static Type Declared() { return PrimitiveOf(kPrimitive); }
  static Value Store(Graph&, T value) { return value; }
  static void Load(Loader&, const Value& value, T& out) { out = Loader::As<T>(value); }
};

template <>
struct Binding<bool> : PrimitiveBinding<bool, PrimitiveType::Boolean> {};
template <>
struct Binding<int32_t> : PrimitiveBinding<int32_t, PrimitiveType::Int32> {};
template <>
struct Binding<int64_t> : PrimitiveBinding<int64_t, PrimitiveType::Int64> {};
template <>
struct Binding<float> : PrimitiveBinding<float, PrimitiveType::Single> {};
template <>
struct Binding<double> : PrimitiveBinding<double, PrimitiveType::Double> {};
template <>
struct Binding<DateTime> : PrimitiveBinding<DateTime, PrimitiveType::DateTime> {};

template <>
struct Binding<std::string> {
  static Type Declared() { return TextType(); }
  static Value Store(Graph&, const std::string& text) { return text; }
  static void Load(Loader& loader, const Value& value, std::string& out) { out = loader.Text(value); }
};

template <class T>
requires std::is_enum_v<T>
struct Binding<T> {
  static Type Declared() { return ClassType(RecordName(T{})); }
  static Value Store(Graph& graph, T value) { return StoreEnum(graph, Declared(), static_cast<int32_t>(value)); }
  static void Load(Loader& loader, const Value& value, T& out) {
    out = static_cast<T>(Loader::As<int32_t>(loader.MemberOf(value, "value__")));
  }
};

template <class T>
requires requires { T::kRecordName; }
struct Binding<T> {
  static Type Declared() { return ClassType(T::kRecordName); }
  static Value Store(Graph& graph, const T& record) {
    Object object{.type = Declared()};
    T::Members(record, [&]<class M>(std::string_view name, const M& member) {
      object.members.push_back({std::string(name), Binding<M>::Declared()});
      object.values.push_back(Binding<M>::Store(graph, member));
    });
    return StoreObject(graph, std::move(object));
  }
  static void Load(Loader& loader, const Value& value, T& out) {
    loader.Instance(value, T::kRecordName);
    T::Members(out, [&]<class M>(std::string_view name, M& member) {
      Binding<M>::Load(loader, loader.MemberOf(value, name), member);
    });
  }
};

template <class T>
struct Binding<std::optional<T>> {
  static Type Declared() { return Binding<T>::Declared(); }
  static Value Store(Graph& graph, const std::optional<T>& value) {
    return value ? Binding<T>::Store(graph, *value) : Value();
  }
  static void Load(Loader& loader, const Value& value, std::optional<T>& out) {
    out.reset();
    if (!Loader::IsNull(value)) Binding<T>::Load(loader, value, out.emplace());
  }
};

template <class T, class Range>
std::vector<Value> StoreItems(Graph& graph, const Range& range) {
  std::vector<Value> items;
  items.reserve(std::size(range));
  for (const auto& item : range) items.push_back(Binding<T>::Store(graph, item));
  return items;
}

template <class T>
T LoadItem(Loader& loader, const Value& value) {
  T item{};
  Binding<T>::Load(loader, value, item);
  return item;
}

template <class T>
struct Binding<std::vector<T>> {
  static Type Declared() { return ListOf(Binding<T>::Declared()); }
  static Value Store(Graph& graph, const std::vector<T>& list) {
    return StoreList(graph, Binding<T>::Declared(), StoreItems<T>(graph, list));
  }
  static void Load(Loader& loader, const Value& value, std::vector<T>& out) {
    out.clear();
    for (const Value& item : loader.ListItems(value)) out.push_back(LoadItem<T>(loader, item));
  }
};

template <class T>
struct ArrayBinding {
  static Type Declared() { return ArrayOf(Binding<T>::Declared()); }
  static Value Store(Graph& graph, const auto& array) {
    return StoreArray(graph, Binding<T>::Declared(), StoreItems<T>(graph, array));
  }
};

template <class T>
struct Binding<RecordArray<T>> : ArrayBinding<T> {
  static void Load(Loader& loader, const Value& value, RecordArray<T>& out) {
    out.clear();
    for (const Value& item : loader.ArrayItems(value)) out.push_back(LoadItem<T>(loader, item));
  }
};

template <class T, size_t N>
struct Binding<std::array<T, N>> : ArrayBinding<T> {
  static void Load(Loader& loader, const Value& value, std::array<T, N>& out) {
    const std::span<const Value> items = loader.ArrayItems(value);
    if (items.size() != N) throw FormatError("a stored array has the wrong length");
    for (size_t i = 0; i < N; ++i) Binding<T>::Load(loader, items[i], out[i]);
  }
};

template <class K, class V>
struct Binding<std::map<K, V>> {
  static Type Declared() { return DictionaryOf(Binding<K>::Declared(), Binding<V>::Declared()); }
  static Value Store(Graph& graph, const std::map<K, V>& map) {
    std::vector<std::pair<Value, Value>> pairs;
    pairs.reserve(map.size());
    for (const auto& [key, value] : map)
      pairs.push_back({Binding<K>::Store(graph, key), Binding<V>::Store(graph, value)});
    return StoreDictionary(graph, Binding<K>::Declared(), Binding<V>::Declared(), std::move(pairs));
  }
  static void Load(Loader& loader, const Value& value, std::map<K, V>& out) {
    out.clear();
    for (const Value& pair : loader.DictionaryPairs(value)) {
      out[LoadItem<K>(loader, loader.MemberOf(pair, "key"))] = LoadItem<V>(loader, loader.MemberOf(pair, "value"));
    }
  }
};

}  // namespace km::nrbf
