/*
 * Turns the API's records into JSON and back, judges replies and keeps the list of login days.
 * Write and Read walk a record through its Members function, so a field listed there is handled in
 * both directions without further code. Both recurse, which covers lists and records within
 * records.
 */
#include "protocol/api_records.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/clock.h"
#include "base/json.h"

namespace km {
namespace {

/// The server counts days nine hours ahead of UTC.
constexpr int kServerUtcOffsetHours = 9;

// Enums count as scalars, so they travel as their numbers.
template <class T>
constexpr bool kIsPlain = std::is_scalar_v<T> || std::is_same_v<T, std::string>;
template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;

template <class T>
Json Write(const T& value) {
  if constexpr (kIsPlain<T>) {
    return value;
  } else if constexpr (kIsList<T>) {
    Json array = Json::array();
    for (const auto& item : value) array.push_back(Write(item));
    return array;
  } else {
    Json object = Json::object();
    T::Members(value, [&](const char* name, const auto& member) { object[name] = Write(member); });
    return object;
  }
}

template <class T>
void Read(const Json& json, T& value) {
  if constexpr (kIsPlain<T>) {
    ReadJson(json, value);
  } else if constexpr (kIsList<T>) {
    // Items are appended to what the list holds; ApiRecordFromJson starts from a fresh record, so
    // nothing old is mixed in.
    for (const Json* item : JsonItems(json)) Read(*item, value.emplace_back());
  } else {
    T::Members(value, [&](const char* name, auto& member) {
      if (const Json* source = FindMember(json, name)) Read(*source, member);
    });
  }
}

}  // namespace

ApiVerdict ApiResult::Verdict() const {
  // A success with code 5 contradicts itself and is Unanswered. Among failures, 2001 is Refused,
  // while 503 (transport), 1001 (database), 0 and -1 are Unanswered.
  if (success) return Is(ErrorType::Successed) ? ApiVerdict::Accepted : ApiVerdict::Unanswered;
  const bool isRefusal = code > 0 && !IsNetworkError() && !Is(ErrorType::DataBaseError);
  return isRefusal ? ApiVerdict::Refused : ApiVerdict::Unanswered;
}

void UserRetention::InitLogin(STORE_TYPE store) {
  // At 16:00 UTC the server's day is already the next one, since 16 + 9 = 25 hours.
  const std::string today = Clock::UtcNow().AddHours(kServerUtcOffsetHours).ToString("yyyy-MM-dd");
  Store = store;
  if (CreateDate.empty()) CreateDate = today;
  // LastDate outlives SendComplete, so a day already sent is not listed again by a later start on
  // that day.
  if (LastDate == today) return;
  // Today can be in the list although LastDate differs, for example after the clock was set back
  // and forward again.
  if (std::ranges::count(LoginList, today, &UserLogin::LoginDate) == 0) LoginList.push_back({today, 1});
  LastDate = today;
}

template <class Record>
std::string ApiRecordToJson(const Record& record) {
  return WriteJson(Write(record));
}

template <class Record>
Record ApiRecordFromJson(std::string_view json) {
  const Json object = ParseJson(json);
  if (!object.is_object()) throw FormatError("the record is no JSON object");
  Record record;
  Read(object, record);
  return record;
}

// The templates are defined in this source file, so each record that other files convert needs a
// line below, or linking fails. A record used only inside another, such as UserLogin, needs none.
#define API_RECORD(Record)                             \
  template std::string ApiRecordToJson(const Record&); \
  template Record ApiRecordFromJson(std::string_view)

API_RECORD(ApiResult);
API_RECORD(ApiCommand);
API_RECORD(ApiSignature);
API_RECORD(UserRetention);
API_RECORD(BaseNotify);
API_RECORD(ApiUserAnalyticsRequest);
API_RECORD(ApiPayOrderRequest);
API_RECORD(ApiPayOrderNotify);
API_RECORD(ApiPayCancelRequest);
API_RECORD(ApiPayCancelNotify);
API_RECORD(ApiPayCompleteRequest);
API_RECORD(ApiPayCompleteNotify);
API_RECORD(ApiUserDataUploadRequest);
API_RECORD(ApiUserDataDownloadRequest);
API_RECORD(ApiUserDataDownloadNotify);
API_RECORD(ApiLogMessageRequest);

}  // namespace km
