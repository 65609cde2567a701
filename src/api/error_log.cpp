#include "api/error_log.h"

#include "base/text.h"

namespace km {
namespace {

/// The start of a text, measured in both ways.
struct Prefix {
  size_t bytes = 0;
  size_t units = 0;
};

Prefix WithNextCharacter(std::string_view text, Prefix prefix) {
  constexpr char32_t kLastSingleUnit = 0xFFFF;
  prefix.units += NextCodePoint(text, prefix.bytes) > kLastSingleUnit ? 2 : 1;
  return prefix;
}

}  // namespace

std::string CutErrorLog(std::string_view log) {
  Prefix kept;
  while (kept.bytes < log.size()) {
    const Prefix longer = WithNextCharacter(log, kept);
    if (longer.units > kErrorLogLimit) break;
    kept = longer;
  }
  if (kept.bytes == log.size()) return std::string(log);

  if (const size_t lineEnd = log.find('\n', kept.bytes); lineEnd != log.npos) {
    while (kept.bytes <= lineEnd) kept = WithNextCharacter(log, kept);
  }
  return std::string(log.substr(0, kept.bytes)) + "===" + std::to_string(kept.units);
}

}  // namespace km
