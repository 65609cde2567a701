#include "api/api_message_handler.h"

#include <algorithm>

#include "api/error_log.h"
#include "base/crypto.h"
#include "base/files.h"
#include "base/format_error.h"
#include "platform/platform.h"

namespace km {
namespace {

constexpr std::string_view kSessionKey = "api_session";
constexpr int kSessionIdLength = 16;
constexpr int kMaxIdLength = 256;
constexpr int kGameTimeout = 45;

std::filesystem::path FileOf(std::string_view key) {
  return Platform::Get().dataFolder / Encryptor::GetMD5HashString(key);
}

ApiResult NothingToSend() { return {ErrorType::NotExistsData, ""}; }

ApiResult Unreadable(std::string_view reason) {
  return {ErrorType::UnknownError, "NotifyResult " + std::string(reason)};
}

ApiResult ResultOf(const HttpTransfer& transfer) {
  if (transfer.error == HttpError::TooLarge) return Unreadable(transfer.errorText);
  if (transfer.IsNetworkError()) {
    // A status of the server's own invention must still read as a network error.
    const ApiResult withStatus(transfer.status, transfer.errorText);
    return withStatus.IsNetworkError() ? withStatus : ApiResult(ErrorType::NetworkError, transfer.errorText);
  }
  ApiResult result(ErrorType::Successed, "");
  result.data = transfer.body;
  return result;
}

}  // namespace

ApiMessageHandler::ApiMessageHandler()
    : ApiServerUrl(Platform::Get().settings.api.url), _envelope(Platform::Get().settings.api, "", "") {}

void ApiMessageHandler::SetAppKey(std::string_view app_id, std::string_view key) {
  _envelope = ApiEnvelope(Platform::Get().settings.api, app_id, key);
}

void ApiMessageHandler::Init(STORE_TYPE storeType) {
  if (isInit) return;
  StoreType = storeType;
  if (SessionID.empty()) SessionID = ReadFile(FileOf(kSessionKey)).value_or("");
  if (SessionID.empty()) SetUserID(GetRandomID(kSessionIdLength));
  LoadRetention();
  RetentionData->InitLogin(storeType);
  SaveRetention();
  isInit = true;
}

void ApiMessageHandler::InitForGame() {
  SetAppKey(kApiAppId, Platform::Get().settings.api.appKey);
  HTTP_REQUEST_TIMEOUT = kGameTimeout;
  Init(STORE_TYPE::GOOGLE);
}

std::string ApiMessageHandler::GetRandomID(int length) {
  return crypto::RandomText(std::clamp(length, 1, kMaxIdLength));
}

void ApiMessageHandler::SetUserID(const std::string& user_id) {
  if (isInit || user_id == SessionID) return;
  SessionID = user_id;
  WriteFile(FileOf(kSessionKey), SessionID);
}

std::optional<std::string> ApiMessageHandler::LoadKeyData(std::string_view key) const {
  const std::optional<std::string> cipher = ReadFile(FileOf(key));
  if (!cipher) return std::nullopt;
  try {
    return _envelope.encryptor.AesDecryptDefault(*cipher);
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

void ApiMessageHandler::SaveKeyData(std::string_view key, std::string_view text) const {
  WriteFile(FileOf(key), _envelope.encryptor.AesEncryptDefault(text));
}

void ApiMessageHandler::LoadRetention() {
  try {
    RetentionData = ApiRecordFromJson<UserRetention>(LoadKeyData(KEY_USER_RETENTION).value_or("{}"));
  } catch (const FormatError&) {
    RetentionData.emplace();
  }
}

void ApiMessageHandler::SaveRetention() const { SaveKeyData(KEY_USER_RETENTION, ApiRecordToJson(*RetentionData)); }

ApiResult ApiMessageHandler::Decode(std::string_view body,
                                    const std::function<void(std::string_view)>& readNotify) const {
  try {
    ApiResult result = _envelope.DecodeReply(body);
    if (result.success && !result.data.empty()) readNotify(result.data);
    return result;
  } catch (const FormatError& error) {
    return Unreadable(error.what());
  }
}

Routine ApiMessageHandler::HttpRequest(std::string url, std::optional<std::string> body,
                                       ApiResultCallback callback) const {
  const std::shared_ptr<HttpTransfer> transfer = Platform::Get().http.Send({
      .url = url,
      .body = body,
      .timeout = static_cast<double>(HTTP_REQUEST_TIMEOUT),
      .maxResponseSize = kMaxApiMessageSize,
  });
  while (!transfer->isDone) co_await NextFrame{};
  if (callback) callback(ResultOf(*transfer));
}

template <class Request>
Routine ApiMessageHandler::ApiMessageRequest(Request request, ApiCallback<typename Request::Notify> callback) {
  ApiResult result;
  Routine post = HttpRequest(ApiServerUrl, GetRequestData(request), [&](const ApiResult& sent) { result = sent; });
  co_await post;

  std::optional<typename Request::Notify> notify;
  if (result.success) result = GetNotifyResult(result.data, notify);
  if (callback) callback(result, notify);
}

Routine ApiMessageHandler::ApiPayOrder(ApiPayOrderRequest request, ApiCallback<ApiPayOrderNotify> callback) {
  return ApiMessageRequest(std::move(request), std::move(callback));
}

Routine ApiMessageHandler::ApiPayCancel(ApiPayCancelRequest request, ApiCallback<ApiPayCancelNotify> callback) {
  return ApiMessageRequest(std::move(request), std::move(callback));
}

Routine ApiMessageHandler::ApiPayComplete(ApiPayCompleteRequest request, ApiCallback<ApiPayCompleteNotify> callback) {
  return ApiMessageRequest(std::move(request), std::move(callback));
}

Routine ApiMessageHandler::ApiUserDataUpload(ApiUserDataUploadRequest request, ApiCallback<BaseNotify> callback) {
  return ApiMessageRequest(std::move(request), std::move(callback));
}

Routine ApiMessageHandler::ApiUserDataDownload(ApiUserDataDownloadRequest request,
                                               ApiCallback<ApiUserDataDownloadNotify> callback) {
  return ApiMessageRequest(std::move(request), std::move(callback));
}

Routine ApiMessageHandler::UserAnalyticsFlush(ApiResultCallback callback) {
  ApiResult result = NothingToSend();
  if (RetentionData && RetentionData->HasSendData()) {
    const ApiUserAnalyticsRequest request{.Retention = *RetentionData};
    Routine send = ApiMessageRequest(request, [&](const ApiResult& answer, const auto&) { result = answer; });
    co_await send;
  }
  if (result.success) {
    RetentionData->SendComplete();
    SaveRetention();
  }
  if (callback) callback(result);
}

Routine ApiMessageHandler::LogMessageFlush(std::string info, ApiResultCallback callback) {
  Routine logins = UserAnalyticsFlush({});
  co_await logins;

  const std::filesystem::path file = Platform::Get().dataFolder / "error.log";
  const std::string log = ReadFile(file).value_or("");
  ApiResult result = NothingToSend();
  if (!log.empty()) {
    const ApiLogMessageRequest request{.message = info + "\n" + CutErrorLog(log)};
    Routine send = ApiMessageRequest(request, [&](const ApiResult& answer, const auto&) { result = answer; });
    co_await send;
  }
  std::error_code ignored;
  if (result.success) std::filesystem::remove(file, ignored);
  if (callback) callback(result);
}

}  // namespace km
