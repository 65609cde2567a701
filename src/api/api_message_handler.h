#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/routine.h"
#include "protocol/api_envelope.h"

namespace km {

/// Gets the outcome of a command, and the reply record when the command succeeded and the reply carries one.
template <class Notify>
using ApiCallback = std::function<void(const ApiResult& result, const std::optional<Notify>& notify)>;
using ApiResultCallback = std::function<void(const ApiResult& result)>;

/// A client of the HTTP API. Each command is a routine that the handler's owner starts on itself; it always ends in
/// its callback, which may be empty. The session id and the daily logins are kept in the data folder.
class ApiMessageHandler {
 public:
  static constexpr int VERSION = kApiVersion;
  static constexpr std::string_view KEY_USER_RETENTION = "UserRetention";

  std::string ApiServerUrl;
  int HTTP_REQUEST_TIMEOUT = 30;  ///< seconds
  std::string AppVersion;
  /// The number of the last command.
  int Seed = 0;
  std::string SessionID;
  STORE_TYPE StoreType = STORE_TYPE::NONE;
  bool isInit = false;
  std::optional<UserRetention> RetentionData;

  ApiMessageHandler();

  // The set-up, in this order, before any command.
  void SetAppKey(std::string_view app_id, std::string_view key);
  void SetAppVersion(std::string_view app_version) { AppVersion = app_version; }
  void Init(STORE_TYPE storeType);
  /// `SetAppKey`, the time-out and `Init`, as the game's two clients want them.
  void InitForGame();

  /// From 1 to 256 letters and digits.
  static std::string GetRandomID(int length);
  /// Sets and stores the session id; does nothing after `Init`.
  void SetUserID(const std::string& user_id);

  /// A small enciphered file for each key. One that cannot be read counts as absent.
  std::optional<std::string> LoadKeyData(std::string_view key) const;
  void SaveKeyData(std::string_view key, std::string_view text) const;

  Routine ApiPayOrder(ApiPayOrderRequest request, ApiCallback<ApiPayOrderNotify> callback);
  Routine ApiPayCancel(ApiPayCancelRequest request, ApiCallback<ApiPayCancelNotify> callback);
  Routine ApiPayComplete(ApiPayCompleteRequest request, ApiCallback<ApiPayCompleteNotify> callback);
  Routine ApiUserDataUpload(ApiUserDataUploadRequest request, ApiCallback<BaseNotify> callback);
  Routine ApiUserDataDownload(ApiUserDataDownloadRequest request, ApiCallback<ApiUserDataDownloadNotify> callback);

  /// Sends the login days that are not yet sent.
  Routine UserAnalyticsFlush(ApiResultCallback callback);
  /// Flushes the login days, then sends "error.log" of the data folder after the line `info` and deletes it.
  Routine LogMessageFlush(std::string info, ApiResultCallback callback);

  /// The body of the next command.
  template <class Request>
  std::string GetRequestData(const Request& request) {
    const ApiCommand command{VERSION, std::string(Request::kCommand), ++Seed, AppVersion, ApiRecordToJson(request)};
    return _envelope.EncodeRequest(command, SessionID);
  }

  /// Reads a reply's body. One that cannot be read gives the code -1.
  template <class Notify>
  ApiResult GetNotifyResult(std::string_view body, std::optional<Notify>& notify) const {
    return Decode(body, [&](std::string_view json) { notify = ApiRecordFromJson<Notify>(json); });
  }

  /// A POST, or without a body a GET. Whatever the status, a response counts as a success with its body as `data`.
  Routine HttpRequest(std::string url, std::optional<std::string> body, ApiResultCallback callback) const;

 private:
  template <class Request>
  Routine ApiMessageRequest(Request request, ApiCallback<typename Request::Notify> callback);
  ApiResult Decode(std::string_view body, const std::function<void(std::string_view json)>& readNotify) const;
  void LoadRetention();
  void SaveRetention() const;

  ApiEnvelope _envelope;
};

}  // namespace km
