#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>

namespace km::soak {

/// What a soak did last, and how often it has reached each thing.
class Journal {
 public:
  explicit Journal(bool printsAtOnce) : _printsAtOnce(printsAtOnce) {}

  void Note(std::string_view line);
  /// Counts, and notes it too.
  void Reach(const std::string& group, const std::string& what);

  std::string LastLines() const;
  /// One line for each group.
  std::string Reached() const;

  /// Over all launches.
  std::int64_t frame = 0;

 private:
  bool _printsAtOnce;
  std::deque<std::string> _lines;
  std::map<std::string, std::map<std::string, int>> _reached;
};

}  // namespace km::soak
