#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "base/files.h"
#include "base/text.h"

namespace km {

/// The string literals that the game's sources pass as the first argument of these calls, also as either side of a
/// condition, each with a file that does so. Tests run in the project's root.
inline std::map<std::string, std::string> LiteralsPassedTo(std::initializer_list<std::string_view> calls) {
  std::map<std::string, std::string> literals;
  for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
    const std::string source = ReadFile(entry.path()).value_or("");
    for (const std::string_view call : calls) {
      for (size_t start = source.find(call); start != source.npos; start = source.find(call, start + 1)) {
        int depth = 0;
        for (size_t at = start + call.size(); at < source.size() && depth >= 0; ++at) {
          depth += (source[at] == '(') - (source[at] == ')') - (source[at] == ',' && depth == 0);
          if (source[at] != '"') continue;
          const size_t end = source.find('"', at + 1);
          const bool isPieceOfName = source[at - 2] == '+' || source[end + 2] == '+';
          if (depth == 0 && !isPieceOfName) literals[source.substr(at + 1, end - at - 1)] = entry.path();
          at = end;
        }
      }
    }
  }
  return literals;
}

}  // namespace km
