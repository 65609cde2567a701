#pragma once

#include <cstdint>
#include <string>

#include "api/api_message_handler.h"
#include "core/singleton.h"

namespace km {

class KestrelmoorClient;
struct CEndGameNotify;
struct CPlayerData;
struct CPublicDataNotify;
struct CPublicInfoNotify;
struct CUpdateEventStageNotify;
struct CUpdateExtraNotify;
struct CUpdateItemNotify;
struct NoneNotify;

template <class Notify>
using ServerCallback = std::function<void(bool result, const Notify* reply)>;

/// Owns the API client of the cloud save, which keeps one enciphered player record for each account, and the state of
/// the game-server login. Bind a callback to its owner.
class NetworkManager : public EngineSingleton<NetworkManager> {
 public:
  /// The game server's player id; above 0 while logged in.
  int64_t _userPid = 0;
  /// The game server's public data has arrived or was given up.
  bool _getGameInfo = false;
  ApiMessageHandler apiMessageHandler;

  /// Does nothing; the title calls it so that the manager exists early.
  void NetworkInit() {}

  void UseInfoUpload(const std::string& accountId, const CPlayerData& record, ApiCallback<BaseNotify> callback);
  /// An account with nothing stored gives a success without a record; a damaged record gives the code -1.
  void UserInfoDownload(const std::string& accountId, ApiCallback<CPlayerData> callback);

  void ApiUserDataUpload(ApiUserDataUploadRequest request, ApiCallback<BaseNotify> callback);
  void ApiUserDataDownload(ApiUserDataDownloadRequest request, ApiCallback<ApiUserDataDownloadNotify> callback);

  bool IsServerLoggedIn() const { return _userPid > 0; }
  void ServerLogout();
  void SetGetGameInfo() { _getGameInfo = true; }

  /// Made on first use, and pumped every frame from then on.
  KestrelmoorClient& Client();
  /// Without a network these two succeed at once with no record. A failure gives a record with the code -100.
  void GetPublicInfo(ServerCallback<CPublicInfoNotify> callback);
  void GetPublicData(ServerCallback<CPublicDataNotify> callback);
  // These five are answered here, without a request.
  static void UpdateItem(const ServerCallback<CUpdateItemNotify>& callback);
  static void DailyMission(const ServerCallback<NoneNotify>& callback) { callback(true, nullptr); }
  static void UpdateEventStage(const ServerCallback<CUpdateEventStageNotify>& callback) { callback(true, nullptr); }
  static void EndGame(const ServerCallback<CEndGameNotify>& callback) { callback(true, nullptr); }
  static void UpdateExtraInfo(const ServerCallback<CUpdateExtraNotify>& callback) { callback(true, nullptr); }

 private:
  void Init() override;
  void Update() override;

  std::shared_ptr<KestrelmoorClient> _client;
};

}  // namespace km
