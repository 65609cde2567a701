#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/format_error.h"

namespace km {

/// A JSON value that keeps its members in order and 64-bit integers exact. The helpers below read one without its
/// definition; a source that builds or walks one also includes <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

inline constexpr int kMaxJsonDepth = 64;

/// Throws FormatError, whose message has the line, for a text that is malformed or nested deeper than kMaxJsonDepth.
Json ParseJson(std::string_view text);
std::optional<Json> TryParseJson(std::string_view text);

/// Compact unless `indent` is given. Never throws: bytes that are not UTF-8 become U+FFFD.
std::string WriteJson(const Json& value, int indent = -1);

/// A float as the number with its shortest decimal text, so that 0.1f is written 0.1.
Json JsonFloat(float value);

/// Null when `object` is no object, lacks the member or has null there.
const Json* FindMember(const Json& object, std::string_view name);
/// The items of an array; none for any other value.
std::vector<const Json*> JsonItems(const Json& array);
bool IsJsonArray(const Json& value);

/// Tolerant conversions: a number may come as a text and a text as a number, a boolean as 0 or 1. When the value does
/// not fit they return false and leave `out` alone.
bool ReadJson(const Json& value, bool& out);
bool ReadJson(const Json& value, int& out);
bool ReadJson(const Json& value, int64_t& out);
bool ReadJson(const Json& value, float& out);
bool ReadJson(const Json& value, double& out);
bool ReadJson(const Json& value, std::string& out);

template <class Enum>
requires std::is_enum_v<Enum>
bool ReadJson(const Json& value, Enum& out) {
  int number = 0;
  if (!ReadJson(value, number)) return false;
  out = static_cast<Enum>(number);
  return true;
}

/// An item that does not fit keeps its place with the default value. A record joins in with its own ReadJson.
template <class T>
bool ReadJson(const Json& value, std::vector<T>& out) {
  if (!IsJsonArray(value)) return false;
  out.clear();
  for (const Json* source : JsonItems(value)) {
    T item{};
    ReadJson(*source, item);
    out.push_back(std::move(item));
  }
  return true;
}

/// Reads a member into `out`, which keeps its value when the member is missing or does not fit.
template <class T>
bool ReadMember(const Json& object, std::string_view name, T& out) {
  const Json* member = FindMember(object, name);
  return member && ReadJson(*member, out);
}

template <class T>
T MemberOr(const Json& object, std::string_view name, T fallback = {}) {
  ReadMember(object, name, fallback);
  return fallback;
}

}  // namespace km
