#pragma once

#include <string>
#include <string_view>

#include "protocol/api_coding.h"
#include "protocol/api_records.h"

namespace km {

inline constexpr std::string_view kApiPath = "/Protocol.aspx";
inline constexpr std::string_view kApiAppId = "Pellory";
inline constexpr int kApiVersion = 200107;

/// The two layers around a request and around its reply, for the client and the server of one application. The outer
/// layer uses the default key, the inner one the application's. Decoding throws FormatError.
struct ApiEnvelope {
  ApiEnvelope(const Settings::Api& settings, std::string_view appId, std::string_view appKey);

  std::string EncodeRequest(const ApiCommand& command, const std::string& sessionId) const;
  /// The two steps of reading a request; `IsAuthentic` belongs between them.
  ApiSignature DecodeSignature(std::string_view body) const;
  bool IsAuthentic(const ApiSignature& signature) const;
  ApiCommand DecodeCommand(const ApiSignature& signature) const;

  /// In both directions the `data` of a successful result is the plain JSON of the reply record, or empty.
  std::string EncodeReply(ApiResult result) const;
  ApiResult DecodeReply(std::string_view body) const;

  Encryptor encryptor;
  std::string AppID;
  std::string AppKey;
  std::string AppIV;
};

}  // namespace km
