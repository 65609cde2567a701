#pragma once

#include <cstdint>
#include <string>

#include "api/api_message_handler.h"
#include "core/singleton.h"

namespace km {

struct CPlayerData;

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

 private:
  void Init() override;
};

}  // namespace km
