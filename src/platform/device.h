#pragma once

#include <string>

namespace km {

/// The platform's language numbers: the languages in the order of their English names, then the two written forms of
/// Chinese. A language that none of them names is `Unknown`.
enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Unknown,
};
static_assert(static_cast<int>(SystemLanguage::Dutch) == 9 && static_cast<int>(SystemLanguage::English) == 10 &&
              static_cast<int>(SystemLanguage::Unknown) == 42);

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
