#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/config/config_data.h"
#include "core/config/mail_box.h"
#include "core/config/remote_settings.h"
#include "core/record/recieve_item.h"
#include "core/singleton.h"

namespace km {

class DataSnapshot;
struct CPublicDataNotify;

/// Compares versions such as "1.5.10" part by part; a missing part is 0. Throws FormatError when a part is no number.
bool IsNewerVersion(std::string_view candidate, std::string_view current);

/// Holds the game's tunable settings, and reads the node "Config" of the cloud database over them once a launch. The
/// defaults hold before and without a reply.
class FireBaseDatabaseManager : public EngineSingleton<FireBaseDatabaseManager>, public RemoteSettings {
 public:
  static constexpr const char* CONFIG_DATA = "CONFIG_DATA";

  /// Returns to the defaults and connects.
  void FirebaseDatabaseInit();
  void InitializeFirebase();
  /// Starts the read. `_getGameInfo` is set when it has ended, in whatever way, and after eight seconds at the latest.
  void GetGameInfo();
  /// Ends the wait, with no offer of an update.
  void StopGetGameInfo();
  void VersionCheck(std::string_view remoteVersion);

  // The settings' texts are in the invariant form; any other throws FormatError.
  static int ToInt(std::string_view text);
  static float ToSingle(std::string_view text);
  static DateTime ToDateTime(std::string_view text);

  /// Sums the mails that wait for this player; none when there are none, or while the last sum is still on offer.
  std::optional<CRecieveItem> CheckMailBox();
  /// Enters the mails on offer in the player record. Save it together with their items, so that a game that ends
  /// before the player takes them offers them again.
  void MarkMailTaken();

  // The settings as the game server gives them, and their stored snapshot.

  /// False when the settings have been read already.
  bool SetConfigVersion(int version);
  /// Takes the whole of it, or throws when a value is missing or malformed and changes nothing.
  void SetPublicData(const CPublicDataNotify& data);
  void NoticeCheck();
  /// Loads the snapshot, or stores a first one.
  void CheckConfigData();
  void SetStoredConfigData();

  bool _getGameInfo = false;

 private:
  void Init() override { SetDefaults(); }
  void SetDefaults();
  Routine WaitLimitProc();
  void OnGameInfo(const std::optional<DataSnapshot>& config);
  void ReadConfig(const DataSnapshot& config);
  void StoreSnapshot();
  /// A link that is not https is ignored.
  static void TakeLink(std::string& link, const std::string& remote);

  RoutineHandle _waitLimitTime;
  CConfigData _configData;
  std::vector<MailBox> _mailBoxes;
  std::optional<int> _offeredMailId;  ///< the highest of the mails on offer
  bool _isConnected = false;
};

inline FireBaseDatabaseManager& RemoteConfig() { return *FireBaseDatabaseManager::Instance(); }

}  // namespace km
