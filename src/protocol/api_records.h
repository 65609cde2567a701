#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The records of the HTTP API. `Members` lists a record's fields in the order of its JSON form, and a request names
/// its command and its reply record.
namespace km {

enum class ErrorType {
  UnknownError = -1,
  Successed = 0,
  NetworkError = 1,
  NotFoundCommand = 1000,
  DataBaseError = 1001,
  DataConvertError = 1002,
  NotDataFormat = 1003,
  NotExistsParameter = 1004,
  NotAllowData = 1005,
  NotExistsUser = 2001,
  NotExistsData = 2002,
  UsedAlreadyData = 2003,
  LimitOverData = 2004,
  NotTargetData = 2005,
};

enum class STORE_TYPE { NONE, GOOGLE, APPLE };

/// Compact JSON of one of the records below.
template <class Record>
std::string ApiRecordToJson(const Record& record);

/// A missing field keeps its default. Throws FormatError when the text is no JSON object.
template <class Record>
Record ApiRecordFromJson(std::string_view json);

/// What a reply says of the command it answers.
enum class ApiVerdict {
  Accepted,
  Refused,
  /// The server may or may not have carried the command out, so that the same command may be sent again.
  Unanswered,
};

/// The outcome of a command. Codes from 1 to 599 are failures of the transport; the rest are those of ErrorType.
struct ApiResult {
  bool success = false;
  int code = 0;
  std::string message;
  std::string data;

  ApiResult() = default;
  ApiResult(int code, std::string message) : success(code == 0), code(code), message(std::move(message)) {}
  ApiResult(ErrorType code, std::string message) : ApiResult(static_cast<int>(code), std::move(message)) {}

  bool IsSuccess() const { return success; }
  bool IsNetworkError() const { return code >= 1 && code <= 599; }
  bool Is(ErrorType error) const { return code == static_cast<int>(error); }
  /// Only a success with the code 0 accepts, and only a failure with one of the server's own codes refuses. The
  /// transport's codes, an unreadable reply, a failure of the server's database, and a reply that says nothing or
  /// contradicts itself leave the command unanswered.
  ApiVerdict Verdict() const;

  static void Members(auto& self, auto visit) {
    visit("success", self.success);
    visit("code", self.code);
    visit("message", self.message);
    visit("data", self.data);
  }
};

/// The inner envelope of a request.
struct ApiCommand {
  int ver = 0;
  std::string cmd;
  int seed = 0;
  std::string aver;
  std::string data;  ///< the JSON of the request record

  static void Members(auto& self, auto visit) {
    visit("ver", self.ver);
    visit("cmd", self.cmd);
    visit("seed", self.seed);
    visit("aver", self.aver);
    visit("data", self.data);
  }
};

/// The outer envelope of a request.
struct ApiSignature {
  std::string aid;
  std::string sid;
  std::string sig;  ///< SHA-1 of `data`
  std::string data;

  static void Members(auto& self, auto visit) {
    visit("aid", self.aid);
    visit("sid", self.sid);
    visit("sig", self.sig);
    visit("data", self.data);
  }
};

struct UserLogin {
  std::string LoginDate;
  int Count = 0;

  static void Members(auto& self, auto visit) {
    visit("LoginDate", self.LoginDate);
    visit("Count", self.Count);
  }
};

/// The days on which the game was started. Dates are "yyyy-MM-dd" in the server's time zone.
struct UserRetention {
  STORE_TYPE Store = STORE_TYPE::NONE;
  std::string CreateDate;
  std::string LastDate;
  std::vector<UserLogin> LoginList;  ///< the days not yet sent

  /// Records today's login.
  void InitLogin(STORE_TYPE store);
  bool HasSendData() const { return !LoginList.empty(); }
  void SendComplete() { LoginList.clear(); }

  static void Members(auto& self, auto visit) {
    visit("Store", self.Store);
    visit("CreateDate", self.CreateDate);
    visit("LastDate", self.LastDate);
    visit("LoginList", self.LoginList);
  }
};

/// The base of every reply record, and the reply of the commands that return nothing.
struct BaseNotify {
  static void Members(auto&, auto) {}
};

struct BaseRequest {
  using Notify = BaseNotify;
};

struct ApiUserAnalyticsRequest : BaseRequest {
  static constexpr std::string_view kCommand = "UserAnalytics";

  UserRetention Retention;

  static void Members(auto& self, auto visit) { visit("Retention", self.Retention); }
};

struct ApiPayOrderNotify : BaseNotify {
  std::string order_id;

  static void Members(auto& self, auto visit) { visit("order_id", self.order_id); }
};

struct ApiPayOrderRequest : BaseRequest {
  static constexpr std::string_view kCommand = "PayOrder";
  using Notify = ApiPayOrderNotify;

  std::string user_id;
  STORE_TYPE store_type = STORE_TYPE::NONE;
  std::string product_id;

  static void Members(auto& self, auto visit) {
    visit("user_id", self.user_id);
    visit("store_type", self.store_type);
    visit("product_id", self.product_id);
  }
};

struct ApiPayCancelNotify : BaseNotify {};

struct ApiPayCancelRequest : BaseRequest {
  static constexpr std::string_view kCommand = "PayCancel";
  using Notify = ApiPayCancelNotify;

  std::string order_id;
  std::string reason;

  static void Members(auto& self, auto visit) {
    visit("order_id", self.order_id);
    visit("reason", self.reason);
  }
};

struct ApiPayCompleteNotify : BaseNotify {};

struct ApiPayCompleteRequest : BaseRequest {
  static constexpr std::string_view kCommand = "PayComplete";
  using Notify = ApiPayCompleteNotify;

  std::string order_id;
  std::string receipt;
  std::string signature;

  static void Members(auto& self, auto visit) {
    visit("order_id", self.order_id);
    visit("receipt", self.receipt);
    visit("signature", self.signature);
  }
};

struct ApiUserDataUploadRequest : BaseRequest {
  static constexpr std::string_view kCommand = "UserDataUpload";

  std::string uid;
  std::string key;
  std::string base64;

  static void Members(auto& self, auto visit) {
    visit("uid", self.uid);
    visit("key", self.key);
    visit("base64", self.base64);
  }
};

struct ApiUserDataDownloadNotify : BaseNotify {
  std::string base64;

  static void Members(auto& self, auto visit) { visit("base64", self.base64); }
};

struct ApiUserDataDownloadRequest : BaseRequest {
  static constexpr std::string_view kCommand = "UserDataDownload";
  using Notify = ApiUserDataDownloadNotify;

  std::string uid;
  std::string key;

  static void Members(auto& self, auto visit) {
    visit("uid", self.uid);
    visit("key", self.key);
  }
};

struct ApiLogMessageRequest : BaseRequest {
  static constexpr std::string_view kCommand = "LogMessage";

  std::string message;

  static void Members(auto& self, auto visit) { visit("message", self.message); }
};

}  // namespace km
