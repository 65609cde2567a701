#include "base/parse.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "base/text.h"

namespace km {
namespace {

template <class T>
std::optional<T> TryParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(number))) return std::nullopt;
  return number;
}

template <class T>
T Required(std::optional<T> value, std::string_view text, std::string_view expected) {
  if (!value) throw FormatError(fmt::format("\"{}\" is not {}", text, expected));
  return *value;
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) { return TryParseNumber<int>(text); }
std::optional<int64_t> TryParseLong(std::string_view text) { return TryParseNumber<int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParseNumber<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return TryParseNumber<double>(text); }

std::optional<bool> TryParseBool(std::string_view text) {
  if (EqualsIgnoreCase(Trim(text), "true")) return true;
  if (EqualsIgnoreCase(Trim(text), "false")) return false;
  return std::nullopt;
}

int ParseInt(std::string_view text) { return Required(TryParseInt(text), text, "a 32-bit integer"); }
int64_t ParseLong(std::string_view text) { return Required(TryParseLong(text), text, "a 64-bit integer"); }
float ParseFloat(std::string_view text) { return Required(TryParseFloat(text), text, "a number"); }
double ParseDouble(std::string_view text) { return Required(TryParseDouble(text), text, "a number"); }
bool ParseBool(std::string_view text) { return Required(TryParseBool(text), text, "true or false"); }

}  // namespace km
