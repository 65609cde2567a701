#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "base/database.h"
#include "base/settings.h"
#include "protocol/api_envelope.h"

namespace km {

/// Answers the commands of the HTTP API, and keeps orders, user data, logins and logs. Safe on any thread.
class ApiService {
 public:
  ApiService(const std::filesystem::path& databaseFile, const Settings& settings);

  /// The reply body for any request body.
  std::string Answer(std::string_view body);
  /// The reply body for a request that was not read.
  std::string Refuse(ErrorType error, std::string message) const;

 private:
  ApiResult Open(std::string_view body);
  ApiResult Dispatch(const ApiCommand& command, const std::string& session);

  ApiResult UserAnalytics(const ApiUserAnalyticsRequest& request, const std::string& session);
  ApiResult PayOrder(const ApiPayOrderRequest& request);
  ApiResult PayCancel(const ApiPayCancelRequest& request);
  ApiResult PayComplete(const ApiPayCompleteRequest& request);
  ApiResult UserDataUpload(const ApiUserDataUploadRequest& request);
  ApiResult UserDataDownload(const ApiUserDataDownloadRequest& request);
  ApiResult LogMessage(const ApiLogMessageRequest& request, const std::string& session);

  const ApiEnvelope _envelope;
  const std::string _storeKey;
  std::mutex _mutex;
  Database _database;
};

}  // namespace km
