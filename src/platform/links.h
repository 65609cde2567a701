#pragma once

#include <functional>
#include <optional>
#include <string>

namespace km {

/// Opens addresses in the user's browser or mail program.
class Links {
 public:
  Links();

  /// Only "https://" and "mailto:" addresses are opened; any other gives false and a warning. No address is logged.
  bool Open(const std::string& url);

  static bool IsHttps(const std::string& url);

  /// Whether a program was started for a link moments ago, so that it may be taking the screen. A launch is told once.
  bool TakeLaunch();

  /// Hands an accepted address to the desktop. The harness puts a recorder here.
  std::function<bool(const std::string& url)> launcher;

 private:
  /// In unscaled seconds.
  std::optional<float> _launchedAt;
};

}  // namespace km
