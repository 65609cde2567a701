/*
 * Reads and writes the fields that replies share, and builds the envelope around an outgoing
 * command. Absent texts are written as null, and reading accepts that null but not a missing key.
 */
#include "gameserver/transport/base_records.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace km::WebProtocol {
namespace {

Json TextOrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

// The order of the tests matters, since operator[] on a const object is undefined for a missing
// key. The result refers into `object` and must not outlive it.
const Json& BaseKey(const Json& object, const char* key, bool (*hasItsType)(const Json&)) {
  if (!object.is_object() || !object.contains(key) || !hasItsType(object[key])) {
    throw FormatError(std::string("the reply lacks a usable \"") + key + "\"");
  }
  return object[key];
}

std::optional<std::string> OptionalText(const Json& object, const char* key) {
  const Json& value = BaseKey(object, key, [](const Json& found) { return found.is_string() || found.is_null(); });
  return value.is_null() ? std::nullopt : std::optional(value.get<std::string>());
}

}  // namespace

std::string CommandData::Envelope() const {
  // JsonData is already JSON text and goes in as a string, so the receiver has to parse twice.
  return JsonConvert::ToText(
      {{"_C", Command}, {"_D", JsonData}, {"_S", Seed}, {"_P", TextOrNull(PID)}, {"_SI", TextOrNull(SID)}});
}

void JsonConvert::Serialize_BaseNotify(const BaseNotify& notify, Json& object) {
  object["_E"] = notify.ErrorCode;
  object["_M"] = TextOrNull(notify.ErrorMessage);
  object["_R"] = notify.Result;
  object["_P"] = TextOrNull(notify.PID);
  object["_SI"] = TextOrNull(notify.SID);
}

void JsonConvert::Deserialize_BaseNotify(BaseNotify& notify, const Json& object) {
  notify.ErrorCode = BaseKey(object, "_E", IsInt32).get<int>();
  notify.ErrorMessage = OptionalText(object, "_M");
  notify.Result = BaseKey(object, "_R", [](const Json& found) { return found.is_boolean(); }).get<bool>();
  notify.PID = OptionalText(object, "_P");
  notify.SID = OptionalText(object, "_SI");
}

// An indent of -1 means a single line, and bytes that are not valid UTF-8 are replaced where dump
// would otherwise throw.
std::string JsonConvert::ToText(const Json& value) { return value.dump(-1, ' ', true, Json::error_handler_t::replace); }

bool JsonConvert::IsInt32(const Json& value) {
  // Unsigned values also count as integers, so they are tested first: read as signed, 2^64 - 1
  // would become -1 and pass.
  if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
  return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

}  // namespace km::WebProtocol
