#pragma once

#include <nlohmann/json.hpp>
#include <type_traits>

#include "gameserver/message_records.h"

namespace km::KestrelmoorCommon {

/// Turns any record of the game server into a JSON object and back. A member travels under a letter and its position:
/// "R01" in a request, "N01" in a reply, "C01" in a block.
class JsonConvert {
 public:
  /// Adds the record's keys to `object`. Texts and blocks that are none are left out.
  template <class Record>
  static void Serialize(const Record& record, Json& object) {
    if constexpr (kIsNotify<Record>) WebProtocol::JsonConvert::Serialize_BaseNotify(record, object);
    ForEachMember(record, [&object](const std::string& key, const auto& member) {
      if (Json value = Write(member); !value.is_null()) object[key] = std::move(value);
    });
  }

  /// A member whose key is missing or null keeps its value. Throws FormatError for one that does not convert.
  template <class Record>
  static void Deserialize(Record& record, const Json& object) {
    Require(object.is_object(), "an object");
    if constexpr (kIsNotify<Record>) WebProtocol::JsonConvert::Deserialize_BaseNotify(record, object);
    ForEachMember(record, [&object](const std::string& key, auto& member) {
      if (const Json* value = FindMember(object, key)) Read(*value, member);
    });
  }

 private:
  using Config = std::map<std::string, std::string>;

  template <class Record>
  static constexpr bool kIsNotify = std::is_base_of_v<WebProtocol::BaseNotify, Record>;

  template <class Record>
  static std::string KeyOf(int position) {
    // Four members break the rule, and the server expects them to.
    if (std::is_same_v<Record, CMigrationRequest> && position == 9) return "R9";
    if (std::is_same_v<Record, CSynchronizationRequest> && position == 10) return "N10";
    if (std::is_same_v<Record, CUpdateItemNotify> || std::is_same_v<Record, CUpdateEventStageNotify>) return "R01";
    return Key(kIsNotify<Record> ? 'N' : std::is_base_of_v<WebProtocol::BaseRequest, Record> ? 'R' : 'C', position);
  }

  template <class Record, class Visitor>
  static void ForEachMember(Record& record, Visitor visit) {
    using Plain = std::remove_const_t<Record>;
    const auto visitAll = [&visit](auto&... members) {
      [[maybe_unused]] int position = 0;
      (visit(KeyOf<Plain>(++position), members), ...);
    };
    if constexpr (std::is_same_v<Plain, CEventStageInfo>) {
      visitAll(record.i32EventID, record.i32StageID, record.i32CPoint, record.strCData);
    } else {
      std::apply(visitAll, record.Members());
    }
  }

  template <class T>
  static Json Write(const T& value) {
    if constexpr (std::is_class_v<T>) {
      Json object = Json::object();
      Serialize(value, object);
      return object;
    } else {
      return value;
    }
  }
  template <class T>
  static Json Write(const std::optional<T>& value) {
    return value ? Write(*value) : Json();
  }
  template <class T>
  static Json Write(const std::vector<T>& entries) {
    Json list = Json::array();
    for (const T& entry : entries) list.push_back(Write(entry));
    return list;
  }
  /// The event progress of the player record always holds a text, if only an empty one.
  static Json Write(const std::string& text) { return text; }
  static Json Write(const Config& config) { return config; }
  static Json Write(const ItemCounts& counts);

  /// Numbers and flags are read leniently, enumerations and texts strictly.
  template <class T>
  static void Read(const Json& value, T& member) {
    if constexpr (std::is_class_v<T>) {
      Deserialize(member, value);
    } else if constexpr (std::is_enum_v<T>) {
      Require(WebProtocol::JsonConvert::IsInt32(value), "a member of an enumeration");
      member = static_cast<T>(value.get<int>());
    } else {
      const std::int64_t number = ReadWholeNumber(value);
      Require(std::in_range<T>(number), "a number in its range");
      member = static_cast<T>(number);
    }
  }
  template <class T>
  static void Read(const Json& value, std::optional<T>& member) {
    member = T();
    Read(value, *member);
  }
  template <class T>
  static void Read(const Json& value, std::vector<T>& entries) {
    Require(value.is_array(), "a list");
    entries.clear();
    for (const Json& entry : value) {
      if (!entry.is_null()) Read(entry, entries.emplace_back());
    }
  }
  static void Read(const Json& value, bool& flag);
  static void Read(const Json& value, std::string& text);
  static void Read(const Json& value, Config& config);
  static void Read(const Json& value, ItemCounts& counts);

  static std::int64_t ReadWholeNumber(const Json& value);
  static std::string Key(char letter, int position);
  static void Require(bool holds, const char* expected);
};

}  // namespace km::KestrelmoorCommon
