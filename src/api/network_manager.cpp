#include "api/network_manager.h"

#include "core/game_manager.h"
#include "core/record/player_data.h"
#include "core/storage/crypt_util.h"
#include "services/social/facebook_manager.h"

namespace km {
namespace {

constexpr const char* kUserInfoKey = "userinfo";

/// Throws when the blob is not a usable record under this installation's key.
CPlayerData ReadBlob(const std::string& blob) {
  return CPlayerData::FromBackup(CryptUtil::AesDecryptBase64(blob, GameManager::CryptDataKey()).value_or(""));
}

}  // namespace

void NetworkManager::Init() {
  apiMessageHandler.SetAppVersion(GameManager::_gameVersion);
  apiMessageHandler.InitForGame();
}

void NetworkManager::UseInfoUpload(const std::string& accountId, const CPlayerData& record,
                                   ApiCallback<BaseNotify> callback) {
  const std::string blob = *CryptUtil::AesEncryptBase64(record.ToJson(), GameManager::CryptDataKey());
  ApiUserDataUpload({.uid = accountId, .key = kUserInfoKey, .base64 = blob}, std::move(callback));
}

void NetworkManager::UserInfoDownload(const std::string& accountId, ApiCallback<CPlayerData> callback) {
  const auto onReply = [callback](ApiResult result, const std::optional<ApiUserDataDownloadNotify>& notify) {
    std::optional<CPlayerData> record;
    try {
      if (notify && !notify->base64.empty()) record = ReadBlob(notify->base64);
    } catch (const std::exception& error) {
      // Taken for an empty account, it would invite the player to save over the only backup.
      Log::Warning("The record on the server cannot be read: {}", error.what());
      result = ApiResult(ErrorType::UnknownError, error.what());
    }
    if (callback) callback(result, record);
  };
  ApiUserDataDownload({.uid = accountId, .key = kUserInfoKey}, onReply);
}

void NetworkManager::ApiUserDataUpload(ApiUserDataUploadRequest request, ApiCallback<BaseNotify> callback) {
  StartRoutine(apiMessageHandler.ApiUserDataUpload(std::move(request), std::move(callback)));
}

void NetworkManager::ApiUserDataDownload(ApiUserDataDownloadRequest request,
                                         ApiCallback<ApiUserDataDownloadNotify> callback) {
  StartRoutine(apiMessageHandler.ApiUserDataDownload(std::move(request), std::move(callback)));
}

void NetworkManager::ServerLogout() {
  _userPid = -1;
  FacebookManager& network = *FacebookManager::Instance();
  if (network._isFacebookLogedIn()) network.LogOut();
}

}  // namespace km
