#pragma once

#include <string_view>

namespace km {

/// How a language writes numbers.
struct Culture {
  std::string_view name;
  std::string_view decimalSeparator;
  std::string_view groupSeparator;

  /// Decimal point and comma groups: the form of stored and transmitted numbers.
  static const Culture& Invariant();
  /// One of "ko", "en", "ja", "es", "de", "fr", "pt", "zh-TW", "zh-CN", "ru", "it" and "id"; else the invariant one.
  static const Culture& Named(std::string_view name);

  /// The culture that Format uses on this thread; the invariant one at first.
  static const Culture& Current();
  static void SetCurrent(std::string_view name);
};

}  // namespace km
