#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace km {

/// The cipher of the data that leaves the device, and digests as lower-case hexadecimal. Keeps no state.
class CryptUtil {
 public:
  /// AES-CBC with a zero IV and PKCS#7 padding; the key's length picks the variant. A bad key, and data that was not
  /// enciphered with it, throw FormatError.
  static std::string AesEncrypt(std::string_view bytes, std::string_view key);
  static std::string AesDecrypt(std::string_view bytes, std::string_view key);
  /// The same with the cipher text in Base64; none for an empty text.
  static std::optional<std::string> AesEncryptBase64(std::string_view text, std::string_view key);
  static std::optional<std::string> AesDecryptBase64(std::string_view text, std::string_view key);

  static std::string GetMD5HashString(std::string_view text);
  static std::string GetMD5HashByte(std::string_view bytes) { return GetMD5HashString(bytes); }
  static std::string GetMD5HashStream(std::istream& stream);
  static std::string GetSHA1HashString(std::string_view text);
  static std::string GetSHA1HashByte(std::string_view bytes) { return GetSHA1HashString(bytes); }
  static std::string GetSHA1HashStream(std::istream& stream);

  static std::string Base64Encoding(std::string_view text);
  static std::string Base64Decoding(std::string_view text);
};

}  // namespace km
