#include "backend/api_service.h"

#include "base/clock.h"
#include "base/crypto.h"
#include "base/log.h"
#include "protocol/receipt.h"

namespace km {
namespace {

constexpr size_t kOrderIdLength = 20;
constexpr int64_t kKeptLogs = 20;

// An order is paid once it has a transaction id; a reason without one means that it was cancelled.
constexpr const char* kTables[] = {
    ("CREATE TABLE IF NOT EXISTS orders(order_id TEXT PRIMARY KEY, time TEXT, user_id TEXT, store_type INTEGER,"
     " product_id TEXT, transaction_id TEXT UNIQUE, cancel_reason TEXT)"),
    "CREATE TABLE IF NOT EXISTS user_data(uid TEXT, key TEXT, base64 TEXT NOT NULL, PRIMARY KEY(uid, key))",
    "CREATE TABLE IF NOT EXISTS logins(session TEXT, date TEXT, store_type INTEGER, PRIMARY KEY(session, date))",
    "CREATE TABLE IF NOT EXISTS logs(id INTEGER PRIMARY KEY, time TEXT, session TEXT, message TEXT)",
};

ApiResult Success() { return {ErrorType::Successed, ""}; }

template <class Notify>
ApiResult Success(const Notify& notify) {
  ApiResult result = Success();
  result.data = ApiRecordToJson(notify);
  return result;
}

ApiResult MissingParameter() { return {ErrorType::NotExistsParameter, "A parameter is missing"}; }
ApiResult UnknownOrder() { return {ErrorType::NotExistsData, "There is no such order"}; }

template <class Request>
std::optional<Request> RequestOf(const ApiCommand& command) {
  if (command.cmd != Request::kCommand) return std::nullopt;
  return ApiRecordFromJson<Request>(command.data);
}

bool IsNull(const Database::Value& value) { return std::holds_alternative<std::monostate>(value); }

}  // namespace

ApiService::ApiService(const std::filesystem::path& databaseFile, const Settings& settings)
    : _envelope(settings.api, kApiAppId, settings.api.appKey), _storeKey(settings.storeKey), _database(databaseFile) {
  _database.Transaction([this] {
    for (const char* table : kTables) _database.Execute(table);
  });
}

std::string ApiService::Answer(std::string_view body) { return _envelope.EncodeReply(Open(body)); }

std::string ApiService::Refuse(ErrorType error, std::string message) const {
  return _envelope.EncodeReply({error, std::move(message)});
}

ApiResult ApiService::Open(std::string_view body) {
  ApiSignature signature;
  ApiCommand command;
  try {
    signature = _envelope.DecodeSignature(body);
    if (!_envelope.IsAuthentic(signature)) return {ErrorType::NotAllowData, "The signature does not match"};
    command = _envelope.DecodeCommand(signature);
  } catch (const FormatError&) {
    // One text for every step, so that a sender learns nothing about the padding.
    return {ErrorType::NotDataFormat, "The envelope is malformed"};
  }

  try {
    const std::lock_guard lock(_mutex);
    return Dispatch(command, signature.sid);
  } catch (const FormatError&) {
    return {ErrorType::DataConvertError, "The request record is malformed"};
  } catch (const DatabaseError& error) {
    Log::Error("The backend's database failed: {}", error.what());
    return {ErrorType::DataBaseError, error.what()};
  }
}

ApiResult ApiService::Dispatch(const ApiCommand& command, const std::string& session) {
  if (const auto request = RequestOf<ApiUserAnalyticsRequest>(command)) return UserAnalytics(*request, session);
  if (const auto request = RequestOf<ApiPayOrderRequest>(command)) return PayOrder(*request);
  if (const auto request = RequestOf<ApiPayCancelRequest>(command)) return PayCancel(*request);
  if (const auto request = RequestOf<ApiPayCompleteRequest>(command)) return PayComplete(*request);
  if (const auto request = RequestOf<ApiUserDataUploadRequest>(command)) return UserDataUpload(*request);
  if (const auto request = RequestOf<ApiUserDataDownloadRequest>(command)) return UserDataDownload(*request);
  if (const auto request = RequestOf<ApiLogMessageRequest>(command)) return LogMessage(*request, session);
  return {ErrorType::NotFoundCommand, "There is no such command"};
}

ApiResult ApiService::UserAnalytics(const ApiUserAnalyticsRequest& request, const std::string& session) {
  const auto store = static_cast<int64_t>(request.Retention.Store);
  _database.Transaction([&] {
    for (const UserLogin& login : request.Retention.LoginList) {
      _database.Execute("INSERT OR IGNORE INTO logins VALUES(?, ?, ?)", {session, login.LoginDate, store});
    }
  });
  return Success();
}

ApiResult ApiService::PayOrder(const ApiPayOrderRequest& request) {
  if (request.user_id.empty() || request.product_id.empty()) return MissingParameter();
  const std::string orderId = crypto::RandomText(kOrderIdLength);
  _database.Execute("INSERT INTO orders VALUES(?, ?, ?, ?, ?, NULL, NULL)",
                    {orderId, Clock::UtcNow().ToString(), request.user_id, static_cast<int64_t>(request.store_type),
                     request.product_id});
  return Success(ApiPayOrderNotify{.order_id = orderId});
}

ApiResult ApiService::PayCancel(const ApiPayCancelRequest& request) {
  if (request.order_id.empty()) return MissingParameter();
  const auto orders = _database.Execute("SELECT transaction_id FROM orders WHERE order_id = ?", {request.order_id});
  if (orders.empty()) return UnknownOrder();
  if (!IsNull(orders[0][0])) return {ErrorType::UsedAlreadyData, "The order is paid"};
  _database.Execute("UPDATE orders SET cancel_reason = ? WHERE order_id = ?", {request.reason, request.order_id});
  return Success(ApiPayCancelNotify{});
}

ApiResult ApiService::PayComplete(const ApiPayCompleteRequest& request) {
  if (request.order_id.empty() || request.receipt.empty() || request.signature.empty()) return MissingParameter();
  const auto orders =
      _database.Execute("SELECT product_id, transaction_id FROM orders WHERE order_id = ?", {request.order_id});
  if (orders.empty()) return UnknownOrder();
  const Database::Value& orderedProduct = orders[0][0];
  const Database::Value& paidBy = orders[0][1];

  const std::optional<PurchaseData> purchase = VerifyPurchase({request.receipt, request.signature}, _storeKey);
  if (!purchase) return {ErrorType::NotAllowData, "The receipt is not the store's"};
  if (orderedProduct != Database::Value(purchase->productId)) {
    return {ErrorType::NotTargetData, "The receipt is for another product"};
  }

  // The client repeats a completion whose reply it lost.
  const Database::Value transaction = purchase->transactionId;
  if (paidBy == transaction) return Success(ApiPayCompleteNotify{});
  if (!IsNull(paidBy) || !_database.Execute("SELECT 1 FROM orders WHERE transaction_id = ?", {transaction}).empty()) {
    return {ErrorType::UsedAlreadyData, "The order or the receipt is used"};
  }
  // A payment holds over an earlier cancellation.
  _database.Execute("UPDATE orders SET transaction_id = ?, cancel_reason = NULL WHERE order_id = ?",
                    {transaction, request.order_id});
  return Success(ApiPayCompleteNotify{});
}

ApiResult ApiService::UserDataUpload(const ApiUserDataUploadRequest& request) {
  if (request.uid.empty() || request.key.empty() || request.base64.empty()) return MissingParameter();
  _database.Execute("INSERT OR REPLACE INTO user_data VALUES(?, ?, ?)", {request.uid, request.key, request.base64});
  return Success();
}

ApiResult ApiService::UserDataDownload(const ApiUserDataDownloadRequest& request) {
  if (request.uid.empty() || request.key.empty()) return MissingParameter();
  const auto rows =
      _database.Execute("SELECT base64 FROM user_data WHERE uid = ? AND key = ?", {request.uid, request.key});
  return Success(ApiUserDataDownloadNotify{.base64 = rows.empty() ? "" : std::get<std::string>(rows[0][0])});
}

ApiResult ApiService::LogMessage(const ApiLogMessageRequest& request, const std::string& session) {
  if (request.message.empty()) return MissingParameter();
  _database.Transaction([&] {
    _database.Execute("INSERT INTO logs VALUES(NULL, ?, ?, ?)", {Clock::UtcNow().ToString(), session, request.message});
    _database.Execute("DELETE FROM logs WHERE id <= (SELECT max(id) FROM logs) - ?", {kKeptLogs});
  });
  return Success();
}

}  // namespace km
