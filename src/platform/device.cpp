/*
 * Fills a Device from the running system. The locale variables give language and country, uname
 * gives the host and system names, and a file of the kernel gives the model, with uname's machine
 * type to fall back on. SetLocale also works alone on any locale name.
 */
#include "platform/device.h"

#include <sys/utsname.h>

#include <cstdlib>

#include "base/files.h"
#include "base/text.h"

namespace km {
namespace {

/// By the two-letter code of a locale, and by the older codes that some systems still use.
SystemLanguage LanguageOf(std::string_view code, std::string_view country) {
  using enum SystemLanguage;
  // The empty name, "C" and "POSIX" name no language and count as English. Chinese is not in the
  // table, because its written form depends on the country.
  static constexpr std::pair<std::string_view, SystemLanguage> kLanguages[] = {
      {"", English},         {"C", English},     {"POSIX", English},    {"af", Afrikaans},     {"ar", Arabic},
      {"eu", Basque},        {"be", Belarusian}, {"bg", Bulgarian},     {"ca", Catalan},       {"cs", Czech},
      {"da", Danish},        {"nl", Dutch},      {"en", English},       {"et", Estonian},      {"fo", Faroese},
      {"fi", Finnish},       {"fr", French},     {"de", German},        {"el", Greek},         {"he", Hebrew},
      {"iw", Hebrew},        {"hu", Hungarian},  {"is", Icelandic},     {"id", Indonesian},    {"in", Indonesian},
      {"it", Italian},       {"ja", Japanese},   {"ko", Korean},        {"lv", Latvian},       {"lt", Lithuanian},
      {"no", Norwegian},     {"nb", Norwegian},  {"nn", Norwegian},     {"pl", Polish},        {"pt", Portuguese},
      {"ro", Romanian},      {"ru", Russian},    {"sh", SerboCroatian}, {"sr", SerboCroatian}, {"hr", SerboCroatian},
      {"bs", SerboCroatian}, {"sk", Slovak},     {"sl", Slovenian},     {"es", Spanish},       {"sv", Swedish},
      {"th", Thai},          {"tr", Turkish},    {"uk", Ukrainian},     {"vi", Vietnamese}};
  if (code == "zh")
    return country == "TW" || country == "HK" || country == "MO" ? ChineseTraditional : ChineseSimplified;
  for (const auto& [name, language] : kLanguages) {
    if (name == code) return language;
  }
  return Unknown;
}

std::string LocaleName() {
  // LC_ALL overrides LC_MESSAGES, which overrides LANG. A variable that is set but empty is passed
  // over.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return {};
}

}  // namespace

void Device::SetLocale(const std::string& locale) {
  // Cuts off encoding and modifier, so "sr_RS.UTF-8@latin" splits into "sr" and "RS". Split must
  // give at least one part even for an empty name, because parts[0] is read unchecked.
  const std::vector<std::string> parts = Split(locale.substr(0, locale.find_first_of(".@")), '_');
  // Set before the language, which needs it to tell the forms of Chinese apart.
  country = parts.size() > 1 ? ToUpper(parts[1]) : "";
  language = LanguageOf(parts[0], country);
}

Device Device::Detect() {
  Device device;
  device.SetLocale(LocaleName());
  // Zeroed, so the names read as empty texts if uname fails.
  utsname system{};
  uname(&system);
  device.name = system.nodename;
  device.operatingSystem = std::string(system.sysname) + " " + system.release;
  device.model = Trim(ReadFile("/sys/devices/virtual/dmi/id/product_name").value_or(""));
  if (device.model.empty()) device.model = system.machine;
  return device;
}

}  // namespace km
