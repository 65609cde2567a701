#include "base/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <utility>

#include "base/parse.h"

namespace km {
namespace {

/// Copying and writing a value recurse, so a hostile depth is refused before any value is made.
void CheckDepth(std::string_view text) {
  int depth = 0;
  int line = 1;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char character = text[i];
    if (character == '\n') ++line;
    if (character == '"') inString = !inString;
    if (inString) {
      if (character == '\\') ++i;
    } else if (character == ']' || character == '}') {
      --depth;
    } else if ((character == '[' || character == '{') && ++depth > kMaxJsonDepth) {
      throw FormatError(fmt::format("parse error at line {}: nested deeper than {} levels", line, kMaxJsonDepth));
    }
  }
}

/// The library's message without its error id and without the quoted input, which may be a secret.
std::string Describe(const Json::exception& error) {
  std::string_view message = error.what();
  if (const size_t idEnd = message.find("] "); idEnd != std::string_view::npos) message.remove_prefix(idEnd + 2);
  return std::string(message.substr(0, message.find("; last read")));
}

std::optional<int64_t> AsInteger(const Json& value) {
  constexpr double kFirstTooLarge = 0x1p63;
  if (value.is_number_unsigned() && !std::in_range<int64_t>(value.get<uint64_t>())) return std::nullopt;
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_string()) return TryParseLong(value.get_ref<const std::string&>());
  if (!value.is_number_float()) return std::nullopt;
  const double number = value.get<double>();
  if (number != std::trunc(number) || std::abs(number) >= kFirstTooLarge) return std::nullopt;
  return static_cast<int64_t>(number);
}

std::optional<double> AsReal(const Json& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return TryParseDouble(value.get_ref<const std::string&>());
  return std::nullopt;
}

template <class T>
bool Assign(const std::optional<T>& value, T& out) {
  if (value) out = *value;
  return value.has_value();
}

}  // namespace

Json ParseJson(std::string_view text) {
  CheckDepth(text);
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    throw FormatError(Describe(error));
  }
}

std::optional<Json> TryParseJson(std::string_view text) {
  try {
    return std::optional<Json>(std::in_place, ParseJson(text));
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

std::string WriteJson(const Json& value, int indent) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

Json JsonFloat(float value) { return TryParseDouble(fmt::format("{}", value)).value_or(0); }

const Json* FindMember(const Json& object, std::string_view name) {
  if (!object.is_object()) return nullptr;
  for (const auto& [key, member] : object.get_ref<const Json::object_t&>()) {
    if (key == name) return member.is_null() ? nullptr : &member;
  }
  return nullptr;
}

std::vector<const Json*> JsonItems(const Json& array) {
  std::vector<const Json*> items;
  if (!array.is_array()) return items;
  for (const Json& item : array) items.push_back(&item);
  return items;
}

bool IsJsonArray(const Json& value) { return value.is_array(); }

bool ReadJson(const Json& value, bool& out) {
  if (value.is_boolean()) return Assign<bool>(value.get<bool>(), out);
  if (const auto number = AsInteger(value)) return Assign<bool>(*number != 0, out);
  return value.is_string() && Assign(TryParseBool(value.get_ref<const std::string&>()), out);
}

bool ReadJson(const Json& value, int& out) {
  const std::optional<int64_t> number = AsInteger(value);
  return number && std::in_range<int>(*number) && Assign<int>(static_cast<int>(*number), out);
}

bool ReadJson(const Json& value, int64_t& out) { return Assign(AsInteger(value), out); }

bool ReadJson(const Json& value, float& out) {
  const std::optional<double> number = AsReal(value);
  return number && std::abs(*number) <= std::numeric_limits<float>::max() &&
         Assign<float>(static_cast<float>(*number), out);
}

bool ReadJson(const Json& value, double& out) { return Assign(AsReal(value), out); }

bool ReadJson(const Json& value, std::string& out) {
  if (!value.is_string() && !value.is_number() && !value.is_boolean()) return false;
  out = value.is_string() ? value.get<std::string>() : value.dump();
  return true;
}

}  // namespace km
