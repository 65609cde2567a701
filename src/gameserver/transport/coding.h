#pragma once

#include <string>
#include <string_view>

// The two layers around an envelope. Each goes from text to Base64 text and back, and throws FormatError.

namespace km::WebProtocol {

/// The most bytes of a reply, on the wire and after inflation.
inline constexpr size_t kMaxReplySize = 8 << 20;

struct Compressor {
  static std::string Compress(std::string_view text);
  static std::string DeCompress(std::string_view text);
};

struct Encryptor {
  static std::string Encrypt(std::string_view input, std::string_view key, std::string_view iv);
  /// A space counts as the "+" that it was before some server took the body for a form.
  static std::string Decrypt(std::string_view input, std::string_view key, std::string_view iv);
  /// With the key and IV that the settings share with the game server.
  static std::string DefaultEncrypt(std::string_view input);
  static std::string DefaultDecrypt(std::string_view input);

  static std::string GetRandomEncryptKey();
  static std::string GetRandomEncryptIV();
};

}  // namespace km::WebProtocol
