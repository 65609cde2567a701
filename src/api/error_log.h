#pragma once

#include <string>
#include <string_view>

namespace km {

/// The most UTF-16 code units of an error log that are sent before it is cut.
inline constexpr size_t kErrorLogLimit = 1'024'000;

/// A log longer than the limit ends at the first line feed from there on, or without one at the limit itself, and is
/// followed by "===" and the length that was kept.
std::string CutErrorLog(std::string_view log);

}  // namespace km
