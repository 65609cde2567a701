/*
 * Keeps the sound and notification switches, the event-run mark and the booster use counts
 * directly in the preferences, apart from the player record. Getters read the store on each call,
 * so there is no copy to keep in step. Reading the use counts does not reset them; that is a
 * separate call.
 */
#include <array>

#include "base/culture.h"
#include "core/data/message_manager.h"
#include "core/game_manager.h"
#include "core/storage/secure_prefs.h"

namespace km {
namespace {

constexpr const char* kBgmKey = "BGM";
constexpr const char* kEffectKey = "Effect";
constexpr const char* kNotificationKey = "NOTIFICATION";
constexpr const char* kEventRunKey = "EVENT_RUN";
/// By EITEM_TYPE.
constexpr std::array kItemUseKeys = {"UNDO", "HINT", "SHUFFLE"};

// A key that was never written counts as on, so the switches start on. Once written, only 1 means
// on.
bool IsSwitchOn(const char* key) { return !SecurePrefs::HasKey(key) || SecurePrefs::GetInt(key) == 1; }

}  // namespace

bool GameManager::isBgm() const { return IsSwitchOn(kBgmKey); }
bool GameManager::isEffect() const { return IsSwitchOn(kEffectKey); }
bool GameManager::isNotification() const { return IsSwitchOn(kNotificationKey); }
void GameManager::SetBgm(bool on) { SecurePrefs::SetInt(kBgmKey, on); }
void GameManager::SetEffect(bool on) { SecurePrefs::SetInt(kEffectKey, on); }
void GameManager::SetNotification(bool on) { SecurePrefs::SetInt(kNotificationKey, on); }

void GameManager::SetCurrentCulture() {
  constexpr std::array<const char*, kLanguageCount> kCultures = {"ko", "en",    "ja",    "es", "de", "fr",
                                                                 "pt", "zh-TW", "zh-CN", "ru", "it", "id"};
  // The table is indexed by the LANGUAGE number, so both must keep the same order: TAI is 7 and
  // picks "zh-TW".
  Culture::SetCurrent(kCultures[ToInt(MessageManager::Language())]);
}

bool GameManager::CheckEventRun() const { return SecurePrefs::GetInt(kEventRunKey) != 0; }
void GameManager::SaveEventRun() { SecurePrefs::SetInt(kEventRunKey, 1); }
void GameManager::InitEventRun() { SecurePrefs::SetInt(kEventRunKey, 0); }

void GameManager::SetUseItemCount(EITEM_TYPE item) {
  // eItem_Invalid is -1 and becomes a huge index, so the check below skips it as well as
  // eItem_Num.
  const auto index = static_cast<size_t>(item);
  if (index < kItemUseKeys.size())
    SecurePrefs::SetInt(kItemUseKeys[index], SecurePrefs::GetInt(kItemUseKeys[index]) + 1);
}

std::optional<std::map<EITEM_TYPE, int>> GameManager::GetUseItemDictionary() const {
  std::map<EITEM_TYPE, int> uses;
  for (size_t index = 0; index < kItemUseKeys.size(); ++index) {
    const char* key = kItemUseKeys[index];
    // Uses are given as negative changes: three hints used give -3. A booster without a key is
    // left out, not listed as 0.
    if (SecurePrefs::HasKey(key)) uses[static_cast<EITEM_TYPE>(index)] = -SecurePrefs::GetInt(key);
  }
  if (uses.empty()) return std::nullopt;
  return uses;
}

void GameManager::DeleteUseItemInfo() {
  for (const char* key : kItemUseKeys) SecurePrefs::DeleteKey(key);
}

}  // namespace km
