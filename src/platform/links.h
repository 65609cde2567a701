#pragma once

#include <functional>
#include <string>

namespace km {

/// Opens addresses in the user's browser or mail program.
class Links {
 public:
  Links();

  /// Only "https://" and "mailto:" addresses are opened; any other gives false and a warning. No address is logged.
  bool Open(const std::string& url) const;

  static bool IsHttps(const std::string& url);

  /// Hands an accepted address to the desktop. The harness puts a recorder here.
  std::function<bool(const std::string& url)> launcher;
};

}  // namespace km
