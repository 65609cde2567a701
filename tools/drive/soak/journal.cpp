/*
 * Keeps a short tail of stamped lines beside a tally that is never cut; one call can feed both,
 * and the two reports only read them.
 */
#include "drive/soak/journal.h"

#include <fmt/format.h>

#include <vector>

namespace km::soak {
namespace {

constexpr size_t kKeptLines = 30;

}  // namespace

void Journal::Note(std::string_view line) {
  _lines.push_back(fmt::format("{:9} {}\n", frame, line));
  if (_printsAtOnce) fmt::print(stderr, "{}", _lines.back());
  // Lines from Reach pass through here too and use up the same thirty places.
  if (_lines.size() > kKeptLines) _lines.pop_front();
}

void Journal::Reach(const std::string& group, const std::string& what) {
  ++_reached[group][what];
  Note(fmt::format("  ({}: {})", group, what));
}

std::string Journal::LastLines() const { return fmt::to_string(fmt::join(_lines, "")); }

std::string Journal::Reached() const {
  // Both maps are sorted, so groups and entries come out by name, not in the order reached.
  std::string text;
  for (const auto& [group, counts] : _reached) {
    std::vector<std::string> entries;
    for (const auto& [what, count] : counts) entries.push_back(fmt::format("{} {}", what, count));
    text += fmt::format("{}: {}\n", group, fmt::join(entries, ", "));
  }
  return text;
}

}  // namespace km::soak
