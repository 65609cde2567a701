#pragma once

#include <string>

namespace km {

/// The platform's language numbers. Languages that no member names are `Unknown`.
enum class SystemLanguage {
  English = 10,
  French = 14,
  German = 15,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Portuguese = 28,
  Russian = 30,
  Spanish = 34,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
};

/// What the game may know of the machine. Plain values, so a test can set them.
struct Device {
  SystemLanguage language = SystemLanguage::English;
  std::string country;  ///< two capitals such as "DE"; empty when the locale names none
  std::string name;
  std::string model;
  std::string type = "Desktop";
  std::string operatingSystem;
  /// Dots per inch; 0, unknown, on the desktop, where the window stands for a phone's screen whatever its size.
  float dpi = 0;
  /// While false, every HTTP request fails and no ad loads.
  bool reachable = true;

  /// Takes the language and the country from a locale name such as "pt_BR.UTF-8".
  void SetLocale(const std::string& locale);

  static Device Detect();
};

}  // namespace km
