#pragma once

#include <cstddef>
#include <string_view>

namespace km {

/// Entry `index` of a list such as "A, B, C"; empty past its end.
constexpr std::string_view NameInList(std::string_view list, int index) {
  constexpr std::string_view kSeparator = ", ";
  if (index < 0) return {};
  for (; index > 0; --index) {
    const std::size_t end = list.find(kSeparator);
    if (end == std::string_view::npos) return {};
    list.remove_prefix(end + kSeparator.size());
  }
  return list.substr(0, list.find(kSeparator));
}

}  // namespace km

/// Declares an enumeration numbered from 0 together with `NameOf(member)`, for members that name an asset.
#define KM_NAMED_ENUM(Type, ...)                                                                              \
  enum class Type { __VA_ARGS__ };                                                                            \
  constexpr std::string_view NameOf(Type value) { return NameInList(#__VA_ARGS__, static_cast<int>(value)); } \
  static_assert(true)
