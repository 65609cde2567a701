#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace km {

/// The addresses, ids and keys of an installation, as "settings.json" in its data folder holds them. An empty server
/// address means the local backend. A new member needs one row in `VisitMembers` (settings.cpp), which gives its name
/// in the file and, for a key, its length.
struct Settings {
  struct Api {
    std::string url;  ///< the whole endpoint, ending in "/Protocol.aspx"
    std::string defaultKey;
    std::string defaultIv;
    std::string appKey;
  } api;

  std::string userDataKey;   ///< enciphers the copies of the player record that leave the device
  std::string prefsDataKey;  ///< enciphers single preferences
  std::string assetFileKey;  ///< enciphers asset files
  std::string storeKey;      ///< signs the local store's receipts, and lets the backend verify them

  std::string configUrl;   ///< root of the cloud database
  std::string bundleUrl;   ///< prefix of every bundle's address, ending in "bundle%2Faos%2F"
  std::string privacyUrl;  ///< the analytics service's data-privacy page

  std::string marketUrl = "https://kestrelmoor.example/";  ///< the game's store page, until the configuration names one
  std::string otherGameUrl = "https://kestrelmoor.example/more";
  std::string marlquayImageUrl = "https://kestrelmoor.example:3100/img/marlquay.png";
  std::string supportMail = "support@kestrelmoor.example";
  /// The store pages of the two promoted games.
  std::string marlquayStoreUrl = "https://kestrelmoor.example/marlquay";
  std::string quillmereStoreUrl = "https://kestrelmoor.example/quillmere";

  std::string account;  ///< name of the local account; empty for the user's login name
  bool notch = false;
  bool offline = false;

  std::string applicationId = "org.kestrelmoor.game";
  std::string attributionKey;

  struct AdUnits {
    std::string banner = "000000000000000000000000000000b1";
    std::string interstitial = "000000000000000000000000000000b2";
    std::string rewarded = "000000000000000000000000000000b3";
  } adUnits;

  /// What one game-services platform calls the leaderboards and the ten achievements.
  struct GameServiceIds {
    std::string bestScore = "board_best_score_1";
    std::string bestWinningStreak = "board_win_streak_1";
    std::vector<std::string> achievements = {
        "achievement_id_000", "achievement_id_001", "achievement_id_002", "achievement_id_003", "achievement_id_004",
        "achievement_id_005", "achievement_id_006", "achievement_id_007", "achievement_id_008", "achievement_id_009"};
  } gameServices, gameCenter;

  /// The game itself talks to neither of these two.
  struct GameServer {
    std::string url = "http://kestrelmoor.example:3001/HandlingMsg.aspx";
    std::string key;
    std::string iv;
  } gameServer;
  struct Backup {
    std::string host = "ftp://kestrelmoor.example";
    std::string account = "pellory";
    std::string password;
  } backup;

  /// Reads the settings of a data folder. A missing member takes its default; missing keys are drawn at random and the
  /// file is written with them. Throws std::runtime_error, naming the line or the member, when the file is malformed.
  static Settings Load(const std::filesystem::path& dataFolder);

  /// Writes every member. Throws std::runtime_error when that fails.
  void Save(const std::filesystem::path& dataFolder) const;
};

}  // namespace km
