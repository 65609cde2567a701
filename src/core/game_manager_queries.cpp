/*
 * Answers questions about the running game: its clock, network, event window, screen size, linked
 * account, privacy region and number parsing. The event and double-point checks compare local
 * time, not UTC, with the remote settings or the player record. The tablet test builds on the
 * measured diagonal. Each answer is worked out afresh on every call, so no result is stored here
 * that could go stale.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/clock.h"
#include "base/parse.h"
#include "base/settings.h"
#include "core/config/firebase_database_manager.h"
#include "core/game_manager.h"
#include "engine/engine.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/social/facebook_manager.h"
#include "services/social/native_manager.h"
#include "services/social/social_manager.h"

namespace km {

const std::string& GameManager::CryptDataKey() { return Platform::Get().settings.userDataKey; }

DateTime GameManager::GetLocalTime() { return Clock::LocalNow(); }
DateTime GameManager::GetUtcTime() { return Clock::UtcNow(); }

bool GameManager::IsNetworkConnected() const { return Platform::Get().device.reachable; }

bool GameManager::IsEventTime() const {
  // The time is read once so that both bounds judge the same moment. The start belongs to the
  // event and the end does not, which matches HasEventEnded turning true exactly at the end.
  const DateTime now = GetLocalTime();
  return RemoteConfig()._eventStart <= now && now < RemoteConfig()._eventEnd;
}

bool GameManager::HasEventEnded() const { return GetLocalTime() >= RemoteConfig()._eventEnd; }

bool GameManager::IsDoublePoint() const { return GetLocalTime().Ticks() < _playData._doublePointTime; }

int GameManager::GetFreePoint() const {
  constexpr int kPointsPerAge = 2000;
  constexpr int kMostPoints = 18000;

  const int age = ToInt(_playData._ageKind);
  if (age < 0) return 0;
  const RemoteSettings& remote = RemoteConfig();
  // The configured count and the real list length must both cover the age, so a count of 20 with
  // five values still reads only indices 0 to 4.
  if (age < remote._freePointArryCountValue && age < std::ssize(remote._freePointArryValue)) {
    return remote._freePointArryValue[age];
  }
  // Ages that the settings leave out get a rising default: age 3 gives 8000, age 8 reaches the cap
  // of 18000, and age 12 stays there. Numbers from 17 up are no age and give 0.
  return age < kAgeCount ? std::min((age + 1) * kPointsPerAge, kMostPoints) : 0;
}

float GameManager::DeviceDiagonalSizeInInches() const {
  const float dpi = Platform::Get().device.dpi;
  // A density of 0 or less gives a size of 0 instead of a division by zero, and the device then
  // counts as no tablet.
  const float inches = dpi > 0 ? glm::length(Vec2(Engine::Current().PixelSize()) / dpi) : 0;
  Log::Info("Getting Device Inches : {}", inches);
  return inches;
}

bool GameManager::IsDeviceTablet() const {
  constexpr float kLargestPhoneInches = 6.5f;

  const glm::ivec2 pixels = Engine::Current().PixelSize();
  // minmax returns references to its arguments, so the pixel size has to stay in a named local.
  const auto [shorter, longer] = std::minmax(pixels.x, pixels.y);
  // This is an integer division: 2048 by 1536 gives 1 and may be a tablet, while 2400 by 1080
  // gives 2 and is ruled out however large the screen is.
  const bool isElongated = shorter > 0 && longer / shorter >= 2;
  return DeviceDiagonalSizeInInches() > kLargestPhoneInches && !isElongated;
}

bool GameManager::IsDataSyncPlatformUsed() const {
  if (_playData._syncPlatform == PLATFORM_KIND::NONE) return false;
  if (_playData._syncPlatform == PLATFORM_KIND::FACEBOOK) {
    const FacebookManager* network = FacebookManager::Instance();
    return network->_isFacebookLogedIn() && network->_userId == _playData._syncID;
  }
  // Every linked kind other than Facebook is checked here. Being logged in is not enough: the
  // account must be the one the record was linked to.
  const SocialManager* services = SocialManager::Instance();
  return services->IsLogin() && services->UserID() == _playData._syncID;
}

bool GameManager::IsOpenGdpr() const {
  static constexpr std::array<std::string_view, 28> kPrivacyRegion = {
      "AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB", "GR", "HR",
      "HU", "IE", "IT", "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK"};
  return std::ranges::count(kPrivacyRegion, NativeManager::Instance()->GetCountry()) > 0;
}

float GameManager::CultureNumeric(std::string_view text) { return ParseFloat(text); }
int GameManager::CultureNumericInt(std::string_view text) { return ParseInt(text); }
std::int64_t GameManager::CultureNumericLong(std::string_view text) { return ParseLong(text); }
double GameManager::CultureNumericDouble(std::string_view text) { return ParseDouble(text); }
DateTime GameManager::CultureNumericDateTime(std::string_view text) { return DateTime::Parse(text); }

std::string GameManager::GetDebugMessageWithColor(std::string_view text, DEBUG_COLOR color) {
  constexpr std::array kNames = {"red", "blue", "green"};
  // A negative colour turns into a huge index, so the single bound check covers both ends.
  const auto index = static_cast<size_t>(color);
  return index < kNames.size() ? fmt::format("<color={}>{}</color>", kNames[index], text) : std::string();
}

}  // namespace km
