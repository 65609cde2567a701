#include "platform/device.h"

#include <sys/utsname.h>

#include <cstdlib>

#include "base/files.h"
#include "base/text.h"

namespace km {
namespace {

SystemLanguage LanguageOf(std::string_view code, std::string_view country) {
  using enum SystemLanguage;
  static constexpr std::pair<std::string_view, SystemLanguage> kLanguages[] = {
      {"", English},      {"C", English},     {"POSIX", English}, {"en", English},  {"fr", French},
      {"de", German},     {"id", Indonesian}, {"it", Italian},    {"ja", Japanese}, {"ko", Korean},
      {"pt", Portuguese}, {"ru", Russian},    {"es", Spanish}};
  if (code == "zh")
    return country == "TW" || country == "HK" || country == "MO" ? ChineseTraditional : ChineseSimplified;
  for (const auto& [name, language] : kLanguages) {
    if (name == code) return language;
  }
  return Unknown;
}

std::string LocaleName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return {};
}

}  // namespace

void Device::SetLocale(const std::string& locale) {
  const std::vector<std::string> parts = Split(locale.substr(0, locale.find_first_of(".@")), '_');
  country = parts.size() > 1 ? ToUpper(parts[1]) : "";
  language = LanguageOf(parts[0], country);
}

Device Device::Detect() {
  Device device;
  device.SetLocale(LocaleName());
  utsname system{};
  uname(&system);
  device.name = system.nodename;
  device.operatingSystem = std::string(system.sysname) + " " + system.release;
  device.model = Trim(ReadFile("/sys/devices/virtual/dmi/id/product_name").value_or(""));
  if (device.model.empty()) device.model = system.machine;
  return device;
}

}  // namespace km
