#pragma once

#include <optional>
#include <string>

#include "base/json.h"

/// The protocol for talking to a game server over HTTP, one command at a time.
namespace km::WebProtocol {

enum class ErrorType {
  Failed_Server_Exception = -100,
  Failed_Json_Convert,
  Failed_Not_Found_Command,
  Failed_Not_Found_CookieSession,
  Failed_Not_Certified,
  Failed_CurrentlyBeingProcessed,
  FirstConnectSessionState = -2,
  ReSend_Protocol,
  Successed,
};

struct BaseRequest {};

/// What every reply carries.
struct BaseNotify {
  bool Result = false;
  int ErrorCode = 0;  ///< an ErrorType, or a code of the server's own
  std::optional<std::string> ErrorMessage;
  /// The player's and the server's session id from now on.
  std::optional<std::string> PID, SID;
};

/// One queued command. The session ids are stamped on when it leaves the queue.
struct CommandData {
  std::string Command;
  std::string JsonData;
  int Seed = 0;
  std::optional<std::string> PID, SID;

  std::string Envelope() const;
};

struct JsonConvert {
  static void Serialize_BaseNotify(const BaseNotify& notify, Json& object);
  /// Throws FormatError unless all five keys are there with their types.
  static void Deserialize_BaseNotify(BaseNotify& notify, const Json& object);
  /// Compact, and printable ASCII only.
  static std::string ToText(const Json& value);
  /// Whether the value is a whole number of 32 bits.
  static bool IsInt32(const Json& value);
};

}  // namespace km::WebProtocol
