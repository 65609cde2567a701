#pragma once

#include <string>
#include <string_view>

#include "base/text.h"

namespace km {

/// Bytes from pairs of hexadecimal digits, with any spaces between them.
inline std::string Hex(std::string_view text) {
  const std::string digits = ReplaceAll(text, " ", "");
  std::string bytes;
  for (size_t i = 0; i < digits.size(); i += 2) bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
  return bytes;
}

}  // namespace km
