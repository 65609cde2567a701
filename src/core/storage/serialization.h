#pragma once

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace km {

/// Carries a dictionary through a format that knows only lists, as one list of keys and one of values.
template <class Key, class Value>
class Serialization {
 public:
  explicit Serialization(std::map<Key, Value> dictionary = {}) : _dictionary(std::move(dictionary)) {}

  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : _dictionary) {
      keys.push_back(key);
      values.push_back(value);
    }
  }

  /// Entries of the longer list that have no partner are dropped.
  void OnAfterDeserialize() {
    _dictionary.clear();
    for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i) _dictionary.emplace(keys[i], values[i]);
  }

  const std::map<Key, Value>& ToDictionary() const { return _dictionary; }

  std::vector<Key> keys;
  std::vector<Value> values;

 private:
  std::map<Key, Value> _dictionary;
};

}  // namespace km
