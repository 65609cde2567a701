#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "base/culture.h"
#include "base/date_time.h"
#include "base/parse.h"

namespace km {

/// One argument of Format. It only refers to a text, so it must not outlive the call.
struct FormatArgument {
  FormatArgument(std::string_view text) : value(text) {}
  FormatArgument(const std::string& text) : value(std::string_view(text)) {}
  FormatArgument(const char* text) : value(std::string_view(text)) {}
  FormatArgument(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
  FormatArgument(float number) : value(number) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(DateTime moment) : value(moment) {}
  template <class T>
  requires std::integral<T> || std::is_enum_v<T> FormatArgument(T number) : value(static_cast<int64_t>(number)) {}

  std::variant<std::string_view, int64_t, float, double, DateTime> value;
};

std::string FormatArguments(const Culture& culture, std::string_view format, std::span<const FormatArgument> arguments);

/// Fills the items "{index[,width][:pattern]}" of a text; "{{" and "}}" are single braces. A number takes the
/// patterns N, F, D and X with an optional digit count, or a picture of "0", "#", "," and "." such as "#,##0"; halves
/// round away from zero. A date takes the patterns of DateTime::ToString. An item that is malformed or has no
/// argument stays in the text as it is.
template <class... Args>
std::string Format(const Culture& culture, std::string_view format, const Args&... args) {
  const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
  return FormatArguments(culture, format, arguments);
}

/// Formats for the player, in the current culture.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return Format(Culture::Current(), format, args...);
}

template <class... Args>
std::string FormatInvariant(std::string_view format, const Args&... args) {
  return Format(Culture::Invariant(), format, args...);
}

}  // namespace km
