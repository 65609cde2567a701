#pragma once

#include <string>
#include <string_view>

#include "core/game_types.h"
#include "core/singleton.h"

namespace km {

class UIFontLocale;
enum class SystemLanguage;

/// The platform's number for a language, and back. Every number that the game does not know is English.
SystemLanguage ToSystemLanguage(LANGUAGE language);
LANGUAGE ToLanguage(SystemLanguage number);

/// Holds the interface language.
class MessageManager : public EngineSingleton<MessageManager> {
 public:
  /// The preference that holds the language, as the platform's number.
  static constexpr const char* kLanguageKey = "language";

  static LANGUAGE Language() { return Instance()->_language; }

  /// Takes the stored language, else stores and takes the device's, and switches the fonts.
  void SetLanguage();
  /// Stores a language and applies it to the fonts, the number formats and every label with a text id.
  void ChangeLanguage(LANGUAGE language);

  std::string GetErrorMessage(int code, std::string_view retry = {}) const;

 private:
  void Init() override;

  LANGUAGE _language = LANGUAGE::KOR;
  Ref<UIFontLocale> _fontLocale;
};

}  // namespace km
