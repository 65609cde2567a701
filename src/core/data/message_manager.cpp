/*
 * Keeps the interface language as the platform's number in the preferences and as a LANGUAGE in
 * memory. A change is written to the preference first and read back through SetLanguage, so
 * start-up and a later change take the same path to the fonts. One table serves both directions of
 * the conversion.
 */
#include "core/data/message_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/data/data_manager.h"
#include "core/data/localized_labels.h"
#include "core/game_manager.h"
#include "core/storage/secure_prefs.h"
#include "engine/scene/component_type.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace km {
namespace {

const auto kType = ComponentType<MessageManager>("MessageManager");

/// By LANGUAGE.
constexpr std::array<SystemLanguage, kLanguageCount> kSystemLanguages = {SystemLanguage::Korean,
                                                                         SystemLanguage::English,
                                                                         SystemLanguage::Japanese,
                                                                         SystemLanguage::Spanish,
                                                                         SystemLanguage::German,
                                                                         SystemLanguage::French,
                                                                         SystemLanguage::Portuguese,
                                                                         SystemLanguage::ChineseTraditional,
                                                                         SystemLanguage::ChineseSimplified,
                                                                         SystemLanguage::Russian,
                                                                         SystemLanguage::Italian,
                                                                         SystemLanguage::Indonesian};

}  // namespace

// A negative value turns into a huge index in the cast, so the single bound check catches both
// ends.
SystemLanguage ToSystemLanguage(LANGUAGE language) {
  const auto index = static_cast<size_t>(language);
  return index < kSystemLanguages.size() ? kSystemLanguages[index] : SystemLanguage::English;
}

// The position in the table is the LANGUAGE: Japanese stands third, is found at offset 2 and gives
// the LANGUAGE of value 2.
LANGUAGE ToLanguage(SystemLanguage number) {
  const auto found = std::ranges::find(kSystemLanguages, number);
  return found == kSystemLanguages.end() ? LANGUAGE::ENG : static_cast<LANGUAGE>(found - kSystemLanguages.begin());
}

// SetLanguage dereferences this component, so Init has to have run before it.
void MessageManager::Init() { _fontLocale = GetNode().GetOrAdd<UIFontLocale>(); }

void MessageManager::SetLanguage() {
  // Written only while the key is missing, so a language stored earlier wins over the device's.
  // The device's number is stored as it is, even one that the table lacks.
  if (!SecurePrefs::HasKey(kLanguageKey)) SecurePrefs::SetInt(kLanguageKey, ToInt(Platform::Get().device.language));
  _language = ToLanguage(static_cast<SystemLanguage>(SecurePrefs::GetInt(kLanguageKey)));
  _fontLocale->SetChangeFont(_language);
}

void MessageManager::ChangeLanguage(LANGUAGE language) {
  SecurePrefs::SetInt(kLanguageKey, ToInt(ToSystemLanguage(language)));
  // Reads back the number just stored, so the store must come first. The labels come last, as
  // ExportGameText::Text() picks its entry by the `_language` set here.
  SetLanguage();
  GameManager::Instance()->SetCurrentCulture();
  ReplaceWordForLanguage::OnAppFontChangeEvent();
}

std::string MessageManager::GetErrorMessage(int code, std::string_view retry) const {
  // The second line break is added only with a `retry` text. Code 500 and "Again" end the message
  // in the lines "code : 500" and "Again".
  return fmt::format("{}\ncode : {}{}{}", GameText("server_error"), code, retry.empty() ? "" : "\n", retry);
}

}  // namespace km
