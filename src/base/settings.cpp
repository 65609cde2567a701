#include "base/settings.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "base/crypto.h"
#include "base/files.h"
#include "base/json.h"

namespace km {
namespace {

constexpr const char* kFileName = "settings.json";

/// Marks a member as a key: it has a fixed length, and is drawn at random when it is missing.
struct Key {
  size_t length = 0;
  std::string_view alphabet = crypto::kLettersAndDigits;
};

/// Every member with its place in the file, as a JSON pointer.
template <class Self, class Visit>
void VisitMembers(Self& settings, Visit visit) {
  visit("/api/url", settings.api.url);
  visit("/api/default_key", settings.api.defaultKey, Key{16});
  visit("/api/default_iv", settings.api.defaultIv, Key{16, "0123456789"});
  visit("/api/app_key", settings.api.appKey, Key{16});
  visit("/user_data_key", settings.userDataKey, Key{16});
  visit("/prefs_data_key", settings.prefsDataKey, Key{16});
  visit("/asset_file_key", settings.assetFileKey, Key{32});
  visit("/store_key", settings.storeKey, Key{32});
  visit("/config_url", settings.configUrl);
  visit("/bundle_url", settings.bundleUrl);
  visit("/privacy_url", settings.privacyUrl);
  visit("/market_url", settings.marketUrl);
  visit("/other_game_url", settings.otherGameUrl);
  visit("/marlquay_image_url", settings.marlquayImageUrl);
  visit("/support_mail", settings.supportMail);
  visit("/marlquay_store_url", settings.marlquayStoreUrl);
  visit("/quillmere_store_url", settings.quillmereStoreUrl);
  visit("/account", settings.account);
  visit("/notch", settings.notch);
  visit("/offline", settings.offline);
  visit("/application_id", settings.applicationId);
  visit("/attribution_key", settings.attributionKey, Key{22});
  visit("/ad_units/banner", settings.adUnits.banner);
  visit("/ad_units/interstitial", settings.adUnits.interstitial);
  visit("/ad_units/rewarded", settings.adUnits.rewarded);
  visit("/game_services/best_score", settings.gameServices.bestScore);
  visit("/game_services/best_winning_streak", settings.gameServices.bestWinningStreak);
  visit("/game_services/achievements", settings.gameServices.achievements);
  visit("/game_center/best_score", settings.gameCenter.bestScore);
  visit("/game_center/best_winning_streak", settings.gameCenter.bestWinningStreak);
  visit("/game_center/achievements", settings.gameCenter.achievements);
  visit("/game_server/url", settings.gameServer.url);
  visit("/game_server/key", settings.gameServer.key, Key{16, "abcdefghijklmnopqrstuvwxyz0123456789"});
  visit("/game_server/iv", settings.gameServer.iv, Key{16, "0123456789"});
  visit("/backup/host", settings.backup.host);
  visit("/backup/account", settings.backup.account);
  visit("/backup/password", settings.backup.password);
}

/// The member at a pointer; null when it is missing.
const Json* Find(const Json& document, const Json::json_pointer& pointer) {
  if (pointer.empty()) return &document;
  const Json* parent = Find(document, pointer.parent_pointer());
  if (!parent) return nullptr;
  if (!parent->is_object()) throw FormatError(fmt::format("\"{}\" must lie in an object", pointer.to_string()));
  return FindMember(*parent, pointer.back());
}

template <class T>
void Read(const Json& document, const char* pointer, T& member) {
  const Json* value = Find(document, Json::json_pointer(pointer));
  if (value && !ReadJson(*value, member)) throw FormatError(fmt::format("\"{}\" has the wrong type", pointer));
}

/// True when the key had to be drawn.
bool CompleteKey(const char* pointer, std::string& text, const Key& key) {
  if (text.size() == key.length) return false;
  if (!text.empty()) throw FormatError(fmt::format("\"{}\" must have {} characters", pointer, key.length));
  text = crypto::RandomText(key.length, key.alphabet);
  return true;
}

Json ReadDocument(const std::filesystem::path& path) {
  if (!std::filesystem::exists(path)) return Json::object();
  const std::optional<std::string> text = ReadFile(path);
  if (!text) throw FormatError("the file cannot be read");
  return ParseJson(*text);
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& dataFolder) {
  const std::filesystem::path path = dataFolder / kFileName;
  Settings settings;
  bool drewKeys = false;
  try {
    const Json document = ReadDocument(path);
    VisitMembers(settings, [&](const char* pointer, auto& member, const auto&... key) {
      Read(document, pointer, member);
      ((drewKeys |= CompleteKey(pointer, member, key)), ...);
    });
  } catch (const FormatError& error) {
    throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
  }
  if (drewKeys) settings.Save(dataFolder);
  return settings;
}

void Settings::Save(const std::filesystem::path& dataFolder) const {
  Json document;
  VisitMembers(*this, [&](const char* pointer, const auto& member, const auto&...) {
    document[Json::json_pointer(pointer)] = member;
  });
  const std::filesystem::path path = dataFolder / kFileName;
  if (!WriteFile(path, WriteJson(document, 2) + "\n")) throw std::runtime_error(path.string() + " cannot be written");
}

}  // namespace km
