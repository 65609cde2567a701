#pragma once

#include <string>
#include <string_view>

#include "base/settings.h"

namespace km {

/// The most bytes of a request or a reply, on the wire and after inflation. The longest request, a full error log of
/// characters that JSON escapes, stays below it.
inline constexpr size_t kMaxApiMessageSize = 8 << 20;

/// The API's zlib streams. Failures throw FormatError.
struct Compressor {
  static std::string DeflateCompress(std::string_view bytes);
  static std::string DeflateDecompress(std::string_view stream);
};

/// The API's cipher and digests. An object holds the default key and IV. Failures throw FormatError.
class Encryptor {
 public:
  explicit Encryptor(const Settings::Api& settings) : _key(settings.defaultKey), _iv(settings.defaultIv) {}

  std::string AesEncryptDefault(std::string_view bytes) const { return AesEncrypt(bytes, _key, _iv); }
  std::string AesDecryptDefault(std::string_view bytes) const { return AesDecrypt(bytes, _key, _iv); }
  std::string AesEncryptDefaultBase64(std::string_view text) const { return AesEncryptBase64(text, _key, _iv); }
  std::string AesDecryptDefaultBase64(std::string_view text) const { return AesDecryptBase64(text, _key, _iv); }

  static std::string AesEncrypt(std::string_view bytes, std::string_view key, std::string_view iv);
  static std::string AesDecrypt(std::string_view bytes, std::string_view key, std::string_view iv);
  static std::string AesEncryptBase64(std::string_view text, std::string_view key, std::string_view iv);
  static std::string AesDecryptBase64(std::string_view text, std::string_view key, std::string_view iv);

  /// Lower-case hexadecimal. A text is its UTF-8 bytes, so each pair does the same.
  static std::string GetSHA1Hash(std::string_view bytes);
  static std::string GetSHA1HashString(std::string_view text) { return GetSHA1Hash(text); }
  static std::string GetMD5Hash(std::string_view bytes);
  static std::string GetMD5HashString(std::string_view text) { return GetMD5Hash(text); }

 private:
  std::string _key;
  std::string _iv;
};

}  // namespace km
