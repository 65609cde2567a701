/*
 * Holds the conversions that need no template: boosters, settings, flags, texts and numbers. The
 * templates in the header walk a record and pick one of these by the type of the member. A
 * mismatch found by Require throws in the middle of that walk, so the members read before it keep
 * their new values.
 */
#include "gameserver/record_codec.h"

#include <fmt/format.h>

#include <cmath>

#include "base/format.h"
#include "base/parse.h"
#include "base/text.h"

namespace km::KestrelmoorCommon {
namespace {

/// By the name of a member or by its number.
EITEM_TYPE ItemNamed(const std::string& name) {
  // The position gives the value: "eItem_Hint" has index 2 and becomes the value two above
  // eItem_Invalid. The list must therefore follow the enumeration without gaps.
  constexpr std::string_view kNames[] = {"eItem_Invalid", "eItem_Undo", "eItem_Hint", "eItem_Shuffle", "eItem_Num"};
  const auto* found = std::ranges::find(kNames, name);
  if (found == std::end(kNames)) return static_cast<EITEM_TYPE>(ParseInt(name));
  return static_cast<EITEM_TYPE>(ToInt(EITEM_TYPE::eItem_Invalid) + (found - kNames));
}

/// Numbers in the invariant form, which is the form in which the settings read them back.
std::string ConfigText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return FormatInvariant("{0}", value.get<bool>());
  if (value.is_number_float()) return FormatInvariant("{0}", value.get<double>());
  // Null becomes an empty text; whole numbers, lists and objects keep their JSON spelling.
  return value.is_null() ? "" : WriteJson(value);
}

}  // namespace

Json JsonConvert::Write(const ItemCounts& counts) {
  Json object = Json::object();
  // JSON keys are texts, so the booster goes out as its decimal number, which ItemNamed reads
  // back.
  for (const auto& [item, count] : counts) object[std::to_string(ToInt(item))] = count;
  return object;
}

void JsonConvert::Read(const Json& value, bool& flag) {
  if (value.is_string()) {
    // " True " passes as true, but the text "1" is refused, unlike the number 1.
    const std::string word = ToLower(Trim(value.get<std::string>()));
    Require(word == "true" || word == "false", "a flag");
    flag = word == "true";
  } else {
    Require(value.is_boolean() || value.is_number(), "a flag");
    flag = value.is_boolean() ? value.get<bool>() : value.get<double>() != 0;
  }
}

void JsonConvert::Read(const Json& value, std::string& text) {
  Require(value.is_string(), "a text");
  text = value.get<std::string>();
}

void JsonConvert::Read(const Json& value, Config& config) {
  Require(value.is_object(), "an object");
  config.clear();
  for (const auto& [name, entry] : value.items()) config[name] = ConfigText(entry);
}

void JsonConvert::Read(const Json& value, ItemCounts& counts) {
  Require(value.is_object(), "an object");
  for (const auto& [name, entry] : value.items()) {
    // A name and a number can be different keys for the same booster; the second one throws and
    // does not overwrite the first.
    const auto [place, isNew] = counts.try_emplace(ItemNamed(name));
    Require(isNew, "each booster once");
    Read(entry, place->second);
  }
}

std::int64_t JsonConvert::ReadWholeNumber(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) return ParseLong(value.get<std::string>());
  Require(value.is_number(), "a number");
  if (value.is_number_float()) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(value.get<double>());
    // Also false for infinities and NaN, which keeps the cast below defined.
    Require(std::abs(rounded) < 0x1p63, "a number in its range");
    return static_cast<std::int64_t>(rounded);
  }
  // An unsigned value above the signed maximum would otherwise turn negative in the conversion.
  Require(!value.is_number_unsigned() || std::in_range<std::int64_t>(value.get<std::uint64_t>()),
          "a number in its range");
  return value.get<std::int64_t>();
}

std::string JsonConvert::Key(char letter, int position) { return fmt::format("{}{:02}", letter, position); }

void JsonConvert::Require(bool holds, const char* expected) {
  if (!holds) throw FormatError(std::string("the message should have ") + expected);
}

}  // namespace km::KestrelmoorCommon
